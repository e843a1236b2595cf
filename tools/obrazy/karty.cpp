// The data sheets' pictures: a photo of each antenna model and the two polar diagrams
// of its radiation pattern (the Altair Mini shows the Altair XP's diagrams).
//
// The lobes are drawn from a pattern model of each beam, so the -3 dB ring crosses
// each lobe where the beam width puts its half-power points:
// - across the sector: the power pattern cos^n(t/2) of a sector panel, n chosen for
//   the beam width, no lower than the front-to-back ratio;
// - up and down: a uniform line array, (sin u / u)^2 with u = pi L sin t, the length
//   L in wavelengths chosen for the beam width, times a 90-degree panel
//   element pattern, no lower than the floor of the scale.
#include "tools/obrazy/obrazy.h"
#include "tools/obrazy/rysowanie.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>
#include <functional>

namespace {

// ---------------------------------------------------------------------------------------
// Pattern models. Angles in degrees off the beam's axis; levels in dB below its peak.

double DoDecybeli(double moc)
{
    return 10.0 * std::log10(std::max(moc, 1e-12));
}

// The exponent n for which cos^n(t/2) is at half power at half the beam width.
double WykladnikSektora(double szerokoscWiazki)
{
    return std::log(0.5) / std::log(std::cos(qDegreesToRadians(szerokoscWiazki / 4.0)));
}

double Sektor(double kat, double szerokoscWiazki, double tyl)
{
    const double c = std::cos(qDegreesToRadians(kat / 2.0));
    return std::max(DoDecybeli(std::pow(c * c, WykladnikSektora(szerokoscWiazki) / 2.0)), tyl);
}

// Half power of (sin u / u)^2 at u = 1.39156: the array length, in wavelengths, whose
// main lobe is `szerokoscWiazki` wide.
double DlugoscSzyku(double szerokoscWiazki)
{
    return 1.391557 / (M_PI * std::sin(qDegreesToRadians(szerokoscWiazki / 2.0)));
}

double Szyk(double kat, double szerokoscWiazki, double tyl, double dno)
{
    const double u = M_PI * DlugoscSzyku(szerokoscWiazki) * std::sin(qDegreesToRadians(kat));
    const double czynnik = std::abs(u) < 1e-9 ? 1.0 : std::pow(std::sin(u) / u, 2);
    // The panel element behind the array: 90 degrees wide, its front-to-back ratio behind.
    const double element = Sektor(kat, 90.0, tyl);
    return std::max(DoDecybeli(czynnik) + element, dno);
}

// ---------------------------------------------------------------------------------------
// The polar grid. Rings at 0, -10, -30 and -50 dB, evenly spaced; between them the
// radius follows the level linearly; below -50 dB the scale runs down to the centre
// circle at -60 dB.

struct TSiatka {
    QPointF srodek;
    double promien;   // of the 0 dB ring
};

constexpr double Pierscienie[] = {0, -10, -30, -50};
const QColor KolorSiatki(0x90, 0x90, 0x90);
const QColor KolorPierscienia(0xe0, 0x00, 0x00);
constexpr double Dno = -60;

double Promien(const TSiatka& s, double db)
{
    const double poziomy[] = {0, -10, -30, -50, Dno};
    const double ulamki[] = {1.0, 0.75, 0.5, 0.25, 0.09};
    db = std::clamp(db, Dno, 0.0);
    for (int i = 0; i < 4; ++i) {
        if (db >= poziomy[i + 1]) {
            const double t = (poziomy[i] - db) / (poziomy[i] - poziomy[i + 1]);
            return s.promien * (ulamki[i] + t * (ulamki[i + 1] - ulamki[i]));
        }
    }
    return s.promien * ulamki[4];
}

// A point at `kat` degrees clockwise from the top, as the diagram's angles run.
QPointF Punkt(const TSiatka& s, double kat, double r)
{
    return PunktNaOkregu(s.srodek, r, kat - 90.0);
}

QFont Czcionka(int piksele, bool pogrubiona = false)
{
    return CzcionkaPikselowa(QStringLiteral("Liberation Sans"), piksele, pogrubiona);
}

void RysujPlat(QPainter& p, const TSiatka& s, const std::function<double(double)>& wzor,
               const QColor& wypelnienie, const QColor& obrys)
{
    QPolygonF plat;
    for (int i = 0; i < 720; ++i) {
        const double kat = i * 0.5;   // clockwise from the top; the beam points to 180
        plat << Punkt(s, kat, Promien(s, wzor(kat - 180.0)));
    }
    p.setPen(QPen(obrys, 1));
    p.setBrush(wypelnienie);
    p.drawPolygon(plat);
}

void RysujSiatke(QPainter& p, const TSiatka& s)
{
    const QColor& linia = KolorSiatki;
    const double wnetrze = Promien(s, Dno);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(linia, 1));
    for (int kat = 0; kat < 360; kat += 10)
        p.drawLine(Punkt(s, kat, wnetrze), Punkt(s, kat, s.promien));
    for (double db : Pierscienie) {
        const double r = Promien(s, db);
        p.drawEllipse(s.srodek, r, r);
    }
    // The centre stays empty.
    p.setBrush(Qt::white);
    p.drawEllipse(s.srodek, wnetrze, wnetrze);
}

