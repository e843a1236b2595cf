#pragma once

#include "platform/regula_adresu.h"

#include <QString>
#include <QUrl>

namespace platforma {

// The web page a text names, or an empty URL when the text is not one to open: the
// configured address's rule (regula_adresu.h) holds, an address without a scheme is
// read as http, and only http and https with a host pass.
QUrl AdresStrony(const QString& tekst);

// Opens the page a text names in the desktop's browser. A text that names no page,
// or a browser that fails to start, goes unreported: the window stays as it was.
void OtworzAdres(const QString& tekst);

}   // namespace platforma
