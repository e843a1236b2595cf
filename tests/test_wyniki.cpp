// The six result texts for given calculator settings.
#include "clsKalkulator.h"
#include "wyniki.h"

#include <QFile>
#include <QtTest>

#include <limits>

class TestWyniki : public QObject {
    Q_OBJECT
private slots:
    void teksty_data()
    {
        QTest::addColumn<double>("h");
        QTest::addColumn<int>("p");
        QTest::addColumn<int>("s");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QStringList>("teksty");   // H, P, S, inner, axis, outer

        const QString bez = QStringLiteral("bez zasięgu");
        const QString brak = QStringLiteral("brak zasiegu");
        const QString kropka = QStringLiteral(".");
        auto wiersz = [&](const char* nazwa, double h, int p, int s, QStringList teksty,
                          const QString& separator = QStringLiteral(".")) {
            QTest::newRow(nazwa) << h << p << s << separator << teksty;
        };

        wiersz("H=30 P=10 S=6", 30, 10, 6, {"30 m", "10 stopni", "6 stopni", "130 m", "170 m", "244 m"});
        wiersz("H=30 P=0 S=6", 30, 0, 6, {"30 m", "0 stopni", "6 stopni", "572 m", bez, brak});
        wiersz("H=30 P=3 S=6", 30, 3, 6, {"30 m", "3 stopni", "6 stopni", "285 m", "572 m", brak});
        wiersz("H=30 P=87 S=6", 30, 87, 6, {"30 m", "87 stopni", "6 stopni", "0 m", "2 m", "3 m"});
        wiersz("H=30 P=90 S=6", 30, 90, 6, {"30 m", "90 stopni", "6 stopni", bez, "0 m", "2 m"});
        // equal rounded distances: no coverage at the edges, the axis keeps its number
        wiersz("H=30 P=45 S=0", 30, 45, 0, {"30 m", "45 stopni", "0 stopni", bez, "30 m", brak});
        wiersz("H=12 P=7 S=15", 12, 7, 15, {"12 m", "7 stopni", "15 stopni", "46 m", "98 m", brak});
        wiersz("H=999 P=1 S=0", 999, 1, 0, {"999 m", "1 stopni", "0 stopni", bez, "57233 m", brak});
        wiersz("H=999 P=0 S=1", 999, 0, 1, {"999 m", "0 stopni", "1 stopni", bez, bez, brak});
        wiersz("H=0 P=10 S=6", 0, 10, 6, {"0 m", "10 stopni", "6 stopni", bez, bez, brak});
        wiersz("P=1 is 1 stopni", 30, 1, 1, {"30 m", "1 stopni", "1 stopni", "1146 m", "1719 m", brak});
        // the outer edge above the horizontal never meets the ground, however near
        // its mirror image lies
        wiersz("H=30 P=2 S=6 outer above", 30, 2, 6,
               {"30 m", "2 stopni", "6 stopni", "343 m", "859 m", brak});
        wiersz("H=30 P=10 S=30 outer above", 30, 10, 30,
               {"30 m", "10 stopni", "30 stopni", "64 m", "170 m", brak});
        // the inner edge at -180 degrees: no whole number holds its distance
        wiersz("H=30 P=90 S=180", 30, 90, 180, {"30 m", "90 stopni", "180 stopni", bez, "0 m", brak});
        wiersz("H=999 P=90 S=180", 999, 90, 180, {"999 m", "90 stopni", "180 stopni", bez, "0 m", brak});
        wiersz("H=1 P=90 S=180", 1, 90, 180, {"1 m", "90 stopni", "180 stopni", bez, "0 m", brak});
        // only through the calculator's interface: a negative S puts the inner edge
        // on or above the horizontal
        wiersz("S=-20 inner on horizontal", 30, 10, -20,
               {"30 m", "10 stopni", "-20 stopni", bez, "170 m", brak});
        wiersz("S=-40 inner above", 30, 10, -40, {"30 m", "10 stopni", "-40 stopni", bez, "170 m", brak});
        wiersz("H=2.5 comma", 2.5, 45, 0, {"2,5 m", "45 stopni", "0 stopni", bez, "2 m", brak},
               QStringLiteral(","));
        wiersz("H=3.5 ties to even", 3.5, 45, 0, {"3.5 m", "45 stopni", "0 stopni", bez, "4 m", brak});
        wiersz("H=-30", -30, 10, 6, {"-30 m", "10 stopni", "6 stopni", "130 m", bez, brak});
        // heights no dialog admits: nothing fails, far distances are no coverage
        wiersz("H=1e300", 1e300, 10, 6, {"1E300 m", "10 stopni", "6 stopni", bez, bez, brak});
        wiersz("H=1e17 axis beyond 2^63", 1e17, 0, 170,
               {"1E17 m", "0 stopni", "170 stopni", "8.7488663525924E15 m", bez, brak});
        wiersz("H=nan", std::numeric_limits<double>::quiet_NaN(), 10, 6,
               {"NAN m", "10 stopni", "6 stopni", bez, bez, brak});
    }

