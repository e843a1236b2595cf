/*
 * Provides the painting helpers for arrowheads, dimension arrows and angle arcs, plus canvas
 * creation, blurring, reduction to 256 colours and icon packing. The dimension arrow and the angle
 * arc both end in arrowheads from GrotStrzalki, and the arc is built from points given by
 * PunktNaOkregu. A canvas carries a device pixel ratio, and Rozmyj reads it to scale its radius.
 * Colour reduction builds a histogram of opaque colours and takes either those colours or a
 * median-cut palette. It maps each distinct colour to its nearest entry once and then fills an
 * 8-bit indexed image. PlikIkony runs every image through that reduction, writes one DIB entry per
 * image and puts an ICO directory in front of them.
 */
#include "tools/obrazy/rysowanie.h"

#include <QList>
#include <QtMath>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <map>
#include <set>

QFont CzcionkaPikselowa(const QString& rodzina, int piksele, bool pogrubiona)
{
    QFont f(rodzina);
    f.setPixelSize(piksele);
    f.setBold(pogrubiona);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QPointF PunktNaOkregu(QPointF srodek, double promien, double stopnie)
{
    const double a = qDegreesToRadians(stopnie);
    // Qt's y axis points down, so a growing angle turns clockwise on screen: 90 degrees at radius
    // 10 from (0,0) gives (0,10), below the centre.
    return {srodek.x() + promien * std::cos(a), srodek.y() + promien * std::sin(a)};
}

QPainterPath ZaokraglonyProstokat(const QRectF& prostokat, double promien)
{
    QPainterPath sciezka;
    sciezka.addRoundedRect(prostokat, promien, promien);
    return sciezka;
}

void GrotStrzalki(QPainter& p, QPointF czubek, QPointF kierunek, double dlugosc, double polSzerokosci,
                  const QColor& kolor)
{
    const double n = std::hypot(kierunek.x(), kierunek.y());
    // Normalising the direction makes dlugosc and polSzerokosci plain pixel lengths, whatever the
    // length of kierunek.
    const QPointF d(kierunek.x() / n, kierunek.y() / n);
    // The direction turned by 90 degrees. For a tip at (10,0), direction (1,0), length 6 and
    // half-width 2.5, the base is (4,0) and the corners are (4,2.5) and (4,-2.5).
    const QPointF bok(-d.y(), d.x());
    const QPointF podstawa = czubek - d * dlugosc;
    const QPolygonF trojkat{czubek, podstawa + bok * polSzerokosci, podstawa - bok * polSzerokosci};
    // save/restore keeps the caller's pen and brush, which the NoPen fill would otherwise replace.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kolor);
    p.drawPolygon(trojkat);
    p.restore();
}

void StrzalkaWymiarowa(QPainter& p, QPointF a, QPointF b, const QColor& kolor)
{
    // A flat cap stops the line exactly where drawLine ends it, with no square cap sticking out
    // past the end.
    p.setPen(QPen(kolor, 1.0, Qt::SolidLine, Qt::FlatCap));
    const QPointF d = b - a;
    const double n = std::hypot(d.x(), d.y());
    const QPointF u(d.x() / n, d.y() / n);
    // The shaft stops 4 pixels short of each end. That is inside the 6-pixel heads, so each shaft
    // end is hidden under a filled head.
    p.drawLine(a + u * 4.0, b - u * 4.0);
    // Each head points away from the other end: the one at a along -u, the one at b along u.
    GrotStrzalki(p, a, -u, 6.0, 2.5, kolor);
    GrotStrzalki(p, b, u, 6.0, 2.5, kolor);
}

void LukKata(QPainter& p, QPointF srodek, double promien, double od, double do_, const QColor& kolor)
{
    QPainterPath sciezka;
    // 48 straight segments approximate the arc; for a 90-degree sweep each covers 1.875 degrees.
    const int kroki = 48;
    for (int i = 0; i <= kroki; ++i) {
        // The interpolation runs either way, so when do_ is below od the points go anticlockwise.
        const double a = od + (do_ - od) * i / kroki;
        if (i == 0)
            sciezka.moveTo(PunktNaOkregu(srodek, promien, a));
        else
            sciezka.lineTo(PunktNaOkregu(srodek, promien, a));
    }
    p.setPen(QPen(kolor, 1.0));
    // Without NoBrush the open path would be filled as if it were closed.
    p.setBrush(Qt::NoBrush);
    p.drawPath(sciezka);
    const auto styczna = [](double stopnie, double znak) {
        const double a = qDegreesToRadians(stopnie);
        // (-sin, cos) is the derivative of (cos, sin), so it is the tangent in the direction of
        // growing angle; znak reverses it.
        return QPointF(-std::sin(a) * znak, std::cos(a) * znak);
    };
    // The head at od points back against the sweep and the one at do_ points forward with it, so
    // both point outwards along the arc.
    const double s = do_ > od ? 1.0 : -1.0;
    GrotStrzalki(p, PunktNaOkregu(srodek, promien, od), styczna(od, -s), 5.5, 2.3, kolor);
    GrotStrzalki(p, PunktNaOkregu(srodek, promien, do_), styczna(do_, s), 5.5, 2.3, kolor);
}

namespace {

// One running-average pass over `n` pixels `krok` apart, read through a copy so each average
// sees the unblurred neighbours; the edges repeat the end pixels.
void PrzebiegRozmycia(QRgb* pierwszy, int n, int krok, int promien, std::vector<QRgb>& linia)
{
    // Copies the pixels so that each average reads unblurred values while results are written back
    // into the image.
    linia.assign(n, 0);
    for (int i = 0; i < n; ++i)
        linia[i] = pierwszy[i * krok];
    // Width of the window: a radius of 2 averages 5 pixels.
    const int okno = 2 * promien + 1;
    int s[4] = {0, 0, 0, 0};
    // Clamping the index repeats the end pixels for positions outside the line.
    const auto at = [&](int i) { return linia[std::clamp(i, 0, n - 1)]; };
    const auto dodaj = [&](QRgb c, int znak) {
        s[0] += znak * qAlpha(c);
        s[1] += znak * qRed(c);
        s[2] += znak * qGreen(c);
        s[3] += znak * qBlue(c);
    };
    // Primes the sums with the window centred on pixel 0. For a radius of 2 it reads indices
    // -2..2, which is pixel 0 three times, then pixels 1 and 2.
    for (int i = -promien; i <= promien; ++i)
        dodaj(at(i), 1);
    for (int i = 0; i < n; ++i) {
        // Adding half the window before dividing rounds to nearest: a sum of 12 over a window of 5
        // gives (12+2)/5 = 2.
        const auto srednia = [&](int v) { return (v + okno / 2) / okno; };
        // s[0] holds alpha, but qRgba takes red, green, blue, alpha. The write comes before the
        // slide, which adds the pixel entering at i+r+1 and removes the one leaving at i-r.
        pierwszy[i * krok] = qRgba(srednia(s[1]), srednia(s[2]), srednia(s[3]), srednia(s[0]));
        dodaj(at(i + promien + 1), 1);
        dodaj(at(i - promien), -1);
    }
}

}   // namespace

QImage Plotno(QSize rozmiar, int skala, QImage::Format format, const QColor& tlo)
{
    // The image holds rozmiar*skala pixels. The pixel ratio makes a painter work in rozmiar's
    // units, so coordinates do not depend on skala.
    QImage obraz(rozmiar * skala, format);
    obraz.setDevicePixelRatio(skala);
    obraz.fill(tlo);
    return obraz;
}

void Rozmyj(QImage& obraz, int promien)
{
    // Averaging each channel separately, alpha included, is correct only when colour is
    // premultiplied by alpha.
    Q_ASSERT(obraz.format() == QImage::Format_ARGB32_Premultiplied);
    // The radius is turned into image pixels: a radius of 3 on a scale-2 image becomes 6.
    promien *= qRound(obraz.devicePixelRatio());
    // A radius of zero or less leaves the image unchanged.
    if (promien < 1)
        return;
    std::vector<QRgb> linia;
    // Column passes step down one whole row at a time, counted in QRgb units.
    const int krokWiersza = int(obraz.bytesPerLine() / sizeof(QRgb));
    // Three repeated box blurs, each made of a horizontal and a vertical pass.
    for (int k = 0; k < 3; ++k) {
        for (int y = 0; y < obraz.height(); ++y)
            PrzebiegRozmycia(reinterpret_cast<QRgb*>(obraz.scanLine(y)), obraz.width(), 1, promien, linia);
        for (int x = 0; x < obraz.width(); ++x)
            PrzebiegRozmycia(reinterpret_cast<QRgb*>(obraz.bits()) + x, obraz.height(), krokWiersza, promien,
                             linia);
    }
}

QImage PrzezroczystaWarstwa(QSize rozmiar, int skala)
{
    // Uses the premultiplied format that Rozmyj asserts, so a layer built here can be blurred
    // directly.
    return Plotno(rozmiar, skala, QImage::Format_ARGB32_Premultiplied, Qt::transparent);
}

namespace {

// One distinct colour and the number of pixels that have it.
struct TKolorLiczba {
    QRgb kolor;
    int liczba;
};
using TPudelko = std::vector<TKolorLiczba>;

int Kanal(QRgb c, int kanal)
{
    // 0 selects red, 1 green, and any other value blue.
    return kanal == 0 ? qRed(c) : kanal == 1 ? qGreen(c) : qBlue(c);
}

std::map<QRgb, int> Histogram(const QImage& rgb)
{
    std::map<QRgb, int> histogram;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* wiersz = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            ++histogram[wiersz[x] | 0xff000000u];
    }
    return histogram;
}

long Suma(const TPudelko& pudelko)
{
    long suma = 0;
    for (const TKolorLiczba& e : pudelko)
        suma += e.liczba;
    return suma;
}

// The box and channel with the widest spread, weighted by how many pixels the box holds;
// -1 when no box can be split any more.
int NajlepszePudelko(const std::vector<TPudelko>& pudelka, int& najlepszyKanal)
{
    int najlepsze = -1;
    double najlepszaOcena = 0.0;
    for (size_t i = 0; i < pudelka.size(); ++i) {
        // A box with a single colour cannot be split.
        if (pudelka[i].size() < 2)
            continue;
        const long suma = Suma(pudelka[i]);
        for (int ch = 0; ch < 3; ++ch) {
            int lo = 255;
            int hi = 0;
            for (const TKolorLiczba& e : pudelka[i]) {
                lo = std::min(lo, Kanal(e.kolor, ch));
                hi = std::max(hi, Kanal(e.kolor, ch));
            }
            // Spread squared times the square root of the pixel count. A range of 100 over 400
            // pixels scores 10000*20 = 200000, the same as a range of 200 over 25 pixels.
            const double ocena = double(hi - lo) * double(hi - lo) * std::sqrt(double(suma));
            // Strict comparison keeps the first of equal scores, and a score of 0 never wins.
            if (ocena > najlepszaOcena) {
                najlepszaOcena = ocena;
                najlepsze = int(i);
                najlepszyKanal = ch;
            }
        }
    }
    return najlepsze;
}

// Splits a box at the pixel-weighted median of one channel; returns the upper half.
TPudelko Podziel(TPudelko& pudelko, int kanal)
{
    // Ties are broken by the whole colour. std::sort is not stable, so without this the order of
    // equal keys, and therefore the split, could vary.
    std::sort(pudelko.begin(), pudelko.end(), [&](const TKolorLiczba& a, const TKolorLiczba& b) {
        const int ca = Kanal(a.kolor, kanal);
        const int cb = Kanal(b.kolor, kanal);
        return ca != cb ? ca < cb : a.kolor < b.kolor;
    });
    const long suma = Suma(pudelko);
    long narastajaco = 0;
    size_t ciecie = 1;
    for (size_t i = 0; i < pudelko.size(); ++i) {
        narastajaco += pudelko[i].liczba;
        // The cut goes after the first entry at which the running count reaches half the total.
        if (narastajaco * 2 >= suma) {
            ciecie = i + 1;
            break;
        }
    }
    // The clamp keeps at least one entry in each half; this relies on the box holding two or more
    // colours. Counts 1,1,10 give ciecie 3, clamped to 2, so the heavy colour becomes the upper
    // half on its own.
    ciecie = std::clamp<size_t>(ciecie, 1, pudelko.size() - 1);
    TPudelko gorna(pudelko.begin() + long(ciecie), pudelko.end());
    pudelko.resize(ciecie);
    return gorna;
}

QRgb SredniKolor(const TPudelko& pudelko)
{
    double r = 0, g = 0, b = 0, n = 0;
    for (const TKolorLiczba& e : pudelko) {
        r += qRed(e.kolor) * double(e.liczba);
        g += qGreen(e.kolor) * double(e.liczba);
        b += qBlue(e.kolor) * double(e.liczba);
        n += e.liczba;
    }
    // A pixel-weighted, opaque mean. Only non-empty boxes are passed in, so n is never zero here.
    return qRgb(qRound(r / n), qRound(g / n), qRound(b / n));
}

// The kept colours exactly, then median-cut boxes for the rest until 256 entries are used.
QList<QRgb> PaletaMedianowa(const std::map<QRgb, int>& histogram, const std::vector<QRgb>& zachowane)
{
    QList<QRgb> paleta;
    std::set<QRgb> zachowaneKolory;
    for (QRgb k : zachowane) {
        // Duplicates are dropped, and alpha is forced so the keys match the histogram's.
        if (zachowaneKolory.insert(k | 0xff000000u).second)
            paleta << (k | 0xff000000u);
    }
    // Every colour that is not kept starts in a single box.
    std::vector<TPudelko> pudelka(1);
    for (const auto& [kolor, liczba] : histogram) {
        if (!zachowaneKolory.count(kolor))
            pudelka[0].push_back({kolor, liczba});
    }
    // Kept colours use up entries first: 11 kept colours leave room for 245 boxes.
    const size_t potrzebne = 256 - size_t(paleta.size());
    // Splits continue until the remaining entries are filled or no box can be split.
    while (pudelka.size() < potrzebne) {
        int kanal = 0;
        const int najlepsze = NajlepszePudelko(pudelka, kanal);
        if (najlepsze < 0)
            break;
        TPudelko gorna = Podziel(pudelka[size_t(najlepsze)], kanal);
        pudelka.push_back(std::move(gorna));
    }
    for (const TPudelko& pudelko : pudelka) {
        // The box can be empty when every colour in the histogram was kept.
        if (!pudelko.empty())
            paleta << SredniKolor(pudelko);
    }
    return paleta;
}

uchar NajblizszyWpis(QRgb kolor, const QList<QRgb>& paleta)
{
    int najlepszy = 0;
    int najmniejszaOdleglosc = INT_MAX;
    for (int i = 0; i < paleta.size(); ++i) {
        const int dr = qRed(kolor) - qRed(paleta[i]);
        const int dg = qGreen(kolor) - qGreen(paleta[i]);
        const int db = qBlue(kolor) - qBlue(paleta[i]);
        // Squared RGB distance; the largest possible value, 3*255*255 = 195075, fits in an int.
        const int d = dr * dr + dg * dg + db * db;
        // Strict < gives a tie to the lower index.
        if (d < najmniejszaOdleglosc) {
            najmniejszaOdleglosc = d;
            najlepszy = i;
        }
    }
    return uchar(najlepszy);
}

}   // namespace

