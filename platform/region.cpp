/*
 * Gives the decimal separator as UTF-8 text, with a full stop when the region gives none.
 */
#include "platform/region.h"

#include <QLocale>

namespace platforma {

std::string SeparatorDziesietny(const QString& zRegionu)
{
    return zRegionu.isEmpty() ? std::string(".") : zRegionu.toStdString();
}

std::string SeparatorDziesietny()
{
    return SeparatorDziesietny(QLocale().decimalPoint());
}

}   // namespace platforma
