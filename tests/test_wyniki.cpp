// The six result texts for given calculator settings, whatever locale the C library
// is in.
#include "tests/kalkulator_testowy.h"
#include "core/wyniki.h"

#include <QFile>
#include <QTest>

#include <array>
#include <clocale>
#include <cstring>
#include <limits>

namespace {

struct TPrzypadek {
    const char* nazwa;
    double h;
    int p, s;
    const char* separator;
    std::array<const char*, 6> teksty;   // H, P, S, inner, axis, outer
    bool wKazdymLocale;
};

constexpr const char* Bez = "bez zasięgu";
constexpr const char* Brak = "brak zasiegu";

constexpr bool WeWszystkich = true;   // the row is checked once more under each locale below
constexpr bool Raz = false;

// clang-format off
const TPrzypadek Przypadki[] = {
    {"H=30 P=10 S=6", 30, 10, 6, ".",
     {"30 m", "10 stopni", "6 stopni", "130 m", "170 m", "244 m"}, WeWszystkich},
    {"H=30 P=0 S=6", 30, 0, 6, ".", {"30 m", "0 stopni", "6 stopni", "572 m", Bez, Brak}, Raz},
    {"H=30 P=3 S=6", 30, 3, 6, ".", {"30 m", "3 stopni", "6 stopni", "285 m", "572 m", Brak}, Raz},
    {"H=30 P=87 S=6", 30, 87, 6, ".", {"30 m", "87 stopni", "6 stopni", "0 m", "2 m", "3 m"}, Raz},
    {"H=30 P=90 S=6", 30, 90, 6, ".", {"30 m", "90 stopni", "6 stopni", Bez, "0 m", "2 m"}, Raz},
    // equal rounded distances: no coverage at the edges, the axis keeps its number
    {"H=30 P=45 S=0", 30, 45, 0, ".", {"30 m", "45 stopni", "0 stopni", Bez, "30 m", Brak}, Raz},
    {"H=12 P=7 S=15", 12, 7, 15, ".", {"12 m", "7 stopni", "15 stopni", "46 m", "98 m", Brak}, Raz},
    {"H=999 P=1 S=0", 999, 1, 0, ".", {"999 m", "1 stopni", "0 stopni", Bez, "57233 m", Brak}, WeWszystkich},
    {"H=999 P=0 S=1", 999, 0, 1, ".", {"999 m", "0 stopni", "1 stopni", Bez, Bez, Brak}, Raz},
    {"H=0 P=10 S=6", 0, 10, 6, ".", {"0 m", "10 stopni", "6 stopni", Bez, Bez, Brak}, Raz},
    {"P=1 is 1 stopni", 30, 1, 1, ".", {"30 m", "1 stopni", "1 stopni", "1146 m", "1719 m", Brak}, Raz},
    // the outer edge above the horizontal never meets the ground, however near its
    // mirror image lies
    {"H=30 P=2 S=6 outer above", 30, 2, 6, ".",
     {"30 m", "2 stopni", "6 stopni", "343 m", "859 m", Brak}, Raz},
    {"H=30 P=10 S=30 outer above", 30, 10, 30, ".",
     {"30 m", "10 stopni", "30 stopni", "64 m", "170 m", Brak}, Raz},
    // the inner edge at -180 degrees: no whole number holds its distance
    {"H=30 P=90 S=180", 30, 90, 180, ".", {"30 m", "90 stopni", "180 stopni", Bez, "0 m", Brak}, Raz},
    {"H=999 P=90 S=180", 999, 90, 180, ".", {"999 m", "90 stopni", "180 stopni", Bez, "0 m", Brak}, Raz},
    {"H=1 P=90 S=180", 1, 90, 180, ".", {"1 m", "90 stopni", "180 stopni", Bez, "0 m", Brak}, Raz},
    // only through the calculator's interface: a negative S puts the inner edge on or
    // above the horizontal
    {"S=-20 inner on horizontal", 30, 10, -20, ".",
     {"30 m", "10 stopni", "-20 stopni", Bez, "170 m", Brak}, Raz},
    {"S=-40 inner above", 30, 10, -40, ".", {"30 m", "10 stopni", "-40 stopni", Bez, "170 m", Brak}, Raz},
    {"S=INT32_MIN", 30, 10, std::numeric_limits<std::int32_t>::min(), ".",
     {"30 m", "10 stopni", "-2147483648 stopni", Bez, "170 m", Brak}, Raz},
    {"H=2.5 comma", 2.5, 45, 0, ",", {"2,5 m", "45 stopni", "0 stopni", Bez, "2 m", Brak}, WeWszystkich},
    {"H=3.5 ties to even", 3.5, 45, 0, ".",
     {"3.5 m", "45 stopni", "0 stopni", Bez, "4 m", Brak}, WeWszystkich},
    {"H=12.75 multi-byte separator", 12.75, 7, 15, "\xd9\xab",
     {"12\xd9\xab" "75 m", "7 stopni", "15 stopni", "49 m", "104 m", Brak}, WeWszystkich},
    {"H=-30", -30, 10, 6, ".", {"-30 m", "10 stopni", "6 stopni", "130 m", Bez, Brak}, Raz},
    // heights no dialog admits: nothing fails, far distances are no coverage
    {"H=1e300", 1e300, 10, 6, ".", {"1E300 m", "10 stopni", "6 stopni", Bez, Bez, Brak}, WeWszystkich},
    {"H=1e17 axis beyond 2^63", 1e17, 0, 170, ",",
     {"1E17 m", "0 stopni", "170 stopni", "8,7488663525924E15 m", Bez, Brak}, WeWszystkich},
    {"H=nan", std::numeric_limits<double>::quiet_NaN(), 10, 6, ".",
     {"NAN m", "10 stopni", "6 stopni", Bez, Bez, Brak}, Raz},
};
// clang-format on

// The C library locales the program may find itself in: the default one, the users'
// own, and one whose decimal point is two bytes long (U+066B ARABIC DECIMAL SEPARATOR).
const char* const Locale[] = {"C", "pl_PL.UTF-8", "ps_AF.UTF-8"};

// Puts the C library into a locale for one test and back afterwards.
class TLocaleC {
public:
    explicit TLocaleC(const QByteArray& nazwa)
        : FPoprzedni(std::setlocale(LC_ALL, nullptr))
    {
        FUstawiony = nazwa.isEmpty() || std::setlocale(LC_ALL, nazwa.constData()) != nullptr;
    }
    ~TLocaleC() { std::setlocale(LC_ALL, FPoprzedni.constData()); }
    bool Ustawiony() const { return FUstawiony; }

private:
    QByteArray FPoprzedni;
    bool FUstawiony = false;
};

QByteArray BrakLocale(const QByteArray& nazwa)
{
    return "the C library has no locale " + nazwa
        + " here; tools/przygotuj.sh generates it, which needs the locales package and root";
}

// Runs `sprawdz` on the current row's setting, separator and expected texts, in the
// row's locale; skips a row whose locale the C library lacks.
template <typename Sprawdz> void WLocaleWiersza(Sprawdz sprawdz)
{
    QFETCH(QByteArray, locale);
    QFETCH(double, h);
    QFETCH(int, p);
    QFETCH(int, s);
    QFETCH(QString, separator);
    QFETCH(QStringList, teksty);
    const TLocaleC wLocale(locale);
    if (!wLocale.Ustawiony())
        QSKIP(BrakLocale(locale).constData());
    sprawdz(Ustawiony(h, p, s), separator.toStdString(), teksty);
}

}   // namespace

