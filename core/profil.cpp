#include "core/profil.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double Stopien = std::numbers::pi / 180.0;
// The pattern's floor, and how far from the axis (in beam widths) it is reached: 12 · x² = 30.
constexpr double Podloga = 30.0;
const double DoPodlogi = std::sqrt(Podloga / 12.0);
// dB per unit of ln: 20 · log10(x) = DbNaLn · ln(x).
const double DbNaLn = 20.0 / std::numbers::ln10;
// Levels this close count as equal when tilts are compared.
constexpr double RownePoziomy = 1e-9;

// Where a monotone g changes sign on [a, b] (g(a) and g(b) of opposite signs or zero),
// bisected until the interval is two neighbouring doubles.
template <typename G>
double Bisekcja(double a, double b, G g)
{
    const bool rosnie = g(a) < g(b);
    for (int i = 0; i < 200; ++i) {
        const double m = a + (b - a) / 2.0;
        if (m <= a || m >= b)
            break;
        if ((g(m) < 0.0) == rosnie)
            a = m;
        else
            b = m;
    }
    return a + (b - a) / 2.0;
}

}   // namespace

double TKsztalt::PoziomPodKatem(double kat) const
{
    const double x = (kat - pochylenie) / katPionowy;
    return -std::min(12.0 * x * x, Podloga) + DbNaLn * std::log(std::sin(kat * Stopien));
}

TKsztalt Ksztalt(int pochylenie, int katPionowy)
{
    TKsztalt k;
    k.pochylenie = pochylenie;
    k.katPionowy = katPionowy;
    const double s = katPionowy;
    k.podloga = std::min(pochylenie + s * DoPodlogi, 90.0);
    // Below the floor's edge the level is concave: its peak is where the slope is zero,
    // or the floor's edge itself while it still rises there. Above P − S·√2.5 the slope is
    // positive already (or the interval starts at 0°, where it is +∞).
    const auto nachylenie = [&](double kat) {
        return -24.0 * (kat - pochylenie) / (s * s) + DbNaLn * Stopien / std::tan(kat * Stopien);
    };
    const double poczatek = std::max(pochylenie - s * DoPodlogi, 0.0);
    if (nachylenie(k.podloga) >= 0.0)
        k.szczyt = k.podloga;
    else
        k.szczyt = Bisekcja(poczatek > 0.0 ? poczatek : 1e-9, k.podloga, nachylenie);
    const double wSzczycie = k.PoziomPodKatem(k.szczyt), uStopy = k.PoziomPodKatem(90.0);
    // The nearer of equals: the foot of the mast.
    if (uStopy >= wSzczycie) {
        k.najlepszy = uStopy;
        k.najlepszyKat = 90.0;
    } else {
        k.najlepszy = wSzczycie;
        k.najlepszyKat = k.szczyt;
    }
    return k;
}

TBladProfilu TProfil::BladDanych(double wysokosc, int pochylenie, int katPionowy, double odbiornik)
{
    if (!(odbiornik < wysokosc))
        return TBladProfilu::OdbiornikNieNizej;
    if (katPionowy == 0)
        return TBladProfilu::ZerowaWiazka;
    if (pochylenie < 0 || pochylenie > 90 || katPionowy < 1 || katPionowy > 180)
        return TBladProfilu::ZlyKat;
    return TBladProfilu::Brak;
}

TProfil::TProfil(double wysokosc, int pochylenie, int katPionowy, double odbiornik)
    : FWysokosc(wysokosc - odbiornik), FKsztalt(::Ksztalt(pochylenie, katPionowy))
{
}

double TProfil::Kat(double odleglosc) const
{
    return std::atan2(FWysokosc, odleglosc) / Stopien;
}

double TProfil::Odleglosc(double kat) const
{
    return kat >= 90.0 ? 0.0 : FWysokosc / std::tan(kat * Stopien);
}

double TProfil::Poziom(double odleglosc) const
{
    // sin θ as h / r rather than through the angle: exact at the foot of the mast too.
    const double x = (Kat(odleglosc) - FKsztalt.pochylenie) / FKsztalt.katPionowy;
    return -std::min(12.0 * x * x, Podloga) + DbNaLn * std::log(FWysokosc / std::hypot(odleglosc, FWysokosc))
           - FKsztalt.najlepszy;
}

double TProfil::Najsilniejszy() const
{
    return Odleglosc(FKsztalt.najlepszyKat);
}

std::vector<TOdcinek> TProfil::Katy(double margines) const
{
    const TKsztalt& k = FKsztalt;
    const double prog = k.najlepszy - margines;
    const auto g = [&](double kat) { return k.PoziomPodKatem(kat) - prog; };
    std::vector<TOdcinek> katy;   // in θ, from high (the mast) to low (far away)
    const auto dodaj = [&](double od, double do_) {
        if (!katy.empty() && katy.back().do_ == od)
            katy.back().do_ = do_;
        else
            katy.push_back({od, do_});
    };
    // Near the mast: [θc, 90°], the level rising towards 90°.
    if (k.podloga < 90.0 && g(90.0) >= 0.0)
        dodaj(90.0, g(k.podloga) >= 0.0 ? k.podloga : Bisekcja(k.podloga, 90.0, g));
    // [θm, θc], the level falling towards θc.
    if (g(k.szczyt) >= 0.0) {
        if (k.szczyt < k.podloga)
            dodaj(g(k.podloga) >= 0.0 ? k.podloga : Bisekcja(k.szczyt, k.podloga, g), k.szczyt);
        else
            dodaj(k.szczyt, k.szczyt);
        // (0°, θm], falling away from the peak to −∞ at the horizon.
        double dol = k.szczyt;
        while (dol > 1e-12 && g(dol / 2.0) >= 0.0)
            dol /= 2.0;
        katy.back().do_ = Bisekcja(dol / 2.0, dol, g);
    }
    return katy;
}

