// The start-up card: title, a pocket calculator, and a photograph-like view of a technician
// at a sector antenna on a mast.

#include "tools/obrazy/obrazy.h"
#include "tools/obrazy/rysowanie.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Colour of the title lines.
const QColor NiebieskiTytulu(0x1b, 0x3a, 0x78);
// Colour of the card's outer border, stroked last in KartaPowitalna.
const QColor ObwodkaKarty(0x8f, 0xa3, 0xb8);

// ---------------------------------------------------------------------------------------
// The calculator, drawn upright about its own centre; the caller places and turns it.

const QRectF ObudowaKalkulatora(-34, -58, 68, 116);

// The body is shaded from left to right, from light green to dark green, so the light seems to
// come from the left.
void RysujObudoweKalkulatora(QPainter& p)
{
    QLinearGradient wypelnienie(ObudowaKalkulatora.topLeft(), ObudowaKalkulatora.topRight());
    wypelnienie.setColorAt(0.0, QColor(0x4c, 0xb8, 0x5c));
    wypelnienie.setColorAt(0.55, QColor(0x2f, 0x9a, 0x45));
    wypelnienie.setColorAt(1.0, QColor(0x1e, 0x70, 0x32));
    p.setPen(QPen(QColor(0x17, 0x55, 0x26), 1.2));
    p.setBrush(wypelnienie);
    p.drawRoundedRect(ObudowaKalkulatora, 8, 8);
    // Bevel light along the upper left edge.
    p.setPen(QPen(QColor(255, 255, 255, 90), 1.2));
    p.setBrush(Qt::NoBrush);
    // The inset outline is 1.5 pixels smaller on every side with a smaller corner radius, so it
    // follows the rounded corners just inside the dark edge.
    p.drawRoundedRect(ObudowaKalkulatora.adjusted(1.5, 1.5, -1.5, -1.5), 7, 7);
}

void RysujWyswietlaczKalkulatora(QPainter& p)
{
    // Solar cell strip.
    p.setPen(Qt::NoPen);
    // The solar strip is 24 wide. The three dividers at x 10, 16 and 22 split it into four cells
    // of 6.
    QLinearGradient ogniwo(0, -52, 0, -46);
    ogniwo.setColorAt(0, QColor(0x5a, 0x3a, 0x2a));
    ogniwo.setColorAt(1, QColor(0x32, 0x20, 0x18));
    p.setBrush(ogniwo);
    p.drawRoundedRect(QRectF(4, -52, 24, 6), 1.5, 1.5);
    p.setPen(QPen(QColor(0x80, 0x60, 0x4a), 0.6));
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(4 + 6 * i, -52), QPointF(4 + 6 * i, -46));

    const QRectF lcd(-27, -42, 54, 20);
    p.setPen(QPen(QColor(0x12, 0x40, 0x1c), 1.0));
    p.setBrush(QColor(0x1c, 0x52, 0x28));
    // The darker bezel is 2 pixels larger on every side than the screen drawn over it.
    p.drawRoundedRect(lcd.adjusted(-2, -2, 2, 2), 3, 3);
    QLinearGradient tlo(lcd.topLeft(), lcd.bottomLeft());
    tlo.setColorAt(0, QColor(0xd4, 0xe0, 0xbc));
    tlo.setColorAt(1, QColor(0xb6, 0xc6, 0x9c));
    p.setPen(Qt::NoPen);
    p.setBrush(tlo);
    p.drawRoundedRect(lcd, 1.5, 1.5);
    p.setPen(QColor(0x26, 0x30, 0x22));
    p.setFont(CzcionkaPikselowa(QStringLiteral("DejaVu Sans Mono"), 14, true));
    // The reading is right-aligned with a 3-pixel margin, like digits on a real display.
    p.drawText(lcd.adjusted(0, 0, -3, 0), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("2,4"));
}

