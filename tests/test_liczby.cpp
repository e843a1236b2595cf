// Number texts as the result view shows them.
#include "core/liczby.h"

#include <QTest>

#include <cmath>
#include <limits>

class TestLiczby : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a value, the decimal separator to use and the exact expected text. The rows
    // show the rules: at most 15 significant digits, rounded half up at the 16th; no trailing
    // zeros; plain form only from 0.0001 up to below 1E15, otherwise mantissa, "E" and an unsigned
    // or minus exponent.
    void tekstLiczby_data()
    {
        QTest::addColumn<double>("wartosc");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("tekst");

        const QString kropka = QStringLiteral(".");
        const QString przecinek = QStringLiteral(",");
        QTest::newRow("zero") << 0.0 << kropka << "0";
        // Negative zero is printed without a sign, unlike other negative values.
        QTest::newRow("minus zero") << -0.0 << kropka << "0";
        QTest::newRow("whole") << 130.0 << kropka << "130";
        QTest::newRow("whole large") << 57233.0 << kropka << "57233";
        QTest::newRow("fraction, comma") << 2.5 << przecinek << "2,5";
        QTest::newRow("fraction, full stop") << 2.5 << kropka << "2.5";
        QTest::newRow("negative") << -2.5 << przecinek << "-2,5";
        QTest::newRow("negative whole") << -30.0 << kropka << "-30";
        QTest::newRow("no trailing zeros") << 1.25 << kropka << "1.25";
        QTest::newRow("15 digits") << 129.944276435678 << kropka << "129.944276435678";
        // the double nearest 0.1 is 0.1000000000000000055..., its 16th digit is 0
        QTest::newRow("0.1") << 0.1 << kropka << "0.1";
        QTest::newRow("1/3") << 1.0 / 3.0 << kropka << "0.333333333333333";
        QTest::newRow("2/3 rounds up") << 2.0 / 3.0 << kropka << "0.666666666666667";
        // The hex float literal fixes the exact double, which differs from the decimal
        // 129.944276435678 row above in its last digits.
        QTest::newRow("distance 129.944") << 0x1.03e3782c7fcebp+7 << kropka << "129.944276228525";
        // 16th digit 5 or more carries through a run of nines
        QTest::newRow("carry 0.9999999999999999") << 0.9999999999999999 << kropka << "1";
        QTest::newRow("carry 9.999999999999998") << 9.999999999999998 << kropka << "10";
        QTest::newRow("carry 199.99999999999997") << 199.99999999999997 << kropka << "200";
        // A 16th digit below 5 is dropped without carrying.
        QTest::newRow("16th digit 4 stays") << 1.0000000000000004 << kropka << "1";
        // exactly 5 in the 16th digit with nothing after it rounds up
        QTest::newRow("exact half at the 16th digit") << 100000000000000.5 << kropka << "100000000000001";
        // The carry makes the value reach 1E15, so the text switches to scientific form after
        // rounding, not before.
        QTest::newRow("exact half carries to 1E15") << 999999999999999.5 << kropka << "1E15";
        // Also exact in a double. Its 16th digit is 2, so the fraction is dropped.
        QTest::newRow("17 exact digits, 16th a 2") << 100000000000000.25 << kropka << "100000000000000";
        QTest::newRow("16 nines to 1E15") << 999999999999999.9 << kropka << "1E15";
        QTest::newRow("just below 1E15") << 999999999999999.0 << kropka << "999999999999999";
        // 1E15 is the first value shown in scientific form; 999999999999999 above still prints
        // plain.
        QTest::newRow("1E15") << 1e15 << kropka << "1E15";
        QTest::newRow("1.5E15") << 1.5e15 << przecinek << "1,5E15";
        QTest::newRow("-1E15") << -1e15 << kropka << "-1E15";
        // Large mantissas are rounded to 15 digits as well: 9.223372036854775808 becomes
        // 9.22337203685478.
        QTest::newRow("2^63") << 9223372036854775808.0 << kropka << "9.22337203685478E18";
        QTest::newRow("6e20") << 0x1.03598491a0239p+69 << przecinek << "5,98019644471757E20";
        QTest::newRow("max double") << std::numeric_limits<double>::max() << kropka << "1.79769313486232E308";
        // 0.0001 is the smallest value shown in plain form.
        QTest::newRow("0.0001 plain") << 0.0001 << kropka << "0.0001";
        QTest::newRow("0.00012 plain") << 0.00012 << przecinek << "0,00012";
        QTest::newRow("0.00009999 scientific") << 0.00009999 << kropka << "9.999E-5";
        // Rounding to 15 digits lifts this value to exactly 0.0001, so it takes the plain form.
        QTest::newRow("rounds up to 0.0001") << 0.00009999999999999999 << kropka << "0.0001";
        // Fifteen nines fit without rounding, so the value stays below 0.0001 and is shown in
        // scientific form.
        QTest::newRow("stays below 0.0001") << 0.0000999999999999999 << kropka << "9.99999999999999E-5";
        QTest::newRow("1.5E-5") << 0.000015 << przecinek << "1,5E-5";
        QTest::newRow("tiny distance") << 0x1.bc301ce9b98d3p-61 << kropka << "7.5248364190025E-19";
        // Subnormal values still get 15 significant digits.
        QTest::newRow("denormal") << 5e-324 << kropka << "4.94065645841247E-324";
        // The separator may be several bytes long; it is placed between the digits exactly as
        // given.
        QTest::newRow("multi-byte separator") << 2.5 << QString::fromUtf8("\xd9\xab")
                                              << "2\xd9\xab"
                                                 "5";
        // Infinities and NaN get fixed upper-case texts that the separator does not change.
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << kropka << "INF";
        QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << kropka << "-INF";
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << kropka << "NAN";
    }

    void tekstLiczby()
    {
        QFETCH(double, wartosc);
        QFETCH(QString, separator);
        QFETCH(QString, tekst);
        // toStdString gives UTF-8, so multi-byte separators reach TekstLiczby as their byte
        // sequence.
        const std::string sep = separator.toStdString();
        QCOMPARE(QString::fromStdString(TekstLiczby(wartosc, sep)), tekst);
    }

    // The same texts with a unit after them, and added to text already there: a unit
    // short enough for the digits' buffer and one too long for it.
    void zJednostka_data() { tekstLiczby_data(); }
    // Uses the same rows as tekstLiczby, so every number case is also checked with a suffix and
    // with appending.
    void zJednostka()
    {
        QFETCH(double, wartosc);
        QFETCH(QString, separator);
        QFETCH(QString, tekst);
        const std::string sep = separator.toStdString();
        QCOMPARE(QString::fromStdString(TekstLiczby(wartosc, sep, " m")), tekst + " m");
        const std::string dluga = " metrów nad poziomem morza";
        QCOMPARE(QString::fromStdString(TekstLiczby(wartosc, sep, dluga)), tekst + QString::fromStdString(dluga));
        std::string doDopisania = "H = ";
        // DopiszLiczbe appends to the string it is given and keeps the text already there.
        DopiszLiczbe(doDopisania, wartosc, sep);
        QCOMPARE(QString::fromStdString(doDopisania), "H = " + tekst);
    }

    void calkowita_data()
    {
        QTest::addColumn<qlonglong>("liczba");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("0") << 0LL << "0";
        QTest::newRow("-1") << -1LL << "-1";
        QTest::newRow("180") << 180LL << "180";
        QTest::newRow("largest") << std::numeric_limits<qlonglong>::max() << "9223372036854775807";
        // The minimum has no positive counterpart in qlonglong and gives the longest text, 20
        // characters.
        QTest::newRow("smallest, the longest text") << std::numeric_limits<qlonglong>::min()
                                                    << "-9223372036854775808";
    }
    void calkowita()
    {
        QFETCH(qlonglong, liczba);
        QFETCH(QString, tekst);
        std::string t = "wiersz ";
        // DopiszCalkowita appends after the existing "wiersz " prefix, which must survive
        // unchanged.
        DopiszCalkowita(t, liczba);
        QCOMPARE(QString::fromStdString(t), "wiersz " + tekst);
    }
};

// No QApplication is created, so these tests must not need an event loop or GUI objects.
QTEST_APPLESS_MAIN(TestLiczby)
#include "test_liczby.moc"
