#pragma once
// Shared by the core suites: a calculator holding a given setting.
#include "core/clsKalkulator.h"

#include <cstdint>

// Written in the order the settings dialog writes them, H, then S, then P, so that a
// setter that depended on another field's current value would show up here too.
inline TKalkulator Ustawiony(double h, std::int32_t p, std::int32_t s)
{
    TKalkulator k;
    k.SetWysokosc(h);
    k.SetKatPionowy(s);
    k.SetPochylenie(p);
    return k;
}
