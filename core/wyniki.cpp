#include "wyniki.h"

#include "clsKalkulator.h"
#include "liczby.h"

#include <cmath>
#include <limits>

namespace {

// A distance taken to the nearest whole metre (ties to even). A distance that no
// 64-bit integer holds (2^63 m and more, or not a number at all) cannot be rounded
// and is no coverage: it becomes +infinity, which every comparison treats as beyond
// reach.
double DoPelnychMetrow(double zasieg)
{
    constexpr double Granica = 9223372036854775808.0;   // 2^63
    if (!(zasieg < Granica))
        return std::numeric_limits<double>::infinity();
    return std::nearbyint(zasieg);   // the default rounding mode: to nearest, ties to even
}

// A number and its unit in one string: the texts are built for every setting shown,
// swept or streamed.
std::string Metry(double metry, std::string_view separator)
{
    std::string tekst;
    DopiszLiczbe(tekst, metry, separator);
    tekst += " m";
    return tekst;
}

std::string Stopnie(std::int32_t stopnie)
{
    std::string tekst;
    DopiszCalkowita(tekst, stopnie);
    tekst += " stopni";
    return tekst;
}

}   // namespace

TTekstyWynikow TekstyWynikow(const TKalkulator& k, std::string_view separator)
{
    const std::int32_t p = k.GetPochylenie();
    const std::int32_t s = k.GetKatPionowy();
    const double h = k.GetWysokosc();

    const double dw = DoPelnychMetrow(k.ZasiegWewnetrzny());
    const double dc = DoPelnychMetrow(k.ZasiegCentralny());
    const double dz = DoPelnychMetrow(k.ZasiegZewnetrzny());
    const double granica = 100.0 * h;

    // A ray at or above the horizontal never reaches the ground, whatever distance its
    // mirror image below the horizontal has. Only its own label says so: the rounded
    // distances still take part in the comparisons unchanged.
    TTekstyWynikow t;
    t.Wysokosc = Metry(h, separator);
    t.Pochylenie = Stopnie(p);
    t.KatPionowy = Stopnie(s);
    t.Wewnetrzna = !k.WewnetrznyTrafiaZiemie() || std::isinf(dw) || dw >= dc ? std::string(BezZasiegu)
                                                                             : Metry(dw, separator);
    t.Centralna = !k.CentralnyTrafiaZiemie() || std::isinf(dc) || granica <= dc ? std::string(BezZasiegu)
                                                                                : Metry(dc, separator);
    t.Zewnetrzna = !k.ZewnetrznyTrafiaZiemie() || std::isinf(dz) || dz <= dc || granica <= dz
        ? std::string(BrakZasiegu)
        : Metry(dz, separator);
    return t;
}
