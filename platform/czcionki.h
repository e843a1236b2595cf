#pragma once

#include <QFont>

namespace platforma {

// The two faces the windows are laid out for. Where a system lacks them, metric-close
// free faces stand in: Liberation Sans (Arial's metrics, which MS Sans Serif's outline
// successor shares) and DejaVu Sans (Bitstream Vera's metrics, drawn to match Verdana's).
enum class TKroj { MsSansSerif, Verdana };

// The family name a window asks for.
QString NazwaKroju(TKroj kroj);

// Sizes are given in points at the layout's 96 pixels per inch; fonts are made by pixel
// height so that the layout does not follow the screen's resolution.
constexpr int PikseleZPunktow(int punkty)
{
    return (punkty * 96 + 36) / 72;   // to the nearest pixel: 8 pt is 11 px, 10 pt is 13 px
}

// A font of the given face and size in points.
QFont Czcionka(TKroj kroj, int punkty, bool pogrubiona = false);

// Every window's own font: MS Sans Serif, 8 points (11 px).
QFont CzcionkaOkna();

// Registers the stand-ins for whichever of the two faces the system lacks.
void ZastapBrakujaceCzcionki();

}   // namespace platforma
