#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <system_error>

// What every command of the command line reads from, writes to and ends with.

// Exit statuses of the command line. Status 1 is the window's: no display to open it on.
inline constexpr int WynikDobry = 0;                 // every answer written
inline constexpr int WynikZleDane = 2;               // a bad value, line or command, a target no tilt reaches
inline constexpr int WynikBladWejsciaWyjscia = 3;    // input not readable, output not writable

// The longest line a stream takes, in bytes without its line end. A longer one is refused
// as soon as it gets this long, without being kept.
inline constexpr std::size_t NajdluzszyWiersz = 4096;

// Every message the command line gives starts so: the program's name, then a Polish
// sentence with its capital.
inline constexpr std::string_view Przedrostek = "brenvik: ";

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

// `tekst` written to `wyjscie` (nothing at all for an empty one): WynikDobry, or the
// failure told on `bledy` and WynikBladWejsciaWyjscia. A reader that went away (with
// SIGPIPE ignored, so the system did not end the program already) ends it without a word.
int ZapiszLubZglos(TUjscie& wyjscie, std::string_view tekst, std::ostream& bledy);

// What a failed read or write means, in Polish: the cases a user can meet with standard
// input and output, the system's number for the rest.
std::string OpisBledu(const std::error_code& blad);

// A failed read of standard input told on `bledy`; returns WynikBladWejsciaWyjscia.
int BladOdczytu(const std::error_code& blad, std::ostream& bledy);