void RysujOpisy(QPainter& p, const TSiatka& s)
{
    p.setFont(Czcionka(9));
    p.setPen(Qt::black);
    // Along the upper axis, just right of it and of the "0°" above it, each on the side of
    // its ring away from the thick -3 dB ring: the 0dB label outside the outer ring, the
    // others inside theirs.
    for (double db : Pierscienie) {
        const QPointF g = Punkt(s, 0, Promien(s, db));
        const bool nazewnatrz = db == 0;
        p.drawText(QRectF(g.x() + 6, nazewnatrz ? g.y() - 12 : g.y() + 1, 40, 11),
                   Qt::AlignLeft | (nazewnatrz ? Qt::AlignBottom : Qt::AlignTop),
                   QStringLiteral("%1dB").arg(int(db)));
    }
    p.setFont(Czcionka(10));
    for (int kat = 0; kat < 360; kat += 45) {
        const QPointF m = Punkt(s, kat, s.promien + 11);
        p.drawText(QRectF(m.x() - 16, m.y() - 7, 32, 14), Qt::AlignCenter, QStringLiteral("%1°").arg(kat));
    }
}

// The thick -3 dB ring, with its leader line to a label at the upper right.
void RysujPierscienPolowy(QPainter& p, const TSiatka& s)
{
    const QColor& czerwony = KolorPierscienia;
    const double r = Promien(s, -3);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(czerwony, 2));
    p.drawEllipse(s.srodek, r, r);
    const QPointF od = Punkt(s, 30, r);
    const QPointF zalamanie = Punkt(s, 30, s.promien + 6);
    const QPointF koniec(zalamanie.x() + 14, zalamanie.y());
    p.setPen(QPen(czerwony, 1));
    p.drawLine(od, zalamanie);
    p.drawLine(zalamanie, koniec);
    p.setFont(Czcionka(9, true));
    p.drawText(QRectF(koniec.x() - 22, koniec.y() - 12, 40, 11), Qt::AlignRight | Qt::AlignTop,
               QStringLiteral("-3 dB"));
}

QImage Wykres(QSize rozmiar, int skala, double srodekX, const std::function<double(double)>& wzor,
              const QColor& wypelnienie, const QColor& obrys)
{
    QImage obraz = Plotno(rozmiar, skala);
    const TSiatka s{{srodekX, 100.5}, 80};
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    RysujPlat(p, s, wzor, wypelnienie, obrys);
    RysujSiatke(p, s);
    // The lobe's outline again over the grid, so it reads as one shape.
    QPolygonF linia;
    for (int i = 0; i <= 720; ++i)
        linia << Punkt(s, i * 0.5, Promien(s, wzor(i * 0.5 - 180.0)));
    p.setPen(QPen(obrys, 1));
    p.drawPolyline(linia);
    RysujPierscienPolowy(p, s);
    RysujOpisy(p, s);
    p.end();
    // White stays exact: outside the lobe the picture is the white panel it stands on.
    return Do256Kolorow(
        obraz,
        {qRgb(255, 255, 255), wypelnienie.rgb(), obrys.rgb(), KolorSiatki.rgb(), KolorPierscienia.rgb()});
}

