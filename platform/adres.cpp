#include "platform/adres.h"

#include <QDesktopServices>

#include <algorithm>

namespace platforma {

namespace {

// Whether the text starts with a scheme ("mailto:", "file:"). "host:port" does not:
// digits alone up to the first slash are a port.
bool MaSchemat(const QString& tekst)
{
    const qsizetype dwukropek = tekst.indexOf(QLatin1Char(':'));
    if (dwukropek < 1 || !tekst[0].isLetter() || tekst[0].unicode() > 0x7f)
        return false;
    for (qsizetype i = 1; i < dwukropek; ++i) {
        const char16_t z = tekst[i].unicode();
        const bool dozwolony = (z >= u'a' && z <= u'z') || (z >= u'A' && z <= u'Z')
            || (z >= u'0' && z <= u'9') || z == u'+' || z == u'-' || z == u'.';
        if (!dozwolony)
            return false;
    }
    qsizetype koniec = tekst.indexOf(QLatin1Char('/'), dwukropek + 1);
    if (koniec < 0)
        koniec = tekst.size();
    if (koniec == dwukropek + 1)
        return true;   // "scheme:/..." or "scheme:" alone
    for (qsizetype i = dwukropek + 1; i < koniec; ++i)
        if (!tekst[i].isDigit() || tekst[i].unicode() > 0x7f)
            return true;
    return false;
}

bool ZnakNiedozwolony(QChar z)
{
    return z.unicode() <= 0x20 || z.unicode() == 0x7f || z.isSpace() || z == QLatin1Char('\\')
        || z == QLatin1Char('"') || z == QLatin1Char('\'');
}

}   // namespace

QUrl AdresStrony(const QString& tekst)
{
    if (tekst.isEmpty() || tekst.size() > NajdluzszyAdres)
        return {};
    if (std::any_of(tekst.begin(), tekst.end(), ZnakNiedozwolony))
        return {};
    const QString pelny = MaSchemat(tekst) ? tekst : QStringLiteral("http://") + tekst;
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
