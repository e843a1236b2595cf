#include "platform/tekst.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>

namespace platforma {

namespace {

// The text's own lines, split at CR LF, LF or CR (CR LF is tried first).
QStringList WlasneLinie(const QString& tekst)
{
    static const QRegularExpression koniecLinii(QStringLiteral("\\r\\n|\\r|\\n"));
    return tekst.split(koniecLinii);
}

// Removes the prefix ampersands of one line: "&&" becomes "&", a single "&" goes and
// the character after it is the one underlined (the last such one counts).
TLiniaTekstu BezAmpersandow(const QString& tekst)
{
    TLiniaTekstu linia;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        if (tekst[i] == u'&' && i + 1 < tekst.size()) {
            ++i;
            if (tekst[i] != u'&')
                linia.podkreslenie = int(linia.tekst.size());
        }
        linia.tekst += tekst[i];
    }
    return linia;
}

bool Odstep(QChar z)
{
    return z == u' ';
}

// Greedy breaking of one of the text's own lines between words. A line already too
// wide (one long word) takes no further word, so such a word stands alone.
QStringList Zlam(const QString& tekst, int szerokosc, const std::function<int(const QString&)>& miara)
{
    QStringList wynik;
    QString linia;          // the line being filled, without the blanks after its last word
    bool pierwsza = true;   // the blanks before the first word stay: they are the text's own
    qsizetype i = 0;
    while (i < tekst.size()) {
        const qsizetype poczatekOdstepu = i;
        while (i < tekst.size() && Odstep(tekst[i]))
            ++i;
        const QString odstep = tekst.mid(poczatekOdstepu, i - poczatekOdstepu);
        const qsizetype poczatekSlowa = i;
        while (i < tekst.size() && !Odstep(tekst[i]))
            ++i;
        const QString slowo = tekst.mid(poczatekSlowa, i - poczatekSlowa);
        if (slowo.isEmpty()) {   // blanks ending the text hang past the edge
            linia += odstep;
            break;
        }
        if (pierwsza) {
            linia = odstep + slowo;
            pierwsza = false;
        } else if (miara(linia + odstep + slowo) <= szerokosc) {
            linia += odstep + slowo;
        } else {
            wynik << linia;
            linia = slowo;
        }
    }
    wynik << linia;
    return wynik;
}

}   // namespace

std::vector<TLiniaTekstu> LinieTekstu(const QString& tekst, int szerokosc, TFlagiTekstu flagi,
                                      const std::function<int(const QString&)>& miara)
{
    std::vector<TLiniaTekstu> wynik;
    const bool prefiksy = !(flagi & BezPrefiksu);
    for (const QString& wlasna : WlasneLinie(tekst)) {
        if (!(flagi & LamanieSlow)) {
            wynik.push_back(prefiksy ? BezAmpersandow(wlasna) : TLiniaTekstu{wlasna});
            continue;
        }
        // With prefixes the width is that of what is drawn, so break the drawn text.
        // An underlined letter keeps its place in whichever line it falls.
        const TLiniaTekstu cala = prefiksy ? BezAmpersandow(wlasna) : TLiniaTekstu{wlasna};
        int przesuniecie = 0;
        for (const QString& linia : Zlam(cala.tekst, szerokosc, miara)) {
            const int poczatek = int(cala.tekst.indexOf(linia, przesuniecie));
            TLiniaTekstu l{linia};
            if (cala.podkreslenie >= poczatek && cala.podkreslenie < poczatek + int(linia.size()))
                l.podkreslenie = cala.podkreslenie - poczatek;
            przesuniecie = poczatek + int(linia.size());
            wynik.push_back(l);
        }
    }
    return wynik;
}

int RysujTekst(QPainter& p, const QString& tekst, const QRect& obszar, TFlagiTekstu flagi)
{
    const QFontMetrics miara(p.font());
    const auto linie = LinieTekstu(tekst, obszar.width(), flagi,
                                   [&miara](const QString& t) { return miara.horizontalAdvance(t); });
    p.save();
    p.setClipRect(obszar, Qt::IntersectClip);
    const bool nieprzezroczyste = p.backgroundMode() == Qt::OpaqueMode;
    // Qt's own opaque text fills a box of its own choosing; the box is filled here.
    p.setBackgroundMode(Qt::TransparentMode);
    int y = obszar.top();
    for (const TLiniaTekstu& linia : linie) {
        if (y >= obszar.bottom() + 1)
            break;
        const int szerokosc = miara.horizontalAdvance(linia.tekst);
        if (nieprzezroczyste)
            p.fillRect(QRect(obszar.left(), y, szerokosc, miara.height()), p.background());
        p.drawText(QPoint(obszar.left(), y + miara.ascent()), linia.tekst);
        if (linia.podkreslenie >= 0) {
            const int x = obszar.left() + miara.horizontalAdvance(linia.tekst.left(linia.podkreslenie));
            const int w = miara.horizontalAdvance(linia.tekst.at(linia.podkreslenie));
            const int yLinii = y + miara.ascent() + miara.underlinePos();
            p.fillRect(QRect(x, yLinii, w, qMax(1, miara.lineWidth())), p.pen().color());
        }
        y += miara.height();
    }
    p.restore();
    return int(linie.size()) * miara.height();
}

}   // namespace platforma
