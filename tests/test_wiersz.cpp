// The command line's result texts: one setting from the arguments, or a stream of lines.
#include "wiersz.h"

#include <QTest>

#include <sstream>

namespace {

struct TWynik {
    int status;
    QString wyjscie, bledy;
};

TWynik Jedno(const char* h, const char* p, const char* s)
{
    std::ostringstream wyjscie, bledy;
    const int status = ObliczJedno(h, p, s, ",", wyjscie, bledy);
    return {status, QString::fromStdString(wyjscie.str()), QString::fromStdString(bledy.str())};
}

TWynik Strumien(const QString& wejscie)
{
    std::istringstream we(wejscie.toStdString());
    std::ostringstream wyjscie, bledy;
    const int status = ObliczStrumien(we, ",", wyjscie, bledy);
    return {status, QString::fromStdString(wyjscie.str()), QString::fromStdString(bledy.str())};
}

}   // namespace

class TestWiersz : public QObject {
    Q_OBJECT
private slots:
    void jedno_data()
    {
        QTest::addColumn<QString>("h");
        QTest::addColumn<QString>("p");
        QTest::addColumn<QString>("s");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("wyjscie");
        QTest::addColumn<QString>("bledy");
        const QString wysokosc = QStringLiteral("Podałeś zły format wysokości\n");
        const QString pionowy = QStringLiteral("Podałeś zły format kąta pionowego\n");
        const QString pochylenie = QStringLiteral("Podałeś zły format kąta pochylenia\n");
        auto wiersz = [](const char* nazwa, const char* h, const char* p, const char* s, int status,
                         const QString& wyjscie, const QString& bledy = {}) {
            QTest::newRow(nazwa) << QString::fromUtf8(h) << QString::fromUtf8(p) << QString::fromUtf8(s)
                                 << status << wyjscie << bledy;
        };
        wiersz("30 10 6", "30", "10", "6", 0, QStringLiteral("130 m\n170 m\n244 m\n"));
        wiersz("no coverage texts", "30", "0", "6", 0, QStringLiteral("572 m\nbez zasięgu\nbrak zasiegu\n"));
        wiersz("leading zeros and blanks", " 30", "010", "006", 0, QStringLiteral("130 m\n170 m\n244 m\n"));
        wiersz("angles clamped as the dialog's", "30", "999", "999", 0,
               QStringLiteral("bez zasięgu\n0 m\nbrak zasiegu\n"));
        wiersz("zero height", "0", "10", "6", 0, QStringLiteral("bez zasięgu\nbez zasięgu\nbrak zasiegu\n"));
        wiersz("fraction", "2,5", "10", "6", 2, {}, wysokosc);
        wiersz("four digits", "1234", "10", "6", 2, {}, wysokosc);
        wiersz("sign", "30", "-1", "6", 2, {}, pochylenie);
        wiersz("blank between digits", "30", "10", "1 3", 2, {}, pionowy);
        // the dialog's order: height, vertical angle, tilt
        wiersz("all three", "", "x", "y", 2, {}, wysokosc + pionowy + pochylenie);
    }
    void jedno()
    {
        QFETCH(QString, h);
        QFETCH(QString, p);
        QFETCH(QString, s);
        const TWynik w = Jedno(h.toUtf8().constData(), p.toUtf8().constData(), s.toUtf8().constData());
        QTEST(w.status, "status");
        QTEST(w.wyjscie, "wyjscie");
        QTEST(w.bledy, "bledy");
    }

    void strumien_data()
    {
        QTest::addColumn<QString>("wejscie");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("wyjscie");
        QTest::addColumn<QString>("bledy");
        QTest::newRow("good lines, blanks, tabs, CRLF, no final newline")
            << QStringLiteral("30 10 6\n\n  12\t7   15\r\n999 1 0") << 0
            << QStringLiteral("30\t10\t6\t130 m\t170 m\t244 m\n"
                              "12\t7\t15\t46 m\t98 m\tbrak zasiegu\n"
                              "999\t1\t0\tbez zasięgu\t57233 m\tbrak zasiegu\n")
            << QString();
        QTest::newRow("clamped settings echoed as kept")
            << QStringLiteral("30 500 181\n") << 0
            << QStringLiteral("30\t90\t180\tbez zasięgu\t0 m\tbrak zasiegu\n") << QString();
        QTest::newRow("a bad line stops, the lines before it stay")
            << QStringLiteral("30 10 6\n30 10 x\n12 7 15\n") << 2
            << QStringLiteral("30\t10\t6\t130 m\t170 m\t244 m\n")
            << QStringLiteral("wiersz 2: Podałeś zły format kąta pionowego\n");
        QTest::newRow("line numbers count blank lines")
            << QStringLiteral("\n\n7,5 10 6\n") << 2 << QString()
            << QStringLiteral("wiersz 3: Podałeś zły format wysokości\n");
        QTest::newRow("two fields") << QStringLiteral("30 10\n") << 2 << QString()
                                    << QStringLiteral("wiersz 1: oczekiwano trzech liczb: H P S\n");
        QTest::newRow("four fields") << QStringLiteral("30 10 6 1\n") << 2 << QString()
                                     << QStringLiteral("wiersz 1: oczekiwano trzech liczb: H P S\n");
        QTest::newRow("empty input") << QString() << 0 << QString() << QString();
    }
    void strumien()
    {
        QFETCH(QString, wejscie);
        const TWynik w = Strumien(wejscie);
        QTEST(w.status, "status");
        QTEST(w.wyjscie, "wyjscie");
        QTEST(w.bledy, "bledy");
    }

    // Streaming: the answer to every line, in order, for a long input.
    void dlugiStrumien()
    {
        QString wejscie;
        for (int h = 0; h < 1000; ++h)
            wejscie += QStringLiteral("%1 %2 %3\n").arg(h).arg(h % 91).arg(h % 181);
        const TWynik w = Strumien(wejscie);
        QCOMPARE(w.status, 0);
        const QStringList wiersze = w.wyjscie.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(wiersze.size(), 1000);
        for (int h = 0; h < 1000; h += 111) {
            const QStringList pola = wiersze[h].split(QLatin1Char('\t'));
            QCOMPARE(pola.size(), 6);
            QCOMPARE(pola[0], QString::number(h));
        }
    }
};

QTEST_APPLESS_MAIN(TestWiersz)
#include "test_wiersz.moc"