QImage Do256Kolorow(const QImage& zrodlo, const std::vector<QRgb>& zachowane)
{
    // Converting to RGB32 drops transparency, so the palette and the indices ignore alpha.
    const QImage rgb = zrodlo.convertToFormat(QImage::Format_RGB32);
    const std::map<QRgb, int> histogram = Histogram(rgb);

    QList<QRgb> paleta;
    // With 256 or fewer distinct colours each becomes its own entry, and zachowane is not used.
    if (histogram.size() <= 256) {
        for (const auto& [kolor, liczba] : histogram)
            paleta << kolor;
    } else {
        paleta = PaletaMedianowa(histogram, zachowane);
    }
    std::map<QRgb, uchar> indeks;
    // The nearest entry is found once per distinct colour, not once per pixel. This runs before
    // the padding below, so no pixel points at a padding entry.
    for (const auto& [kolor, liczba] : histogram)
        indeks[kolor] = NajblizszyWpis(kolor, paleta);
    while (paleta.size() < 256)
        paleta << qRgb(0, 0, 0);

    QImage wynik(rgb.size(), QImage::Format_Indexed8);
    // A new image's memory is not cleared, and each 8-bit row is padded to a multiple of four
    // bytes that the BMP writer copies into the file with the row. QImage::fill() stops at the
    // last pixel of a row, so the whole buffer is zeroed here: then a file is the same on
    // every run.
    std::memset(wynik.bits(), 0, size_t(wynik.sizeInBytes()));
    wynik.setColorTable(paleta);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* zrodlowy = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* docelowy = wynik.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x)
            docelowy[x] = indeks[zrodlowy[x] | 0xff000000u];
    }
    return wynik;
}

