/*
 * Paints the mast-and-beams scene one part at a time, taking the rays' endpoints, the feed point
 * and the ground row from a TGeometria, so one set of routines serves layouts of different widths.
 * The mast and panel use fixed coordinates and take only the ground row from the geometry. Points
 * go through Srodek so that one-pixel lines fall on pixel centres. Each function sets the pen it
 * needs, and the brush where it fills, so the order of calls decides only what covers what.
 * KatWDol gives the angles shared by the arcs and the letter positions.
 */
#include "tools/obrazy/scena.h"

#include "tools/obrazy/rysowanie.h"

#include <QPen>
#include <QtMath>

#include <cmath>
#include <iterator>

namespace scena {

double KatWDol(const TGeometria& g, double x)
{
    // atan2 of the drop from the feed to the ground over the horizontal distance. The drop is
    // positive because y grows downwards; a feed at (62,23) and ground at 165 give about 34.4
    // degrees for x = 269.
    return qRadiansToDegrees(std::atan2(g.ziemia - g.zasilanie.y(), x - g.zasilanie.x()));
}

void RysujZiemie(QPainter& p, const TGeometria& g)
{
    // Covered ground first, everything else is drawn over it.
    p.setPen(QPen(KrawedzPokrycia, 1.0));
    p.setBrush(ZielonyPokrycia);
    // Runs from 3 pixels left of the inner ray to 14 right of the outer one. Its 16-pixel height
    // from ziemia - 7.5 centres it on the ground row's pixel centre.
    p.drawEllipse(QRectF(g.wewnetrznaX - 3, g.ziemia - 7.5, g.zewnetrznaX - g.wewnetrznaX + 17, 16));

    // Soil hatching under the mast, then the ground line.
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), 1.0));
    // Twelve strokes at x = 10, 15, ..., 65, each slanting 4 pixels down and to the left.
    for (double x = 10; x <= 68; x += 5)
        p.drawLine(Srodek(x, g.ziemia + 1), Srodek(x - 4, g.ziemia + 5));
    p.setPen(QPen(Czarny, 1.0));
    p.drawLine(Srodek(0, g.ziemia), Srodek(g.koniecZiemi, g.ziemia));
}

void RysujMaszt(QPainter& p, const TGeometria& g)
{
    // Tapered legs, horizontals and cross bracing.
    const double gora = 15, dol = g.ziemia;
    const double lewaGora = 30, lewaDol = 22, prawaGora = 50, prawaDol = 58;
    // The left leg's x runs linearly from 30 at the top to 22 at the ground; with ground at 165, y
    // = 90 gives 26.
    const auto lx = [&](double y) { return lewaGora + (lewaDol - lewaGora) * (y - gora) / (dol - gora); };
    const auto px = [&](double y) { return prawaGora + (prawaDol - prawaGora) * (y - gora) / (dol - gora); };
    const double poziomy[] = {15, 40, 65, 90, 115, 140, 165};
    p.setPen(QPen(SzaryMasztu, 0.8));
    // Each pair of neighbouring levels forms one bay with two diagonals and its top horizontal,
    // making six bays.
    for (size_t i = 0; i + 1 < std::size(poziomy); ++i) {
        const double y0 = poziomy[i], y1 = poziomy[i + 1];
        p.drawLine(QPointF(lx(y0) + 0.5, y0 + 0.5), QPointF(px(y1) + 0.5, y1 + 0.5));
        p.drawLine(QPointF(px(y0) + 0.5, y0 + 0.5), QPointF(lx(y1) + 0.5, y1 + 0.5));
        p.drawLine(QPointF(lx(y0) + 0.5, y0 + 0.5), QPointF(px(y0) + 0.5, y0 + 0.5));
    }
    p.setPen(QPen(SzaryMasztu, 1.6, Qt::SolidLine, Qt::FlatCap));
    // The legs are drawn after the bracing and with a thicker pen, so they lie on top.
    p.drawLine(QPointF(lewaGora + 0.5, gora), QPointF(lewaDol + 0.5, dol + 0.5));
    p.drawLine(QPointF(prawaGora + 0.5, gora), QPointF(prawaDol + 0.5, dol + 0.5));
    p.drawLine(QPointF(lewaGora - 1, gora + 0.5), QPointF(prawaGora + 2, gora + 0.5));
    // Footings.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9a, 0x9a, 0x9a));
    p.drawRect(QRectF(lewaDol - 3, dol - 3, 7, 3));
    p.drawRect(QRectF(prawaDol - 3, dol - 3, 7, 3));
    // Brackets holding the panel.
    p.setPen(QPen(SzaryMasztu, 1.4, Qt::SolidLine, Qt::FlatCap));
    // The brackets run from the right leg to x = 53, just inside the panel's left edge at 52.5.
    p.drawLine(QPointF(px(19) + 0.5, 19.5), QPointF(53, 19.5));
    p.drawLine(QPointF(px(41) + 0.5, 41.5), QPointF(53, 41.5));
}

