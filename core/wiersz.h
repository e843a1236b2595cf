#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

// Planners work through lists of masts: the result texts without the window.

// Exit statuses of the command line.
inline constexpr int WynikDobry = 0;
inline constexpr int WynikZleDane = 2;

// One setting given as the three texts H, P and S, checked by the settings dialog's rule
// and clamped as the calculator clamps. On success writes the three result texts, one a
// line, exactly as the window shows them; otherwise the dialog's message for each
// rejected field (in the dialog's order H, S, P) to `bledy`.
int ObliczJedno(std::string_view h, std::string_view p, std::string_view s, std::string_view separator,
                std::ostream& wyjscie, std::ostream& bledy);

// Lines "H P S" (blanks or tabs between) from `wejscie`, each answered at once by one line
// "H<TAB>P<TAB>S<TAB>inner<TAB>axis<TAB>outer" with the settings as the calculator keeps
// them. Blank lines are skipped. The first bad line stops the run: its number and the
// messages go to `bledy`, and the lines before it stay answered.
int ObliczStrumien(std::istream& wejscie, std::string_view separator, std::ostream& wyjscie,
                   std::ostream& bledy);
