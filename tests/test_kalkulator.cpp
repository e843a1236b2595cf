// The calculator against distances worked out independently, step by exact step
// (tools/zasiegi_wzorcowe.py prints the expected values), compared bit for bit.
#include "core/clsKalkulator.h"
#include "tests/kalkulator_testowy.h"

#include <QTest>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

bool TeSameBity(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

QByteArray Hex(double x)
{
    return QByteArray::number(x, 'g', 17) + " (" + QByteArray::fromStdString([&] {
               char b[64];
               std::snprintf(b, sizeof b, "%a", x);
               return std::string(b);
           }())
        + ")";
}

}   // namespace

class TestKalkulator : public QObject {
    Q_OBJECT
private slots:
    void nowyKalkulatorMaZera()
    {
        const TKalkulator k;
        QCOMPARE(k.GetKatPionowy(), 0);
        QCOMPARE(k.GetPochylenie(), 0);
        QCOMPARE(k.GetWysokosc(), 0.0);
        QCOMPARE(k.ZasiegWewnetrzny(), 0.0);
        QCOMPARE(k.ZasiegCentralny(), 0.0);
        QCOMPARE(k.ZasiegZewnetrzny(), 0.0);
    }

    void ustawianie_data()
    {
        QTest::addColumn<int>("podane");
        QTest::addColumn<int>("katPionowy");
        QTest::addColumn<int>("pochylenie");
        QTest::newRow("181") << 181 << 180 << 90;
        QTest::newRow("180") << 180 << 180 << 90;
        QTest::newRow("999") << 999 << 180 << 90;
        QTest::newRow("91") << 91 << 91 << 90;
        QTest::newRow("90") << 90 << 90 << 90;
        QTest::newRow("7") << 7 << 7 << 7;
        QTest::newRow("0") << 0 << 0 << 0;
        QTest::newRow("-1") << -1 << -1 << 0;
        QTest::newRow("-20") << -20 << -20 << 0;
        QTest::newRow("INT_MAX") << std::numeric_limits<int>::max() << 180 << 90;
        QTest::newRow("INT_MIN") << std::numeric_limits<int>::min() << std::numeric_limits<int>::min() << 0;
    }

    void ustawianie()
    {
        QFETCH(int, podane);
        QFETCH(int, katPionowy);
        QFETCH(int, pochylenie);
        TKalkulator k;
        k.SetKatPionowy(podane);
        k.SetPochylenie(podane);
        QCOMPARE(k.GetKatPionowy(), katPionowy);
        QCOMPARE(k.GetPochylenie(), pochylenie);
    }

    void wysokoscBezZmian_data()
    {
        QTest::addColumn<double>("h");
        QTest::newRow("0") << 0.0;
        QTest::newRow("2.5") << 2.5;
        QTest::newRow("-30") << -30.0;
        QTest::newRow("999") << 999.0;
        QTest::newRow("1e300") << 1e300;
    }

    void wysokoscBezZmian()
    {
        QFETCH(double, h);
        TKalkulator k;
        k.SetWysokosc(h);
        QVERIFY(TeSameBity(k.GetWysokosc(), h));
    }