TOdcinek TProfil::Zakres(double margines) const
{
    for (const TOdcinek& o : Katy(margines))
        if (o.od >= FKsztalt.najlepszyKat && o.do_ <= FKsztalt.najlepszyKat)
            return {Odleglosc(o.od), Odleglosc(o.do_)};
    return {Najsilniejszy(), Najsilniejszy()};   // not reached: the best is within any margin
}

std::optional<TOdcinek> TProfil::ZakresPrzyMaszcie(double margines) const
{
    for (const TOdcinek& o : Katy(margines))
        if (!(o.od >= FKsztalt.najlepszyKat && o.do_ <= FKsztalt.najlepszyKat))
            return TOdcinek{Odleglosc(o.od), Odleglosc(o.do_)};
    return std::nullopt;
}

std::array<std::optional<double>, 3> TProfil::Promienie() const
{
    const double p = FKsztalt.pochylenie, polowa = FKsztalt.katPionowy / 2.0;
    std::array<std::optional<double>, 3> wynik;
    const double katy[3] = {p + polowa, p, p - polowa};
    for (int i = 0; i < 3; ++i)
        if (katy[i] > 0.0)
            wynik[i] = Odleglosc(std::min(katy[i], 90.0));
    return wynik;
}

std::vector<TProbka> TProfil::Probki() const
{
    constexpr double NajwiekszaZmiana = 0.5;   // dB from one line to the next
    const auto promienie = Promienie();
    const double coMetr = std::min(promienie[0].value_or(100.0), 100.0);
    const double najsilniejszy = Najsilniejszy();
    std::vector<TProbka> probki;
    double d = 0.0;
    double poziom = Poziom(d);
    for (;;) {
        probki.push_back({d, poziom});
        if (d > najsilniejszy && poziom <= -KoniecProfilu)
            return probki;
        double krok = 1.0;
        if (d >= coMetr) {
            krok = std::max(1.0, std::floor(d * 0.05));
            while (krok > 1.0 && std::abs(Poziom(d + krok) - poziom) > NajwiekszaZmiana)
                krok = std::max(1.0, std::floor(krok / 2.0));
        }
        d += krok;
        poziom = Poziom(d);
    }
}

TKsztalty::TKsztalty() = default;
TKsztalty::~TKsztalty() = default;

const std::array<TKsztalt, 91>& TKsztalty::DlaWiazki(int katPionowy)
{
    auto& wiazka = FWiazki.at(std::size_t(katPionowy));
    if (!wiazka) {
        wiazka = std::make_unique<std::array<TKsztalt, 91>>();
        for (int p = 0; p <= 90; ++p)
            (*wiazka)[std::size_t(p)] = Ksztalt(p, katPionowy);
    }
    return *wiazka;
}

TPierscien PochylenieDlaPierscienia(double wysokosc, int katPionowy, double odbiornik, double r1, double r2,
                                    TKsztalty& ksztalty)
{
    TPierscien wynik;
    wynik.blad = TProfil::BladDanych(wysokosc, 0, katPionowy, odbiornik);
    if (wynik.blad != TBladProfilu::Brak)
        return wynik;
    if (r1 > r2) {
        wynik.blad = TBladProfilu::PierscienOdwrocony;
        return wynik;
    }
    const double h = wysokosc - odbiornik;
    const auto kat = [h](double d) { return std::atan2(h, d) / Stopien; };
    const auto odleglosc = [h](double k) { return k >= 90.0 ? 0.0 : h / std::tan(k * Stopien); };

    // Some tilt's beam must meet the plane in the ring, nearer than 100 · (H − HR).
    const double granica = 100.0 * h;
    bool osiagalny = false;
    for (int p = 0; p <= 90 && !osiagalny; ++p) {
        const double wewn = p + katPionowy / 2.0, zewn = p - katPionowy / 2.0;
        const double blizej = odleglosc(std::min(wewn, 90.0));
        const double dalej = zewn > 0.0 ? std::min(odleglosc(zewn), granica) : granica;
        osiagalny = r1 < dalej && r1 < granica && r2 >= blizej;
    }
    if (!osiagalny) {
        wynik.blad = TBladProfilu::PierscienPozaWiazka;
        return wynik;
    }

    // On each tilt's three monotone pieces the weakest point of [θ(R2), θ(R1)] is an end
    // or the floor's edge θc, the one place where a falling piece meets a rising one.
    const double katOd = kat(r1), katDo = kat(r2);
    const auto& wiazka = ksztalty.DlaWiazki(katPionowy);
    bool pierwszy = true;
    for (int p = 0; p <= 90; ++p) {
        const TKsztalt& k = wiazka[std::size_t(p)];
        const double poziomOd = k.PoziomPodKatem(katOd) - k.najlepszy;
        const double poziomDo = k.PoziomPodKatem(katDo) - k.najlepszy;
        double najslabszy = poziomOd, gdzie = r1;
        if (poziomDo < najslabszy) {
            najslabszy = poziomDo;
            gdzie = r2;
        }
        if (k.podloga < katOd && k.podloga > katDo) {
            const double wPodlodze = k.PoziomPodKatem(k.podloga) - k.najlepszy;
            if (wPodlodze < najslabszy) {
                najslabszy = wPodlodze;
                gdzie = odleglosc(k.podloga);
            }
        }
        if (pierwszy || najslabszy > wynik.najslabszy + RownePoziomy) {
            pierwszy = false;
            wynik.pochylenie = p;
            wynik.poziomOd = poziomOd;
            wynik.poziomDo = poziomDo;
            wynik.najslabszy = najslabszy;
            wynik.gdzieNajslabszy = gdzie;
        }
    }
    return wynik;
}
