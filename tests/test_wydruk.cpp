// Painting the main window on one page and handing it to the printer: the printed
// size, what lands on the page and the errors, checked on PDF output read back with
// poppler's tools.
#include "tests/druk_pomocnicy.h"

using namespace druk_testy;

class TestWydruk : public TTestDruku {
    Q_OBJECT

    // Prints the client area to `pdf` and checks the page against what the screen shows.
    // On a dense screen the page holds the screen's own pixels, and the picture still
    // takes the 96-DPI size on paper. The page rasterised at 96 dpi goes to `naStronie`.
    void SprawdzWydruk(const QString& pdf, QImage* naStronie = nullptr)
    {
        const qreal gestosc = frmMain->devicePixelRatioF();
        const QImage ekran = frmMain->centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(ekran.size(), QSize(562, 450) * gestosc);
        QPrinter drukarka(QPrinter::HighResolution);
        UstawPdf(drukarka, pdf);
        platforma::DrukujWidzet(frmMain->centralWidget(), drukarka);

        QCOMPARE(LiczbaStron(pdf), 1);
        const std::vector<TObrazStrony> obrazy = Obrazy(pdf);
        QCOMPARE(obrazy.size(), size_t(1));
        QCOMPARE(QSize(obrazy[0].szer, obrazy[0].wys), ekran.size());
        // 96 pixels per inch, times the screen's ratio: 5.854 × 4.688 inches.
        QCOMPARE(obrazy[0].ppiX, qRound(96 * gestosc));
        QCOMPARE(obrazy[0].ppiY, qRound(96 * gestosc));
        // Stored losslessly: the printed pixels are the window's.
        QCOMPARE(obrazy[0].kodowanie, QStringLiteral("image"));
        QImage piksele = ekran;
        piksele.setDevicePixelRatio(1);   // the stored picture knows only its pixels
        QCOMPARE(PierwszyObraz(pdf), piksele);

        const QImage strona = Raster(pdf, 96);
        if (naStronie)
            *naStronie = strona;
        QCOMPARE(strona.size(), QSize(794, 1123));   // A4
        const QPoint oczekiwany = PoczatekNa96(drukarka);
        QCOMPARE(oczekiwany, QPoint(48, 96));
        // The PDF holds the picture as JPEG, and poppler stretches it into the next
        // pixel at the far edges: the best fit may lie a pixel off, and a picture of
        // twice the pixels sampled down may fit best a pixel off along both axes. Where
        // it is printed is held by the blank page around it below.
        const QImage wzor = ekran.scaled(562, 450, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QString niezgodnosc = NiezgodnoscZWzorem(strona, wzor, oczekiwany, 4, gestosc > 1 ? 2 : 1);
        QVERIFY2(niezgodnosc.isEmpty(), qPrintable(niezgodnosc));
        QCOMPARE(ZadrukPoza(strona, QRect(oczekiwany, QSize(563, 451))), 0);
    }

private slots:
    void initTestCase() { Przygotuj(); }
    void init() { Otworz(); }
    void cleanup() { ZamknijOkna(); }

    void pomnozPodziel_data()
    {
        QTest::addColumn<qlonglong>("a");
        QTest::addColumn<qlonglong>("b");
        QTest::addColumn<qlonglong>("c");
        QTest::addColumn<qlonglong>("wynik");
        QTest::newRow("exact") << 192LL << 600LL << 96LL << 1200LL;
        QTest::newRow("half up") << 562LL << 600LL << 96LL << 3513LL;
        QTest::newRow("below half down") << 562LL << 300LL << 96LL << 1756LL;
        QTest::newRow("above half up") << 5LL << 7LL << 4LL << 9LL;   // 8.75
        QTest::newRow("negative half away") << -5LL << 1LL << 2LL << -3LL;
        QTest::newRow("negative divisor") << 5LL << 1LL << -2LL << -3LL;
        QTest::newRow("both negative") << -7LL << 1LL << -2LL << 4LL;
        QTest::newRow("negative below half") << -9LL << 1LL << 4LL << -2LL;
        QTest::newRow("beyond 32 bits") << 2000000000LL << 3LL << 2LL << 3000000000LL;
    }

    void pomnozPodziel()
    {
        QFETCH(qlonglong, a);
        QFETCH(qlonglong, b);
        QFETCH(qlonglong, c);
        QFETCH(qlonglong, wynik);
        QCOMPARE(platforma::PomnozPodziel(a, b, c), wynik);
    }

    void rozmiarWydruku_data()
    {
        QTest::addColumn<QSize>("obraz");
        QTest::addColumn<int>("dpiX");
        QTest::addColumn<int>("dpiY");
        QTest::addColumn<QSize>("obszar");
        QTest::addColumn<QSize>("wydruk");
        const QSize okno(562, 450);
        // Printable area in printer pixels from millimetres.
        const auto mm = [](double szer, double wys, int dpi) {
            return QSize(int(szer / 25.4 * dpi), int(wys / 25.4 * dpi));
        };
        QTest::newRow("600 dpi, halves up") << okno << 600 << 600 << QSize() << QSize(3513, 2813);
        QTest::newRow("300 dpi") << okno << 300 << 300 << QSize() << QSize(1756, 1406);
        QTest::newRow("600 x 300 dpi") << okno << 600 << 300 << QSize() << QSize(3513, 1406);
        QTest::newRow("300 x 600 dpi") << okno << 300 << 600 << QSize() << QSize(1756, 2813);
        QTest::newRow("screen resolution") << okno << 96 << 96 << QSize() << okno;
        QTest::newRow("72 dpi, both halves") << okno << 72 << 72 << QSize() << QSize(422, 338);
        QTest::newRow("half a pixel") << QSize(1, 3) << 48 << 16 << QSize() << QSize(1, 1);
        QTest::newRow("under half a pixel") << QSize(1, 1) << 47 << 47 << QSize() << QSize(0, 0);
        QTest::newRow("A4 at 600 dpi fits") << okno << 600 << 600 << mm(190, 277, 600) << QSize(3513, 2813);
        QTest::newRow("exactly the printable area")
            << okno << 600 << 600 << QSize(3513, 2813) << QSize(3513, 2813);
        // Smaller than 148.7 × 119.1 mm: shrunk to fit, proportions kept.
        QTest::newRow("narrow area") << okno << 600 << 600 << QSize(2362, 3543) << QSize(2362, 1891);
        QTest::newRow("low area") << okno << 600 << 600 << QSize(4724, 2362) << QSize(2950, 2362);
        QTest::newRow("one pixel too narrow") << okno << 600 << 600 << QSize(3512, 2813) << QSize(3512, 2812);
        QTest::newRow("unequal dpi, narrow") << okno << 600 << 300 << QSize(2000, 2000) << QSize(2000, 800);
        QTest::newRow("unequal dpi, low") << okno << 300 << 600 << QSize(2000, 2000) << QSize(1248, 2000);
    }

    void rozmiarWydruku()
    {
        QFETCH(QSize, obraz);
        QFETCH(int, dpiX);
        QFETCH(int, dpiY);
        QFETCH(QSize, obszar);
        QFETCH(QSize, wydruk);
        QCOMPARE(platforma::RozmiarWydruku(obraz, dpiX, dpiY, obszar), wydruk);
    }

    void rozdzielczoscBezSensu_data()
    {
        QTest::addColumn<int>("dpiX");
        QTest::addColumn<int>("dpiY");
        QTest::newRow("zero across") << 0 << 600;
        QTest::newRow("zero down") << 600 << 0;
        QTest::newRow("negative") << -600 << -600;
    }

    void rozdzielczoscBezSensu()
    {
        QFETCH(int, dpiX);
        QFETCH(int, dpiY);
        QVERIFY_THROWS_EXCEPTION(platforma::TBladDruku,
                                 platforma::RozmiarWydruku(QSize(562, 450), dpiX, dpiY, QSize(5000, 5000)));
    }

    void wydrukWidokuWynikow()
    {
        Wyniki();
        QVERIFY(frmMain->GroupBox4->isVisible());
        SprawdzWydruk(Plik("wyniki.pdf"));
    }

    void wydrukWidokuPowitalnegoPoKliknieciuTla()
    {
        Wyniki();
        // The strip right of GroupBox1 is the window's own background.
        QTest::mouseClick(frmMain->centralWidget(), Qt::LeftButton, {}, QPoint(561, 200));
        QVERIFY(frmMain->imgLogo->isVisible());
        QVERIFY(!frmMain->GroupBox4->isVisible());
        QVERIFY(frmMain->mnuDrukuj->isEnabled());
        QImage powitanie;
        SprawdzWydruk(Plik("powitanie.pdf"), &powitanie);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(powitanie.size(), QSize(794, 1123));

        // The views differ on paper: the splash page does not match the result view.
        frmMain->PrzelaczWidok(true);
        const QImage wyniki = frmMain->centralWidget()->grab().toImage().convertToFormat(
            QImage::Format_RGB32);
        QVERIFY(Roznica(Rozmyj(powitanie), Rozmyj(wyniki), QPoint(48, 96)) > 20);
    }

    // A screen of several device pixels per logical pixel: the picture keeps its
    // pixels and still prints at its logical size.
    void gestyEkran_data()
    {
        QTest::addColumn<qreal>("gestosc");
        QTest::addColumn<QSize>("piksele");
        QTest::addColumn<int>("ppi");
        QTest::addColumn<int>("dpi");
        QTest::newRow("1x") << qreal(1) << QSize(562, 450) << 96 << 1200;
        QTest::newRow("1.5x") << qreal(1.5) << QSize(843, 675) << 144 << 1200;
        QTest::newRow("2x") << qreal(2) << QSize(1124, 900) << 192 << 1200;
        // 3513 × 2813 printer pixels, 5.855 × 4.688 inches.
        QTest::newRow("1x at 600 dpi") << qreal(1) << QSize(562, 450) << 96 << 600;
        QTest::newRow("2x at 600 dpi") << qreal(2) << QSize(1124, 900) << 192 << 600;
    }

    void gestyEkran()
    {
        QFETCH(qreal, gestosc);
        QFETCH(QSize, piksele);
        QFETCH(int, ppi);
        QFETCH(int, dpi);
        QPixmap obraz(piksele);
        obraz.setDevicePixelRatio(gestosc);
        obraz.fill(Qt::white);
        {
            // Colour up to every edge, so the printed picture's extent can be measured.
            QPainter p(&obraz);   // logical coordinates
            p.fillRect(QRect(0, 0, 281, 225), Qt::blue);
            p.fillRect(QRect(281, 225, 281, 225), Qt::red);
            p.fillRect(QRect(542, 0, 20, 20), Qt::black);
            p.fillRect(QRect(0, 430, 20, 20), Qt::black);
        }
        const QString pdf = Plik("gesty.pdf");
        QPrinter drukarka(QPrinter::HighResolution);
        UstawPdf(drukarka, pdf, dpi);
        platforma::DrukujObraz(obraz, drukarka);
        QCOMPARE(LiczbaStron(pdf), 1);

        const std::vector<TObrazStrony> obrazy = Obrazy(pdf);
        QCOMPARE(obrazy.size(), size_t(1));
        QCOMPARE(QSize(obrazy[0].szer, obrazy[0].wys), piksele);
        QCOMPARE(obrazy[0].ppiX, ppi);
        QCOMPARE(obrazy[0].ppiY, ppi);
        if (562 * dpi % 96 != 0 || 450 * dpi % 96 != 0)
            return;   // a fraction of a pixel over at 96 dpi: the ppi above says it all
        const QImage strona = Raster(pdf, 96);
        const QImage wzor = obraz.toImage().scaled(562, 450).convertToFormat(QImage::Format_RGB32);
        // Corner exact; poppler lets the far edges spill into the next pixel.
        const QRect zadruk = Zadruk(strona);
        QCOMPARE(zadruk.topLeft(), QPoint(48, 96));
        QVERIFY2(zadruk.width() >= 562 && zadruk.width() <= 563, qPrintable(QString::number(zadruk.width())));
        QVERIFY2(zadruk.height() >= 450 && zadruk.height() <= 451,
                 qPrintable(QString::number(zadruk.height())));
        const double roznica = Roznica(Rozmyj(strona), Rozmyj(wzor), QPoint(48, 96));
        QVERIFY2(roznica < 6, qPrintable(QString::number(roznica)));
    }

    // Paper whose printable area is smaller than the window's 148.7 × 119.1 mm:
    // the whole picture still comes out, smaller, with its proportions.
    void malyPapier()
    {
        Wyniki();
        const QString pdf = Plik("maly.pdf");
        QPrinter drukarka(QPrinter::HighResolution);
        // 4 × 6 inch paper, a quarter inch all round: 3.5 × 5.5 inches printable.
        UstawPdf(drukarka, pdf, 600, QPageSize(QSizeF(4, 6), QPageSize::Inch), {6.35, 6.35, 6.35, 6.35});
        platforma::DrukujWidzet(frmMain->centralWidget(), drukarka);

        QCOMPARE(LiczbaStron(pdf), 1);
        const std::vector<TObrazStrony> obrazy = Obrazy(pdf);
        QCOMPARE(obrazy.size(), size_t(1));
        // 562 pixels (times the screen's ratio) across the 3.5 inches of the printable width.
        QCOMPARE(obrazy[0].ppiX, qRound(562 * frmMain->devicePixelRatioF() / 3.5));

        const QImage strona = Raster(pdf, 96);
        const QRect obszar = drukarka.pageLayout().paintRectPixels(96);
        const QImage wzor = frmMain->centralWidget()
                                ->grab()
                                .toImage()
                                .scaled(obszar.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(obszar, QRect(24, 24, 336, 528));
        QCOMPARE(wzor.size(), QSize(336, 269));
        const QString niezgodnosc = NiezgodnoscZWzorem(strona, wzor, obszar.topLeft(), 6, 1);
        QVERIFY2(niezgodnosc.isEmpty(), qPrintable(niezgodnosc));
        QCOMPARE(ZadrukPoza(strona, QRect(obszar.topLeft(), wzor.size() + QSize(1, 1))), 0);
    }

    void bledy_data()
    {
        QTest::addColumn<QString>("rodzaj");
        QTest::addColumn<QString>("poczatekTekstu");
        QTest::newRow("file cannot be written")
            << "pdf-missing-folder" << QString::fromUtf8("Nie można rozpocząć");
        QTest::newRow("no printer chosen") << "none" << QString::fromUtf8("Nie wybrano drukarki");
    }

    void bledy()
    {
        QFETCH(QString, rodzaj);
        QFETCH(QString, poczatekTekstu);
        Wyniki();
        QPrinter drukarka(QPrinter::HighResolution);
        const QString pdf = Plik("brak/katalogu/wydruk.pdf");
        if (rodzaj == QLatin1String("pdf-missing-folder"))
            UstawPdf(drukarka, pdf);
        else
            drukarka.setOutputFileName(QString());
        try {
            platforma::DrukujWidzet(frmMain->centralWidget(), drukarka);
            QFAIL("no error");
        } catch (const platforma::TBladDruku& blad) {
            QVERIFY2(QString::fromUtf8(blad.what()).startsWith(poczatekTekstu), blad.what());
        }
        QVERIFY(!QFile::exists(pdf));
    }

};

int main(int argc, char* argv[])
{
    platforma::TAplikacja aplikacja(argc, argv);
    TestWydruk test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_wydruk.moc"