    void teksty()
    {
        QFETCH(double, h);
        QFETCH(int, p);
        QFETCH(int, s);
        QFETCH(QString, separator);
        QFETCH(QStringList, teksty);
        TKalkulator k;
        k.SetWysokosc(h);
        k.SetKatPionowy(s);
        k.SetPochylenie(p);
        const TTekstyWynikow t = TekstyWynikow(k, separator.toStdString());
        const QStringList wynik = {
            QString::fromStdString(t.Wysokosc),   QString::fromStdString(t.Pochylenie),
            QString::fromStdString(t.KatPionowy), QString::fromStdString(t.Wewnetrzna),
            QString::fromStdString(t.Centralna),  QString::fromStdString(t.Zewnetrzna)};
        QCOMPARE(wynik, teksty);
    }

    // Settings the dialog can write, with texts worked out by an independent exact
    // computation (tools/zasiegi_wzorcowe.py --teksty).
    void wzorcowe_data()
    {
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("p");
        QTest::addColumn<int>("s");
        QTest::addColumn<QStringList>("teksty");
        QFile plik(QStringLiteral(BRENVIK_DANE_TESTOWE "/teksty.tsv"));
        QVERIFY2(plik.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(plik.fileName()));
        int wierszy = 0;
        while (!plik.atEnd()) {
            const QString wiersz = QString::fromUtf8(plik.readLine()).chopped(1);
            if (wiersz.startsWith(QLatin1Char('#')))
                continue;
            const QStringList pola = wiersz.split(QLatin1Char('\t'));
            QCOMPARE(pola.size(), 9);
            QTest::addRow("%s", qPrintable(QStringList(pola.mid(0, 3)).join(QLatin1Char(' '))))
                << pola[0].toInt() << pola[1].toInt() << pola[2].toInt() << pola.mid(3);
            ++wierszy;
        }
        QVERIFY(wierszy > 1000);
    }

    void wzorcowe()
    {
        QFETCH(int, h);
        QFETCH(int, p);
        QFETCH(int, s);
        QFETCH(QStringList, teksty);
        TKalkulator k;
        k.SetWysokosc(h);
        k.SetKatPionowy(s);
        k.SetPochylenie(p);
        const TTekstyWynikow t = TekstyWynikow(k, ".");
        QCOMPARE((QStringList{QString::fromStdString(t.Wysokosc), QString::fromStdString(t.Pochylenie),
                              QString::fromStdString(t.KatPionowy), QString::fromStdString(t.Wewnetrzna),
                              QString::fromStdString(t.Centralna), QString::fromStdString(t.Zewnetrzna)}),
                 teksty);
    }
};

QTEST_APPLESS_MAIN(TestWyniki)
#include "test_wyniki.moc"
