#pragma once

#include <QMargins>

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

}   // namespace platforma
