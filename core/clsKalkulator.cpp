#include "core/clsKalkulator.h"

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
    // exact, in (-360, 360); every direction of an admitted setting is there already
    double reszta = kat > -360.0 && kat < 360.0 ? kat : std::fmod(kat, 360.0);
    if (reszta >= 0.0)
        reszta -= 360.0;   // now in [-360, 0)
    return reszta > -180.0;
}

namespace {

// Steps 1 and 2 of the distance: the tangent in the extended format, rounded to double,
// an exact zero replaced.
double Tangens(double kat)
{
    const long double radiany = static_cast<long double>(kat) * StopienWRadianach;
    const double tangens = static_cast<double>(std::tan(radiany));
    return tangens == 0.0 ? MinTangens : tangens;
}

// Every ray of a setting the dialog admits points a whole multiple of half a degree
// between -180 (P = 90, S = 180 at the inner edge) and +90 degrees (P = 0, S = 180 at
// the outer edge): 541 directions, whose tangents are worked out once, by the same
// steps as any other, so a distance read from here is the very double computed afresh.
constexpr int NajmniejszyKat = -180;
constexpr int NajwiekszyKat = 90;
constexpr int Krokow = (NajwiekszyKat - NajmniejszyKat) * 2 + 1;

struct TTangensy {
    double wartosci[Krokow];
    TTangensy()
    {
        for (int i = 0; i < Krokow; ++i)
            wartosci[i] = Tangens(NajmniejszyKat + i / 2.0);
    }
};

}   // namespace

double ZasiegPromienia(double wysokosc, double kat)
{
    static const TTangensy tablica;
    // The step of the direction, taken only when that step is the direction itself: one
    // off the half-degree grid (even by less than the subtraction keeps) or outside it
    // (a negative S given through this API) is worked out in full.
    const double krok = (kat - NajmniejszyKat) * 2.0;
    const int i = krok >= 0.0 && krok < Krokow ? static_cast<int>(krok) : -1;
    const bool wTablicy = i >= 0 && NajmniejszyKat + i / 2.0 == kat;
    const double tangens = wTablicy ? tablica.wartosci[i] : Tangens(kat);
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