// Four columns, five rows; the operator column in orange-grey, "=" tall.
void RysujKlawiszeKalkulatora(QPainter& p)
{
    // Key size and gaps in calculator units. The columns start at -27, -11.7, 3.6 and 18.9, so the
    // last column ends at 30.9, inside the body's half-width of 34. The rows start at -14, -0.8,
    // 12.4, 25.6 and 38.8.
    const double kw = 12, kh = 9, gx = 3.3, gy = 4.2;
    const double x0 = -27, y0 = -14;
    for (int rzad = 0; rzad < 5; ++rzad) {
        for (int kolumna = 0; kolumna < 4; ++kolumna) {
            if (kolumna == 3 && rzad == 4)
                continue;   // covered by the tall "=" key
            QRectF klawisz(x0 + kolumna * (kw + gx), y0 + rzad * (kh + gy), kw, kh);
            // The "=" key in row 3 is two keys plus one gap tall (22.2). It runs from 25.6 to
            // 47.8, the same bottom as row 4, whose cell in this column is skipped.
            if (kolumna == 3 && rzad == 3)
                klawisz.setHeight(kh * 2 + gy);
            QColor gora(0xf4, 0xf6, 0xf2), dol(0xc8, 0xcc, 0xc4);
            // The operator column's colour overrides the dark top row, so the top key of column 3
            // is also orange.
            if (kolumna == 3) {
                gora = QColor(0xf5, 0xa8, 0x5a);
                dol = QColor(0xd0, 0x70, 0x28);
            } else if (rzad == 0) {
                gora = QColor(0x5c, 0x66, 0x60);
                dol = QColor(0x38, 0x40, 0x3c);
            }
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 70));
            // Each key first gets a dark shadow copy 1.2 lower, which the key itself then mostly
            // covers.
            p.drawRoundedRect(klawisz.translated(0, 1.2), 2, 2);
            QLinearGradient gradient(klawisz.topLeft(), klawisz.bottomLeft());
            gradient.setColorAt(0, gora);
            gradient.setColorAt(1, dol);
            p.setBrush(gradient);
            p.drawRoundedRect(klawisz, 2, 2);
        }
    }
}

void RysujKalkulator(QPainter& p)
{
    // The order matters: the display and keys are painted over the body.
    RysujObudoweKalkulatora(p);
    RysujWyswietlaczKalkulatora(p);
    RysujKlawiszeKalkulatora(p);
}

// ---------------------------------------------------------------------------------------
// The photograph: drawn at twice the size, then scaled down for soft edges.

constexpr int Nadprobkowanie = 2;

// Brighter towards the horizon and towards the sun at the upper left.
void RysujNiebo(QPainter& p, double W, double H, double horyzont)
{
    // The sky gradient ends at the horizon, and the fill runs one pixel past it so no seam shows
    // under the hills.
    QLinearGradient niebo(0, 0, 0, horyzont);
    niebo.setColorAt(0.0, QColor(0x24, 0x5e, 0xa8));
    niebo.setColorAt(0.45, QColor(0x5a, 0x94, 0xd0));
    niebo.setColorAt(1.0, QColor(0xd2, 0xe4, 0xf0));
    p.fillRect(QRectF(0, 0, W, horyzont + 1), niebo);
    // The sun glow is centred near the upper-left corner with a radius of 0.75 of the width. It
    // fades to fully transparent and is clipped to the sky.
    QRadialGradient slonce(QPointF(W * 0.12, H * 0.10), W * 0.75);
    slonce.setColorAt(0.0, QColor(255, 252, 235, 150));
    slonce.setColorAt(0.3, QColor(255, 248, 225, 50));
    slonce.setColorAt(1.0, QColor(255, 248, 225, 0));
    p.fillRect(QRectF(0, 0, W, horyzont), slonce);
}

// Soft blobs blurred on their own layer, `ss` image pixels to a frame pixel.
void RysujChmury(QPainter& p, QSize rozmiarObrazu, int ss)
{
    // The layer is made at scale 1 because `rozmiarObrazu` is already the oversampled image size.
    // The explicit scale below maps frame coordinates onto it.
    QImage chmury = PrzezroczystaWarstwa(rozmiarObrazu, 1);
    QPainter c(&chmury);
    c.setRenderHint(QPainter::Antialiasing);
    c.scale(ss, ss);
    c.setPen(Qt::NoPen);
    struct TPlama {
        double x, y, rx, ry, a;
    };
    const TPlama plamy[] = {
        {18, 150, 30, 9, 150},  {42, 145, 24, 11, 140}, {64, 152, 22, 7, 120},
        {120, 118, 26, 8, 110}, {142, 112, 20, 9, 120}, {160, 120, 18, 6, 100},
        {30, 196, 40, 7, 130},  {120, 204, 46, 8, 140}, {8, 60, 18, 5, 70},
    };
    for (const TPlama& b : plamy) {
        c.setBrush(QColor(255, 255, 255, int(b.a)));
        c.drawEllipse(QPointF(b.x, b.y), b.rx, b.ry);
        // Each blob is two ellipses: a main one and a smaller puff shifted right and up, which
        // gives the top a lumpy edge.
        c.drawEllipse(QPointF(b.x + b.rx * 0.3, b.y - b.ry * 0.6), b.rx * 0.55, b.ry * 0.9);
    }
    c.end();
    // Blur radius is 5 frame pixels, expressed in image pixels.
    Rozmyj(chmury, 5 * ss);
    // The layer is already at image size, so the transform is cleared to draw it at (0,0). It is
    // then restored to a plain `ss` scale, which matches what ZdjecieMasztu has set when it calls
    // here; any earlier translation would be lost.
    p.resetTransform();
    p.drawImage(0, 0, chmury);
    p.scale(ss, ss);
}

