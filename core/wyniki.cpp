#include "core/wyniki.h"

#include "core/clsKalkulator.h"
#include "core/liczby.h"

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

std::string Metry(double metry, std::string_view separator)
{
    return TekstLiczby(metry, separator, " m");
}

// The three rounded distances and which of them the window shows as no coverage.
struct TZasiegi {
    double wewnetrzny, centralny, zewnetrzny;
    bool bezWewnetrznego, bezCentralnego, bezZewnetrznego;
};

TZasiegi Zasiegi(const TKalkulator& k)
{
    const double dw = DoPelnychMetrow(k.ZasiegWewnetrzny());
    const double dc = DoPelnychMetrow(k.ZasiegCentralny());
    const double dz = DoPelnychMetrow(k.ZasiegZewnetrzny());
    const double granica = 100.0 * k.GetWysokosc();
    // A ray at or above the horizontal never reaches the ground, whatever distance its
    // mirror image below the horizontal has. Only its own label says so: the rounded
    // distances still take part in the comparisons unchanged.
    return {dw,
            dc,
            dz,
            !k.WewnetrznyTrafiaZiemie() || std::isinf(dw) || dw >= dc,
            !k.CentralnyTrafiaZiemie() || std::isinf(dc) || granica <= dc,
            !k.ZewnetrznyTrafiaZiemie() || std::isinf(dz) || dz <= dc || granica <= dz};
}

void DopiszZasieg(std::string& tekst, bool brak, std::string_view bezZasiegu, double metry,
                  std::string_view separator)
{
    if (brak) {
        tekst += bezZasiegu;
        return;
    }
    DopiszLiczbe(tekst, metry, separator);
    tekst += " m";
}

}   // namespace

TTekstyWynikow TekstyWynikow(const TKalkulator& k, std::string_view separator)
{
    const TZasiegi z = Zasiegi(k);
    // Each text made in its place, in the order of the fields: no string is made twice.
    return {Metry(k.GetWysokosc(), separator),
            TekstLiczby(k.GetPochylenie(), separator, " stopni"),
            TekstLiczby(k.GetKatPionowy(), separator, " stopni"),
            z.bezWewnetrznego ? std::string(BezZasiegu) : Metry(z.wewnetrzny, separator),
            z.bezCentralnego ? std::string(BezZasiegu) : Metry(z.centralny, separator),
            z.bezZewnetrznego ? std::string(BrakZasiegu) : Metry(z.zewnetrzny, separator)};
}

void DopiszZasiegi(std::string& tekst, const TKalkulator& k, std::string_view separator, char rozdzielnik)
{
    const TZasiegi z = Zasiegi(k);
    DopiszZasieg(tekst, z.bezWewnetrznego, BezZasiegu, z.wewnetrzny, separator);
    tekst += rozdzielnik;
    DopiszZasieg(tekst, z.bezCentralnego, BezZasiegu, z.centralny, separator);
    tekst += rozdzielnik;
    DopiszZasieg(tekst, z.bezZewnetrznego, BrakZasiegu, z.zewnetrzny, separator);
}

std::optional<double> WidocznyZasiegZewnetrzny(const TKalkulator& k)
{
    const TZasiegi z = Zasiegi(k);
    if (z.bezZewnetrznego)
        return std::nullopt;
    return z.zewnetrzny;
}
