// The level along the ground and the tilt for a ring, held to the reference script's
// answers (tools/profil_wzorcowy.py, which works the same model out another way), and the
// profile's sampled lines to the rule they are drawn by.
#include "core/profil.h"

#include <QFile>
#include <QTest>

#include <cmath>

namespace {

// How close the program's answers must come to the reference's: a millimetre on distances
// (the summary shows whole metres) and a millionth of a dB on levels (shown to a tenth).
constexpr double TolerancjaOdleglosci = 1e-3;
constexpr double TolerancjaPoziomu = 1e-6;

QList<QByteArray> Wiersze(const char* rodzaj)
{
    QFile plik(QStringLiteral(BRENVIK_PROFIL_WZORCOWY));
    if (!plik.open(QIODevice::ReadOnly))
        qFatal("the reference table %s cannot be read", BRENVIK_PROFIL_WZORCOWY);
    QList<QByteArray> wynik;
    for (const QByteArray& wiersz : plik.readAll().split('\n'))
        if (wiersz.startsWith(QByteArray(rodzaj) + '\t'))
            wynik.append(wiersz);
    return wynik;
}

const char* NazwaBledu(TBladProfilu blad)
{
    switch (blad) {
    case TBladProfilu::Brak: return "brak";
    case TBladProfilu::OdbiornikNieNizej: return "odbiornik";
    case TBladProfilu::ZerowaWiazka: return "zerowa";
    case TBladProfilu::ZlyKat: return "kat";
    case TBladProfilu::PierscienOdwrocony: return "odwrocony";
    case TBladProfilu::PierscienPozaWiazka: return "poza";
    }
    return "?";
}

#define BLISKO(wartosc, oczekiwana, tolerancja)                                                         \
    do {                                                                                                \
        const double w_ = (wartosc), o_ = (oczekiwana);                                                 \
        if (!(std::abs(w_ - o_) <= (tolerancja)))                                                       \
            QFAIL(qPrintable(QStringLiteral("%1 = %2, expected %3").arg(#wartosc).arg(w_, 0, 'g', 17)   \
                                 .arg(o_, 0, 'g', 17)));                                                \
    } while (false)

}   // namespace

class TestProfil : public QObject {
    Q_OBJECT

private slots:
    void wzorcowyProfil_data();
    void wzorcowyProfil();
    void wzorcowyPierscien_data();
    void wzorcowyPierscien();
    void probki_data();
    void probki();
    void zleWartosci_data();
    void zleWartosci();
    void kazdyKsztalt();

private:
    // One cache for every ring of the table, as a stream keeps one: a shape kept for the
    // wrong beam would show.
    TKsztalty FKsztalty;
};

void TestProfil::wzorcowyProfil_data()
{
    QTest::addColumn<QByteArray>("wiersz");
    const auto wiersze = Wiersze("profil");
    QVERIFY(wiersze.size() >= 10);
    for (const QByteArray& w : wiersze)
        QTest::newRow(w.split('\t').mid(1, 4).join(' ').constData()) << w;
}

void TestProfil::wzorcowyProfil()
{
    QFETCH(QByteArray, wiersz);
    const QList<QByteArray> p = wiersz.split('\t');
    const double h = p[1].toDouble(), hr = p[4].toDouble();
    const int pochylenie = p[2].toInt(), s = p[3].toInt();
    const TBladProfilu blad = TProfil::BladDanych(h, pochylenie, s, hr);
    if (p[5] == "blad") {
        QCOMPARE(NazwaBledu(blad), p[6].constData());
        return;
    }
    QCOMPARE(NazwaBledu(blad), "brak");
    const TProfil profil(h, pochylenie, s, hr);
    BLISKO(profil.Najsilniejszy(), p[5].toDouble(), TolerancjaOdleglosci);
    const TOdcinek z3 = profil.Zakres(Margines3), z10 = profil.Zakres(Margines10);
    BLISKO(z3.od, p[6].toDouble(), TolerancjaOdleglosci);
    BLISKO(z3.do_, p[7].toDouble(), TolerancjaOdleglosci);
    BLISKO(z10.od, p[8].toDouble(), TolerancjaOdleglosci);
    BLISKO(z10.do_, p[9].toDouble(), TolerancjaOdleglosci);
    QCOMPARE(p[10], QByteArray("przy"));
    const std::optional<TOdcinek> przy[2] = {profil.ZakresPrzyMaszcie(Margines3),
                                             profil.ZakresPrzyMaszcie(Margines10)};
    for (int i = 0; i < 2; ++i) {
        const QByteArray& od = p[11 + 2 * i];
        QCOMPARE(przy[i].has_value(), od != "-");
        if (przy[i]) {
            BLISKO(przy[i]->od, od.toDouble(), TolerancjaOdleglosci);
            BLISKO(przy[i]->do_, p[12 + 2 * i].toDouble(), TolerancjaOdleglosci);
        }
    }
    QCOMPARE(p[15], QByteArray("poziomy"));
    for (const QByteArray& para : p.mid(16)) {
        const QList<QByteArray> dp = para.split('=');
        BLISKO(profil.Poziom(dp[0].toDouble()), dp[1].toDouble(), TolerancjaPoziomu);
    }
}

void TestProfil::wzorcowyPierscien_data()
{
    QTest::addColumn<QByteArray>("wiersz");
    const auto wiersze = Wiersze("pierscien");
    QVERIFY(wiersze.size() >= 10);
    for (const QByteArray& w : wiersze)
        QTest::newRow(w.split('\t').mid(1, 5).join(' ').constData()) << w;
}

void TestProfil::wzorcowyPierscien()
{
    QFETCH(QByteArray, wiersz);
    const QList<QByteArray> p = wiersz.split('\t');
    const TPierscien r = PochylenieDlaPierscienia(p[1].toDouble(), p[2].toInt(), p[3].toDouble(),
                                                  p[4].toDouble(), p[5].toDouble(), FKsztalty);
    if (p[6] == "blad") {
        QCOMPARE(NazwaBledu(r.blad), p[7].constData());
        return;
    }
    QCOMPARE(NazwaBledu(r.blad), "brak");
    QCOMPARE(r.pochylenie, p[6].toInt());
    BLISKO(r.poziomOd, p[7].toDouble(), TolerancjaPoziomu);
    BLISKO(r.poziomDo, p[8].toDouble(), TolerancjaPoziomu);
    BLISKO(r.najslabszy, p[9].toDouble(), TolerancjaPoziomu);
    // The weakest is where it is said to be, and inside the ring.
    QVERIFY(r.gdzieNajslabszy >= p[4].toDouble() - TolerancjaOdleglosci);
    QVERIFY(r.gdzieNajslabszy <= p[5].toDouble() + TolerancjaOdleglosci);
    const TProfil profil(p[1].toDouble(), r.pochylenie, p[2].toInt(), p[3].toDouble());
    BLISKO(profil.Poziom(r.gdzieNajslabszy), r.najslabszy, TolerancjaPoziomu);
}

void TestProfil::probki_data()
{
    QTest::addColumn<double>("h");
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("s");
    QTest::addColumn<double>("hr");
    QTest::newRow("30 10 6") << 30.0 << 10 << 6 << 0.0;
    QTest::newRow("inner edge beyond 100 m") << 999.0 << 3 << 2 << 0.0;
    QTest::newRow("straight down") << 30.0 << 90 << 6 << 0.0;
    QTest::newRow("strongest at the foot") << 30.0 << 0 << 2 << 0.0;
    QTest::newRow("a metre below the antenna") << 30.0 << 10 << 6 << 29.0;
    QTest::newRow("widest beam, level") << 999.0 << 0 << 180 << 0.0;
}

// The rule of the lines: every metre up to the inner edge's ground point or 100 m, then
// steps of at most 5 %, more than a metre only while the level changes by at most 0.5 dB;
// the last line the first beyond the strongest point 30 dB down; each line's level the
// level there.
void TestProfil::probki()
{
    QFETCH(double, h);
    QFETCH(int, p);
    QFETCH(int, s);
    QFETCH(double, hr);
    const TProfil profil(h, p, s, hr);
    const std::vector<TProbka> probki = profil.Probki();
    QVERIFY(probki.size() >= 2);
    QVERIFY(probki.size() < 2000);
    QCOMPARE(probki.front().odleglosc, 0.0);
    const double coMetr = std::min(profil.Promienie()[0].value_or(100.0), 100.0);
    const double najsilniejszy = profil.Najsilniejszy();
    for (std::size_t i = 0; i < probki.size(); ++i) {
        const TProbka& t = probki[i];
        QCOMPARE(t.odleglosc, std::floor(t.odleglosc));
        BLISKO(t.poziom, profil.Poziom(t.odleglosc), 1e-12);
        QVERIFY(t.poziom <= 1e-9);
        const bool ostatnia = i + 1 == probki.size();
        QCOMPARE(ostatnia, t.odleglosc > najsilniejszy && t.poziom <= -KoniecProfilu);
        if (ostatnia)
            break;
        const double krok = probki[i + 1].odleglosc - t.odleglosc;
        QVERIFY2(krok >= 1.0, qPrintable(QString::number(t.odleglosc)));
        if (t.odleglosc < coMetr)
            QCOMPARE(krok, 1.0);
        if (krok > 1.0) {
            QVERIFY(krok <= 0.05 * t.odleglosc);
            QVERIFY(std::abs(probki[i + 1].poziom - t.poziom) <= 0.5);
        }
    }
}

void TestProfil::zleWartosci_data()
{
    QTest::addColumn<double>("h");
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("s");
    QTest::addColumn<double>("hr");
    QTest::addColumn<QByteArray>("blad");
    QTest::newRow("fine") << 30.0 << 10 << 6 << 0.0 << QByteArray("brak");
    QTest::newRow("HR = H") << 30.0 << 10 << 6 << 30.0 << QByteArray("odbiornik");
    QTest::newRow("S = 0") << 30.0 << 10 << 0 << 0.0 << QByteArray("zerowa");
    QTest::newRow("HR = H and S = 0") << 30.0 << 10 << 0 << 30.0 << QByteArray("odbiornik");
    QTest::newRow("P below 0") << 30.0 << -1 << 6 << 0.0 << QByteArray("kat");
    QTest::newRow("P above 90") << 30.0 << 91 << 6 << 0.0 << QByteArray("kat");
    QTest::newRow("S below 0") << 30.0 << 10 << -6 << 0.0 << QByteArray("kat");
    QTest::newRow("S above 180") << 30.0 << 10 << 181 << 0.0 << QByteArray("kat");
}

void TestProfil::zleWartosci()
{
    QFETCH(double, h);
    QFETCH(int, p);
    QFETCH(int, s);
    QFETCH(double, hr);
    QFETCH(QByteArray, blad);
    QCOMPARE(NazwaBledu(TProfil::BladDanych(h, p, s, hr)), blad.constData());
}

// Every tilt and beam width the model takes: the strongest point is no lower than any
// line, each stretch holds it and its ends lie exactly the margin below it (or at the
// mast's foot), the level inside a stretch is within the margin, and the lines end.
void TestProfil::kazdyKsztalt()
{
    for (int p = 0; p <= 90; ++p) {
        for (int s = 1; s <= 180; ++s) {
            const TProfil profil(30, p, s, 0);
            const QByteArray gdzie = QStringLiteral("P=%1 S=%2").arg(p).arg(s).toUtf8();
            const std::vector<TProbka> probki = profil.Probki();
            QVERIFY2(probki.size() < 2000, gdzie);
            for (const TProbka& t : probki)
                QVERIFY2(t.poziom <= 1e-9, gdzie);
            BLISKO(profil.Poziom(profil.Najsilniejszy()), 0.0, 1e-9);
            for (const double margines : {Margines3, Margines10}) {
                std::vector<TOdcinek> odcinki = {profil.Zakres(margines)};
                QVERIFY2(odcinki[0].od <= profil.Najsilniejszy() && profil.Najsilniejszy() <= odcinki[0].do_, gdzie);
                if (const auto przy = profil.ZakresPrzyMaszcie(margines)) {
                    QVERIFY2(przy->do_ < odcinki[0].od || przy->od > odcinki[0].do_, gdzie);
                    odcinki.push_back(*przy);
                }
                for (const TOdcinek& o : odcinki) {
                    if (o.od > 0.0)
                        BLISKO(profil.Poziom(o.od), -margines, 1e-6);
                    BLISKO(profil.Poziom(o.do_), -margines, 1e-6);
                    for (int i = 1; i < 8; ++i)
                        QVERIFY2(profil.Poziom(o.od + (o.do_ - o.od) * i / 8.0) >= -margines - 1e-9, gdzie);
                }
            }
        }
    }
}

QTEST_APPLESS_MAIN(TestProfil)
#include "test_profil.moc"
