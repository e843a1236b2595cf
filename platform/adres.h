#pragma once

#include <QString>
#include <QUrl>

namespace platforma {

// The longest address a window hands over; a longer text is refused rather than cut,
// since a shortened address can lead somewhere else.
constexpr qsizetype NajdluzszyAdres = 79;

// The web page a text names, or an empty URL when the text is not one to open: an
// address without a scheme is read as http; only http and https with a host pass.
QUrl AdresStrony(const QString& tekst);

// Opens the page a text names in the desktop's browser. A text that names no page,
// or a browser that fails to start, goes unreported: the window stays as it was.
void OtworzAdres(const QString& tekst);

}   // namespace platforma
