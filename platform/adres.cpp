#include "platform/adres.h"

#include <QDesktopServices>

namespace platforma {

QUrl AdresStrony(const QString& tekst)
{
    // The build's rule for the configured address, with one exception: the window also
    // opens an address that names http or https itself.
    const TOcenaAdresu ocena = OcenAdres(tekst.toStdString());
    QString pelny;
    if (ocena.Wada == TWadaAdresu::Brak)
        pelny = QStringLiteral("http://") + tekst;
    else if (ocena.Wada == TWadaAdresu::Schemat)
        pelny = tekst;
    else
        return {};
    const QUrl url(pelny, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return {};
    if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))
        return {};
    return url;
}

void OtworzAdres(const QString& tekst)
{
    const QUrl url = AdresStrony(tekst);
    if (!url.isEmpty())
        QDesktopServices::openUrl(url);
}

}   // namespace platforma
