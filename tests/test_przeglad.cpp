// Every setting the settings dialog can leave in the calculator: H 0..999 whole metres,
// P 0..90 and S 0..180 after clamping. Each result text must be well formed, and each
// distance shown must lie within a metre of H / tan|A| worked out here independently,
// in plain double arithmetic.
#include "core/clsKalkulator.h"
#include "core/wyniki.h"

#include <QTest>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

constexpr int NajwiekszaWysokosc = 999;
constexpr int NajwiekszePochylenie = 90;
constexpr int NajwiekszyKat = 180;

// The metres of a text "N m", N a whole number without leading zeros; -1 when the text
// is not of that form.
long long Metry(std::string_view tekst)
{
    if (tekst.size() < 3 || tekst.substr(tekst.size() - 2) != " m")
        return -1;
    const std::string_view liczba = tekst.substr(0, tekst.size() - 2);
    if (liczba.empty() || liczba.size() > 18 || (liczba.size() > 1 && liczba[0] == '0'))
        return -1;
    long long n = 0;
    for (const char c : liczba) {
        if (c < '0' || c > '9')
            return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

// |H / tan A| for a ray of direction A degrees, in doubles.
double Niezaleznie(int h, double stopnie)
{
    return std::fabs(h / std::tan(stopnie * std::numbers::pi / 180.0));
}

// What the sweep compares with, worked out once: the echoed settings' texts and, per
// tilt and beam angle, the three directions and the tangents of their magnitudes.
struct TWzorce {
    std::vector<std::string> wysokosci, katy;
    struct TKierunki {
        double stopnie[3];
        double tangensy[3];
    };
    std::vector<TKierunki> kierunki;   // [p * (NajwiekszyKat + 1) + s]

    TWzorce()
    {
        for (int h = 0; h <= NajwiekszaWysokosc; ++h)
            wysokosci.push_back(std::to_string(h) + " m");
        for (int k = 0; k <= NajwiekszyKat; ++k)
            katy.push_back(std::to_string(k) + " stopni");
        for (int p = 0; p <= NajwiekszePochylenie; ++p)
            for (int s = 0; s <= NajwiekszyKat; ++s) {
                TKierunki k{{-(p + s / 2.0), -double(p), -(p - s / 2.0)}, {}};
                for (int i = 0; i < 3; ++i)
                    k.tangensy[i] = std::fabs(std::tan(k.stopnie[i] * std::numbers::pi / 180.0));
                kierunki.push_back(k);
            }
    }
    const TKierunki& Dla(int p, int s) const { return kierunki[std::size_t(p * (NajwiekszyKat + 1) + s)]; }
};

struct TPromien {
    const char* nazwa;
    std::string TTekstyWynikow::*tekst;
    std::string_view brak;   // its no-coverage text
};

const TPromien Promienie[] = {
    {"inner", &TTekstyWynikow::Wewnetrzna, BezZasiegu},
    {"axis", &TTekstyWynikow::Centralna, BezZasiegu},
    {"outer", &TTekstyWynikow::Zewnetrzna, BrakZasiegu},
};

// The first fault in the texts `t` shown for one setting, empty when there is none.
std::string SprawdzTeksty(const TWzorce& w, int h, int p, int s, const TTekstyWynikow& t)
{
    const auto ustawienie = [&] {
        return " at H=" + std::to_string(h) + " P=" + std::to_string(p) + " S=" + std::to_string(s);
    };
    if (t.Wysokosc != w.wysokosci[h] || t.Pochylenie != w.katy[p] || t.KatPionowy != w.katy[s])
        return "settings echoed as \"" + t.Wysokosc + "\", \"" + t.Pochylenie + "\", \"" + t.KatPionowy + "\""
            + ustawienie();
    const TWzorce::TKierunki& kierunki = w.Dla(p, s);
    for (int i = 0; i < 3; ++i) {
        const TPromien& r = Promienie[i];
        const std::string& tekst = t.*r.tekst;
        if (tekst == r.brak)
            continue;
        const long long metry = Metry(tekst);
        if (metry < 0)
            return std::string(r.nazwa) + " text \"" + tekst
                + "\" is neither \"N m\" nor its no-coverage text" + ustawienie();
        // A distance is only shown for a ray below the horizontal.
        const double stopnie = kierunki.stopnie[i];
        if (!(stopnie < 0.0 && stopnie > -180.0))
            return std::string(r.nazwa) + " ray at " + std::to_string(stopnie) + " degrees shows \"" + tekst
                + "\"" + ustawienie();
        const double oczekiwane = h / kierunki.tangensy[i];
        if (std::fabs(double(metry) - oczekiwane) > 1.0)
            return std::string(r.nazwa) + " shows \"" + tekst + "\", H / tan|A| is "
                + std::to_string(oczekiwane) + ustawienie();
    }
    return {};
}

TTekstyWynikow Teksty(int h, int p, int s)
{
    TKalkulator k;
    k.SetWysokosc(h);
    k.SetKatPionowy(s);
    k.SetPochylenie(p);
    return TekstyWynikow(k, ".");
}

// The first fault in the texts the program shows for one setting. The texts are made
// in place, not assigned: the sweep's own string copies cost more than the program's
// work otherwise.
std::string Sprawdz(const TWzorce& w, int h, int p, int s)
{
    try {
        const TTekstyWynikow t = Teksty(h, p, s);
        return SprawdzTeksty(w, h, p, s, t);
    } catch (const std::exception& blad) {
        return std::string("error: ") + blad.what();
    }
}

bool TeSameTeksty(const TTekstyWynikow& a, const TTekstyWynikow& b)
{
    return a.Wysokosc == b.Wysokosc && a.Pochylenie == b.Pochylenie && a.KatPionowy == b.KatPionowy
        && a.Wewnetrzna == b.Wewnetrzna && a.Centralna == b.Centralna && a.Zewnetrzna == b.Zewnetrzna;
}

// The texts of the result view by name, for the rows below.
std::string* Pole(TTekstyWynikow& t, const QString& nazwa)
{
    if (nazwa == QLatin1String("height"))
        return &t.Wysokosc;
    if (nazwa == QLatin1String("tilt"))
        return &t.Pochylenie;
    if (nazwa == QLatin1String("inner"))
        return &t.Wewnetrzna;
    if (nazwa == QLatin1String("axis"))
        return &t.Centralna;
    if (nazwa == QLatin1String("outer"))
        return &t.Zewnetrzna;
    return nullptr;
}

}   // namespace

class TestPrzeglad : public QObject {
    Q_OBJECT
private slots:
    // All 16.47 million settings, the heights shared out among the machine's cores.
    void kazdeUstawienie()
    {
        const TWzorce wzorce;
        const int watkow = int(std::clamp(std::thread::hardware_concurrency(), 1u, 16u));
        std::atomic<int> nastepna{0};
        std::atomic<long long> sprawdzone{0};
        std::vector<std::string> bledy(watkow);
        std::vector<std::thread> watki;
        for (int w = 0; w < watkow; ++w) {
            watki.emplace_back([&, w] {
                long long ile = 0;
                std::string& blad = bledy[w];
                for (int h; (h = nastepna++) <= NajwiekszaWysokosc && blad.empty();) {
                    for (int p = 0; p <= NajwiekszePochylenie && blad.empty(); ++p)
                        for (int s = 0; s <= NajwiekszyKat && blad.empty(); ++s, ++ile) {
                            std::string nowy = Sprawdz(wzorce, h, p, s);
                            if (!nowy.empty())
                                blad = std::move(nowy);
                        }
                }
                sprawdzone += ile;
            });
        }
        for (std::thread& w : watki)
            w.join();
        for (const std::string& blad : bledy)
            QVERIFY2(blad.empty(), blad.c_str());
        QCOMPARE(sprawdzone.load(), 1000LL * 91 * 181);
    }

    // Angles above what the calculator keeps give the texts of the clamped setting.
    void ponadGranica()
    {
        std::mt19937 los(20261216);
        std::uniform_int_distribution<int> wysokosc(0, NajwiekszaWysokosc), kat(0, 999);
        for (int i = 0; i < 20000; ++i) {
            const int h = wysokosc(los), p = kat(los), s = kat(los);
            const TTekstyWynikow przed = Teksty(h, p, s);
            const TTekstyWynikow po = Teksty(h, std::min(p, NajwiekszePochylenie),
                                             std::min(s, NajwiekszyKat));
            QVERIFY2(TeSameTeksty(przed, po),
                     qPrintable(QStringLiteral("H=%1 P=%2 S=%3").arg(h).arg(p).arg(s)));
        }
        // The edges of the clamping itself.
        for (const int kat : {90, 91, 180, 181, 999}) {
            QVERIFY(TeSameTeksty(Teksty(30, kat, 6), Teksty(30, std::min(kat, NajwiekszePochylenie), 6)));
            QVERIFY(TeSameTeksty(Teksty(30, 10, kat), Teksty(30, 10, std::min(kat, NajwiekszyKat))));
        }
    }

    // The sweep's own checks catch what they must: a wrong distance, a malformed text.
    void sprawdzenieWychwytujeBledy()
    {
        QCOMPARE(Metry("130 m"), 130LL);
        QCOMPARE(Metry("0 m"), 0LL);
        for (const char* zly : {"", " m", "013 m", "13m", "1,5 m", "-3 m", "13 m ", "1e3 m"})
            QCOMPARE(Metry(zly), -1LL);
        QVERIFY(std::fabs(Niezaleznie(30, -10) - 170.138455) < 1e-6);
        const TWzorce wzorce;
        QCOMPARE(wzorce.Dla(10, 6).stopnie[2], -7.0);
        QVERIFY(Sprawdz(wzorce, 30, 10, 6).empty());
    }

    // The checker given texts with one fault each reports it, naming the text; the
    // program's own texts for the same setting pass.
    void sprawdzenieZglaszaZleTeksty_data()
    {
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("p");
        QTest::addColumn<int>("s");
        QTest::addColumn<QString>("pole");   // empty: the texts as they are
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("zgloszenie");   // what the report starts with; empty: none
        // H=30, P=10, S=6: 130 m, 170 m, 244 m.
        QTest::newRow("sound") << 30 << 10 << 6 << "" << "" << "";
        QTest::newRow("outer 2 m too far") << 30 << 10 << 6 << "outer" << "246 m" << "outer shows \"246 m\"";
        QTest::newRow("inner 2 m too near") << 30 << 10 << 6 << "inner" << "128 m" << "inner shows \"128 m\"";
        QTest::newRow("axis 2 m too far") << 30 << 10 << 6 << "axis" << "172 m" << "axis shows \"172 m\"";
        // H=30, P=0, S=6: the axis is level and the outer edge points upwards.
        QTest::newRow("sound, no coverage") << 30 << 0 << 6 << "" << "" << "";
        QTest::newRow("distance on a level axis") << 30 << 0 << 6 << "axis" << "0 m" << "axis ray at -0.000000";
        QTest::newRow("distance for an upward edge") << 30 << 0 << 6 << "outer" << "572 m" << "outer ray at 3.000000";
        QTest::newRow("unit without a blank") << 30 << 10 << 6 << "outer" << "244m" << "outer text \"244m\" is neither";
        QTest::newRow("unit misspelt") << 30 << 10 << 6 << "axis" << "170 mm" << "axis text \"170 mm\" is neither";
        QTest::newRow("unit missing") << 30 << 10 << 6 << "inner" << "130" << "inner text \"130\" is neither";
        QTest::newRow("no-coverage text of the other edge") << 30 << 0 << 6 << "axis" << "brak zasiegu"
                                                            << "axis text \"brak zasiegu\" is neither";
        QTest::newRow("height echoed wrong") << 30 << 10 << 6 << "height" << "31 m" << "settings echoed as \"31 m\"";
        QTest::newRow("tilt echoed wrong") << 30 << 10 << 6 << "tilt" << "10 stopnie"
                                           << "settings echoed as \"30 m\", \"10 stopnie\"";
    }

    void sprawdzenieZglaszaZleTeksty()
    {
        QFETCH(int, h);
        QFETCH(int, p);
        QFETCH(int, s);
        QFETCH(QString, pole);
        QFETCH(QString, tekst);
        QFETCH(QString, zgloszenie);
        const TWzorce wzorce;
        TTekstyWynikow t = Teksty(h, p, s);
        if (!pole.isEmpty()) {
            std::string* zmieniane = Pole(t, pole);
            QVERIFY(zmieniane);
            QVERIFY(*zmieniane != tekst.toStdString());   // a fault indeed
            *zmieniane = tekst.toStdString();
        }
        const QString raport = QString::fromStdString(SprawdzTeksty(wzorce, h, p, s, t));
        if (zgloszenie.isEmpty())
            QVERIFY2(raport.isEmpty(), qPrintable(raport));
        else
            QVERIFY2(raport.startsWith(zgloszenie), qPrintable(raport));
    }
};

QTEST_APPLESS_MAIN(TestPrzeglad)
#include "test_przeglad.moc"
