// The main window's pictures: the two button icons and the result diagram.

#include "tools/obrazy/obrazy.h"
#include "tools/obrazy/rysowanie.h"
#include "tools/obrazy/scena.h"
#include "ui/etykietyDiagramu.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

namespace {

// Both button icons share this round face on a 48×48 window-pixel frame centred at (24,24): a
// faint shadow disc nudged right and down, the face shaded from `gora` at the top to `dol` at the
// bottom inside an `obwodka` rim, then a white highlight. The callers paint their own symbol over
// the returned image.
QImage OkraglyPrzycisk(int skala, const QColor& gora, const QColor& dol, const QColor& obwodka)
{
    QImage obraz = Plotno({48, 48}, skala);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(24, 24);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 28));
    p.drawEllipse(c + QPointF(0.6, 1.2), 22.6, 22.6);
    QLinearGradient wypelnienie(0, 2, 0, 46);
    wypelnienie.setColorAt(0, gora);
    wypelnienie.setColorAt(1, dol);
    p.setPen(QPen(obwodka, 1.2));
    p.setBrush(wypelnienie);
    p.drawEllipse(c, 22.0, 22.0);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.0));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock, so
    // this arc runs from 30° to 150°: the upper part of the rim, where the light falls.
    p.drawArc(QRectF(3.5, 3.5, 41, 41), 30 * 16, 120 * 16);
    p.end();
    return obraz;
}

QPainterPath ZebatkaZOtworem(QPointF c)
{
    const int zeby = 8;
    const double zewnetrzny = 15.0, wewnetrzny = 11.2;
    QPainterPath zebatka;
    for (int i = 0; i < zeby; ++i) {
        // Each tooth has four points: two on the root circle at ±0.92 of the half pitch and two on
        // the tip circle at ±0.42. With 8 teeth the half pitch is 22.5°, so the tooth at 0° has
        // its tip between about ±9.5° and its root corners at about ±20.7°.
        const double a = 360.0 * i / zeby;
        const double pol = 360.0 / zeby / 2;
        const QPointF punkty[] = {
            PunktNaOkregu(c, wewnetrzny, a - pol * 0.92),
            PunktNaOkregu(c, zewnetrzny, a - pol * 0.42),
            PunktNaOkregu(c, zewnetrzny, a + pol * 0.42),
            PunktNaOkregu(c, wewnetrzny, a + pol * 0.92),
        };
        // Only the first point starts the subpath. Each later tooth's first root point is joined
        // by a straight line to the previous tooth's last one, and that line is the gap between
        // the two teeth.
        if (i == 0)
            zebatka.moveTo(punkty[0]);
        else
            zebatka.lineTo(punkty[0]);
        for (int k = 1; k < 4; ++k)
            zebatka.lineTo(punkty[k]);
    }
    zebatka.closeSubpath();
    // Under OddEvenFill the hub circle lies inside the gear outline and is left unfilled. The
    // button face shows through this hole.
    zebatka.addEllipse(c, 4.6, 4.6);
    zebatka.setFillRule(Qt::OddEvenFill);
    return zebatka;
}

