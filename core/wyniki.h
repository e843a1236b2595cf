#pragma once

#include <optional>
#include <string>
#include <string_view>

class TKalkulator;

// The six texts of the result view, UTF-8, in the order they are worked out.
struct TTekstyWynikow {
    std::string Wysokosc, Pochylenie, KatPionowy, Wewnetrzna, Centralna, Zewnetrzna;
};

// The no-coverage texts. The outer edge's has always read "brak zasiegu", without
// the ogonek: users know the result view by these exact words, so it is kept as it
// is and not "corrected" to match the other two.
inline constexpr std::string_view BezZasiegu = "bez zasięgu";     // inner edge and axis
inline constexpr std::string_view BrakZasiegu = "brak zasiegu";   // outer edge

// Reads H, P, S and the three distances from the calculator and turns them into
// texts; `separator` is the decimal separator of the user's region.
TTekstyWynikow TekstyWynikow(const TKalkulator& kalkulator, std::string_view separator);

// The last three of those texts (inner, axis, outer) added to the end of `tekst`, with
// `rozdzielnik` between them: the command line's lines, built in place.
void DopiszZasiegi(std::string& tekst, const TKalkulator& kalkulator, std::string_view separator,
                   char rozdzielnik);

// The outer edge's distance as the result view shows it, in whole metres; none where it
// shows "brak zasiegu".
std::optional<double> WidocznyZasiegZewnetrzny(const TKalkulator& kalkulator);
