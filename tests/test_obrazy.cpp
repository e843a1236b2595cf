// The diagrams as the user sees them: the result diagram under its value labels, and the
// settings dialog's own picture. And every picture a window shows beside its double-density
// drawing for 2x screens: twice the size, the same picture, and finer than an enlargement.
#include "ui/formUstawienia.h"
#include "platform/kontrolki.h"
#include "ui/mainForm.h"
#include "ui/okna.h"
#include "tests/pomocnicy.h"
#include "platform/tmaskedit.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

#include <QTransform>
#include <QtMath>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace {

struct TNajszersze {
    const char* nazwa;
    int h, p, s;
};

// Settings whose texts are the widest each diagram label can show: the everyday case, both
// no-coverage texts, five-digit distances on all three ground lines, the largest tilt and
// the largest beam angle.
const TNajszersze Najszersze[] = {
    {"H 30, P 10, S 6", 30, 10, 6}, {"bez zasięgu, 57233 m, brak zasiegu", 999, 1, 0},
    {"five digits", 999, 2, 1},     {"90 stopni", 30, 90, 6},
    {"180 stopni", 30, 0, 180},     {"H 999, S 179", 999, 89, 179},
};

const char* const EtykietyDiagramu[] = {"Label7", "Label8", "Label9", "Label10", "Label11", "Label12"};

// Every text a diagram label can show: the tilt 0 to 90 and the beam angle 0 to 180 degrees,
// the height of up to three digits, and distances below 100 times the height or no coverage.
QStringList MozliweTeksty(const QString& etykieta)
{
    QStringList teksty;
    const auto stopnie = [&](int najwiecej) {
        for (int n = 0; n <= najwiecej; ++n)
            teksty << QStringLiteral("%1 stopni").arg(n);
    };
    const auto metry = [&](int ponizej) {
        for (int n = 0; n < ponizej; ++n)
            teksty << QStringLiteral("%1 m").arg(n);
    };
    if (etykieta == QLatin1String("Label7"))
        stopnie(90);
    else if (etykieta == QLatin1String("Label8"))
        stopnie(180);
    else if (etykieta == QLatin1String("Label12"))
        metry(1000);
    else {
        metry(99900);
        teksty << (etykieta == QLatin1String("Label11") ? QStringLiteral("brak zasiegu")
                                                        : QStringLiteral("bez zasięgu"));
    }
    return teksty;
}

// Enters the settings in the dialog, accepts them and computes.
void UstawIOblicz(int h, int p, int s)
{
    QVERIFY(UstawAntene({QString::number(h), QString::number(p), QString::number(s)}));
    frmMain->mnuOblicz->trigger();
}

QLabel* Etykieta(const char* nazwa)
{
    return frmMain->GroupBox4->findChild<QLabel*>(QLatin1String(nazwa));
}

// The result view as the user sees it, but without the diagram's value labels: what lies
// under them.
QImage WidokBezEtykiet()
{
    for (const char* nazwa : EtykietyDiagramu)
        Etykieta(nazwa)->hide();
    const QImage widok = frmMain->GroupBox4->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const char* nazwa : EtykietyDiagramu)
        Etykieta(nazwa)->show();
    return widok;
}

// The first pixel in `obszar` that is not white, as text; empty when all are.
QString PierwszyNieBialy(const QImage& obraz, const QRect& obszar)
{
    for (int y = obszar.top(); y <= obszar.bottom(); ++y) {
        for (int x = obszar.left(); x <= obszar.right(); ++x) {
            if (obraz.pixel(x, y) != qRgb(255, 255, 255))
                return QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(QColor(obraz.pixel(x, y)).name());
        }
    }
    return {};
}

bool Zielonkawy(QRgb c)
{
    return qGreen(c) > qRed(c) && qGreen(c) > qBlue(c);
}

// The lowest row of the picture's visible part on which a long black line runs: the ground.
int WierszZiemi(const QImage& obraz, const QSize& widoczne)
{
    int wiersz = -1;
    for (int y = 0; y < widoczne.height(); ++y) {
        int czarne = 0;
        for (int x = 0; x < widoczne.width(); ++x)
            czarne += obraz.pixel(x, y) == qRgb(0, 0, 0);
        if (czarne > widoczne.width() / 2)
            wiersz = y;
    }
    return wiersz;
}

