#pragma once
// Painting a picture on one page at the size it has on a 96-pixels-per-inch screen,
// and handing the page to the printer.

#include "platform/bladdruku.h"

#include <QSize>
#include <QString>

class QPixmap;
class QPrinter;
class QWidget;

namespace platforma {

// a × b ÷ c with a 64-bit intermediate, rounded to the nearest whole number,
// halves away from zero. c must not be zero; a and b fit in 32 bits.
long long PomnozPodziel(long long a, long long b, long long c);

// The size in printer pixels of a picture `obraz` pixels large at 96 pixels per
// inch, on a printer of `dpiX` × `dpiY` pixels per inch. A picture larger than
// the printable area `obszar` is scaled down to fit it, keeping its proportions;
// an empty `obszar` means no limit. Raises TBladDruku for a resolution below one.
QSize RozmiarWydruku(QSize obraz, int dpiX, int dpiY, QSize obszar = {});

// Prints `obraz` as one job of one page with an empty document name, at its
// logical size (a picture of several device pixels per logical pixel keeps its
// sharper pixels), at the top-left corner of the printable area. The copies and
// other settings of `drukarka` go with the job. Raises TBladDruku when the job
// cannot be made or the printing system refuses it or does not answer; a job already
// started is aborted first. A job for the printing system is handed over from a
// worker thread, the window going on being drawn meanwhile. Returns what the user
// should hear about a job that was taken (its queue is paused: it waits), else empty.
QString DrukujObraz(const QPixmap& obraz, QPrinter& drukarka);

// The widget as the screen shows it, without hidden children, printed as above.
QString DrukujWidzet(QWidget* widzet, QPrinter& drukarka);

}   // namespace platforma