// ---------------------------------------------------------------------------------------
// Photos.

// An upright sector panel: a grey radome with rounded ends, lit from the left, its
// clamp behind it and the N socket under it, with a soft shadow on the white floor.
QImage PanelPionowy(QSize rozmiar, int skala, const QRectF& panel)
{
    QImage obraz = Plotno(rozmiar, skala);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);

    QRadialGradient cien(QPointF(panel.center().x() + 3, panel.bottom() + 4), panel.width() * 0.9);
    cien.setColorAt(0, QColor(0, 0, 0, 70));
    cien.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(cien);
    p.drawEllipse(QPointF(panel.center().x() + 3, panel.bottom() + 4), panel.width() * 0.9, 4);

    // The clamp, seen past the right edge.
    p.setBrush(QColor(0x6e, 0x72, 0x78));
    for (double y : {panel.top() + panel.height() * 0.2, panel.top() + panel.height() * 0.72})
        p.drawRoundedRect(QRectF(panel.right() - 2, y, 6, 7), 1.5, 1.5);

    QLinearGradient blask(panel.topLeft(), panel.topRight());
    blask.setColorAt(0.0, QColor(0xa9, 0xae, 0xb4));
    blask.setColorAt(0.25, QColor(0xe4, 0xe7, 0xea));
    blask.setColorAt(0.6, QColor(0xc3, 0xc7, 0xcc));
    blask.setColorAt(1.0, QColor(0x86, 0x8b, 0x92));
    p.setBrush(blask);
    p.setPen(QPen(QColor(0x70, 0x74, 0x7a), 1));
    p.drawRoundedRect(panel, panel.width() * 0.3, panel.width() * 0.3);

    // End caps and a seam down the face.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5d, 0x61, 0x67));
    p.drawRoundedRect(QRectF(panel.left() + 1, panel.top(), panel.width() - 2, 5), 2, 2);
    p.drawRoundedRect(QRectF(panel.left() + 1, panel.bottom() - 5, panel.width() - 2, 5), 2, 2);
    p.setPen(QPen(QColor(0xf4, 0xf5, 0xf6), 1));
    p.drawLine(QPointF(panel.left() + panel.width() * 0.3, panel.top() + 8),
               QPointF(panel.left() + panel.width() * 0.3, panel.bottom() - 8));

    // The N socket under the bottom cap.
    p.setPen(Qt::NoPen);
    QLinearGradient mosiadz(QPointF(panel.center().x() - 3, 0), QPointF(panel.center().x() + 3, 0));
    mosiadz.setColorAt(0, QColor(0x9a, 0x8a, 0x5a));
    mosiadz.setColorAt(0.4, QColor(0xe8, 0xda, 0xa0));
    mosiadz.setColorAt(1, QColor(0x7a, 0x6c, 0x40));
    p.setBrush(mosiadz);
    p.drawRect(QRectF(panel.center().x() - 3, panel.bottom(), 6, 5));
    p.end();
    return obraz;
}

QImage ZdjecieAltairXP(int skala)
{
    return PanelPionowy({65, 169}, skala, QRectF(22.5, 4.5, 20, 152));
}

QImage ZdjecieAltairMini(int skala)
{
    return PanelPionowy({78, 132}, skala, QRectF(28.5, 6.5, 21, 112));
}