// ---------------------------------------------------------------------------------------
// Double-density pictures.

const QString Zasoby = QStringLiteral(":/assets");

// Every picture file the windows show, in the ordinary size; the program icons are .ico and
// .png and have no double-density copy.
QStringList ZwyklePliki()
{
    QStringList pliki;
    for (const QString& nazwa : QDir(Zasoby).entryList({QStringLiteral("*.bmp"), QStringLiteral("*.jpg")},
                                                       QDir::Files, QDir::Name)) {
        if (!nazwa.contains(QLatin1String("@2x")))
            pliki << nazwa;
    }
    return pliki;
}

// "diagram.bmp" -> "diagram@2x.bmp"
QString NazwaPodwojna(QString nazwa)
{
    return nazwa.insert(nazwa.lastIndexOf(QLatin1Char('.')), QLatin1String("@2x"));
}

void WierszePlikow()
{
    QTest::addColumn<QString>("zwykly");
    const QStringList pliki = ZwyklePliki();
    QVERIFY(!pliki.isEmpty());
    for (const QString& nazwa : pliki)
        QTest::newRow(qPrintable(nazwa)) << nazwa;
}

bool Bezstratny(const QString& nazwa)
{
    return nazwa.endsWith(QLatin1String(".bmp"));
}

// Bits per pixel from a BMP's header, as Qt reads a 24-bit file into a 32-bit image.
int BityBmp(const QString& sciezka)
{
    QFile f(sciezka);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray naglowek = f.read(30);
    if (naglowek.size() < 30 || !naglowek.startsWith("BM"))
        return -1;
    return uchar(naglowek[28]) | (uchar(naglowek[29]) << 8);
}

// Each 2 x 2 block averaged into one pixel, as a 2x screen's picture looks from twice as far.
QImage Pomniejszony(const QImage& obraz)
{
    const QImage rgb = obraz.convertToFormat(QImage::Format_RGB32);
    QImage wynik(rgb.width() / 2, rgb.height() / 2, QImage::Format_RGB32);
    for (int y = 0; y < wynik.height(); ++y) {
        for (int x = 0; x < wynik.width(); ++x) {
            int suma[3] = {0, 0, 0};
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    const QRgb c = rgb.pixel(2 * x + dx, 2 * y + dy);
                    suma[0] += qRed(c);
                    suma[1] += qGreen(c);
                    suma[2] += qBlue(c);
                }
            }
            wynik.setPixel(x, y, qRgb((suma[0] + 2) / 4, (suma[1] + 2) / 4, (suma[2] + 2) / 4));
        }
    }
    return wynik;
}

// The mean difference per channel between two pictures of one size, the largest of the three.
double SredniaRoznica(const QImage& a, const QImage& b)
{
    const QImage ra = a.convertToFormat(QImage::Format_RGB32);
    const QImage rb = b.convertToFormat(QImage::Format_RGB32);
    double suma[3] = {0, 0, 0};
    for (int y = 0; y < ra.height(); ++y) {
        for (int x = 0; x < ra.width(); ++x) {
            const QRgb p = ra.pixel(x, y);
            const QRgb q = rb.pixel(x, y);
            suma[0] += std::abs(qRed(p) - qRed(q));
            suma[1] += std::abs(qGreen(p) - qGreen(q));
            suma[2] += std::abs(qBlue(p) - qBlue(q));
        }
    }
    return std::max({suma[0], suma[1], suma[2]}) / (double(ra.width()) * ra.height());
}

// The mean difference over the part where `a` moved by `przesuniecie` overlaps `b`.
double RoznicaPrzesunietego(const QImage& a, const QImage& b, QPoint przesuniecie)
{
    const QRect wspolne = a.rect().translated(przesuniecie).intersected(b.rect());
    return SredniaRoznica(a.copy(wspolne.translated(-przesuniecie)), b.copy(wspolne));
}

