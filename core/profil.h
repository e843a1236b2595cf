#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// How strong the signal is along the ground, for a receiver antenna at height HR, and the
// tilt that serves customers living between two distances from the mast.
//
// The model: flat ground, free space, one vertical cut through the beam, no obstacles. A
// receiver at ground distance d sees the antenna at θ = atan((H − HR) / d) degrees below
// the horizontal. The antenna's vertical pattern attenuates that direction by
// min(12 · ((θ − P) / S)², 30) dB (the sector pattern of the 3GPP radio-simulation
// reports), and free space by 20 · log10 of the slant distance √(d² + (H − HR)²). The level
// is the pattern less the spreading, given in dB relative to the strongest point along
// the ground (0 dB there, negative elsewhere).
//
// Written in θ alone, the level is −A(θ) + 20 · log10(sin θ) less a constant of the height:
// its shape does not depend on H − HR, which only stretches it along the ground. On
// (0°, 90°] it rises up to a peak θm, falls to where the pattern reaches its 30 dB floor
// (θc = P + S·√2.5, if that is below 90°), and rises again towards the mast's foot. Every
// distance below is found on one of those three monotone pieces, by bisection.

// Why a question has no answer.
enum class TBladProfilu {
    Brak,
    OdbiornikNieNizej,   // HR ≥ H: the rays never come down to the receiver's plane
    ZerowaWiazka,        // S = 0: the pattern divides by S
    ZlyKat,              // P outside 0..90, S outside 1..180
    PierscienOdwrocony,  // R1 > R2
    PierscienPozaWiazka, // no tilt's rays meet the plane between R1 and R2
};

// Distances along the ground, metres, from `od` to `do_`.
struct TOdcinek {
    double od = 0.0, do_ = 0.0;
};

// One line of a profile: a whole-metre distance and the level there.
struct TProbka {
    double odleglosc = 0.0;
    double poziom = 0.0;   // dB, relative to the strongest point
};

// The margins the summary gives, and where the profile's sampling stops, in dB below the best.
inline constexpr double Margines3 = 3.0;
inline constexpr double Margines10 = 10.0;
inline constexpr double KoniecProfilu = 30.0;

// The shape of the level over θ for one tilt and beam: the peak and the floor's edge.
// Depends on P and S only.
struct TKsztalt {
    int pochylenie = 0, katPionowy = 0;
    double szczyt = 90.0;     // θm, degrees: the highest point of the rising and falling part
    double podloga = 90.0;    // θc, degrees: where the falling part meets the 30 dB floor
    double najlepszy = 0.0;   // the level (θ form, no height term) at the strongest point
    double najlepszyKat = 90.0;   // θ of the strongest point: θm, or 90° (the mast's foot)

    // −A(θ) + 20 · log10(sin θ), θ in degrees in (0, 90].
    double PoziomPodKatem(double kat) const;
};

TKsztalt Ksztalt(int pochylenie, int katPionowy);

// A setting as the user gave it, whole metres and degrees: what a profile's picture says.
struct TOpisWykresu {
    int wysokosc = 0, pochylenie = 0, katPionowy = 0, odbiornik = 0;
};

// A profile: the level anywhere along the ground, the summary and the sampled lines.
class TProfil {
public:
    // H and HR in metres, P and S in whole degrees. Fails for HR ≥ H, S = 0, and P or S
    // outside 0..90 and 1..180.
    static TBladProfilu BladDanych(double wysokosc, int pochylenie, int katPionowy, double odbiornik);
    TProfil(double wysokosc, int pochylenie, int katPionowy, double odbiornik);

    double Wysokosc() const { return FWysokosc; }   // H − HR
    const TKsztalt& Ksztalt() const { return FKsztalt; }

    // The level at ground distance d ≥ 0, dB relative to the strongest point.
    double Poziom(double odleglosc) const;

    // Where the level is highest (the nearer one of equals), metres.
    double Najsilniejszy() const;

    // The stretch around the strongest point within `margines` dB of it, and the one
    // nearer the mast where the level climbs back that high as well, if there is one.
    TOdcinek Zakres(double margines) const;
    std::optional<TOdcinek> ZakresPrzyMaszcie(double margines) const;

    // Where the three rays (inner edge, axis, outer edge) meet the receivers' plane, metres;
    // none for a ray at or above the horizontal.
    std::array<std::optional<double>, 3> Promienie() const;

    // The lines of the profile: every whole metre from the foot of the mast up to the
    // inner edge's ground point (at most 100 m); then steps of at most 5 % of the distance,
    // halved (down to 1 m) while the level would change by more than 0.5 dB from one line
    // to the next; the last line is the first beyond the strongest point at least 30 dB
    // below it.
    std::vector<TProbka> Probki() const;

private:
    double Kat(double odleglosc) const;        // θ, degrees
    double Odleglosc(double kat) const;        // the inverse, d = h · cot θ
    // The stretches, in θ, where the level is within `margines` of the best.
    std::vector<TOdcinek> Katy(double margines) const;

    double FWysokosc;
    TKsztalt FKsztalt;
};

// The whole tilt 0..90 for a ring of customers between R1 and R2 metres from the mast: the
// one whose weakest level anywhere in the ring (relative to that tilt's own strongest
// point) is the highest; of equals (within 1e-9 dB) the smaller tilt.
struct TPierscien {
    TBladProfilu blad = TBladProfilu::Brak;
    int pochylenie = 0;
    double poziomOd = 0.0, poziomDo = 0.0;   // dB at R1 and at R2
    double najslabszy = 0.0;                 // dB, the weakest in the ring
    double gdzieNajslabszy = 0.0;            // metres, where it is (the nearer of equals)
};

// The shapes of the 91 tilts for each beam width, worked out the first time a width is
// asked for and kept: a stream of ring questions pays for them once.
class TKsztalty {
public:
    TKsztalty();
    ~TKsztalty();
    const std::array<TKsztalt, 91>& DlaWiazki(int katPionowy);

private:
    std::array<std::unique_ptr<std::array<TKsztalt, 91>>, 181> FWiazki;
};

// A ring beyond 100 · (H − HR) is beyond every ray: the calculator itself puts no
// coverage there. Fails for R1 > R2 and as TProfil::BladDanych does.
TPierscien PochylenieDlaPierscienia(double wysokosc, int katPionowy, double odbiornik, double r1, double r2,
                                    TKsztalty& ksztalty);
