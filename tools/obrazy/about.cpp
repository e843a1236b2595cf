// The About window's three pictures: the header band under the address and the version,
// the program's emblem and the separator strip under the band.

#include "tools/obrazy/obrazy.h"
#include "tools/obrazy/rysowanie.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// The band's two ends. The version text is white on the right end, the address blue on
// the left one; both stay readable where their labels sit (x 8 and x 264).
const QColor JasnyKoniec(248, 250, 252);
const QColor CiemnyKoniec(84, 104, 136);

int Mieszaj(int a, int b, double t)
{
    return static_cast<int>(std::lround(a + (b - a) * t));
}

// Where the centre of image pixel `i` lies in window pixels, counted so that at a scale of 1
// it is `i` itself; kept within the first and the last window pixel.
double WPikselach(int i, int skala, int dlugosc)
{
    return std::clamp((i + 0.5) / skala - 0.5, 0.0, dlugosc - 1.0);
}

// 351 x 33, shown in a 345-wide area of a 343-wide window. The gradient runs over the
// whole picture, slightly eased so that the left half stays light behind the address;
// each row darkens a little towards the bottom for depth.
QImage PasekNaglowka(int skala)
{
    const QSize rozmiar(351, 33);
    QImage obraz(rozmiar * skala, QImage::Format_RGB888);
    for (int y = 0; y < obraz.height(); ++y) {
        const double cien = 1.0 - 0.06 * WPikselach(y, skala, rozmiar.height()) / (rozmiar.height() - 1);
        for (int x = 0; x < obraz.width(); ++x) {
            const double t = std::pow(WPikselach(x, skala, rozmiar.width()) / (rozmiar.width() - 1), 1.2);
            const auto kanal = [&](int a, int b) { return std::clamp(Mieszaj(a, b, t) * cien, 0.0, 255.0); };
            obraz.setPixelColor(x, y,
                                QColor(static_cast<int>(kanal(JasnyKoniec.red(), CiemnyKoniec.red())),
                                       static_cast<int>(kanal(JasnyKoniec.green(), CiemnyKoniec.green())),
                                       static_cast<int>(kanal(JasnyKoniec.blue(), CiemnyKoniec.blue()))));
        }
    }
    return obraz;
}

// 349 x 5: a dark rule (it covers the band's last row) and a short shadow that fades
// into the white window below. The rule is a sharp edge, one window row at any density;
// the shadow is a smooth fade through the colours of its four rows, so a denser picture
// samples it between them.
QImage PasekSeparatora(int skala)
{
    static const QColor wiersze[] = {
        {40, 60, 100}, {118, 136, 166}, {190, 200, 214}, {226, 231, 238}, {246, 248, 250},
    };
    constexpr int wysokosc = 5;
    QImage obraz(QSize(349, wysokosc) * skala, QImage::Format_RGB888);
    for (int y = 0; y < obraz.height(); ++y) {
        QColor kolor = wiersze[0];
        if (y >= skala) {
            const double w = WPikselach(y, skala, wysokosc);
            const int gorny = std::clamp(static_cast<int>(std::floor(w)), 1, wysokosc - 1);
            const int dolny = std::min(gorny + 1, wysokosc - 1);
            const double t = std::clamp(w - gorny, 0.0, 1.0);
            kolor = QColor(Mieszaj(wiersze[gorny].red(), wiersze[dolny].red(), t),
                           Mieszaj(wiersze[gorny].green(), wiersze[dolny].green(), t),
                           Mieszaj(wiersze[gorny].blue(), wiersze[dolny].blue(), t));
        }
        for (int x = 0; x < obraz.width(); ++x)
            obraz.setPixelColor(x, y, kolor);
    }
    return obraz;
}

// 71 x 65, shown cut to 65 x 65: a rounded tile with four rising bars on a base line,
// all inside the visible square; the cut columns are plain white.
QImage Godlo(int skala)
{
    const QRectF kafel(3.5, 3.5, 57, 57);
    const QPainterPath ksztalt = ZaokraglonyProstokat(kafel, 9);

    // A soft shadow to the lower right, inside the visible square.
    QImage cien = PrzezroczystaWarstwa({71, 65}, skala);
    {
        QPainter pc(&cien);
        pc.setRenderHint(QPainter::Antialiasing);
        pc.fillPath(ZaokraglonyProstokat(kafel.translated(1.5, 1.5), 9), QColor(60, 76, 100, 110));
    }
    Rozmyj(cien, 1);

    QImage obraz = Plotno({71, 65}, skala);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawImage(0, 0, cien);
    QLinearGradient tlo(kafel.topLeft(), kafel.bottomLeft());
    tlo.setColorAt(0, QColor(236, 242, 250));
    tlo.setColorAt(1, QColor(196, 210, 228));
    p.fillPath(ksztalt, tlo);
    p.setPen(QPen(QColor(84, 104, 136), 1));
    p.drawPath(ksztalt);

    // Bars from the left, each a little higher: light green to deep blue.
    struct TSlupek {
        double wysokosc;
        QColor gora, dol;
    };
    const TSlupek slupki[] = {
        {12, QColor(150, 214, 120), QColor(70, 160, 60)},
        {21, QColor(110, 200, 150), QColor(40, 140, 90)},
        {30, QColor(100, 170, 220), QColor(30, 100, 170)},
        {39, QColor(90, 120, 210), QColor(30, 50, 140)},
    };
    const double podstawa = 50.5;
    double x = 12;
    for (const TSlupek& s : slupki) {
        const QRectF slupek(x, podstawa - s.wysokosc, 8, s.wysokosc);
        QLinearGradient wypelnienie(slupek.topLeft(), slupek.topRight());
        wypelnienie.setColorAt(0, s.gora);
        wypelnienie.setColorAt(1, s.dol);
        p.setPen(QPen(s.dol.darker(130), 1));
        p.setBrush(wypelnienie);
        p.drawRoundedRect(slupek, 1.5, 1.5);
        x += 10.5;
    }
    p.setPen(QPen(QColor(40, 60, 100), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9, podstawa + 1), QPointF(55, podstawa + 1));
    p.end();
    return obraz.convertToFormat(QImage::Format_RGB888);
}

}   // namespace

std::vector<TObraz> ObrazyAbout(int skala)
{
    return {
        {QStringLiteral("about_naglowek.bmp"), PasekNaglowka(skala)},
        {QStringLiteral("about_godlo.bmp"), Godlo(skala)},
        {QStringLiteral("about_separator.bmp"), PasekSeparatora(skala)},
    };
}
