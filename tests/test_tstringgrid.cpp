// The platform's string grid on its own, and the text call it draws its cells with:
// lines, breaks, prefixes, clipping, on the offscreen platform.
#include "platform/czcionki.h"
#include "platform/tekst.h"
#include "platform/tstringgrid.h"
#include "tests/piksele.h"

#include <QAccessible>
#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QTest>

#include <utility>
#include <vector>

using platforma::LinieTekstu;
using platforma::TLiniaTekstu;

namespace {

// Each character 10 px wide: the text rules without a font.
int Miara10(const QString& t)
{
    return int(t.size()) * 10;
}

QStringList Teksty(const std::vector<TLiniaTekstu>& linie)
{
    QStringList t;
    for (const auto& l : linie)
        t << l.tekst;
    return t;
}

using piksele::CosPoza;
using piksele::Obraz;
using piksele::Piksel;

QFont CzcionkaKomorek()
{
    return platforma::CzcionkaOkna();
}

}   // namespace

class TestTStringGrid : public QObject {
    Q_OBJECT
private slots:
    // The windows' fonts, with the same stand-ins where a font is missing.
    void initTestCase() { platforma::ZastapBrakujaceCzcionki(); }

    // --- the text call -------------------------------------------------------------

    void linieTekstu_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("szerokosc");
        QTest::addColumn<uint>("flagi");
        QTest::addColumn<QStringList>("linie");
        const uint lamanie = platforma::LamanieSlow | platforma::BezPrefiksu;
        QTest::newRow("fits, leading blanks kept") << "  ab cd" << 100 << lamanie << QStringList{"  ab cd"};
        QTest::newRow("breaks between words")
            << "  aaa bbb ccc" << 70 << lamanie << QStringList{"  aaa", "bbb ccc"};
        QTest::newRow("exactly the width") << "aaa bbb" << 70 << lamanie << QStringList{"aaa bbb"};
        QTest::newRow("one pixel short") << "aaa bbb" << 69 << lamanie << QStringList{"aaa", "bbb"};
        QTest::newRow("long word alone, unsplit")
            << "ab cdefghijkl mn" << 50 << lamanie << QStringList{"ab", "cdefghijkl", "mn"};
        QTest::newRow("long first word") << "abcdefgh i" << 30 << lamanie << QStringList{"abcdefgh", "i"};
        QTest::newRow("blanks at a break dropped") << "aa   bb" << 40 << lamanie << QStringList{"aa", "bb"};
        QTest::newRow("blanks inside a line kept") << "aa   bb" << 100 << lamanie << QStringList{"aa   bb"};
        QTest::newRow("trailing blank hangs") << "  ab " << 40 << lamanie << QStringList{"  ab "};
        QTest::newRow("own line breaks")
            << "ab\r\ncd\nef\rgh" << 100 << lamanie << QStringList{"ab", "cd", "ef", "gh"};
        QTest::newRow("empty line kept") << "a\n\nb" << 100 << lamanie << QStringList{"a", "", "b"};
        QTest::newRow("LF CR is two breaks") << "a\n\rb" << 100 << lamanie << QStringList{"a", "", "b"};
        QTest::newRow("CR CR is two breaks") << "a\r\rb" << 100 << lamanie << QStringList{"a", "", "b"};
        QTest::newRow("CR LF CR LF") << "a\r\n\r\nb" << 100 << lamanie << QStringList{"a", "", "b"};
        QTest::newRow("break at the end") << "a\r\n" << 100 << lamanie << QStringList{"a", ""};
        QTest::newRow("blanks after a line break kept")
            << "a\n  b" << 100 << lamanie << QStringList{"a", "  b"};
        QTest::newRow("empty text") << "" << 100 << lamanie << QStringList{""};
        QTest::newRow("no word break: own lines only")
            << "aaa bbb ccc\nd" << 30 << uint(platforma::BezPrefiksu) << QStringList{"aaa bbb ccc", "d"};
        QTest::newRow("ampersand kept") << "A&B && C" << 200 << lamanie << QStringList{"A&B && C"};
        QTest::newRow("prefixes taken out")
            << "&Plik a&&b" << 200 << uint(platforma::LamanieSlow) << QStringList{"Plik a&b"};
    }

    void linieTekstu()
    {
        QFETCH(QString, tekst);
        QFETCH(int, szerokosc);
        QFETCH(uint, flagi);
        QFETCH(QStringList, linie);
        QCOMPARE(Teksty(LinieTekstu(tekst, szerokosc, flagi, Miara10)), linie);
    }

    void podkreslenie_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<uint>("flagi");
        QTest::addColumn<int>("linia");
        QTest::addColumn<int>("znak");   // -1: nothing underlined
        QTest::newRow("first letter") << "&Plik" << 0u << 0 << 0;
        QTest::newRow("double ampersand") << "a&&b" << 0u << 0 << -1;
        QTest::newRow("on the second line") << "aa b&c" << uint(platforma::LamanieSlow) << 1 << 1;
        QTest::newRow("no prefixes") << "&Plik" << uint(platforma::BezPrefiksu) << 0 << -1;
    }

    void podkreslenie()
    {
        QFETCH(QString, tekst);
        QFETCH(uint, flagi);
        QFETCH(int, linia);
        QFETCH(int, znak);
        const auto linie = LinieTekstu(tekst, 30, flagi, Miara10);
        QVERIFY(linia < int(linie.size()));
        QCOMPARE(linie[linia].podkreslenie, znak);
    }

    // Drawn on small pictures: from the corner, clipped, opaque, an ampersand as drawn.
    void rysujTekst()
    {
        const QFont czcionka = CzcionkaKomorek();
        const QFontMetrics miara(czcionka);
        const QRgb szary = qRgb(0x80, 0x80, 0x80), zolty = qRgb(0xff, 0xff, 0x00);
        auto rysuj = [&](const QString& tekst, const QRect& obszar, uint flagi, bool nieprzezroczyste) {
            QImage obraz(120, 60, QImage::Format_RGB32);
            obraz.fill(szary);
            QPainter p(&obraz);
            p.setFont(czcionka);
            p.setPen(Qt::black);
            p.setBackground(QColor(zolty));
            p.setBackgroundMode(nieprzezroczyste ? Qt::OpaqueMode : Qt::TransparentMode);
            const int wysokosc = platforma::RysujTekst(p, tekst, obszar, flagi);
            p.end();
            return std::pair(obraz, wysokosc);
        };
        const uint flagi = platforma::LamanieSlow | platforma::BezPrefiksu;
        const QRect obszar(10, 10, 60, 2 * miara.height() + 3);

        // Nothing outside the rectangle changes, however long the text.
        const auto [dlugi, h] = rysuj(
            QStringLiteral("Bardzo długi tekst, który się nie mieści w trzech liniach"), obszar, flagi, true);
        QVERIFY(h > obszar.height());   // laid out past the bottom, cut there
        QCOMPARE(h % miara.height(), 0);
        for (const QRect& poza : {QRect(0, 0, 120, 10), QRect(0, 0, 10, 60), QRect(70, 0, 50, 60),
                                  QRect(0, obszar.bottom() + 1, 120, 60 - obszar.bottom() - 1)})
            QVERIFY2(!CosPoza(dlugi, poza, szary), "painted outside its rectangle");
        // The third line shows its top 3 px: it is cut at the lower edge, not left out.
        QVERIFY(CosPoza(dlugi, QRect(10, 10 + 2 * miara.height(), 60, 3), zolty));

        // Opaque: the text box of a line in the background colour, from the left edge.
        const auto [krotki, h1] = rysuj(QStringLiteral("  ab"), obszar, flagi, true);
        QCOMPARE(h1, miara.height());
        QCOMPARE(krotki.pixel(10, 10), zolty);   // the leading blanks: no inset
        QCOMPARE(krotki.pixel(10 + miara.horizontalAdvance(QStringLiteral("  ab")) - 1, 10), zolty);
        QCOMPARE(krotki.pixel(10 + miara.horizontalAdvance(QStringLiteral("  ab")) + 1, 10), szary);
        QCOMPARE(krotki.pixel(10, 10 + miara.height()), szary);
        const auto [przezroczysty, h2] = rysuj(QStringLiteral("  ab"), obszar, flagi, false);
        QCOMPARE(h2, miara.height());
        QCOMPARE(przezroczysty.pixel(10, 10), szary);

        // The ampersand is drawn as the character itself.
        QImage wzor(120, 60, QImage::Format_RGB32);
        wzor.fill(szary);
        {
            QPainter p(&wzor);
            p.setFont(czcionka);
            p.setPen(Qt::black);
            p.drawText(QPoint(10, 10 + miara.ascent()), QStringLiteral("A&B"));
        }
        QCOMPARE(rysuj(QStringLiteral("A&B"), obszar, flagi, false).first, wzor);
        QVERIFY(rysuj(QStringLiteral("A&B"), obszar, platforma::LamanieSlow, false).first != wzor);

        // A line break starts the next line one font height lower, at the left edge.
        const auto [dwie, h3] = rysuj(QStringLiteral("a\nb"), obszar, flagi, true);
        QCOMPARE(h3, 2 * miara.height());
        QCOMPARE(dwie.pixel(10, 10 + miara.height()), zolty);

        // A word wider than the rectangle is cut at its right edge.
        const auto [slowo, h4] = rysuj(QStringLiteral("Wwwwwwwwwwwwwwwwwwwwww"), obszar, flagi, false);
        QCOMPARE(h4, miara.height());
        QVERIFY(CosPoza(slowo, QRect(62, 10, 8, miara.height()), szary));
        QVERIFY(!CosPoza(slowo, QRect(70, 10, 50, miara.height()), szary));
    }

    // --- the string grid -----------------------------------------------------------

    // The cell rectangles the drawing hook receives: the lines lie outside them.
    void gridProstokatyKomorek()
    {
        QWidget okno;
        platforma::TStringGrid grid(&okno, QStringLiteral("siatka"), 2, 2);
        grid.setGeometry(0, 0, 100, 60);
        grid.SetColWidths(0, 30);
        grid.SetColWidths(1, 40);
        grid.SetRowHeights(0, 10);
        grid.SetRowHeights(1, 20);
        grid.SetDefaultDrawing(false);
        QMap<QPair<int, int>, QRect> prostokaty;
        grid.OnDrawCell = [&](QPainter&, int k, int w, const QRect& r, platforma::TStanKomorki) {
            prostokaty[{k, w}] = r;
        };
        const QImage obraz = Obraz(&grid);
        QCOMPARE(prostokaty.value({0, 0}), QRect(0, 0, 30, 10));
        QCOMPARE(prostokaty.value({1, 0}), QRect(31, 0, 40, 10));
        QCOMPARE(prostokaty.value({0, 1}), QRect(0, 11, 30, 20));
        QCOMPARE(prostokaty.value({1, 1}), QRect(31, 11, 40, 20));
        const QRgb srebrny = qRgb(0xc0, 0xc0, 0xc0), bialy = qRgb(0xff, 0xff, 0xff);
        // Lines right of each column and below each row; none on the left or top edge.
        QCOMPARE(obraz.pixel(30, 5), srebrny);
        QCOMPARE(obraz.pixel(71, 20), srebrny);
        QCOMPARE(obraz.pixel(71, 31), srebrny);   // down to the line below the last row
        QCOMPARE(obraz.pixel(5, 10), srebrny);
        QCOMPARE(obraz.pixel(50, 31), srebrny);
        QCOMPARE(obraz.pixel(0, 5), bialy);
        QCOMPARE(obraz.pixel(5, 0), bialy);
        QCOMPARE(obraz.pixel(71, 32), bialy);   // not beyond it
        QCOMPARE(obraz.pixel(72, 31), bialy);
        QCOMPARE(obraz.pixel(90, 50), bialy);
        QVERIFY(!grid.verticalScrollBar()->isVisible());
        QVERIFY(!grid.horizontalScrollBar()->isVisible());
    }

    // On a silver grid the lines are grey; the grid's own colour fills what lies
    // below the last row.
    void gridSrebrnyMaSzareLinie()
    {
        QWidget okno;
        platforma::TStringGrid grid(&okno, QStringLiteral("siatka"), 1, 1);
        grid.setGeometry(0, 0, 50, 40);
        grid.SetColWidths(0, 20);
        grid.SetRowHeights(0, 10);
        grid.SetDefaultDrawing(false);
        QPalette paleta = grid.palette();
        paleta.setColor(QPalette::Base, QColor(0xc0, 0xc0, 0xc0));
        grid.setPalette(paleta);
        const QImage obraz = Obraz(&grid);
        QCOMPARE(Piksel(obraz, 20, 5), QColor(0x80, 0x80, 0x80));
        QCOMPARE(Piksel(obraz, 5, 10), QColor(0x80, 0x80, 0x80));
        QCOMPARE(Piksel(obraz, 5, 30), QColor(0xc0, 0xc0, 0xc0));
    }

    // Default drawing shows the selection; switched off, nothing of it shows.
    void gridZaznaczenieTylkoPrzyDomyslnymRysowaniu()
    {
        QWidget okno;
        okno.resize(200, 100);
        platforma::TStringGrid grid(&okno, QStringLiteral("siatka"), 2, 2);
        grid.setGeometry(0, 0, 200, 100);
        grid.SetColWidths(0, 60);
        grid.SetColWidths(1, 60);
        grid.Cells(0, 0) = QStringLiteral("a");
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        const QImage przed = Obraz(&grid);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, QPoint(80, 10));
        QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);
        const QImage zaznaczone = Obraz(&grid);
        QVERIFY(przed != zaznaczone);
        // The anchor cell highlighted; the current one (with the focus) framed instead.
        QCOMPARE(Piksel(zaznaczone, 80, 10), grid.palette().color(QPalette::Highlight));
        QCOMPARE(Piksel(zaznaczone, 80, 40), QColor(Qt::white));
        QVERIFY(CosPoza(zaznaczone, grid.CellRect(1, 1), qRgb(255, 255, 255)));
        grid.SetDefaultDrawing(false);
        const QImage bezRysowania = Obraz(&grid);
        QVERIFY(!CosPoza(bezRysowania, grid.CellRect(1, 0), qRgb(255, 255, 255)));
        QVERIFY(!CosPoza(bezRysowania, grid.CellRect(1, 1), qRgb(255, 255, 255)));
    }

    // Cells are written and read by column and row; a screen reader reads each one.
    void gridKomorkiIDostepnosc()
    {
        QWidget okno;
        platforma::TStringGrid grid(&okno, QStringLiteral("siatka"), 2, 3);
        grid.Cells(1, 2) = QStringLiteral("prawa dolna");
        grid.Cells(0, 1) = QStringLiteral("lewa środkowa");
        QCOMPARE(std::as_const(grid).Cells(1, 2), QStringLiteral("prawa dolna"));
        QCOMPARE(QString(grid.Cells(0, 1)), QStringLiteral("lewa środkowa"));
        QCOMPARE(std::as_const(grid).Cells(1, 1), QString());
        QAccessibleInterface* dostep = QAccessible::queryAccessibleInterface(&grid);
        QVERIFY(dostep);
        QAccessibleTableInterface* tabela = dostep->tableInterface();
        QVERIFY(tabela);
        QCOMPARE(tabela->rowCount(), 3);
        QCOMPARE(tabela->columnCount(), 2);
        QCOMPARE(tabela->cellAt(2, 1)->text(QAccessible::Name), QStringLiteral("prawa dolna"));
        QCOMPARE(tabela->cellAt(1, 0)->text(QAccessible::Name), QStringLiteral("lewa środkowa"));
    }
};

QTEST_MAIN(TestTStringGrid)
#include "test_tstringgrid.moc"