namespace {

void Dopisz16(QByteArray& b, quint16 v)
{
    // Little-endian order, low byte first, as ICO and DIB store their numbers.
    b.append(char(v & 0xff));
    b.append(char(v >> 8));
}

void Dopisz32(QByteArray& b, quint32 v)
{
    Dopisz16(b, quint16(v & 0xffff));
    Dopisz16(b, quint16(v >> 16));
}

// Fully transparent pixels become black under the mask; the rest keep their colour.
QImage BezPrzezroczystosci(const QImage& argb)
{
    QImage nieprzezroczysty(argb.width(), argb.height(), QImage::Format_RGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb c = argb.pixel(x, y);
            // Uses the same threshold of 128 as the mask in WpisIkony, so a pixel drawn black here
            // is marked transparent there.
            nieprzezroczysty.setPixel(x, y, qAlpha(c) >= 128 ? (c | 0xff000000u) : qRgb(0, 0, 0));
        }
    }
    return nieprzezroczysty;
}

void DopiszNaglowekDib(QByteArray& e, int w, int h, int rozmiarDanych)
{
    // BITMAPINFOHEADER fields: header size 40, width, doubled height, 1 plane, 8 bits, no
    // compression, data size, two zero resolutions, 256 colours used, and 0 important.
    Dopisz32(e, 40);
    Dopisz32(e, quint32(w));
    Dopisz32(e, quint32(h * 2));   // colour bitmap and mask stacked
    Dopisz16(e, 1);
    Dopisz16(e, 8);
    Dopisz32(e, 0);
    Dopisz32(e, quint32(rozmiarDanych));
    Dopisz32(e, 0);
    Dopisz32(e, 0);
    Dopisz32(e, 256);
    Dopisz32(e, 0);
}