// The widest spread of any channel over the pixels of `obszar` (clipped to the picture).
int Rozpietosc(const QImage& rgb, const QRect& obszar)
{
    int najmniej[3] = {255, 255, 255};
    int najwiecej[3] = {0, 0, 0};
    const QRect r = obszar.intersected(rgb.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb c = rgb.pixel(x, y);
            const int k[3] = {qRed(c), qGreen(c), qBlue(c)};
            for (int i = 0; i < 3; ++i) {
                najmniej[i] = std::min(najmniej[i], k[i]);
                najwiecej[i] = std::max(najwiecej[i], k[i]);
            }
        }
    }
    return std::max({najwiecej[0] - najmniej[0], najwiecej[1] - najmniej[1], najwiecej[2] - najmniej[2]});
}

// A nearest-neighbour enlargement is uniform in every aligned 2 x 2 block; a drawing made at
// twice the resolution splits the blocks its edges, lines and letters cross. So: of the
// ordinary picture's pixels that lie on some detail (their 3 x 3 neighbourhood spreads wider
// than `tolerancja`; flat areas look the same at any resolution), the fraction whose block
// in `podwojny` spreads wider than `tolerancja`.
double UlamekDrobnychBlokow(const QImage& podwojny, const QImage& zwykly, int tolerancja)
{
    const QImage duzy = podwojny.convertToFormat(QImage::Format_RGB32);
    const QImage maly = zwykly.convertToFormat(QImage::Format_RGB32);
    long szczegoly = 0;
    long drobne = 0;
    for (int y = 0; y < maly.height(); ++y) {
        for (int x = 0; x < maly.width(); ++x) {
            if (Rozpietosc(maly, QRect(x - 1, y - 1, 3, 3)) <= tolerancja)
                continue;
            ++szczegoly;
            drobne += Rozpietosc(duzy, QRect(2 * x, 2 * y, 2, 2)) > tolerancja;
        }
    }
    return szczegoly ? double(drobne) / double(szczegoly) : 0.0;
}

// A BMP holds its colours exactly, so any block that is not one colour is finer detail. A
// JPEG of a flat-coloured block comes back off by its own compression: measured on
// nearest-neighbour enlargements of the pictures, written as JPEG at the writer's default
// quality, at most 1 % of the detail blocks spread over 32 levels.
int Tolerancja(const QString& nazwa)
{
    return Bezstratny(nazwa) ? 0 : 32;
}

// Measured: 2 x 2 averages of the double-density pictures differ from their ordinary ones by
// at most 4.5 levels on average (thin anti-aliased lines and letters); the ordinary pictures
// turned upside down differ from themselves by at least 12.
constexpr double NajwiekszaRoznica = 8.0;

// Measured: at least 0.096 of the detail blocks are finer in every double-density JPEG and
// 0.34 in every BMP; enlargements of the ordinary pictures as above at most 0.010.
constexpr double NajmniejDrobnych = 0.04;

// The picture written in the format of `nazwa` and read back, as a file would be.
QImage PrzezFormat(const QImage& obraz, const QString& nazwa)
{
    const char* format = Bezstratny(nazwa) ? "BMP" : "JPG";
    QByteArray dane;
    QBuffer bufor(&dane);
    bufor.open(QIODevice::WriteOnly);
    if (!obraz.save(&bufor, format))
        return {};
    return QImage::fromData(dane, format);
}

// ---------------------------------------------------------------------------------------
// The polar diagrams' ring labels.

// The grid's centre in the ordinary picture: rings of radius 80, 60, 40 and 20 for 0, -10,
// -30 and -50 dB, the thick red -3 dB ring at radius 74.
struct TWykresPolarny {
    const char* plik;
    double srodekX;
};
const TWykresPolarny WykresyPolarne[] = {
    {"altair_xp_pozioma.bmp", 105.5},
    {"altair_xp_pionowa.bmp", 105.5},
    {"mirach_xp_pozioma.bmp", 108.5},
    {"mirach_xp_pionowa.bmp", 108.5},
};
constexpr double SrodekWykresuY = 100.5;

// The core of a black letter, whether on white or on a lobe: no grid line (grey), lobe
// outline (dark green or blue) or ring (red) is this dark.
bool Litera(QRgb c)
{
    return std::max({qRed(c), qGreen(c), qBlue(c)}) < 0x60;
}