// The Mirach XP: a flat rectangular panel seen at a slant, lying from lower left to
// upper right, its N socket at the right end, the mast bracket behind it and the model
// label printed on its face.
QImage ZdjecieMirachXP(int skala)
{
    QImage obraz = Plotno({170, 170}, skala);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Face and edge of the panel as a slanted box.
    const QPointF a(14, 112), b(138, 44), c(150, 60), d(26, 128);   // the face, clockwise
    const QPointF grubosc(0, 9);

    QRadialGradient cien(QPointF(88, 140), 80);
    cien.setColorAt(0, QColor(0, 0, 0, 60));
    cien.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(cien);
    p.drawEllipse(QPointF(88, 138), 78, 12);

    // The bracket: a U-clamp behind the middle of the panel.
    p.setBrush(QColor(0x5a, 0x5e, 0x64));
    p.drawPolygon(QPolygonF{QPointF(78, 84), QPointF(96, 74), QPointF(104, 120), QPointF(86, 130)});
    p.setPen(QPen(QColor(0x8c, 0x90, 0x96), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(82, 128), QPointF(82, 158));
    p.drawLine(QPointF(100, 118), QPointF(100, 150));

    // Edge, then face.
    p.setPen(QPen(QColor(0x55, 0x59, 0x5f), 1));
    p.setBrush(QColor(0x8e, 0x93, 0x99));
    p.drawPolygon(QPolygonF{d, c, c + grubosc, d + grubosc});
    QLinearGradient blask(a, c);
    blask.setColorAt(0, QColor(0xd5, 0xd9, 0xde));
    blask.setColorAt(0.45, QColor(0xf2, 0xf4, 0xf6));
    blask.setColorAt(1, QColor(0xb4, 0xb9, 0xbf));
    p.setBrush(blask);
    p.drawPolygon(QPolygonF{a, b, c, d});

    // The printed label along the face.
    p.save();
    p.translate((a + c) / 2);
    p.rotate(qRadiansToDegrees(std::atan2(b.y() - a.y(), b.x() - a.x())));
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(10);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0x1b, 0x3a, 0x78));
    p.drawText(QRectF(-50, -7, 100, 14), Qt::AlignCenter, QStringLiteral("MIRACH XP"));
    p.restore();

    // The N socket at the right end.
    p.setPen(QPen(QColor(0x6a, 0x5e, 0x38), 1));
    QLinearGradient mosiadz(QPointF(150, 60), QPointF(160, 72));
    mosiadz.setColorAt(0, QColor(0xe8, 0xda, 0xa0));
    mosiadz.setColorAt(1, QColor(0x8a, 0x7a, 0x48));
    p.setBrush(mosiadz);
    p.drawRoundedRect(QRectF(148, 62, 12, 8), 2, 2);
    p.setBrush(QColor(0x30, 0x30, 0x30));
    p.drawEllipse(QPointF(160, 66), 2, 3);
    p.end();
    return obraz;
}

}   // namespace

std::vector<TObraz> ObrazyKart(int skala)
{
    const QColor bladozielony(0xb8, 0xe8, 0xa8), zielony(0x5c, 0xb8, 0x48);
    const QColor jasnoniebieski(0xa8, 0xd0, 0xf4);
    const QColor ciemnozielony(0x2e, 0x7d, 0x32), niebieski(0x1e, 0x5a, 0xa8);
    auto altairPoziomo = [](double t) { return Sektor(t, 150, -30); };
    auto altairPionowo = [](double t) { return Szyk(t, 6, -30, Dno); };
    auto mirachPoziomo = [](double t) { return Sektor(t, 110, -28); };
    auto mirachPionowo = [](double t) { return Szyk(t, 15, -28, Dno); };
    return {
        {QStringLiteral("altair_xp.jpg"), ZdjecieAltairXP(skala)},
        {QStringLiteral("altair_mini.jpg"), ZdjecieAltairMini(skala)},
        {QStringLiteral("mirach_xp.jpg"), ZdjecieMirachXP(skala)},
        {QStringLiteral("altair_xp_pozioma.bmp"),
         Wykres({211, 200}, skala, 105.5, altairPoziomo, bladozielony, ciemnozielony)},
        {QStringLiteral("altair_xp_pionowa.bmp"),
         Wykres({211, 200}, skala, 105.5, altairPionowo, jasnoniebieski, niebieski)},
        {QStringLiteral("mirach_xp_pozioma.bmp"),
         Wykres({222, 200}, skala, 108.5, mirachPoziomo, zielony, ciemnozielony)},
        {QStringLiteral("mirach_xp_pionowa.bmp"),
         Wykres({222, 200}, skala, 108.5, mirachPionowo, jasnoniebieski, niebieski)},
    };
}