void RysujPanel(QPainter& p)
{
    // Radome with the feed on its front face, and its radiator rows.
    p.setPen(QPen(KrawedzPanelu, 1.0));
    p.setBrush(ZoltyPanelu);
    // The panel sits at fixed coordinates at the top of the picture, whatever the geometry.
    p.drawRoundedRect(QRectF(52.5, 0.5, 10, 46), 2, 2);
    p.setPen(QPen(QColor(0xd8, 0xc0, 0x50), 1.0));
    for (double y = 6; y <= 42; y += 6)
        p.drawLine(QPointF(55, y + 0.5), QPointF(60, y + 0.5));
}

void RysujOdniesienie(QPainter& p, const TGeometria& g)
{
    QPen pioro(Kropkowany, 1.0, Qt::CustomDashLine, Qt::FlatCap);
    // Dashes of 1 on and 2 off, in units of the pen's width.
    pioro.setDashPattern({1.0, 2.0});
    p.setPen(pioro);
    p.drawLine(Srodek(g.zasilanie.x(), g.zasilanie.y()), Srodek(g.koniecOdniesienia, g.zasilanie.y()));
}

void RysujWiazke(QPainter& p, const TGeometria& g)
{
    const QPointF f = Srodek(g.zasilanie.x(), g.zasilanie.y());
    p.setPen(QPen(Niebieski, 1.4));
    p.drawLine(f, Srodek(g.wewnetrznaX, g.ziemia));
    p.drawLine(f, Srodek(g.zewnetrznaX, g.ziemia));
    p.setPen(QPen(Czerwony, 1.4));
    // The axis is drawn after the edges so the red lies on top, and the feed dot, drawn last,
    // covers the point where all three rays start.
    p.drawLine(f, Srodek(g.osX, g.ziemia));
    p.setPen(Qt::NoPen);
    p.setBrush(Czarny);
    p.drawEllipse(f, 1.8, 1.8);
}

void RysujLukiKatow(QPainter& p, const TGeometria& g)
{
    const QPointF f = Srodek(g.zasilanie.x(), g.zasilanie.y());
    // Tilt: from the reference line down to the axis, small, close to the feed.
    LukKata(p, f, 46, 0, KatWDol(g, g.osX), Czarny);
    // Beam angle: between the two edges, further out.
    LukKata(p, f, 76, KatWDol(g, g.zewnetrznaX), KatWDol(g, g.wewnetrznaX), Czarny);
}

void RysujWysokosc(QPainter& p, const TGeometria& g)
{
    // Runs at x = 2 from the feed's height down to the ground; the tick below marks the feed's
    // height.
    StrzalkaWymiarowa(p, Srodek(2, g.zasilanie.y()), Srodek(2, g.ziemia), Czarny);
    p.setPen(QPen(Czarny, 1.0));
    p.drawLine(Srodek(0, g.zasilanie.y()), Srodek(8, g.zasilanie.y()));
}

void RysujLitery(QPainter& p, const TGeometria& g)
{
    const QPointF f = Srodek(g.zasilanie.x(), g.zasilanie.y());
    p.setFont(CzcionkaPikselowa(QStringLiteral("Liberation Sans"), 12, true));
    const auto litera = [&](QPointF srodek, const QString& s, const QColor& kolor) {
        p.setPen(kolor);
        // Centres the text in a 12 x 14 box around the given point.
        p.drawText(QRectF(srodek.x() - 6, srodek.y() - 7, 12, 14), Qt::AlignCenter, s);
    };
    const double os = KatWDol(g, g.osX);
    litera(QPointF(11, 94), QStringLiteral("H"), Czarny);
    // P goes halfway between the horizontal and the outer edge; S goes halfway between the axis
    // and the inner edge, further out.
    litera(PunktNaOkregu(f, 34, KatWDol(g, g.zewnetrznaX) * 0.5), QStringLiteral("P"), Czerwony);
    litera(PunktNaOkregu(f, 62, (os + KatWDol(g, g.wewnetrznaX)) * 0.5), QStringLiteral("S"), Niebieski);
}

std::vector<QRgb> KoloryPlaskie()
{
    // White comes first because Plotno fills with white by default, so the background stays exact.
    return {qRgb(255, 255, 255),   Czarny.rgb(),      Niebieski.rgb(),     Czerwony.rgb(),
            SzaryMasztu.rgb(),     ZoltyPanelu.rgb(), KrawedzPanelu.rgb(), ZielonyPokrycia.rgb(),
            KrawedzPokrycia.rgb(), Kropkowany.rgb(),  Pomocniczy.rgb()};
}

}   // namespace scena
