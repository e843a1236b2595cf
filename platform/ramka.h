#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

class QWidget;

namespace platforma {

// The margins of the frame that the window manager puts around this top-level window,
// asked for before the window is first shown where the windowing system can say (on X11
// through the window manager's frame-extents request); otherwise what the toolkit knows.
QMargins MarginesRamki(QWidget* okno);

// Asks the window manager for those margins now, without waiting for the answer, so
// that it is in by the time the window is placed; makes the native window if need be.
void PoprosORamke(QWidget* okno);

// Places a top-level window that has not been shown yet so that its outer frame is
// centred on the available area of its screen; a frame larger than that area starts at
// its top-left corner, so the title bar is never off the screen.
void WysrodkujRamke(QWidget* okno);

// Where a frame `ramka` goes so that it lies within `obszar`, moved as little as
// possible; a frame larger than the area starts at its top-left corner, so the title bar
// stays on the screen.
QPoint MiejsceWObszarze(const QRect& ramka, const QRect& obszar);

// Keeps a top-level window's frame on the available area of its screen from now on:
// when that area changes (the screen set to a smaller size, a panel added) or the window
// goes to another screen, a window left partly off it is moved back as MiejsceWObszarze
// says. Makes the native window if need be.
void TrzymajNaEkranie(QWidget* okno);

}   // namespace platforma
