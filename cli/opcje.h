#pragma once

#include "cli/polecenia.h"
#include "cli/strumien.h"

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

// The options of the command line: which command the arguments ask for, with its values.

// What a command needs from outside: the decimal separator, the text of --version,
// standard input and output, where messages go, and what draws --wykres's picture.
struct TOtoczenie {
    std::string_view separator;
    std::string_view wersja;
    TZrodlo& wejscie;
    TUjscie& wyjscie;
    std::ostream& bledy;
    TRysujWykres rysujWykres = {};   // without it --wykres draws nothing
};

// The command line's arguments after the program's name:
//   -h | --help, -v | --version,
//   --oblicz H P S | --oblicz -, --pochylenie H S ZASIEG | --pochylenie -,
//   --pochylenie H S --od R1 --do R2 | --pochylenie - --od --do,
//   --profil H P S [--wykres PLIK] | --profil -,
// each question optionally followed by --odbiornik HR. Whatever follows --oblicz,
// --pochylenie or --profil is its values, even when it looks like an option: exactly
// three words are always the three values. Returns the exit status. Every message on `bledy` is "brenvik: " and a
// sentence in Polish with its capital; usage errors add the pointer to --help.
int WykonajArgumenty(const std::vector<std::string_view>& argumenty, const TOtoczenie& otoczenie);

// What --help writes, in Polish: every option with its values, the values' rules and the
// exit statuses.
std::string TekstPomocy();