// Distant hills in haze, a tree line, then fields.
void RysujKrajobraz(QPainter& p, double W, double H, double horyzont)
{
    QPainterPath wzgorza;
    wzgorza.moveTo(0, horyzont);
    for (int i = 0; i <= 40; ++i) {
        const double x = W * i / 40.0;
        // Two sines give hill tops between about 15 and 1 pixels above the horizon. The hill shape
        // is closed 2 below the horizon so it meets the field.
        const double y = horyzont - 7 - 5 * std::sin(i * 0.45) - 3 * std::sin(i * 1.3 + 1.0);
        wzgorza.lineTo(x, y);
    }
    wzgorza.lineTo(W, horyzont + 2);
    wzgorza.lineTo(0, horyzont + 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x98, 0xb4, 0xae));
    p.drawPath(wzgorza);

    QPainterPath drzewa;
    drzewa.moveTo(0, horyzont + 3);
    for (int i = 0; i <= 80; ++i) {
        const double x = W * i / 80.0;
        // The tree line sits between about 5 and 0.2 pixels above the horizon, lower than the
        // hills, so the hills show behind it.
        const double y = horyzont - 1.5 - 2.2 * std::abs(std::sin(i * 0.9)) - 1.3 * std::sin(i * 2.7);
        drzewa.lineTo(x, y);
    }
    drzewa.lineTo(W, horyzont + 4);
    p.setBrush(QColor(0x4a, 0x6c, 0x48));
    p.drawPath(drzewa);

    QLinearGradient pole(0, horyzont, 0, H);
    pole.setColorAt(0.0, QColor(0x8c, 0xae, 0x5a));
    pole.setColorAt(1.0, QColor(0x56, 0x82, 0x34));
    p.setBrush(pole);
    // The field starts 2 below the horizon, covering the bottoms of the hill and tree shapes.
    p.drawRect(QRectF(0, horyzont + 2, W, H - horyzont));
    p.setPen(QPen(QColor(0xa6, 0xc2, 0x70, 120), 0.8));
    for (int i = 0; i < 6; ++i) {
        // The furrow offsets grow with i²: 5, 6.3, 10.2, 16.7, 25.8 and 37.5 below the horizon, so
        // they spread out towards the viewer. Each furrow falls 1.5 across the width.
        const double y = horyzont + 5 + i * i * 1.3;
        p.drawLine(QPointF(0, y), QPointF(W, y + 1.5));
    }
}

// The mast seen from below, laid out on a 160-wide frame: the legs converge upwards and the
// sections get shorter towards the top.
struct TMaszt {
    // Leg x positions at the head (`gora`) and the foot (`dol`). The front legs spread from 78/96
    // at the top to 46/128 at the foot, and the back leg barely moves, 88 to 90.
    double gora = 46;
    double dol;
    double lewaGora = 78, lewaDol = 46, prawaGora = 96, prawaDol = 128, tylnaGora = 88, tylnaDol = 90;
    std::vector<double> poziomy;

    explicit TMaszt(double wysokosc)
        : dol(wysokosc + 24)
    {
        // Section heights grow by 16% each from 15. For the photo's height of 276, `dol` is 300
        // and the levels fall at 46, 61, 78.4, 98.6, 122.0, 149.2, 180.7, 217.2 and 259.6. The
        // foot at 300 is appended last, so the bottom section (40.4) can be shorter than a full
        // step.
        for (double y = gora, krok = 15; y < dol; y += krok, krok *= 1.16)
            poziomy.push_back(y);
        // The foot lies 24 below the frame, so the legs run off the bottom of the picture.
        poziomy.push_back(dol);
    }
    double X(double xGora, double xDol, double y) const
    {
        // Linear interpolation between the head and the foot. For example, the left leg halfway
        // down, at y 173, is at 78 + (46 − 78) × 0.5 = 62.
        return xGora + (xDol - xGora) * (y - gora) / (dol - gora);
    }
    QPointF Lewa(double y) const { return {X(lewaGora, lewaDol, y), y}; }
    QPointF Prawa(double y) const { return {X(prawaGora, prawaDol, y), y}; }
    QPointF Tylna(double y) const { return {X(tylnaGora, tylnaDol, y), y}; }
};

const QColor StalCiemna(0x56, 0x5e, 0x68);
const QColor StalJasna(0xe4, 0xe8, 0xec);

