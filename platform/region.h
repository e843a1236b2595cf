#pragma once

#include <QString>

#include <string>

namespace platforma {

// The decimal separator numbers are shown with, UTF-8: the one the regional settings
// give (`zRegionu`), a full stop where they give none.
std::string SeparatorDziesietny(const QString& zRegionu);

// The same for the regional settings in force now (QLocale's default).
std::string SeparatorDziesietny();

}   // namespace platforma
