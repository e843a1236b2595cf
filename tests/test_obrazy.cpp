// The diagrams as the user sees them: the result diagram under its value labels, and the
// settings dialog's own picture.
#include "formUstawienia.h"
#include "kontrolki.h"
#include "mainForm.h"
#include "okna.h"
#include "pomocnicy.h"
#include "tmaskedit.h"

#include <QAction>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPushButton>
#include <QtTest>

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

}   // namespace

class TestObrazy : public QObject {
    Q_OBJECT
    std::vector<platforma::Komunikat> FKomunikaty;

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
};

QTEST_MAIN(TestObrazy)
#include "test_obrazy.moc"
