#include "czcionki.h"

#include <QFontDatabase>
#include <QStringList>

namespace platforma {

void ZastapBrakujaceCzcionki()
{
    struct Zastepstwo {
        const char* brakujaca;
        const char* zastepcza;
    };
    static constexpr Zastepstwo zastepstwa[] = {
        {"MS Sans Serif", "Liberation Sans"},
        {"Verdana", "DejaVu Sans"},
    };
    const QStringList rodziny = QFontDatabase::families();
    for (const auto& z : zastepstwa) {
        if (!rodziny.contains(QLatin1String(z.brakujaca), Qt::CaseInsensitive))
            QFont::insertSubstitution(QLatin1String(z.brakujaca), QLatin1String(z.zastepcza));
    }
}

QFont Czcionka(const QString& rodzina, int pikseli, bool pogrubiona)
{
    QFont czcionka(rodzina);
    czcionka.setPixelSize(pikseli);
    czcionka.setBold(pogrubiona);
    return czcionka;
}

}   // namespace platforma