QImage IkonaUstawien(int skala)
{
    QImage obraz = OkraglyPrzycisk(skala, QColor(0xfb, 0xfc, 0xfd), QColor(0xd6, 0xde, 0xe7),
                                   QColor(0x98, 0xa6, 0xb6));
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(24, 24);
    QLinearGradient gradient(0, 9, 0, 39);
    gradient.setColorAt(0, QColor(0x78, 0x90, 0xaa));
    gradient.setColorAt(1, QColor(0x46, 0x5c, 0x76));
    p.setPen(QPen(QColor(0x36, 0x48, 0x5e), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(gradient);
    p.drawPath(ZebatkaZOtworem(c));
    p.setPen(QPen(QColor(255, 255, 255, 70), 1.0));
    p.setBrush(Qt::NoBrush);
    // A faint light ring around the hole, drawn after the gear so it sits on the gear's surface.
    p.drawEllipse(c, 8.3, 8.3);
    p.end();
    return obraz;
}

QImage IkonaObliczania(int skala)
{
    QImage obraz = OkraglyPrzycisk(skala, QColor(0xea, 0xea, 0xea), QColor(0xb0, 0xb0, 0xb0),
                                   QColor(0x7a, 0x7a, 0x7a));
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath strzalka;
    // The shaft is 8 wide and runs from y 10 to 23. The head spans 12.5 to 35.5 and meets at
    // (24,37). Every point mirrors about x = 24, so the arrow stands on the button's centre line.
    strzalka.moveTo(20, 10);
    strzalka.lineTo(28, 10);
    strzalka.lineTo(28, 23);
    strzalka.lineTo(35.5, 23);
    strzalka.lineTo(24, 37);
    strzalka.lineTo(12.5, 23);
    strzalka.lineTo(20, 23);
    strzalka.closeSubpath();
    p.setPen(QPen(QColor(0x10, 0x10, 0x10), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(QColor(0x10, 0x10, 0x10));
    p.drawPath(strzalka);
    p.end();
    return obraz;
}

// The diagram's coordinates are fixed: the window paints the entered and computed values
// over it at picture coordinates.
const scena::TGeometria GeometriaOkna{.ziemia = 165,
                                  .zasilanie = {62, 23},
                                  .wewnetrznaX = 144,
                                  .osX = 269,
                                  .zewnetrznaX = 424,
                                  .koniecOdniesienia = 403,
                                  .koniecZiemi = 449};

// The window paints its value labels over the picture; lines that would run under a label
// stop at its edge, so every value stays readable: the beam axis passes through the beam
// angle's place.
QRegion PozaEtykietami(const QRect& obraz)
{
    // The free region starts as the whole picture, and each label's area is cut out of it.
    // DiagramWynikow uses the result as its clip, so no stroke of any kind is drawn inside a
    // label's area.
    QRegion wolne(obraz);
    for (const diagram::TPoleEtykiety& pole : diagram::PolaEtykiet) {
        const diagram::TObszar o = diagram::ObszarNaObrazie(pole);
        wolne -= QRect(o.x, o.y, o.szerokosc, o.wysokosc);
    }
    return wolne;
}

// The rows of the three dimension arrows (inner edge, beam axis, outer edge). Each extension line
// ends 4 pixels past its own row.
constexpr double WierszWewnetrznej = 187, WierszOsi = 218, WierszZewnetrznej = 249;

// Distances along the ground, measured from under the feed.
void RysujOdleglosci(QPainter& p, const scena::TGeometria& g)
{
    using scena::Srodek;
    const double xf = g.zasilanie.x();
    const QPen pomocnicze(scena::Pomocniczy, 1.0);
    QPen kreski(QColor(0xa8, 0xa8, 0xa8), 1.0, Qt::CustomDashLine, Qt::FlatCap);
    kreski.setDashPattern({3.0, 3.0});
    p.setPen(kreski);
    // Dashed plumb line from y 48 down to one pixel above the ground, marking where the feed
    // stands.
    p.drawLine(Srodek(xf, 48), Srodek(xf, g.ziemia - 1));
    p.setPen(pomocnicze);
    // The feed's extension line reaches the lowest row, because all three arrows start under the
    // feed.
    p.drawLine(Srodek(xf, g.ziemia + 1), Srodek(xf, WierszZewnetrznej + 4));
    p.drawLine(Srodek(g.wewnetrznaX, g.ziemia + 1), Srodek(g.wewnetrznaX, WierszWewnetrznej + 4));
    p.drawLine(Srodek(g.osX, g.ziemia + 1), Srodek(g.osX, WierszOsi + 4));
    p.drawLine(Srodek(g.zewnetrznaX, g.ziemia + 1), Srodek(g.zewnetrznaX, WierszZewnetrznej + 4));
    // Each arrow runs from one pixel right of the feed's line to one pixel left of its target's
    // line, so its ends stay off the extension lines. The axis arrow is red and the two edge
    // arrows are blue.
    StrzalkaWymiarowa(p, Srodek(xf + 1, WierszWewnetrznej), Srodek(g.wewnetrznaX - 1, WierszWewnetrznej),
                      scena::Niebieski);
    StrzalkaWymiarowa(p, Srodek(xf + 1, WierszOsi), Srodek(g.osX - 1, WierszOsi), scena::Czerwony);
    StrzalkaWymiarowa(p, Srodek(xf + 1, WierszZewnetrznej), Srodek(g.zewnetrznaX - 1, WierszZewnetrznej),
                      scena::Niebieski);
}

QImage DiagramWynikow(int skala)
{
    const QSize rozmiar(450, 254);
    QImage obraz = Plotno(rozmiar, skala);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    // The clip is set before anything is drawn, so every step below respects the label areas.
    p.setClipRegion(PozaEtykietami(QRect(QPoint(0, 0), rozmiar)));
    // Draw order decides overlap: each step paints over the earlier ones, and the letters come
    // last so nothing covers them.
    scena::RysujZiemie(p, GeometriaOkna);
    scena::RysujMaszt(p, GeometriaOkna);
    scena::RysujPanel(p);
    scena::RysujOdniesienie(p, GeometriaOkna);
    scena::RysujWiazke(p, GeometriaOkna);
    scena::RysujLukiKatow(p, GeometriaOkna);
    scena::RysujWysokosc(p, GeometriaOkna);
    RysujOdleglosci(p, GeometriaOkna);
    scena::RysujLitery(p, GeometriaOkna);
    p.end();
    return Do256Kolorow(obraz, scena::KoloryPlaskie());
}

}   // namespace

// The names are the same for every `skala`; with skala 2 the images are twice as large.
std::vector<TObraz> ObrazyOknaGlownego(int skala)
{
    return {
        {QStringLiteral("ustawienia.bmp"), IkonaUstawien(skala)},
        {QStringLiteral("oblicz.bmp"), IkonaObliczania(skala)},
        {QStringLiteral("diagram.bmp"), DiagramWynikow(skala)},
    };
}