// A steel member with a highlight along its lit side.
void Pret(QPainter& p, QPointF a, QPointF b, double szerokosc)
{
    p.setPen(QPen(StalCiemna, szerokosc, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    p.setPen(QPen(StalJasna, szerokosc * 0.35, Qt::SolidLine, Qt::RoundCap));
    // The highlight is a thinner line shifted left by a fifth of the width, the side the sun is
    // on.
    p.drawLine(a + QPointF(-szerokosc * 0.2, 0), b + QPointF(-szerokosc * 0.2, 0));
}

void RysujKratownice(QPainter& p, const TMaszt& m)
{
    // Back leg and its bracing first, lighter: it is further away and in haze.
    p.setPen(QPen(QColor(0x9a, 0xa4, 0xae), 1.2));
    p.drawLine(QPointF(m.tylnaGora, m.gora), QPointF(m.tylnaDol, m.dol));
    // Back-leg bracing runs from each level on the front legs down to the next level on the back
    // leg. It is drawn thin and pale before the front face so the front face covers it.
    for (size_t i = 0; i + 1 < m.poziomy.size(); ++i) {
        const double y0 = m.poziomy[i], y1 = m.poziomy[i + 1];
        p.setPen(QPen(QColor(0xa8, 0xb0, 0xb8), 0.7));
        p.drawLine(m.Lewa(y0), m.Tylna(y1));
        p.drawLine(m.Prawa(y0), m.Tylna(y1));
    }
    // Front face bracing: horizontals and crosses.
    for (size_t i = 0; i + 1 < m.poziomy.size(); ++i) {
        const double y0 = m.poziomy[i], y1 = m.poziomy[i + 1];
        // Per section: a horizontal at the upper level and two diagonals crossing to the lower
        // level.
        Pret(p, m.Lewa(y0), m.Prawa(y0), 1.3);
        Pret(p, m.Lewa(y0), m.Prawa(y1), 1.0);
        Pret(p, m.Prawa(y0), m.Lewa(y1), 1.0);
    }
    // The front legs are drawn after the bracing so their thicker strokes cover the bracing ends.
    Pret(p, QPointF(m.lewaGora, m.gora), QPointF(m.lewaDol, m.dol), 2.6);
    Pret(p, QPointF(m.prawaGora, m.gora), QPointF(m.prawaDol, m.dol), 2.6);
    // Step bolts on the right leg, where the climber stands.
    for (double y = m.gora + 8; y < m.dol; y += 9) {
        const double x = m.Prawa(y).x();
        p.setPen(QPen(StalCiemna, 1.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, y), QPointF(x + 3.2, y));
    }
    // Head frame and antenna pipe.
    Pret(p, QPointF(m.lewaGora - 6, m.gora), QPointF(m.prawaGora + 6, m.gora), 1.8);
    Pret(p, QPointF(m.lewaGora - 4, m.gora - 4), QPointF(m.prawaGora + 4, m.gora - 4), 1.0);
    // The antenna pipe rises from the head frame at the back leg's top x (88) to y 10. The panel
    // clamps aim at this x.
    Pret(p, QPointF(m.tylnaGora, m.gora), QPointF(m.tylnaGora, 10), 2.4);
    Pret(p, QPointF(m.lewaGora - 6, m.gora), QPointF(m.lewaGora - 4, m.gora - 4), 0.8);
    Pret(p, QPointF(m.prawaGora + 6, m.gora), QPointF(m.prawaGora + 4, m.gora - 4), 0.8);
}

// A sector panel tilted down: radome with shading, end caps, clamps to the pipe, connectors.
void RysujPanelSektorowy(QPainter& p, const TMaszt& m, QPointF srodek, double w, double h, double pochylenie,
                         bool oswietlony)
{
    p.save();
    p.translate(srodek);
    p.rotate(pochylenie);
    const QRectF r(-w / 2, -h / 2, w, h);
    p.setPen(QPen(StalCiemna, 1.4));
    // The clamps point from the panel towards the pipe: right for the panel at x 66 (reach 22) and
    // left for the one at 112 (reach 24). They are drawn before the radome so it covers their
    // inner ends.
    const double kuRurze = (m.tylnaGora - srodek.x()) > 0 ? 1 : -1;
    const double zasieg = std::abs(m.tylnaGora - srodek.x());
    // The clamp lines are drawn in the panel's rotated frame. Offsetting their far ends by −0.3 ×
    // tilt slants them back towards a level join with the pipe.
    p.drawLine(QPointF(0, -h * 0.32), QPointF(kuRurze * zasieg, -h * 0.32 - pochylenie * 0.3));
    p.drawLine(QPointF(0, h * 0.30), QPointF(kuRurze * zasieg, h * 0.30 - pochylenie * 0.3));
    QLinearGradient cien(r.topLeft(), r.topRight());
    // The lit panel has a bright face with a mid stop; the other is duller and grey throughout.
    if (oswietlony) {
        cien.setColorAt(0.0, QColor(0xfa, 0xfa, 0xf8));
        cien.setColorAt(0.45, QColor(0xee, 0xef, 0xec));
        cien.setColorAt(1.0, QColor(0xb4, 0xb8, 0xbc));
    } else {
        cien.setColorAt(0.0, QColor(0xd8, 0xdc, 0xe0));
        cien.setColorAt(1.0, QColor(0x98, 0xa0, 0xa8));
    }
    p.setPen(QPen(QColor(0x70, 0x78, 0x80), 0.7));
    p.setBrush(cien);
    p.drawRoundedRect(r, w * 0.35, w * 0.35);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x60, 0x68, 0x70));
    p.drawRoundedRect(QRectF(-w / 2 + 0.5, -h / 2 - 1.2, w - 1, 2.4), 1, 1);
    p.drawRoundedRect(QRectF(-w / 2 + 0.5, h / 2 - 1.2, w - 1, 2.4), 1, 1);
    p.setBrush(QColor(0x40, 0x44, 0x48));
    // Two connector stubs below the lower end cap, where RysujKable starts the feeders.
    p.drawRect(QRectF(-w * 0.25, h / 2 + 1, 1.6, 2.6));
    p.drawRect(QRectF(w * 0.1, h / 2 + 1, 1.6, 2.6));
    p.restore();
}