    void zasiegi_data()
    {
        QTest::addColumn<double>("h");
        QTest::addColumn<int>("p");
        QTest::addColumn<int>("s");
        QTest::addColumn<double>("wewnetrzny");
        QTest::addColumn<double>("centralny");
        QTest::addColumn<double>("zewnetrzny");
        // 129.944276 170.138455 244.330393
        QTest::newRow("H=30 P=10 S=6")
            << 30.0 << 10 << 6 << 0x1.03e3782c7fcebp+7 << 0x1.5446e38513723p+7 << 0x1.e8a929400eb7ep+7;
        // odd S keeps its half degree: the inner edge is at -13.5 degrees
        QTest::newRow("H=30 P=10 S=7")
            << 30.0 << 10 << 7 << 0x1.f3d60249b4f5ap+6 << 0x1.5446e38513723p+7 << 0x1.074e7eb1d0f86p+8;
        // axis on the horizontal: tangent exactly zero, replaced by 0.01
        QTest::newRow("H=30 P=0 S=6")
            << 30.0 << 0 << 6 << 0x1.1e37909c087a0p+9 << 3000.0 << 0x1.1e37909c087a0p+9;
        QTest::newRow("H=30 P=3 S=6")
            << 30.0 << 3 << 6 << 0x1.1d6e51aa8953bp+8 << 0x1.1e37909c087a0p+9 << 3000.0;
        // inner edge at -90 degrees: a huge but finite tangent
        QTest::newRow("H=30 P=87 S=6")
            << 30.0 << 87 << 6 << 0x1.bc301ce9b98d3p-61 << 0x1.927de2fe4ca8bp+0 << 0x1.9399aadd0ebbep+1;
        QTest::newRow("H=30 P=45 S=0") << 30.0 << 45 << 0 << 30.0 << 30.0 << 30.0;
        // inner edge at -180 degrees: a tiny non-zero tangent, 0.01 does not apply
        QTest::newRow("H=30 P=90 S=180")
            << 30.0 << 90 << 180 << 0x1.03598491a0239p+69 << 0x1.bc301ce9b98d3p-61 << 3000.0;
        QTest::newRow("H=999 P=90 S=180")
            << 999.0 << 90 << 180 << 0x1.0de2c1278aa50p+74 << 0x1.ce3baae3384a2p-56 << 99900.0;
        QTest::newRow("H=0 P=37 S=11") << 0.0 << 37 << 11 << 0.0 << 0.0 << 0.0;
        // outer edge above the horizontal gets its mirror image's distance
        QTest::newRow("H=30 P=2 S=6")
            << 30.0 << 2 << 6 << 0x1.56e6cd3b3de24p+8 << 0x1.ad8b366d5f6d6p+9 << 0x1.adacb9f0d50cap+10;
        QTest::newRow("H=12 P=7 S=15")
            << 12.0 << 7 << 15 << 0x1.7334574d1a152p+5 << 0x1.86edba99a55fep+6 << 0x1.57c415531a835p+10;
        QTest::newRow("H=999 P=89 S=1")
            << 999.0 << 89 << 1 << 0x1.16fb02ac42247p+3 << 0x1.1700733333c21p+4 << 0x1.a28e46f768609p+4;
        // negative S exchanges the edges: inner on the horizontal, outer at -20 degrees
        QTest::newRow("H=30 P=10 S=-20")
            << 30.0 << 10 << -20 << 3000.0 << 0x1.5446e38513723p+7 << 0x1.49b2819e8ebabp+6;
        // clamped on the way in: 999 degrees become S = 180 and P = 90
        QTest::newRow("H=30 P=999 S=999")
            << 30.0 << 999 << 999 << 0x1.03598491a0239p+69 << 0x1.bc301ce9b98d3p-61 << 3000.0;
        // a negative height gives the same non-negative distances
        QTest::newRow("H=-30 P=10 S=6")
            << -30.0 << 10 << 6 << 0x1.03e3782c7fcebp+7 << 0x1.5446e38513723p+7 << 0x1.e8a929400eb7ep+7;
    }

    void zasiegi()
    {
        QFETCH(double, h);
        QFETCH(int, p);
        QFETCH(int, s);
        QFETCH(double, wewnetrzny);
        QFETCH(double, centralny);
        QFETCH(double, zewnetrzny);
        if (std::numeric_limits<long double>::digits != 64)
            QSKIP("long double is not the extended format here; the bit-exact values do not apply");
        const TKalkulator k = Ustawiony(h, p, s);
        QVERIFY2(TeSameBity(k.ZasiegWewnetrzny(), wewnetrzny), Hex(k.ZasiegWewnetrzny()));
        QVERIFY2(TeSameBity(k.ZasiegCentralny(), centralny), Hex(k.ZasiegCentralny()));
        QVERIFY2(TeSameBity(k.ZasiegZewnetrzny(), zewnetrzny), Hex(k.ZasiegZewnetrzny()));
    }

    // On the horizontal every whole height from 0 to 999 gives exactly 100 x H.
    void poziomDajeStoRazyWysokosc()
    {
        for (int h = 0; h <= 999; ++h) {
            const TKalkulator k = Ustawiony(h, 0, 0);
            QCOMPARE(k.ZasiegCentralny(), 100.0 * h);
            QCOMPARE(k.ZasiegWewnetrzny(), 100.0 * h);
        }
    }

    // Every direction on the half-degree grid, inside the range an admitted setting
    // reaches and beyond it, and directions off the grid: the distance is the one the
    // steps give when worked out afresh here, bit for bit.
    void kazdyKierunek()
    {
        constexpr long double Stopien = 0.0174532925199432957692369076848861271344287188854172545609719144L;
        const auto wprost = [&](double h, double kat) {
            double t = static_cast<double>(std::tan(static_cast<long double>(kat) * Stopien));
            if (t == 0.0)
                t = MinTangens;
            return static_cast<double>(std::fabs(static_cast<long double>(h) / static_cast<long double>(t)));
        };
        std::vector<double> katy;
        for (int polstopnie = -400; polstopnie <= 220; ++polstopnie)
            katy.push_back(polstopnie / 2.0);
        for (const double kat : {-0.0, -180.25, -179.75, 89.75, 90.25, -0.1, 1e-300, -1e9, 1e9})
            katy.push_back(kat);
        for (const double h : {0.0, 1.0, 30.0, 999.0, -30.0, 2.5})
            for (const double kat : katy)
                QVERIFY2(TeSameBity(ZasiegPromienia(h, kat), wprost(h, kat)),
                         QByteArray::number(kat) + " at H=" + QByteArray::number(h) + ": "
                             + Hex(ZasiegPromienia(h, kat)));
    }

    // Every setting the dialog admits gives finite, non-negative distances.
    void wszystkieDopuszczalneSaSkonczone()
    {
        for (int p = 0; p <= 90; ++p) {
            for (int s = 0; s <= 180; ++s) {
                const TKalkulator k = Ustawiony(999, p, s);
                for (double d : {k.ZasiegWewnetrzny(), k.ZasiegCentralny(), k.ZasiegZewnetrzny()}) {
                    QVERIFY(std::isfinite(d));
                    QVERIFY(d >= 0.0);
                    QVERIFY(!std::signbit(d));
                }
            }
        }
    }

