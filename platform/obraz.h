#pragma once

#include <QPixmap>
#include <QString>

namespace platforma {

// The file a picture is read from on a screen of the given device pixel ratio: above 1,
// the double-resolution drawing "name@2x.ext" beside "name.ext" if there is one;
// otherwise the file itself.
QString PlikDlaGestosci(const QString& plik, qreal gestosc);

// The picture for a screen of the given ratio. A double-resolution file comes back with
// a device pixel ratio of 2, so it takes the same room on the window as the plain one.
// Null if the file cannot be read.
QPixmap WczytajObraz(const QString& plik, qreal gestosc);

}   // namespace platforma