class TestWyniki : public QObject {
    Q_OBJECT
private slots:
    void teksty_data()
    {
        QTest::addColumn<QByteArray>("locale");   // empty: the one the suite runs in
        QTest::addColumn<double>("h");
        QTest::addColumn<int>("p");
        QTest::addColumn<int>("s");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QStringList>("teksty");

        auto wiersz = [](const QByteArray& locale, const TPrzypadek& w) {
            QStringList teksty;
            for (const char* t : w.teksty)
                teksty << QString::fromUtf8(t);
            const QByteArray nazwa = locale.isEmpty() ? QByteArray(w.nazwa) : locale + ": " + w.nazwa;
            QTest::newRow(nazwa.constData())
                << locale << w.h << w.p << w.s << QString::fromUtf8(w.separator) << teksty;
        };
        for (const TPrzypadek& w : Przypadki)
            wiersz({}, w);
        for (const char* locale : Locale) {
            for (const TPrzypadek& w : Przypadki) {
                if (w.wKazdymLocale)
                    wiersz(locale, w);
            }
        }

        // Settings the dialog can write, with texts worked out by an independent exact
        // computation (tools/zasiegi_wzorcowe.py --teksty, run by the build).
        QFile plik(QStringLiteral(BRENVIK_TEKSTY_WZORCOWE));
        QVERIFY2(plik.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(plik.fileName()));
        int wierszy = 0;
        while (!plik.atEnd()) {
            const QString linia = QString::fromUtf8(plik.readLine()).chopped(1);
            if (linia.startsWith(QLatin1Char('#')))
                continue;
            const QStringList pola = linia.split(QLatin1Char('\t'));
            QCOMPARE(pola.size(), 9);
            QTest::addRow("reference %s", qPrintable(QStringList(pola.mid(0, 3)).join(QLatin1Char(' '))))
                << QByteArray() << pola[0].toDouble() << pola[1].toInt() << pola[2].toInt()
                << QStringLiteral(".") << pola.mid(3);
            ++wierszy;
        }
        QCOMPARE(wierszy, BRENVIK_TEKSTY_WZORCOWE_ILE);
    }