// One entry: header, colour table, colour rows bottom up, then the mask rows bottom up.
QByteArray WpisIkony(const QImage& obraz)
{
    const QImage argb = obraz.convertToFormat(QImage::Format_ARGB32);
    const int w = argb.width();
    const int h = argb.height();
    // No colours are kept exactly here; the reduction pads the table to 256, so the loop below
    // finds every index.
    const QImage indeksowany = Do256Kolorow(BezPrzezroczystosci(argb), {});
    // Colour rows are padded to 4 bytes: width 30 takes 32 bytes, width 48 takes 48.
    const int wierszKoloru = (w + 3) & ~3;
    // The mask uses one bit per pixel, padded to 32 bits: width 48 takes 8 bytes.
    const int wierszMaski = ((w + 31) / 32) * 4;
    QByteArray e;
    DopiszNaglowekDib(e, w, h, (wierszKoloru + wierszMaski) * h);
    for (int i = 0; i < 256; ++i) {
        const QRgb c = indeksowany.color(i);
        // DIB colour tables store blue, green, red and a reserved zero byte.
        e.append(char(qBlue(c)));
        e.append(char(qGreen(c)));
        e.append(char(qRed(c)));
        e.append(char(0));
    }
    // DIB rows run bottom up, so the last image row is written first.
    for (int y = h - 1; y >= 0; --y) {
        QByteArray wiersz(wierszKoloru, '\0');
        for (int x = 0; x < w; ++x)
            wiersz[x] = char(indeksowany.pixelIndex(x, y));
        e.append(wiersz);
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray wiersz(wierszMaski, '\0');
        for (int x = 0; x < w; ++x) {
            if (qAlpha(argb.pixel(x, y)) < 128)
                wiersz[x / 8] = char(uchar(wiersz[x / 8]) | (0x80u >> (x % 8)));
        }
        e.append(wiersz);
    }
    return e;
}

}   // namespace

