#pragma once

#include "cli/strumien.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string_view>

// The command line's commands: the result texts of a setting and the tilt for a target,
// for values given as arguments or for a stream of lines.

class TProfil;
struct TOpisWykresu;

// Draws a profile into a PNG file named `plik`; the system's error when it cannot be written.
using TRysujWykres = std::function<std::error_code(const TProfil&, const TOpisWykresu&, std::string_view plik)>;

// Where --wykres puts the picture, and what draws it.
struct TWykres {
    std::string_view plik;
    TRysujWykres rysuj;
};

// What the user is told about a rejected target distance, UTF-8.
inline constexpr std::string_view ZlyZasieg = "Podałeś zły format zasięgu";

// One setting given as the three texts H, P and S, each as a settings field would hold
// it (trailing blanks dropped) and checked by the field's rule, clamped as the calculator
// clamps. On success writes the three result texts, one a line, exactly as the window
// shows them; otherwise the dialog's message for each rejected field (in the dialog's
// order H, S, P) to `bledy`, each after "brenvik: ".
// With `odbiornik` (HR, metres) the distances are those at which the rays meet the plane at
// HR; HR not below H is a message and status 2.
int ObliczJedno(std::string_view h, std::string_view p, std::string_view s, std::string_view separator,
                TUjscie& wyjscie, std::ostream& bledy, std::optional<int> odbiornik = std::nullopt);

// Lines "H P S" (blanks or tabs between) from `wejscie`, answered by lines
// "H<TAB>P<TAB>S<TAB>inner<TAB>axis<TAB>outer" with the settings as the calculator keeps
// them. Blank lines are skipped. The first bad line stops the run: its number and the
// messages go to `bledy` ("brenvik: Wiersz 2: ..."), and the lines before it stay
// answered. The answers to all the lines of one read are written at once, before the
// next read.
// With `odbiornik`, a line whose H is not above HR is answered "H<TAB>P<TAB>S<TAB>-<TAB>-<TAB>-",
// its message follows, and the run goes on to end with status 2.
int ObliczStrumien(TZrodlo& wejscie, std::string_view separator, TUjscie& wyjscie, std::ostream& bledy,
                   std::optional<int> odbiornik = std::nullopt);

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
                    std::string_view separator, TUjscie& wyjscie, std::ostream& bledy,
                    std::optional<int> odbiornik = std::nullopt);

// Lines "H S ZASIEG", answered by "H<TAB>S<TAB>ZASIEG<TAB>P<TAB>inner<TAB>axis<TAB>outer";
// otherwise as ObliczStrumien. A target no tilt reaches is no bad line: it is answered
// "H<TAB>S<TAB>ZASIEG<TAB>-<TAB>-<TAB>-<TAB>-", its message ("brenvik: Wiersz 2: ...")
// follows the answers of its read on `bledy`, the run goes on and ends with status 2.
// HR not below a line's H is a question without an answer, as an unreachable target is.
int PochylenieStrumien(TZrodlo& wejscie, std::string_view separator, TUjscie& wyjscie, std::ostream& bledy,
                       std::optional<int> odbiornik = std::nullopt);

// The level along the ground (core/profil.h) for H, P and S by the fields' rules and a
// receiver at `odbiornik` metres: a line "distance<TAB>level" for each of the profile's
// distances (whole metres; dB to a tenth), an empty line, then the summary: the
// strongest signal's distance and the stretches within 3 dB and 10 dB of it, whole
// metres; a second stretch nearer the mast, where there is one, on a line of its own.
// With `wykres` the picture is drawn first. Bad values get the dialog's messages; HR not
// below H and S = 0 get a message; all status 2. A picture not written: status 3.
int ProfilJedno(std::string_view h, std::string_view p, std::string_view s, std::string_view separator,
                TUjscie& wyjscie, std::ostream& bledy, int odbiornik = 0, const TWykres* wykres = nullptr);

// Lines "H P S", answered by "H<TAB>P<TAB>S<TAB>strongest<TAB>3 dB from<TAB>to<TAB>10 dB
// from<TAB>to", whole metres. HR not below H and S = 0 are answered with "-" in the five
// places, their messages follow the answers of their read, and the run goes on to end with
// status 2; otherwise as ObliczStrumien.
int ProfilStrumien(TZrodlo& wejscie, std::string_view separator, TUjscie& wyjscie, std::ostream& bledy,
                   int odbiornik = 0);

// The tilt for a ring of customers between R1 and R2 metres (whole, up to six digits):
// writes P, then "Na R1 m: level dB", "Na R2 m: level dB" and "Najsłabszy: level dB na D m".
// Bad values get their messages (order H, S, R1, R2); R1 > R2, a ring beyond every ray,
// HR not below H and S = 0 a message; all status 2.
int PierscienJedno(std::string_view h, std::string_view s, std::string_view r1, std::string_view r2,
                   std::string_view separator, TUjscie& wyjscie, std::ostream& bledy, int odbiornik = 0);

// Lines "H S R1 R2", answered by "H<TAB>S<TAB>R1<TAB>R2<TAB>P<TAB>level at R1<TAB>at R2
// <TAB>weakest<TAB>where"; the questions without an answer get "-" in the last five places,
// as in ProfilStrumien.
int PierscienStrumien(TZrodlo& wejscie, std::string_view separator, TUjscie& wyjscie, std::ostream& bledy,
                      int odbiornik = 0);

