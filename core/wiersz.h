#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

// Planners work through lists of masts: the result texts without the window.

// Exit statuses of the command line. Status 1 is the window's: no display to open it on.
inline constexpr int WynikDobry = 0;                 // every answer written
inline constexpr int WynikZleDane = 2;               // a bad value, line or command, a target no tilt reaches
inline constexpr int WynikBladWejsciaWyjscia = 3;    // input not readable, output not writable

// The longest line a stream takes, in bytes without its line end. A longer one is refused
// as soon as it gets this long, without being kept.
inline constexpr std::size_t NajdluzszyWiersz = 4096;

// What the user is told about a rejected target distance, UTF-8.
inline constexpr std::string_view ZlyZasieg = "Podałeś zły format zasięgu";

// Where a stream's bytes come from. Czytaj waits until some are there and puts at most
// `ile` of them into `bufor`, returning how many: whatever has arrived, not necessarily
// `ile`. 0 means the end; a failure sets `blad`.
class TZrodlo {
public:
    virtual ~TZrodlo() = default;
    virtual std::size_t Czytaj(char* bufor, std::size_t ile, std::error_code& blad) = 0;
};

// Where the answers go. Zapisz writes all of `tekst` or sets `blad`.
class TUjscie {
public:
    virtual ~TUjscie() = default;
    virtual void Zapisz(std::string_view tekst, std::error_code& blad) = 0;
};

// What a command needs from outside: the decimal separator, the texts of --help and
// --version, standard input and output, and where messages go.
struct TOtoczenie {
    std::string_view separator;
    std::string_view pomoc, wersja;
    TZrodlo& wejscie;
    TUjscie& wyjscie;
    std::ostream& bledy;
};

// The command line's arguments after the program's name:
//   -h | --help, -v | --version,
//   --oblicz H P S | --oblicz -, --pochylenie H S ZASIEG | --pochylenie -.
// Whatever follows --oblicz or --pochylenie is its values, even when it looks like an
// option. Returns the exit status. Every message on `bledy` is "brenvik: " and a
// sentence in Polish with its capital; usage errors add the pointer to --help.
int WykonajPolecenie(const std::vector<std::string_view>& argumenty, const TOtoczenie& otoczenie);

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
// answered. The answers to all the
// lines of one read are written at once, before the next read.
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