// Feeder cables down the pipe and the leg.
void RysujKable(QPainter& p, const TMaszt& m)
{
    p.setPen(QPen(QColor(0x22, 0x24, 0x26), 1.1));
    p.setBrush(Qt::NoBrush);
    QPainterPath kabel;
    kabel.moveTo(110.5, 76);
    // The feeders curve from the right panel's and the left panel's connectors to the pipe, then
    // run straight to the back leg's foot, below the frame.
    kabel.cubicTo(109, 86, 92, 80, 90, 92);
    kabel.lineTo(m.tylnaDol - 0.5, m.dol);
    p.drawPath(kabel);
    QPainterPath kabel2;
    kabel2.moveTo(66.5, 72);
    kabel2.cubicTo(68, 80, 86, 80, 87.5, 92);
    kabel2.lineTo(m.tylnaDol - 2, m.dol);
    p.drawPath(kabel2);
}

// ---------------------------------------------------------------------------------------
// The technician on the right leg, reaching up to the panel.

const QColor Kurtka(0xf0, 0x6a, 0x1a), KurtkaCien(0xc4, 0x4e, 0x10);
const QColor Spodnie(0x22, 0x2e, 0x4a), SpodnieCien(0x18, 0x20, 0x36);
const QColor Skora(0xd8, 0xa0, 0x7a), Rekawica(0x3a, 0x3a, 0x36), But(0x3a, 0x2a, 0x1e);

