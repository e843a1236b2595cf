#pragma once

#include <QFont>

namespace platforma {

// The windows are laid out for "MS Sans Serif" and "Verdana". Where a system lacks
// them, metric-close free faces stand in: Liberation Sans (Arial's metrics, which
// MS Sans Serif's outline successor shares) and DejaVu Sans (Bitstream Vera's
// metrics, drawn to match Verdana's).
void ZastapBrakujaceCzcionki();

// A font of the given family and pixel height.
QFont Czcionka(const QString& rodzina, int pikseli, bool pogrubiona = false);

}   // namespace platforma