    void kierunki_data()
    {
        QTest::addColumn<double>("kat");
        QTest::addColumn<bool>("trafia");
        QTest::newRow("0") << 0.0 << false;
        QTest::newRow("-0") << -0.0 << false;
        QTest::newRow("+1") << 1.0 << false;
        QTest::newRow("-0.5") << -0.5 << true;
        QTest::newRow("-90") << -90.0 << true;
        QTest::newRow("-179.5") << -179.5 << true;
        QTest::newRow("-180") << -180.0 << false;
        QTest::newRow("-181") << -181.0 << false;
        QTest::newRow("-360") << -360.0 << false;
        QTest::newRow("-450") << -450.0 << true;
        QTest::newRow("+270") << 270.0 << true;
        QTest::newRow("+180") << 180.0 << false;
        QTest::newRow("-1073741914") << -1073741914.0 << true;    // -154 modulo 360
        QTest::newRow("-1073741734") << -1073741734.0 << false;   // +26 modulo 360
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << false;
    }

    void kierunki()
    {
        QFETCH(double, kat);
        QFETCH(bool, trafia);
        QCOMPARE(PromienTrafiaZiemie(kat), trafia);
    }

    // Each ray's direction, and whether it meets the ground at all: only a ray
    // strictly below the horizontal does, while its distance is that of its mirror
    // image either way.
    void promienie_data()
    {
        QTest::addColumn<int>("p");
        QTest::addColumn<int>("s");
        QTest::addColumn<double>("wewnetrzny");
        QTest::addColumn<double>("centralny");
        QTest::addColumn<double>("zewnetrzny");
        QTest::addColumn<QString>("trafiaja");   // inner, axis, outer: + meets the ground, - does not
        QTest::newRow("P=10 S=6") << 10 << 6 << -13.0 << -10.0 << -7.0 << "+++";
        QTest::newRow("odd S keeps the half") << 10 << 7 << -13.5 << -10.0 << -6.5 << "+++";
        QTest::newRow("outer above") << 2 << 6 << -5.0 << -2.0 << 1.0 << "++-";
        QTest::newRow("outer on the horizontal") << 3 << 6 << -6.0 << -3.0 << 0.0 << "++-";
        QTest::newRow("axis on the horizontal") << 0 << 6 << -3.0 << 0.0 << 3.0 << "+--";
        QTest::newRow("all on the horizontal") << 0 << 0 << 0.0 << 0.0 << 0.0 << "---";
        QTest::newRow("inner straight down") << 87 << 6 << -90.0 << -87.0 << -84.0 << "+++";
        QTest::newRow("inner behind the mast") << 90 << 6 << -93.0 << -90.0 << -87.0 << "+++";
        QTest::newRow("inner at -180") << 90 << 180 << -180.0 << -90.0 << 0.0 << "-+-";
        QTest::newRow("negative S, inner on the horizontal") << 10 << -20 << 0.0 << -10.0 << -20.0 << "-++";
        QTest::newRow("negative S, inner above") << 10 << -40 << 10.0 << -10.0 << -30.0 << "-++";
        // only through the calculator's interface: 2^30 is 64 modulo 360, so the inner
        // edge points 64 degrees up and the outer one 64 degrees down
        QTest::newRow("S=INT32_MIN") << 0 << std::numeric_limits<std::int32_t>::min() << 1073741824.0 << 0.0
                                     << -1073741824.0 << "--+";
        QTest::newRow("S=INT32_MIN, P=90") << 90 << std::numeric_limits<std::int32_t>::min() << 1073741734.0
                                           << -90.0 << -1073741914.0 << "+++";
    }

    void promienie()
    {
        QFETCH(int, p);
        QFETCH(int, s);
        QFETCH(double, wewnetrzny);
        QFETCH(double, centralny);
        QFETCH(double, zewnetrzny);
        QFETCH(QString, trafiaja);
        const TKalkulator k = Ustawiony(30, p, s);
        // Bit for bit: a ray on the horizontal must be +0 whichever way it got there.
        QVERIFY2(TeSameBity(k.KierunekWewnetrzny(), wewnetrzny), Hex(k.KierunekWewnetrzny()));
        QVERIFY2(TeSameBity(k.KierunekCentralny(), centralny), Hex(k.KierunekCentralny()));
        QVERIFY2(TeSameBity(k.KierunekZewnetrzny(), zewnetrzny), Hex(k.KierunekZewnetrzny()));
        const QString wynik = QString(k.WewnetrznyTrafiaZiemie() ? '+' : '-')
            + (k.CentralnyTrafiaZiemie() ? '+' : '-') + (k.ZewnetrznyTrafiaZiemie() ? '+' : '-');
        QCOMPARE(wynik, trafiaja);
    }
};

QTEST_APPLESS_MAIN(TestKalkulator)
#include "test_kalkulator.moc"
