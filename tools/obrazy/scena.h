// The mast-and-beams scene under the main window's result diagram and the settings dialog's
// picture: a lattice mast with an antenna panel, the beam's two edges and its axis meeting
// flat ground, and the angle and height dimensions.

#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRgb>

#include <vector>

namespace scena {

const QColor Czarny(0, 0, 0);
const QColor Niebieski(0x1f, 0x4f, 0xd0);
const QColor Czerwony(0xd4, 0x22, 0x22);
const QColor SzaryMasztu(0x44, 0x4c, 0x56);
const QColor ZoltyPanelu(0xff, 0xf2, 0xa0);
const QColor KrawedzPanelu(0x8a, 0x78, 0x28);
const QColor ZielonyPokrycia(0xc4, 0xec, 0xb8);
const QColor KrawedzPokrycia(0x8e, 0xc8, 0x80);
const QColor Kropkowany(0x50, 0x50, 0x50);
const QColor Pomocniczy(0x70, 0x70, 0x70);

// Where the scene's parts lie, in picture pixels.
struct TGeometria {
    double ziemia;                          // the ground line's row
    QPointF zasilanie;                      // the antenna's feed point, where every ray starts
    double wewnetrznaX, osX, zewnetrznaX;   // where the rays meet the ground
    double koniecOdniesienia;               // right end of the dotted line at the feed's height
    double koniecZiemi;                     // right end of the ground line
};

// The middle of pixel (x, y), so that one-pixel lines land on whole rows and columns.
inline QPointF Srodek(double x, double y)
{
    return {x + 0.5, y + 0.5};
}

// The angle below the horizontal at which a ray from the feed meets the ground at `x`.
double KatWDol(const TGeometria& g, double x);

void RysujZiemie(QPainter& p, const TGeometria& g);        // covered ellipse, soil, ground line
void RysujMaszt(QPainter& p, const TGeometria& g);         // lattice mast, footings, brackets
void RysujPanel(QPainter& p);                              // the antenna panel at the mast top
void RysujOdniesienie(QPainter& p, const TGeometria& g);   // dotted line at the feed's height
void RysujWiazke(QPainter& p, const TGeometria& g);        // the two edges, the axis, the feed dot
void RysujLukiKatow(QPainter& p, const TGeometria& g);     // tilt arc and beam-angle arc
void RysujWysokosc(QPainter& p, const TGeometria& g);      // height arrow at the left edge
void RysujLitery(QPainter& p, const TGeometria& g);        // H, P and S at their dimensions

// The scene's flat colours, kept exact when the picture is reduced to 256 colours.
std::vector<QRgb> KoloryPlaskie();

}   // namespace scena
