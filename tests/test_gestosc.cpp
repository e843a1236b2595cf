// Every window's pictures as the user sees them, on a plain screen and (run again by
// CTest with QT_SCALE_FACTOR=2) on a screen of twice the density: each picture on a
// window is drawn pixel for pixel from the file meant for that density, and at ratio 2
// that is a drawing of its own, not the plain picture blown up.
#include "ui/formAbout.h"
#include "ui/formAltairMini.h"
#include "ui/formAltairXp.h"
#include "ui/formMirachXP.h"
#include "ui/formUstawienia.h"
#include "ui/kartaAnteny.h"
#include "platform/kontrolki.h"
#include "ui/mainForm.h"
#include "platform/obraz.h"
#include "ui/okna.h"
#include "tests/pomocnicy.h"
#include "platform/tpagecontrol.h"

#include <QTest>

namespace {

// Aligned 2 x 2 blocks of `obraz` whose four pixels are not all alike. A picture
// enlarged from one of half the size has none.
int NiejednolitychBlokow(const QImage& obraz)
{
    int ile = 0;
    for (int y = 0; y + 1 < obraz.height(); y += 2)
        for (int x = 0; x + 1 < obraz.width(); x += 2) {
            const QRgb a = obraz.pixel(x, y);
            if (obraz.pixel(x + 1, y) != a || obraz.pixel(x, y + 1) != a || obraz.pixel(x + 1, y + 1) != a)
                ++ile;
        }
    return ile;
}

// Pixels of `obraz` that differ from a neighbour: where the picture has any detail
// that a denser drawing could show more finely.
int PikseliZeSzczegolem(const QImage& obraz)
{
    int ile = 0;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x) {
            const QRgb a = obraz.pixel(x, y);
            if ((x + 1 < obraz.width() && obraz.pixel(x + 1, y) != a)
                || (y + 1 < obraz.height() && obraz.pixel(x, y + 1) != a))
                ++ile;
        }
    return ile;
}

// What `obraz` draws (in device pixels), and the same part of the picture's file: an
// area smaller than its picture cuts it at the right and lower edges. The widget is
// grabbed alone, so the texts some windows lay over a picture do not count.
struct TPara {
    QImage widok;
    QImage plik;
};

TPara Wycinek(platforma::TImage* obraz, qreal gestosc)
{
    const QImage zPliku =
        platforma::WczytajObraz(obraz->Plik(), gestosc).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage widok = obraz->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect pokazany = QRect(QPoint(0, 0), widok.size()) & QRect(QPoint(0, 0), zPliku.size());
    return {widok.copy(pokazany), zPliku.copy(pokazany)};
}

}   // namespace

class TestGestosc : public QObject {
    Q_OBJECT
    std::vector<platforma::TKomunikat> FKomunikaty;

    // Checks every picture showing on `okno` now; `gdzie` names the view in messages.
    void SprawdzObrazy(QWidget* okno, const QString& gdzie)
    {
        QVERIFY(QTest::qWaitForWindowExposed(okno));
        const qreal gestosc = okno->devicePixelRatioF();
        const QPixmap zrzutPiksmapy = okno->grab();
        // The window keeps its layout in its own units, with every unit drawn in
        // `gestosc` device pixels.
        QCOMPARE(zrzutPiksmapy.deviceIndependentSize(), QSizeF(okno->size()));
        QCOMPARE(zrzutPiksmapy.size(), okno->size() * gestosc);
        int sprawdzonych = 0;
        for (platforma::TImage* obraz : okno->findChildren<platforma::TImage*>()) {
            if (!obraz->isVisibleTo(okno))
                continue;
            const QString nazwa = gdzie + QLatin1Char('/') + obraz->objectName();
            const TPara para = Wycinek(obraz, gestosc);
            QVERIFY2(!para.widok.isNull(), qPrintable(nazwa));
            QVERIFY2(para.widok == para.plik,
                     qPrintable(nazwa + QStringLiteral(": not drawn 1:1 from its file")));
            if (gestosc > 1) {
                QVERIFY2(platforma::PlikDlaGestosci(obraz->Plik(), gestosc) != obraz->Plik(),
                         qPrintable(nazwa + QStringLiteral(": no double-resolution file")));
                // The plain picture's detail, counted where it shows.
                const QImage zwykly = QImage(obraz->Plik())
                                          .convertToFormat(QImage::Format_RGB32)
                                          .copy(QRect(QPoint(0, 0), (para.widok.size() / 2)));
                const int szczegolow = PikseliZeSzczegolem(zwykly);
                const int niejednolitych = NiejednolitychBlokow(para.widok);
                // A denser drawing shows fine detail along the plain picture's edges;
                // an enlargement of it shows none. A twentieth of the detail pixels
                // is far below what the drawings give and far above an enlargement's
                // zero.
                QVERIFY2(niejednolitych * 20 >= szczegolow && niejednolitych > 0,
                         qPrintable(
                             QStringLiteral("%1: %2 fine 2 x 2 blocks for %3 detail pixels, an upscaled copy")
                                 .arg(nazwa)
                                 .arg(niejednolitych)
                                 .arg(szczegolow)));
            }
            ++sprawdzonych;
        }
        QVERIFY2(sprawdzonych > 0, qPrintable(gdzie + QStringLiteral(": no picture showing")));
    }

    // A dialog shown without its modal loop, so the test can look at it.
    void SprawdzDialog(QWidget* okno, const QString& gdzie)
    {
        okno->show();
        SprawdzObrazy(okno, gdzie);
        okno->hide();
    }

private slots:
    void initTestCase() { PrzygotujAplikacje(); }
    void init() { QVERIFY(OtworzOkna(FKomunikaty)); }
    void cleanup() { ZamknijOkna(); }

    void oknoGlowne()
    {
        SprawdzObrazy(frmMain, QStringLiteral("splash view"));
        QVERIFY(UstawAntene(Przyklad));
        frmMain->mnuOblicz->trigger();
        SprawdzObrazy(frmMain, QStringLiteral("result view"));
    }

    void dialogi()
    {
        SprawdzDialog(frmUstawienia, QStringLiteral("settings"));
        SprawdzDialog(frmAbout, QStringLiteral("About"));
    }

    void karty_data()
    {
        QTest::addColumn<int>("karta");
        QTest::newRow("Altair XP") << 0;
        QTest::newRow("Altair Mini") << 1;
        QTest::newRow("Mirach XP") << 2;
    }

    // Every tab: a tab's pictures are decoded when it first shows.
    void karty()
    {
        QFETCH(int, karta);
        TKartaAnteny* k = std::array<TKartaAnteny*, 3>{frmAltairXP, frmAltairMini,
                                                       frmMirachXP}[size_t(karta)];
        k->show();
        int zObrazami = 0;
        for (int i = 0; i < k->PageControl1->PageCount(); ++i) {
            k->PageControl1->SetActivePageIndex(i);
            if (k->PageControl1->ActivePage()->findChildren<platforma::TImage*>().isEmpty())
                continue;
            SprawdzObrazy(k, QStringLiteral("%1 tab %2").arg(QTest::currentDataTag()).arg(i + 1));
            ++zObrazami;
        }
        k->hide();
        QCOMPARE(zObrazami, 2);   // the description's photo and the polar diagrams
    }
};

QTEST_MAIN(TestGestosc)
#include "test_gestosc.moc"