    void teksty()
    {
        WLocaleWiersza([](const TKalkulator& k, const std::string& separator, const QStringList& teksty) {
            const TTekstyWynikow t = TekstyWynikow(k, separator);
            const QStringList wynik = {
                QString::fromStdString(t.Wysokosc),   QString::fromStdString(t.Pochylenie),
                QString::fromStdString(t.KatPionowy), QString::fromStdString(t.Wewnetrzna),
                QString::fromStdString(t.Centralna),  QString::fromStdString(t.Zewnetrzna)};
            QCOMPARE(wynik, teksty);
        });
    }

    // The command line's three distance texts, built in place after what a line holds
    // already, against the same expected texts.
    void zasiegiWWierszu_data() { teksty_data(); }
    void zasiegiWWierszu()
    {
        WLocaleWiersza([](const TKalkulator& k, const std::string& separator, const QStringList& teksty) {
            std::string wiersz = "30\t";
            DopiszZasiegi(wiersz, k, separator, '\t');
            QCOMPARE(QString::fromStdString(wiersz),
                     "30\t" + QStringList(teksty.mid(3)).join(QLatin1Char('\t')));
        });
    }

    // The locale rows above only prove something if the C library really writes a
    // decimal point of several bytes there, and a comma in the users' own.
    void separatoryLocale_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QByteArray>("przecinek");
        QTest::newRow("pl_PL.UTF-8") << QByteArray("pl_PL.UTF-8") << QByteArray(",");
        QTest::newRow("ps_AF.UTF-8") << QByteArray("ps_AF.UTF-8") << QByteArray("\xd9\xab");
    }

    void separatoryLocale()
    {
        QFETCH(QByteArray, locale);
        QFETCH(QByteArray, przecinek);
        const TLocaleC wLocale(locale);
        if (!wLocale.Ustawiony())
            QSKIP(BrakLocale(locale).constData());
        QCOMPARE(QByteArray(std::localeconv()->decimal_point), przecinek);
        char tekst[32];
        std::snprintf(tekst, sizeof tekst, "%.1f", 2.5);
        QCOMPARE(QByteArray(tekst), "2" + przecinek + "5");
    }
};

QTEST_APPLESS_MAIN(TestWyniki)
#include "test_wyniki.moc"
