#pragma once

#include <cstdint>

// Ground coverage of a sector antenna mounted at height H, tilted down P degrees,
// with a vertical beam of S degrees. Distances are for flat ground, in metres,
// measured from the foot of the mast.
class TKalkulator {
public:
    void SetKatPionowy(std::int32_t wartosc);   // S, at most 180
    void SetPochylenie(std::int32_t wartosc);   // P, 0 to 90
    void SetWysokosc(double wartosc);           // H, stored as given

    std::int32_t GetKatPionowy() const { return FKatPionowy; }
    std::int32_t GetPochylenie() const { return FPochylenie; }
    double GetWysokosc() const { return FWysokosc; }

    // Direction of each ray in degrees, negative below the horizontal. S/2 is a
    // real half, so an odd S keeps its half degree.
    double KierunekWewnetrzny() const;   // inner beam edge, P + S/2 down
    double KierunekCentralny() const;    // beam axis, P down
    double KierunekZewnetrzny() const;   // outer beam edge, P - S/2 down

    // |H / tan| of each ray's direction. A ray at or above the horizontal gets the
    // distance of its mirror image below it, so a distance alone does not say
    // whether the ray reaches the ground: the Trafia... methods do.
    double ZasiegWewnetrzny() const;
    double ZasiegCentralny() const;
    double ZasiegZewnetrzny() const;

    bool WewnetrznyTrafiaZiemie() const;
    bool CentralnyTrafiaZiemie() const;
    bool ZewnetrznyTrafiaZiemie() const;

private:
    std::int32_t FKatPionowy = 0;
    std::int32_t FPochylenie = 0;
    double FWysokosc = 0.0;
};

// True when a ray of direction kat (degrees) meets the ground, i.e. points strictly
// below the horizontal: kat modulo 360 lies strictly between -180 and 0.
bool PromienTrafiaZiemie(double kat);

// |H / tan(kat)| in fixed steps, not left to the compiler: radians and tangent in the
// x87 extended format, the tangent rounded to double, the quotient in the extended
// format again. Every build then gives the same figures, and the tests hold them bit
// for bit to an exact computation (tools/zasiegi_wzorcowe.py). An exactly zero
// tangent is replaced by MinTangens, so a ray on the horizontal gets 100 x H rather
// than a division by zero.
double ZasiegPromienia(double wysokosc, double kat);

inline constexpr double MinTangens = 0.01;
