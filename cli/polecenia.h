#pragma once

#include "cli/strumien.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string_view>

// The command line's commands: the result texts of a setting and the tilt for a target,
// for values given as arguments or for a stream of lines.

// What the user is told about a rejected target distance, UTF-8.
inline constexpr std::string_view ZlyZasieg = "Podałeś zły format zasięgu";

// One setting given as the three texts H, P and S, each as a settings field would hold
// it (trailing blanks dropped) and checked by the field's rule, clamped as the calculator
// clamps. On success writes the three result texts, one a line, exactly as the window
// shows them; otherwise the dialog's message for each rejected field (in the dialog's
// order H, S, P) to `bledy`, each after "brenvik: ".
int ObliczJedno(std::string_view h, std::string_view p, std::string_view s, std::string_view separator,
                TUjscie& wyjscie, std::ostream& bledy);

// Lines "H P S" (blanks or tabs between) from `wejscie`, answered by lines
// "H<TAB>P<TAB>S<TAB>inner<TAB>axis<TAB>outer" with the settings as the calculator keeps
// them. Blank lines are skipped. The first bad line stops the run: its number and the
// messages go to `bledy` ("brenvik: Wiersz 2: ..."), and the lines before it stay
// answered. The answers to all the lines of one read are written at once, before the
// next read.
int ObliczStrumien(TZrodlo& wejscie, std::string_view separator, TUjscie& wyjscie, std::ostream& bledy);

// The smallest whole down-tilt P from 0 to 90 at which the result view, for an antenna
// at height `wysokosc` with vertical angle `katPionowy`, shows the outer beam edge at a
// distance of at most `zasieg` metres (never "brak zasiegu"); none when no tilt does.
// With S = 0 the outer edge is the axis, which the view never shows as the outer edge's
// distance: no tilt answers.
std::optional<std::int32_t> PochylenieDlaZasiegu(double wysokosc, std::int32_t katPionowy, double zasieg);

// The tilt for a target: H, S and ZASIEG as the settings fields take them (ZASIEG with
// up to six digits). Writes P and then the three result texts of H, P, S as ObliczJedno
// does, one a line. A rejected value gets its message (order H, S, ZASIEG); a target no
// tilt reaches gets a message saying so; both end with status 2.
int PochylenieJedno(std::string_view h, std::string_view s, std::string_view zasieg,
                    std::string_view separator, TUjscie& wyjscie, std::ostream& bledy);

// Lines "H S ZASIEG", answered by "H<TAB>S<TAB>ZASIEG<TAB>P<TAB>inner<TAB>axis<TAB>outer";
// otherwise as ObliczStrumien. A target no tilt reaches is no bad line: it is answered
// "H<TAB>S<TAB>ZASIEG<TAB>-<TAB>-<TAB>-<TAB>-", its message ("brenvik: Wiersz 2: ...")
// follows the answers of its read on `bledy`, the run goes on and ends with status 2.
int PochylenieStrumien(TZrodlo& wejscie, std::string_view separator, TUjscie& wyjscie, std::ostream& bledy);
