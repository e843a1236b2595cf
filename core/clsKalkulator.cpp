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

// The edges are a subtraction from zero, not a negation: when the angles cancel
// (P = S/2, or P = S = 0) the edge lies on the horizontal, and 0 - 0 is +0 where
// -(0) would be -0. Every ray on the horizontal then has the one direction +0, the
// one the axis gets from its integer negation.
double TKalkulator::KierunekWewnetrzny() const
{
    return 0.0 - (static_cast<double>(FPochylenie) + static_cast<double>(FKatPionowy) / 2.0);
}

double TKalkulator::KierunekCentralny() const
{
    return static_cast<double>(-FPochylenie);   // P is clamped to 0..90, its negation always exists
}

double TKalkulator::KierunekZewnetrzny() const
{
    return 0.0 - (static_cast<double>(FPochylenie) - static_cast<double>(FKatPionowy) / 2.0);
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
    return ZasiegPromienia(FWysokosc, KierunekWewnetrzny());
}

double TKalkulator::ZasiegCentralny() const
{
    return ZasiegPromienia(FWysokosc, KierunekCentralny());
}

double TKalkulator::ZasiegZewnetrzny() const
{
    return ZasiegPromienia(FWysokosc, KierunekZewnetrzny());
}

bool TKalkulator::WewnetrznyTrafiaZiemie() const
{
    return PromienTrafiaZiemie(KierunekWewnetrzny());
}

bool TKalkulator::CentralnyTrafiaZiemie() const
{
    return PromienTrafiaZiemie(KierunekCentralny());
}

bool TKalkulator::ZewnetrznyTrafiaZiemie() const
{
    return PromienTrafiaZiemie(KierunekZewnetrzny());
}