// The thick ring's red, beside its blends with the white it lies on.
bool Czerwony(QRgb c)
{
    return qRed(c) >= 0xb0 && qGreen(c) <= 0x70 && qBlue(c) <= 0x70;
}

}   // namespace

class TestObrazy : public QObject {
    Q_OBJECT
    std::vector<platforma::TKomunikat> FKomunikaty;

private slots:
    void initTestCase() { PrzygotujAplikacje(); }

    void init() { QVERIFY(OtworzOkna(FKomunikaty)); }

    void cleanup() { ZamknijOkna(); }

    // Under each value label of the result diagram the picture shows only its white
    // background: no line of the drawing runs under a text.
    void etykietyNadTlem_data()
    {
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("p");
        QTest::addColumn<int>("s");
        for (const TNajszersze& u : Najszersze)
            QTest::newRow(u.nazwa) << u.h << u.p << u.s;
    }

    void etykietyNadTlem()
    {
        QFETCH(int, h);
        QFETCH(int, p);
        QFETCH(int, s);
        UstawIOblicz(h, p, s);
        QVERIFY(frmMain->GroupBox4->isVisible());
        QVERIFY(FKomunikaty.empty());

        const QImage widok = WidokBezEtykiet();
        const QRect obraz = QRect(frmMain->Image3->mapTo(frmMain->GroupBox4, QPoint(0, 0)),
                                  frmMain->Image3->Obraz().size())
                                .intersected(frmMain->Image3->geometry());
        QVERIFY(!obraz.isEmpty());
        for (const char* nazwa : EtykietyDiagramu) {
            const QLabel* e = Etykieta(nazwa);
            QVERIFY(e);
            // The label covers its whole text, so its rectangle is where the text can be.
            QVERIFY2(e->width() >= e->fontMetrics().horizontalAdvance(e->text()), nazwa);
            const QRect nad = QRect(e->mapTo(frmMain->GroupBox4, QPoint(0, 0)), e->size()).intersected(obraz);
            const QString blad = PierwszyNieBialy(widok, nad);
            QVERIFY2(blad.isEmpty(),
                     qPrintable(QStringLiteral("%1 \"%2\": %3").arg(QLatin1String(nazwa), e->text(), blad)));
        }
    }

    // The settings above give each diagram label its widest text in the window's font, so
    // the check above covers every text the label can show.
    void najszerszeTekstyPokryte()
    {
        std::map<QString, int> pokazane;
        for (const TNajszersze& u : Najszersze) {
            UstawIOblicz(u.h, u.p, u.s);
            for (const char* nazwa : EtykietyDiagramu) {
                const QLabel* e = Etykieta(nazwa);
                pokazane[QLatin1String(nazwa)] = std::max(pokazane[QLatin1String(nazwa)],
                                                          e->fontMetrics().horizontalAdvance(e->text()));
            }
        }
        for (const char* nazwa : EtykietyDiagramu) {
            const QFontMetrics fm = Etykieta(nazwa)->fontMetrics();
            QString najszerszy;
            int szerokosc = 0;
            for (const QString& t : MozliweTeksty(QLatin1String(nazwa))) {
                if (const int w = fm.horizontalAdvance(t); w > szerokosc) {
                    szerokosc = w;
                    najszerszy = t;
                }
            }
            QVERIFY2(pokazane[QLatin1String(nazwa)] >= szerokosc,
                     qPrintable(QStringLiteral("%1: \"%2\" is wider than any text shown")
                                    .arg(QLatin1String(nazwa), najszerszy)));
        }
    }

    // The ring labels run down the upper axis, just right of it, one beside each ring from
    // 0dB outside to -50dB inside. Each must read whole: no letter of any of them touches
    // the thick red ring, which lies just inside the outer ring. The same on the
    // double-density files, at twice the distances.
    void opisyPierscieniCzytelne_data()
    {
        QTest::addColumn<QString>("plik");
        QTest::addColumn<double>("srodekX");
        QTest::addColumn<int>("skala");
        for (const TWykresPolarny& w : WykresyPolarne) {
            const QString plik = QLatin1String(w.plik);
            QTest::newRow(w.plik) << plik << w.srodekX << 1;
            QTest::newRow(qPrintable(NazwaPodwojna(plik))) << NazwaPodwojna(plik) << w.srodekX << 2;
        }
    }

