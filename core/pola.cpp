/*
 * Turns a settings field's text into an int by one rule shared by the UTF-32 and UTF-8 overloads
 * and by the longer numbers: leading blanks are skipped, then only digits may follow, up to a
 * given count.
 */
#include "core/pola.h"

namespace {

template <typename Znak> std::optional<int> Wartosc(std::basic_string_view<Znak> tekst, int najwiecejCyfr = 3)
{
    std::size_t i = 0;
    while (i < tekst.size() && tekst[i] == Znak(' '))
        ++i;
    // Everything after the leading blanks counts as a digit here, so a trailing or inner blank
    // later fails the digit test. All-blank text leaves 0 and is refused. "  07" gives 2 digits
    // and the value 7.
    const std::size_t cyfr = tekst.size() - i;
    if (cyfr < 1 || cyfr > std::size_t(najwiecejCyfr))
        return std::nullopt;
    int wartosc = 0;
    for (; i < tekst.size(); ++i) {
        const Znak z = tekst[i];
        if (z < Znak('0') || z > Znak('9'))
            return std::nullopt;
        wartosc = wartosc * 10 + int(z - Znak('0'));
    }
    return wartosc;
}

}   // namespace

std::optional<int> WartoscPola(std::u32string_view tekst)
{
    return Wartosc(tekst);
}

std::optional<int> WartoscPola(std::string_view tekst)
{
    return Wartosc(tekst);
}

std::optional<int> WartoscLiczby(std::string_view tekst, int najwiecejCyfr)
{
    // nine digits are the most an int always holds
    return Wartosc(tekst, najwiecejCyfr < 9 ? najwiecejCyfr : 9);
}

std::string_view BezKoncowychOdstepow(std::string_view tekst)
{
    const std::size_t koniec = tekst.find_last_not_of(' ');
    // Text of blanks only has no last non-blank, so it becomes empty.
    return koniec == std::string_view::npos ? std::string_view() : tekst.substr(0, koniec + 1);
}
