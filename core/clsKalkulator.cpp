#include "clsKalkulator.h"

#include <cmath>

namespace {

// pi/180 rounded once, by the compiler, to the long double format.
constexpr long double StopienWRadianach = 0.0174532925199432957692369076848861271344287188854172545609719144L;

}   // namespace

void TKalkulator::SetKatPionowy(std::int32_t wartosc)
{
    FKatPionowy = wartosc > 180 ? 180 : wartosc;
}

void TKalkulator::SetPochylenie(std::int32_t wartosc)
{
    FPochylenie = wartosc > 90 ? 90 : (wartosc < 0 ? 0 : wartosc);
}

void TKalkulator::SetWysokosc(double wartosc)
{
    FWysokosc = wartosc;
}

double KierunekWewnetrzny(std::int32_t pochylenie, std::int32_t katPionowy)
{
    return 0.0 - (static_cast<double>(pochylenie) + static_cast<double>(katPionowy) / 2.0);
}

double KierunekCentralny(std::int32_t pochylenie)
{
    // Negated in 64 bits: INT32_MIN has no 32-bit negation.
    return static_cast<double>(-static_cast<std::int64_t>(pochylenie));
}

double KierunekZewnetrzny(std::int32_t pochylenie, std::int32_t katPionowy)
{
    return 0.0 - (static_cast<double>(pochylenie) - static_cast<double>(katPionowy) / 2.0);
}

bool PromienTrafiaZiemie(double kat)
{
    double reszta = std::fmod(kat, 360.0);   // exact, in (-360, 360)
    if (reszta >= 0.0)
        reszta -= 360.0;   // now in [-360, 0)
    return reszta > -180.0;
}

double ZasiegPromienia(double wysokosc, double kat)
{
    const long double radiany = static_cast<long double>(kat) * StopienWRadianach;
    double tangens = static_cast<double>(std::tan(radiany));
    if (tangens == 0.0)
        tangens = MinTangens;
    const long double iloraz = static_cast<long double>(wysokosc) / static_cast<long double>(tangens);
    return static_cast<double>(std::fabs(iloraz));
}

double TKalkulator::ZasiegWewnetrzny() const
{
    return ZasiegPromienia(FWysokosc, KierunekWewnetrzny(FPochylenie, FKatPionowy));
}

double TKalkulator::ZasiegCentralny() const
{
    return ZasiegPromienia(FWysokosc, KierunekCentralny(FPochylenie));
}

double TKalkulator::ZasiegZewnetrzny() const
{
    return ZasiegPromienia(FWysokosc, KierunekZewnetrzny(FPochylenie, FKatPionowy));
}
