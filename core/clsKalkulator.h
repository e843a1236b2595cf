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

    double ZasiegWewnetrzny() const;   // inner beam edge
    double ZasiegCentralny() const;    // beam axis
    double ZasiegZewnetrzny() const;   // outer beam edge

private:
    std::int32_t FKatPionowy = 0;
    std::int32_t FPochylenie = 0;
    double FWysokosc = 0.0;
};

// Direction of each ray in degrees, negative below the horizontal.
// S/2 is a real half, so an odd S keeps its half degree.
double KierunekWewnetrzny(std::int32_t pochylenie, std::int32_t katPionowy);
double KierunekCentralny(std::int32_t pochylenie);
double KierunekZewnetrzny(std::int32_t pochylenie, std::int32_t katPionowy);

// True when a ray of direction kat (degrees) meets the ground, i.e. points strictly
// below the horizontal: kat modulo 360 lies strictly between -180 and 0.
bool PromienTrafiaZiemie(double kat);

// |H / tan(kat)| with the extended-precision steps the distances are defined by;
// an exactly zero tangent is replaced by MinTangens.
double ZasiegPromienia(double wysokosc, double kat);

inline constexpr double MinTangens = 0.01;