    void opisyPierscieniCzytelne()
    {
        QFETCH(QString, plik);
        QFETCH(double, srodekX);
        QFETCH(int, skala);
        const QImage obraz = QImage(Zasoby + QLatin1Char('/') + plik).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!obraz.isNull());
        // Right of the axis and of the "0°" label above it, from above the outer ring down
        // to the empty centre: where the ring labels are, and no other letter.
        const QRect pas = QRect(QPoint(qFloor((srodekX + 6) * skala), qFloor((SrodekWykresuY - 94) * skala)),
                                QPoint(qFloor((srodekX + 45) * skala), qFloor((SrodekWykresuY - 8) * skala)))
                              .intersected(obraz.rect());
        QVERIFY(!pas.isEmpty());

        int wierszeZLiterami = 0;
        int opisy = 0;
        bool poprzedniZLiterami = false;
        for (int y = pas.top(); y <= pas.bottom(); ++y) {
            bool zLiterami = false;
            for (int x = pas.left(); x <= pas.right(); ++x) {
                if (!Litera(obraz.pixel(x, y)))
                    continue;
                zLiterami = true;
                // Touching means within one ordinary pixel.
                const QRect obok = QRect(x - skala, y - skala, 2 * skala + 1, 2 * skala + 1)
                                       .intersected(obraz.rect());
                for (int v = obok.top(); v <= obok.bottom(); ++v) {
                    for (int u = obok.left(); u <= obok.right(); ++u) {
                        QVERIFY2(!Czerwony(obraz.pixel(u, v)),
                                 qPrintable(
                                     QStringLiteral("the letter at (%1, %2) touches the red ring at (%3, %4)")
                                         .arg(x)
                                         .arg(y)
                                         .arg(u)
                                         .arg(v)));
                    }
                }
            }
            wierszeZLiterami += zLiterami;
            opisy += zLiterami && !poprzedniZLiterami;
            poprzedniZLiterami = zLiterami;
        }
        // Four labels, one above the other, each of a letter's height.
        QCOMPARE(opisy, 4);
        QVERIFY2(wierszeZLiterami >= 4 * 5 * skala, qPrintable(QString::number(wierszeZLiterami)));
    }

    // The dialog's picture: 450 x 254 in 256 colours, of which the dialog shows the top-left
    // 425 x 201; nothing below the ground, and of the cut-off part only the ellipse's tip.
    void diagramUstawien()
    {
        const QImage plik(QStringLiteral(":/assets/diagram_ustawien.bmp"));
        QCOMPARE(plik.size(), QSize(450, 254));
        QCOMPARE(plik.format(), QImage::Format_Indexed8);

        const QImage obraz = frmUstawienia->Image1->Obraz().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(obraz, plik.convertToFormat(QImage::Format_RGB32));
        const QSize widoczne = frmUstawienia->Image1->size();
        QCOMPARE(widoczne, QSize(425, 201));

        int czubek = 0;
        for (int y = 0; y < obraz.height(); ++y) {
            for (int x = 0; x < obraz.width(); ++x) {
                const QRgb c = obraz.pixel(x, y);
                if ((x < widoczne.width() && y < widoczne.height()) || c == qRgb(255, 255, 255))
                    continue;
                QVERIFY2(x >= widoczne.width() && y < widoczne.height() && Zielonkawy(c),
                         qPrintable(QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(QColor(c).name())));
                ++czubek;
            }
        }
        QVERIFY2(czubek > 0, "the ellipse's tip is missing from the cut-off part");

        // No dimension lines under the ground: below the ground ellipse the picture is blank.
        const int ziemia = WierszZiemi(obraz, widoczne);
        QVERIFY(ziemia > 0);
        const QRect podZiemia(0, ziemia + 10, widoczne.width(), widoczne.height() - ziemia - 10);
        QVERIFY(!podZiemia.isEmpty());
        const QString blad = PierwszyNieBialy(obraz, podZiemia);
        QVERIFY2(blad.isEmpty(), qPrintable(blad));
    }

    // Each picture has its double-density file beside it, exactly twice as wide and as high
    // and of the same depth: a 2x screen shows it in the same place at the same quality.
    void podwojnyRozmiar_data() { WierszePlikow(); }

    void podwojnyRozmiar()
    {
        QFETCH(QString, zwykly);
        const QString sciezka = Zasoby + QLatin1Char('/') + zwykly;
        const QString podwojna = Zasoby + QLatin1Char('/') + NazwaPodwojna(zwykly);
        QVERIFY2(QFile::exists(podwojna), qPrintable(podwojna));
        const QImage maly(sciezka);
        const QImage duzy(podwojna);
        QVERIFY(!maly.isNull());
        QVERIFY(!duzy.isNull());
        QCOMPARE(duzy.size(), maly.size() * 2);
        QCOMPARE(duzy.format(), maly.format());
        QCOMPARE(duzy.colorCount(), maly.colorCount());
        if (Bezstratny(zwykly))
            QCOMPARE(BityBmp(podwojna), BityBmp(sciezka));
    }

    // The double-density drawing is the same picture: averaged 2 x 2 it matches the ordinary
    // file closely, while the same picture turned upside down does not.
    void podwojnyToTenSamObraz_data() { WierszePlikow(); }

    void podwojnyToTenSamObraz()
    {
        QFETCH(QString, zwykly);
        const QImage maly(Zasoby + QLatin1Char('/') + zwykly);
        const QImage duzy(Zasoby + QLatin1Char('/') + NazwaPodwojna(zwykly));
        QCOMPARE(duzy.size(), maly.size() * 2);

        const QImage pomniejszony = Pomniejszony(duzy);
        const double roznica = SredniaRoznica(pomniejszony, maly);
        QVERIFY2(roznica <= NajwiekszaRoznica, qPrintable(QString::number(roznica)));
        // In register with it: moved by one ordinary pixel any way it matches no better.
        const double wMiejscu = RoznicaPrzesunietego(pomniejszony, maly, {0, 0});
        for (const QPoint krok : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const double obok = RoznicaPrzesunietego(pomniejszony, maly, krok);
            QVERIFY2(wMiejscu <= obok,
                     qPrintable(QStringLiteral("moved by (%1, %2): %3, in place %4")
                                    .arg(krok.x())
                                    .arg(krok.y())
                                    .arg(obok)
                                    .arg(wMiejscu)));
        }
        const QImage odwrocony = maly.transformed(QTransform().rotate(180));
        const double obca = SredniaRoznica(odwrocony, maly);
        QVERIFY2(obca > NajwiekszaRoznica, qPrintable(QString::number(obca)));
    }

    // The double-density file is drawn at its own resolution, not enlarged from the ordinary
    // one: along the picture's details its 2 x 2 blocks are not one colour. An enlargement of
    // the ordinary file, written in the same format, fails the same check.
    void podwojnyNieJestPowiekszeniem_data() { WierszePlikow(); }

    void podwojnyNieJestPowiekszeniem()
    {
        QFETCH(QString, zwykly);
        const QImage maly(Zasoby + QLatin1Char('/') + zwykly);
        const QImage duzy(Zasoby + QLatin1Char('/') + NazwaPodwojna(zwykly));
        QCOMPARE(duzy.size(), maly.size() * 2);
        const int tolerancja = Tolerancja(zwykly);

        const double drobne = UlamekDrobnychBlokow(duzy, maly, tolerancja);
        QVERIFY2(drobne >= NajmniejDrobnych, qPrintable(QString::number(drobne)));

        const QImage powiekszony = PrzezFormat(
            maly.scaled(maly.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation), zwykly);
        QCOMPARE(powiekszony.size(), duzy.size());
        const double zPowiekszenia = UlamekDrobnychBlokow(powiekszony, maly, tolerancja);
        QVERIFY2(zPowiekszenia < NajmniejDrobnych, qPrintable(QString::number(zPowiekszenia)));
    }
};

QTEST_MAIN(TestObrazy)
#include "test_obrazy.moc"