void Konczyna(QPainter& p, const QList<QPointF>& punkty, const QColor& kolor, double szerokosc)
{
    // The path starts at the first point, so the list must not be empty; every caller passes
    // three.
    QPainterPath sciezka(punkty.first());
    for (int i = 1; i < punkty.size(); ++i)
        sciezka.lineTo(punkty[i]);
    p.setPen(QPen(kolor, szerokosc, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(sciezka);
}

// Far arm and far leg first, darker.
void RysujDalszeKonczyny(QPainter& p)
{
    // The far limbs use the shadow colours and are drawn before the torso so it covers where they
    // join.
    Konczyna(p, {{113.5, 104}, {107.5, 110}, {104.5, 109}}, KurtkaCien, 3.0);
    Konczyna(p, {{115.5, 123}, {109.5, 128}, {106.5, 134.5}}, SpodnieCien, 3.6);
    p.setPen(Qt::NoPen);
    p.setBrush(Rekawica);
    p.drawEllipse(QPointF(104.3, 109), 1.8, 1.8);
    p.setBrush(But);
    p.drawRoundedRect(QRectF(103.2, 134, 6.0, 2.8), 1.2, 1.2);
}

// Torso leaning in towards the mast, with reflective bands, the harness and the lanyard.
void RysujTulow(QPainter& p)
{
    QPainterPath tulow;
    // The torso is drawn with whatever pen is current. After RysujDalszeKonczyny that is NoPen, so
    // it has no outline.
    tulow.moveTo(109.5, 100);
    tulow.cubicTo(112, 97.5, 117, 98, 118.5, 101);
    tulow.lineTo(119.5, 120);
    tulow.cubicTo(117, 123, 114, 123, 112.5, 121);
    tulow.closeSubpath();
    QLinearGradient gradient(109, 0, 120, 0);
    gradient.setColorAt(0, QColor(0xff, 0x8a, 0x36));
    gradient.setColorAt(1, KurtkaCien);
    p.setBrush(gradient);
    p.drawPath(tulow);
    p.setPen(QPen(QColor(0xe8, 0xec, 0xe4), 1.1));
    // Two light reflective bands, then dark harness straps, then the blue lanyard from the harness
    // to its hook on the mast.
    p.drawLine(QPointF(111.3, 109), QPointF(118.9, 109.5));
    p.drawLine(QPointF(112.0, 115), QPointF(119.2, 115.4));
    p.setPen(QPen(QColor(0x1a, 0x1a, 0x1a), 0.8));
    p.drawLine(QPointF(112, 101), QPointF(114.5, 121));
    p.drawLine(QPointF(112.2, 119.5), QPointF(119.5, 119.5));
    QPainterPath linka;
    linka.moveTo(113, 119.5);
    linka.cubicTo(110, 124, 106, 121, 103.5, 116);
    p.setPen(QPen(QColor(0x20, 0x40, 0x90), 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawPath(linka);
    p.setPen(QPen(QColor(0x90, 0x96, 0x9c), 0.9));
    p.drawEllipse(QPointF(103.2, 115.3), 1.1, 1.4);
}

// Near leg on a lower step bolt.
void RysujBliskaNoge(QPainter& p)
{
    Konczyna(p, {{116.5, 121}, {120.5, 130}, {116.5, 140.5}}, Spodnie, 3.8);
    p.setPen(Qt::NoPen);
    p.setBrush(But);
    p.drawRoundedRect(QRectF(112.0, 139.5, 6.4, 3.0), 1.2, 1.2);
}

void RysujGlowe(QPainter& p)
{
    // The face is drawn with the pen left by RysujBliskaNoge (NoPen), so it must run after it to
    // stay without an outline.
    p.setBrush(Skora);
    p.drawEllipse(QPointF(111.0, 94.0), 3.3, 3.9);
    p.drawRect(QRectF(111.0, 96.5, 2.6, 3.0));
    QPainterPath kask;
    kask.moveTo(106.0, 92.0);
    // The helmet is a dome curved from (106,92) to (115.5,91.5) and closed along its base. The
    // brim stroke after it runs a little past both ends.
    kask.cubicTo(106.5, 85.0, 115.5, 85.0, 115.5, 91.5);
    kask.lineTo(106.0, 92.0);
    QLinearGradient gradient(106, 86, 115, 92);
    gradient.setColorAt(0, QColor(0xff, 0xf0, 0x70));
    gradient.setColorAt(1, QColor(0xe0, 0xa8, 0x00));
    p.setBrush(gradient);
    p.setPen(QPen(QColor(0xa0, 0x78, 0x00), 0.5));
    p.drawPath(kask);
    p.setPen(QPen(QColor(0xd8, 0x9c, 0x00), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(104.3, 92.2), QPointF(115.8, 91.6));
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 0.5));
    p.drawLine(QPointF(114.2, 92.0), QPointF(113.2, 97.0));   // chin strap
}

// Near arm reaching up to the panel's lower clamp.
void RysujBliskaReke(QPainter& p)
{
    // The near arm is drawn last so it overlaps the head and torso.
    Konczyna(p, {{111.5, 101.5}, {105.5, 93.5}, {107.0, 79.5}}, Kurtka, 3.2);
    p.setPen(Qt::NoPen);
    p.setBrush(Rekawica);
    p.drawEllipse(QPointF(107.2, 78.6), 1.9, 1.9);
}

void RysujTechnika(QPainter& p)
{
    // The order gives the depth: far limbs, torso, near leg, head, near arm.
    RysujDalszeKonczyny(p);
    RysujTulow(p);
    RysujBliskaNoge(p);
    RysujGlowe(p);
    RysujBliskaReke(p);
}

// Camera touches: a faint vignette, then scale down to `rozmiar` window pixels at `skala`,
// then a little grain from a fixed seed, one speck per image pixel as a sensor's.
QImage WykonczZdjecie(QImage& obraz, QSize rozmiar, int skala)
{
    {
        // The vignette is painted into the caller's image, so `obraz` itself changes. It is clear
        // out to 60% of a radius of 0.72 of the height, then darkens towards a bluish tint.
        QPainter v(&obraz);
        QRadialGradient winieta(QPointF(obraz.width() / 2.0, obraz.height() / 2.0), obraz.height() * 0.72);
        winieta.setColorAt(0.6, QColor(0, 0, 0, 0));
        winieta.setColorAt(1.0, QColor(0, 10, 30, 70));
        v.fillRect(obraz.rect(), winieta);
    }
    // The oversampled image shrinks by Nadprobkowanie to `rozmiar * skala`. Converting to RGB32
    // drops alpha and makes every scanline one QRgb per pixel, which the loop below relies on.
    QImage wynik = obraz.scaled(rozmiar * skala, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_RGB32);
    quint32 ziarno = 0x2400u;
    for (int y = 0; y < wynik.height(); ++y) {
        auto* wiersz = reinterpret_cast<QRgb*>(wynik.scanLine(y));
        for (int x = 0; x < wynik.width(); ++x) {
            // A linear congruential generator from a fixed seed, so every run gives the same
            // grain. The top byte modulo 7, minus 3, gives n from −3 to 3, added to all three
            // channels and clamped. The first step yields 3,469,264,735, whose top byte is 206, so
            // n = 206 % 7 − 3 = 0.
            ziarno = ziarno * 1664525u + 1013904223u;
            const int n = int((ziarno >> 24) % 7) - 3;
            const QRgb c = wiersz[x];
            wiersz[x] = qRgb(std::clamp(qRed(c) + n, 0, 255), std::clamp(qGreen(c) + n, 0, 255),
                             std::clamp(qBlue(c) + n, 0, 255));
        }
    }
    // With the device pixel ratio set, a painter drawing this image counts it in window pixels,
    // `rozmiar` in size.
    wynik.setDevicePixelRatio(skala);
    return wynik;
}

QImage ZdjecieMasztu(QSize rozmiar, int skala)
{
    // For example, at skala 2 the photo is drawn at 4 image pixels per frame pixel and later
    // halved.
    const int ss = Nadprobkowanie * skala;
    QImage obraz(rozmiar * ss, QImage::Format_ARGB32_Premultiplied);
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(ss, ss);
    const double W = rozmiar.width();
    const double H = rozmiar.height();
    const double horyzont = H * 0.83;
    RysujNiebo(p, W, H, horyzont);
    RysujChmury(p, obraz.size(), ss);
    RysujKrajobraz(p, W, H, horyzont);

    // The landscape spans the full width, while the mast and figure are laid out on a 160-wide
    // frame. With the photo's width of 154 the shift is −3, so a little of that frame falls
    // outside the photo.
    p.translate((W - 160) / 2, 0);   // the mast's 160-wide frame, centred
    const TMaszt maszt(H);
    RysujKratownice(p, maszt);
    // The panel at 66 is narrow, tilted −5° and unlit. The one at 112 is wider, tilted 5° and lit,
    // and the technician reaches up to it.
    RysujPanelSektorowy(p, maszt, QPointF(66, 44), 8, 50, -5, false);
    RysujPanelSektorowy(p, maszt, QPointF(112, 44), 12, 58, 5, true);
    RysujKable(p, maszt);
    // The technician is drawn after the cables so the cables pass behind him.
    RysujTechnika(p);
    p.end();
    return WykonczZdjecie(obraz, rozmiar, skala);
}

// ---------------------------------------------------------------------------------------
// The card.

// The window shows only 497 columns: the card ends there.
const QRectF Karta(0.5, 0.5, 496, 326);

// White card with the grey band along its top and the version at the band's right end.
void RysujKarte(QPainter& p, const QPainterPath& obrys)
{
    // The band is clipped to the rounded outline so its top corners follow the card's rounding.
    // The darker line at y 26 closes it off.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(obrys);
    p.save();
    p.setClipPath(obrys);
    QLinearGradient pasek(0, 0, 0, 26);
    pasek.setColorAt(0, QColor(0x9c, 0xa6, 0xb1));
    pasek.setColorAt(1, QColor(0x7d, 0x88, 0x95));
    p.fillRect(QRectF(0, 0, 497, 26), pasek);
    p.fillRect(QRectF(0, 26, 497, 1), QColor(0x6a, 0x76, 0x84));
    p.restore();
    p.setPen(Qt::white);
    p.setFont(CzcionkaPikselowa(QStringLiteral("Liberation Sans"), 12, true));
    // BRENVIK_WERSJA must expand to a string literal, because it is joined to "version " at
    // compile time. The text is right-aligned to x 484, the photo's right edge.
    p.drawText(QRectF(300, 0, 184, 26), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("version " BRENVIK_WERSJA));
}

// The calculator with a soft shadow, turned a little for life.
void UmiescKalkulator(QPainter& p, QSize rozmiarKarty, int skala)
{
    // The calculator sits left of the title, centred at (58,170) and turned 8° anticlockwise.
    const QPointF srodek(58, 170);
    const double obrot = -8;
    QImage cien = PrzezroczystaWarstwa(rozmiarKarty, skala);
    QPainter s(&cien);
    s.setRenderHint(QPainter::Antialiasing);
    // The shadow is the body shape moved (4,6) with the same turn, blurred on its own layer and
    // drawn before the calculator so the calculator covers most of it.
    s.translate(srodek + QPointF(4, 6));
    s.rotate(obrot);
    s.setPen(Qt::NoPen);
    s.setBrush(QColor(20, 30, 50, 110));
    s.drawRoundedRect(ObudowaKalkulatora, 8, 8);
    s.end();
    Rozmyj(cien, 4);
    p.drawImage(0, 0, cien);
    p.save();
    p.translate(srodek);
    p.rotate(obrot);
    RysujKalkulator(p);
    p.restore();
}

// The largest bold size at which every title line fits the text column.
QFont CzcionkaTytulu(const QStringList& tytul, double szerokosc)
{
    // Sizes are tried from 40 px down. The loop returns at the first size whose widest line fits
    // `szerokosc`, and stops at 12 px even if nothing fits, so it always ends.
    for (int px = 40;; --px) {
        const QFont czcionka = CzcionkaPikselowa(QStringLiteral("Liberation Sans"), px, true);
        const QFontMetricsF fm(czcionka);
        double najszerszy = 0;
        for (const QString& wiersz : tytul)
            najszerszy = std::max(najszerszy, fm.horizontalAdvance(wiersz));
        if (najszerszy <= szerokosc || px <= 12)
            return czcionka;
    }
}

// Brand line, the title on three lines, an accent rule and the subtitle.
void RysujTytul(QPainter& p)
{
    // The text column runs from x 108 to 318, 210 wide, between the calculator and the photo.
    const double lewy = 108;
    const double prawy = 318;
    const double liniaMarki = 112;
    p.setPen(QColor(0x56, 0x6c, 0x86));
    p.setFont(CzcionkaPikselowa(QStringLiteral("Liberation Sans"), 12));
    p.drawText(QPointF(lewy + 1, liniaMarki), QStringLiteral("Brenvik · anteny sektorowe 2,4 GHz"));

    const QStringList tytul{QStringLiteral("TELLARIS"), QStringLiteral("QUORVA"),
                            QStringLiteral("ZASIĘG ANTENY")};
    const QFont czcionka = CzcionkaTytulu(tytul, prawy - lewy);
    const QFontMetricsF fm(czcionka);
    p.setFont(czcionka);
    p.setPen(NiebieskiTytulu);
    // The first title line sits 8 below the brand baseline plus the ascent, so its capitals clear
    // the brand line. The lines then step by 0.98 of the font height.
    double linia = liniaMarki + 8 + fm.ascent();
    for (const QString& wiersz : tytul) {
        p.drawText(QPointF(lewy, linia), wiersz);
        linia += fm.height() * 0.98;
    }
    // After the loop `linia` is one step past the last baseline. Subtracting a height and adding
    // the descent puts the rule about 14 below the last line's descenders.
    const double kreska = linia - fm.height() + fm.descent() + 14;
    p.fillRect(QRectF(lewy + 1, kreska, 44, 3), QColor(0x2f, 0x9a, 0x45));
    // The short green accent is followed, after a 3-pixel gap, by a thin grey rule out to the
    // column's right edge.
    p.fillRect(QRectF(lewy + 47, kreska + 1, prawy - lewy - 47, 1), QColor(0xc4, 0xce, 0xda));
    p.setPen(QColor(0x56, 0x6c, 0x86));
    p.setFont(CzcionkaPikselowa(QStringLiteral("Liberation Sans"), 12));
    p.drawText(QPointF(lewy + 1, kreska + 22), QStringLiteral("Gdzie wiązka anteny dociera do ziemi"));
}

// The photograph, framed like a print.
void UmiescZdjecie(QPainter& p, int skala)
{
    // The photo spans x 330 to 484 and y 38 to 314, 154 × 276.
    const QRect zdjecie(330, 38, 154, 276);
    const QImage obraz = ZdjecieMasztu(zdjecie.size(), skala);
    p.save();
    p.setClipPath(ZaokraglonyProstokat(QRectF(zdjecie), 4));
    p.drawImage(zdjecie.topLeft(), obraz);
    p.restore();
    p.setPen(QPen(QColor(0x6e, 0x80, 0x94), 1.0));
    p.setBrush(Qt::NoBrush);
    // The frame's outline is half a pixel outside the photo with a 4.5 radius, so its 1-pixel
    // stroke covers the pixels just outside the clipped photo.
    p.drawPath(ZaokraglonyProstokat(QRectF(zdjecie).adjusted(-0.5, -0.5, 0.5, 0.5), 4.5));
}

QImage KartaPowitalna(int skala)
{
    // The canvas is 500 wide but the card ends at column 496; the card is 327 rows tall, 0 to 326.
    const QSize rozmiar(500, 327);
    QImage obraz = Plotno(rozmiar, skala);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPainterPath obrys = ZaokraglonyProstokat(Karta, 7);
    // The order is card, calculator, title, photo, then border, each over the last.
    RysujKarte(p, obrys);
    UmiescKalkulator(p, rozmiar, skala);
    RysujTytul(p);
    UmiescZdjecie(p, skala);
    // Card border last so nothing covers it.
    p.setPen(QPen(ObwodkaKarty, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(obrys);
    p.end();
    return obraz;
}

}   // namespace

std::vector<TObraz> ObrazyPowitania(int skala)
{
    // One JPEG file; per the header the writer uses a fixed quality, so a rerun gives the same
    // bytes.
    return {{QStringLiteral("splash.jpg"), KartaPowitalna(skala)}};
}
