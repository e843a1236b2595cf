#include "platform/obraz.h"

#include <QFileInfo>

namespace platforma {

QString PlikDlaGestosci(const QString& plik, qreal gestosc)
{
    if (gestosc <= 1.0)
        return plik;
    // The suffix is the last one of the name, so a folder with a dot in it stays whole.
    const qsizetype ukosnik = plik.lastIndexOf(QLatin1Char('/'));
    qsizetype kropka = plik.lastIndexOf(QLatin1Char('.'));
    if (kropka <= ukosnik + 1)   // no suffix, or a name that only starts with a dot
        kropka = plik.size();
    const QString podwojny = plik.left(kropka) + QLatin1String("@2x") + plik.mid(kropka);
    return QFileInfo::exists(podwojny) ? podwojny : plik;
}

QPixmap WczytajObraz(const QString& plik, qreal gestosc)
{
    const QString wybrany = PlikDlaGestosci(plik, gestosc);
    QPixmap obraz(wybrany);
    // Qt's reader takes the ratio from an "@2x" before the name's first dot only, so
    // "a.b@2x.bmp" or ".a@2x" would come back at twice the size without this.
    if (wybrany != plik)
        obraz.setDevicePixelRatio(2.0);
    return obraz;
}

}   // namespace platforma