QByteArray PlikIkony(const std::vector<QImage>& obrazy)
{
    std::vector<QByteArray> wpisy;
    for (const QImage& obraz : obrazy)
        wpisy.push_back(WpisIkony(obraz));

    QByteArray wynik;
    // Icon directory header: a reserved 0, type 1 for an icon, then the entry count.
    Dopisz16(wynik, 0);
    Dopisz16(wynik, 1);
    Dopisz16(wynik, quint16(wpisy.size()));
    // Image data starts after the 6-byte header and one 16-byte directory entry per image; three
    // images start at 54.
    quint32 przesuniecie = quint32(6 + 16 * wpisy.size());
    for (size_t i = 0; i < wpisy.size(); ++i) {
        const int w = obrazy[i].width();
        const int h = obrazy[i].height();
        // Sizes of 256 or more are written as 0, which the ICO format reads as 256.
        wynik.append(char(w >= 256 ? 0 : w));
        wynik.append(char(h >= 256 ? 0 : h));
        wynik.append(char(0));   // 0 means 256 colours
        wynik.append(char(0));
        Dopisz16(wynik, 1);
        Dopisz16(wynik, 8);
        // The entry's byte size and offset; the offset then advances, so the data below must be
        // appended in the same order.
        Dopisz32(wynik, quint32(wpisy[i].size()));
        Dopisz32(wynik, przesuniecie);
        przesuniecie += quint32(wpisy[i].size());
    }
    for (const QByteArray& e : wpisy)
        wynik.append(e);
    return wynik;
}
