// The command line's result texts: one setting from the arguments, or a stream of lines;
// the tilt for a target; a receiver's height, the profile and the tilt for a ring; what
// the user is told when a value, a line, a read or a write fails.
#include "cli/opcje.h"
#include "cli/polecenia.h"
#include "core/profil.h"

#include <QTest>

#include <cmath>
#include <sstream>

namespace {

// Input handed out in the given pieces, one a read (a piece longer than a read asks for
// is split), then optionally a failure instead of the end. Each read notes how many
// answer lines the sink had by then.
class TZrodloTestowe : public TZrodlo {
public:
    // Input pieces handed out in order. A piece is only taken once the previous one has been fully
    // read.
    QStringList kawalki;
    // Set on the read that finds no input left. A default-constructed code lets the input end
    // cleanly.
    std::error_code bladNaKoncu;
    // When set, each read counts the newlines written so far. This shows how many answer lines had
    // been produced before that read.
    const std::string* wypisane = nullptr;
    QList<int> wierszyPrzedOdczytem;
    int odczytow = 0;

    // Hands out at most ile bytes from the current piece. A piece longer than ile is spread over
    // several reads.
    std::size_t Czytaj(char* bufor, std::size_t ile, std::error_code& blad) override
    {
        ++odczytow;
        if (wypisane)
            wierszyPrzedOdczytem.append(int(std::count(wypisane->begin(), wypisane->end(), '\n')));
        // An empty piece leaves FReszta empty, so the read reports the end of input. Pieces after
        // it are never handed out.
        if (FReszta.empty() && !kawalki.isEmpty())
            FReszta = kawalki.takeFirst().toStdString();
        if (FReszta.empty()) {
            blad = bladNaKoncu;
            return 0;
        }
        // For example, with 10 bytes left and ile 4, three reads return 4, 4 and 2 bytes.
        const std::size_t n = std::min(ile, FReszta.size());
        std::memcpy(bufor, FReszta.data(), n);
        FReszta.erase(0, n);
        return n;
    }

private:
    // The unread rest of the current piece. Erasing from the front keeps data() pointing at the
    // next byte to hand out.
    std::string FReszta;
};

// Endless input that never ends a line: "1 1 1 1 ..." for as long as it is read.
class TZrodloBezKonca : public TZrodlo {
public:
    // Bytes handed out so far. The pattern is based on this total, so it continues unbroken across
    // reads.
    std::size_t wydane = 0;
    std::size_t Czytaj(char* bufor, std::size_t ile, std::error_code&) override
    {
        // Even positions get '1' and odd ones a blank. No newline is ever produced, and the error
        // code is never set.
        for (std::size_t i = 0; i < ile; ++i)
            bufor[i] = (wydane + i) % 2 ? ' ' : '1';
        wydane += ile;
        return ile;
    }
};

// Everything written, the number of writes, and a failure from the given write on.
class TUjscieTestowe : public TUjscie {
public:
    std::string tekst;
    int zapisow = 0;
    // The number of writes that succeed. Once zapisow reaches it, every later write returns blad
    // and appends nothing.
    int udanychZapisow = -1;   // -1: every write succeeds
    std::error_code blad;

    void Zapisz(std::string_view t, std::error_code& wynik) override
    {
        // zapisow counts only successful writes, so after a failure it stays equal to
        // udanychZapisow.
        if (udanychZapisow >= 0 && zapisow >= udanychZapisow) {
            wynik = blad;
            return;
        }
        ++zapisow;
        tekst += t;
    }
};

// Exit status, standard output text and error text of one run.
struct TWynik {
    int status;
    QString wyjscie, bledy;
};

// Calls ObliczJedno with the three raw values and the same "," that UruchomWiersz passes to
// WykonajArgumenty.
TWynik Jedno(const char* h, const char* p, const char* s)
{
    TUjscieTestowe wyjscie;
    std::ostringstream bledy;
    const int status = ObliczJedno(h, p, s, ",", wyjscie, bledy);
    return {status, QString::fromStdString(wyjscie.tekst), QString::fromStdString(bledy.str())};
}

TWynik Strumien(const QString& wejscie)
{
    TZrodloTestowe we;
    // The whole input is one piece, so reads split it only where a read asks for fewer bytes.
    we.kawalki = {wejscie};
    TUjscieTestowe wyjscie;
    std::ostringstream bledy;
    const int status = ObliczStrumien(we, ",", wyjscie, bledy);
    return {status, QString::fromStdString(wyjscie.tekst), QString::fromStdString(bledy.str())};
}

// The whole command line, arguments after the program's name, standard input given, and
// what draws --wykres's picture.
TWynik UruchomWiersz(const QStringList& argumenty, const QString& wejscie = {},
                     const TRysujWykres& rysuj = {})
{
    // The strings must outlive the call because widoki only views them. The lambda lets teksty
    // stay const.
    const std::vector<std::string> teksty = [&] {
        std::vector<std::string> t;
        for (const QString& a : argumenty)
            t.push_back(a.toStdString());
        return t;
    }();
    const std::vector<std::string_view> widoki(teksty.begin(), teksty.end());
    TZrodloTestowe we;
    we.kawalki = {wejscie};
    TUjscieTestowe wyjscie;
    std::ostringstream bledy;
    // Holds the "," argument, the text --version prints (so version rows expect "WERSJA\n"), the
    // source, the sink, the error stream and the drawer.
    const int status = WykonajArgumenty(widoki, {",", "WERSJA\n", we, wyjscie, bledy, rysuj});
    return {status, QString::fromStdString(wyjscie.tekst), QString::fromStdString(bledy.str())};
}

// The columns of an answer, after those of what was asked.
void KolumnyWyniku()
{
    // Added after a test's own input columns. SprawdzWynik then reads them by name.
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("wyjscie");
    QTest::addColumn<QString>("bledy");
}

void SprawdzWynik(const TWynik& w)
{
    // QTEST compares each value with the current data row's column of that name.
    QTEST(w.status, "status");
    QTEST(w.wyjscie, "wyjscie");
    QTEST(w.bledy, "bledy");
}

// A command line with its standard input, and its answer.
void KolumnyPolecenia()
{
    QTest::addColumn<QStringList>("argumenty");
    QTest::addColumn<QString>("wejscie");
    KolumnyWyniku();
}

// The shared body of polecenia, pochylenie, odbiornik, profilBledy and pierscien. Each of those
// only supplies rows built with KolumnyPolecenia.
void SprawdzPolecenie()
{
    QFETCH(QStringList, argumenty);
    QFETCH(QString, wejscie);
    SprawdzWynik(UruchomWiersz(argumenty, wejscie));
}

// Expected error lines, each with the program's name prefix and a final newline. Pomoc follows
// each usage error's line.
const QString Wysokosc = QStringLiteral("brenvik: Podałeś zły format wysokości\n");
const QString Pionowy = QStringLiteral("brenvik: Podałeś zły format kąta pionowego\n");
const QString Pochylenie = QStringLiteral("brenvik: Podałeś zły format kąta pochylenia\n");
const QString Zasieg = QStringLiteral("brenvik: Podałeś zły format zasięgu\n");
const QString Pomoc = QStringLiteral("Pomoc: brenvik --help\n");
const QString ZlyOdbiornik = QStringLiteral("brenvik: Podałeś zły format wysokości odbiornika\n");
const QString ZerowaWiazka = QStringLiteral(
    "Przy kącie pionowym 0 stopni charakterystyka anteny dzieli przez zero: poziom sygnału liczy się dla kąta"
    " od 1 do 180 stopni\n");

// The receiver's height comes first and the mast's second, in the order the message names them.
QString NieNizej(int hr, int h)
{
    return QStringLiteral("Odbiornik na wysokości %1 m nie jest niżej niż antena (%2 m): wiązka nie schodzi do jego"
                          " wysokości\n")
        .arg(hr)
        .arg(h);
}

// leftJustified pads but never truncates. Wiersz(4097) is therefore "30 10 6" plus 4090 blanks,
// exactly 4097 bytes.
QString Wiersz(int dlugosc)   // "30 10 6" padded with blanks to `dlugosc` bytes
{
    return QStringLiteral("30 10 6").leftJustified(dlugosc, QLatin1Char(' '));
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
        KolumnyWyniku();
        const QString wysokosc = Wysokosc, pionowy = Pionowy, pochylenie = Pochylenie;
        // A helper that adds one row. Errors default to none for rows that succeed.
        auto wiersz = [](const char* nazwa, const char* h, const char* p, const char* s, int status,
                         const QString& wyjscie, const QString& bledy = {}) {
            QTest::newRow(nazwa) << QString::fromUtf8(h) << QString::fromUtf8(p) << QString::fromUtf8(s)
                                 << status << wyjscie << bledy;
        };
        wiersz("30 10 6", "30", "10", "6", 0, QStringLiteral("130 m\n170 m\n244 m\n"));
        // At P = 0 the second text is "bez zasięgu" and the third "brak zasiegu". Each is matched
        // exactly as written.
        wiersz("no coverage texts", "30", "0", "6", 0, QStringLiteral("572 m\nbez zasięgu\nbrak zasiegu\n"));
        wiersz("leading zeros and blanks", " 30", "010", "006", 0, QStringLiteral("130 m\n170 m\n244 m\n"));
        // 999 for P and S is accepted and clamped to 90 and 180, as the dialog does.
        wiersz("angles clamped as the dialog's", "30", "999", "999", 0,
               QStringLiteral("bez zasięgu\n0 m\nbrak zasiegu\n"));
        wiersz("zero height", "0", "10", "6", 0, QStringLiteral("bez zasięgu\nbez zasięgu\nbrak zasiegu\n"));
        // A comma fraction is a bad height, with status 2 and no output.
        wiersz("fraction", "2,5", "10", "6", 2, {}, wysokosc);
        wiersz("four digits", "1234", "10", "6", 2, {}, wysokosc);
        wiersz("sign", "30", "-1", "6", 2, {}, pochylenie);
        wiersz("blank between digits", "30", "10", "1 3", 2, {}, pionowy);
        // the dialog's order: height, vertical angle, tilt
        wiersz("all three", "", "x", "y", 2, {}, wysokosc + pionowy + pochylenie);
        // trailing blanks go as the field drops them; leading ones stay, as in the field
        wiersz("trailing blank", "30", "10", "6 ", 0, QStringLiteral("130 m\n170 m\n244 m\n"));
        wiersz("trailing blanks everywhere", "30  ", "10 ", "6   ", 0, QStringLiteral("130 m\n170 m\n244 m\n"));
        // The leading blank stays and the trailing one is dropped, so " 6 " is read as a 6-metre
        // mast.
        wiersz("leading and trailing blank", " 6 ", "10", "6", 0, QStringLiteral("26 m\n34 m\n49 m\n"));
        wiersz("only blanks", "   ", "10", "6", 2, {}, wysokosc);
        // "180 " fits after its trailing blank is dropped, so a three-digit S is still accepted.
        wiersz("three digits and a blank", "30", "10", "180 ", 0,
               QStringLiteral("5 m\n170 m\nbrak zasiegu\n"));
        // a tab is no blank of the field's
        wiersz("trailing tab", "30", "10", "6\t", 2, {}, pionowy);
        wiersz("negative values in the dialog's order", "-30", "-5", "-6", 2, {}, wysokosc + pionowy + pochylenie);
        // A plus sign is rejected just like a minus.
        wiersz("plus sign", "+30", "10", "6", 2, {}, wysokosc);
    }
    void jedno()
    {
        QFETCH(QString, h);
        QFETCH(QString, p);
        QFETCH(QString, s);
        SprawdzWynik(Jedno(h.toUtf8().constData(), p.toUtf8().constData(), s.toUtf8().constData()));
    }

    void strumien_data()
    {
        QTest::addColumn<QString>("wejscie");
        KolumnyWyniku();
        // Each answer line echoes H, P and S, then the three texts, all tab-separated. Blank lines
        // give no answer, CR before LF is dropped, and a last line without a newline is still
        // answered.
        QTest::newRow("good lines, blanks, tabs, CRLF, no final newline")
            << QStringLiteral("30 10 6\n\n  12\t7   15\r\n999 1 0") << 0
            << QStringLiteral("30\t10\t6\t130 m\t170 m\t244 m\n"
                              "12\t7\t15\t46 m\t98 m\tbrak zasiegu\n"
                              "999\t1\t0\tbez zasięgu\t57233 m\tbrak zasiegu\n")
            << QString();
        // The echo shows the clamped values 90 and 180, not the 500 and 181 that were given.
        QTest::newRow("clamped settings echoed as kept")
            << QStringLiteral("30 500 181\n") << 0
            << QStringLiteral("30\t90\t180\tbez zasięgu\t0 m\tbrak zasiegu\n") << QString();
        // Status 2 at the first bad line. Answers already written stay, and the line after it is
        // never answered.
        QTest::newRow("a bad line stops, the lines before it stay")
            << QStringLiteral("30 10 6\n30 10 x\n12 7 15\n") << 2
            << QStringLiteral("30\t10\t6\t130 m\t170 m\t244 m\n")
            << QStringLiteral("brenvik: Wiersz 2: Podałeś zły format kąta pionowego\n");
        QTest::newRow("line numbers count blank lines")
            << QStringLiteral("\n\n7,5 10 6\n") << 2 << QString()
            << QStringLiteral("brenvik: Wiersz 3: Podałeś zły format wysokości\n");
        QTest::newRow("two fields") << QStringLiteral("30 10\n") << 2 << QString()
                                    << QStringLiteral("brenvik: Wiersz 1: Oczekiwano trzech liczb: H P S\n");
        QTest::newRow("four fields") << QStringLiteral("30 10 6 1\n") << 2 << QString()
                                     << QStringLiteral("brenvik: Wiersz 1: Oczekiwano trzech liczb: H P S\n");
        // An empty input gives status 0 and no text at all.
        QTest::newRow("empty input") << QString() << 0 << QString() << QString();
        // The longest line taken, and one byte more.
        QTest::newRow("4096 bytes") << Wiersz(4096) + QStringLiteral("\n") << 0
                                    << QStringLiteral("30\t10\t6\t130 m\t170 m\t244 m\n") << QString();
        // 4095 bytes plus CR is 4096, which is accepted. The CR counts toward the length before it
        // is dropped.
        QTest::newRow("4096 bytes and CR") << Wiersz(4095) + QStringLiteral("\r\n") << 0
                                           << QStringLiteral("30\t10\t6\t130 m\t170 m\t244 m\n") << QString();
        QTest::newRow("4097 bytes") << QStringLiteral("30 10 6\n") + Wiersz(4097) + QStringLiteral("\n1 1 1\n") << 2
                                    << QStringLiteral("30\t10\t6\t130 m\t170 m\t244 m\n")
                                    << QStringLiteral("brenvik: Wiersz 2: Wiersz dłuższy niż 4096 bajtów\n");
        // The length limit applies even when the input ends without a newline.
        QTest::newRow("4097 bytes without a line end") << Wiersz(4097) << 2 << QString()
                                                       << QStringLiteral("brenvik: Wiersz 1: Wiersz dłuższy niż 4096 bajtów\n");
        QTest::newRow("negative value") << QStringLiteral("30 -5 6\n") << 2 << QString()
                                        << QStringLiteral("brenvik: Wiersz 1: Podałeś zły format kąta pochylenia\n");
        // QChar(0) becomes a NUL byte in the UTF-8 input. P's value "1" followed by NUL is then
        // rejected.
        QTest::newRow("a NUL in a value") << QStringLiteral("30 1") + QChar(0) + QStringLiteral(" 6\n") << 2
                                          << QString()
                                          << QStringLiteral("brenvik: Wiersz 1: Podałeś zły format kąta pochylenia\n");
    }
    void strumien()
    {
        QFETCH(QString, wejscie);
        SprawdzWynik(Strumien(wejscie));
    }

    // Streaming: the answer to every line, in order, for a long input.
    void dlugiStrumien()
    {
        QString wejscie;
        // h % 91 and h % 181 keep P and S within their ranges for every line.
        for (int h = 0; h < 1000; ++h)
            wejscie += QStringLiteral("%1 %2 %3\n").arg(h).arg(h % 91).arg(h % 181);
        const TWynik w = Strumien(wejscie);
        QCOMPARE(w.status, 0);
        // SkipEmptyParts drops the empty piece after the final newline, leaving exactly one entry
        // per answer.
        const QStringList wiersze = w.wyjscie.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(wiersze.size(), 1000);
        // Every 111th line is sampled. Each must have six columns and echo its own H, which proves
        // the answers stay in input order.
        for (int h = 0; h < 1000; h += 111) {
            const QStringList pola = wiersze[h].split(QLatin1Char('\t'));
            QCOMPARE(pola.size(), 6);
            QCOMPARE(pola[0], QString::number(h));
        }
    }

    // What arrives in one read is answered in one write, before the next read; a line
    // split between reads is joined, and its length counts across them.
    void bloki_data()
    {
        // wierszyPrzedOdczytem includes the final read that finds the end of input. Three pieces
        // therefore give four entries.
        QTest::addColumn<QStringList>("kawalki");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("zapisow");
        QTest::addColumn<QList<int>>("wierszyPrzedOdczytem");
        QTest::newRow("a line a read") << QStringList{"30 10 6\n", "12 7 15\n", "1 1 1\n"} << 0 << 3
                                       << QList<int>{0, 1, 2, 3};
        // Three lines in one read are answered in one write, so the next read already sees 3
        // lines.
        QTest::newRow("many lines in one read") << QStringList{"30 10 6\n12 7 15\n1 1 1\n", "2 2 2\n"} << 0 << 2
                                                << QList<int>{0, 3, 4};
        // "30 1" ends no line, so nothing is written. The next read completes "30 10 6", and "12 "
        // waits for "7 15".
        QTest::newRow("a line split between reads") << QStringList{"30 1", "0 6\n12 ", "7 15\n"} << 0 << 2
                                                    << QList<int>{0, 0, 1, 2};
        // The read of two empty lines writes nothing, so the count stays at 1 for the following
        // read.
        QTest::newRow("a read of blank lines writes nothing") << QStringList{"30 10 6\n", "\n\n", "1 1 1\n"} << 0
                                                              << 2 << QList<int>{0, 1, 1, 2};
        QTest::newRow("a long line over two reads")
            << QStringList{"30 10 6\n" + Wiersz(3000), QString(1097, QLatin1Char(' ')) + "\n"} << 2 << 1
            << QList<int>{0, 1};
        // 3000 + 1096 = 4096 bytes is accepted even though the line spans two reads. It is
        // answered in one write after the second read.
        QTest::newRow("the longest line over two reads")
            << QStringList{Wiersz(3000), QString(1096, QLatin1Char(' ')) + "\n"} << 0 << 1 << QList<int>{0, 0, 1};
    }
    void bloki()
    {
        QFETCH(QStringList, kawalki);
        TZrodloTestowe we;
        we.kawalki = kawalki;
        TUjscieTestowe wyjscie;
        we.wypisane = &wyjscie.tekst;
        std::ostringstream bledy;
        // Only the status, the write count and the counts per read are checked here, so the "."
        // argument does not affect the expectations.
        QTEST(ObliczStrumien(we, ".", wyjscie, bledy), "status");
        QTEST(wyjscie.zapisow, "zapisow");
        QTEST(we.wierszyPrzedOdczytem, "wierszyPrzedOdczytem");
    }

    // A line that never ends is refused once it is too long, without reading the rest.
    void wierszBezKonca()
    {
        TZrodloBezKonca we;
        TUjscieTestowe wyjscie;
        std::ostringstream bledy;
        // No line ever completes, so the run ends with the bad-data status once the buffered line
        // passes the limit.
        QCOMPARE(ObliczStrumien(we, ".", wyjscie, bledy), WynikZleDane);
        QCOMPARE(QString::fromStdString(bledy.str()), QStringLiteral("brenvik: Wiersz 1: Wiersz dłuższy niż 4096 bajtów\n"));
        // At most 64 KiB may be read before the refusal. The message gives the count when this
        // check fails.
        QVERIFY2(we.wydane <= 64 * 1024, qPrintable(QString::number(we.wydane)));
        // No line was complete, so nothing was written.
        QCOMPARE(wyjscie.tekst, std::string());
    }

    // A write that fails is reported with its status, and nothing more is read or
    // computed; a reader that went away ends the run without a word.
    void zapisNieudany_data()
    {
        QTest::addColumn<QStringList>("argumenty");
        // The number of writes that succeed before the sink fails with blad.
        QTest::addColumn<int>("udanychZapisow");
        QTest::addColumn<int>("blad");
        QTest::addColumn<QString>("bledy");
        const QString pelny = QStringLiteral("brenvik: Nie można pisać na standardowe wyjście: brak miejsca na urządzeniu\n");
        const QString zamkniety = QStringLiteral(
            "brenvik: Nie można pisać na standardowe wyjście: strumień jest zamknięty albo otwarty w przeciwnym kierunku\n");
        QTest::newRow("one setting, full") << QStringList{"--oblicz", "30", "10", "6"} << 0 << ENOSPC << pelny;
        QTest::newRow("one setting, closed") << QStringList{"--oblicz", "30", "10", "6"} << 0 << EBADF << zamkniety;
        QTest::newRow("help, full") << QStringList{"--help"} << 0 << ENOSPC << pelny;
        QTest::newRow("version, closed") << QStringList{"-v"} << 0 << EBADF << zamkniety;
        QTest::newRow("stream, full at once") << QStringList{"--oblicz", "-"} << 0 << ENOSPC << pelny;
        // One write succeeds and the next one fails, so the failure comes after some output has
        // already gone out.
        QTest::newRow("stream, full later") << QStringList{"--oblicz", "-"} << 1 << ENOSPC << pelny;
        // A reader that went away gets no message, but the run still ends with the input/output
        // status checked below.
        QTest::newRow("stream, reader gone") << QStringList{"--oblicz", "-"} << 1 << EPIPE << QString();
        QTest::newRow("tilt, full") << QStringList{"--pochylenie", "30", "6", "250"} << 0 << ENOSPC << pelny;
        // An errno with no message of its own is told by its number.
        QTest::newRow("tilt stream, some other error") << QStringList{"--pochylenie", "-"} << 0 << EROFS
                                                       << QStringLiteral("brenvik: Nie można pisać na standardowe "
                                                                         "wyjście: błąd systemowy nr %1\n")
                                                              .arg(EROFS);
        // the lines before the bad one could not be written: that is the failure told
        QTest::newRow("stream, full before a bad line") << QStringList{"--oblicz", "-", "x"} << 0 << ENOSPC << pelny;
    }
    void zapisNieudany()
    {
        QFETCH(QStringList, argumenty);
        QFETCH(int, udanychZapisow);
        QFETCH(int, blad);
        std::vector<std::string> teksty;
        for (const QString& a : argumenty)
            teksty.push_back(a.toStdString());
        // "x" as a last argument puts a bad line after the first read's lines
        const bool zlyWiersz = teksty.back() == "x";
        if (zlyWiersz)
            teksty.pop_back();
        const std::vector<std::string_view> widoki(teksty.begin(), teksty.end());
        TZrodloTestowe we;
        // Five pieces give a stream enough input to keep reading, so a read after the failed write
        // would show in odczytow.
        for (int i = 0; i < 5; ++i)
            we.kawalki.append(zlyWiersz ? QStringLiteral("30 10 6\n30 x 6\n") : QStringLiteral("30 10 6\n30 6 250\n"));
        TUjscieTestowe wyjscie;
        wyjscie.udanychZapisow = udanychZapisow;
        // generic_category makes the messages follow these errno values.
        wyjscie.blad = std::error_code(blad, std::generic_category());
        std::ostringstream bledy;
        QCOMPARE(WykonajArgumenty(widoki, {".", "WERSJA\n", we, wyjscie, bledy}), WynikBladWejsciaWyjscia);
        QTEST(QString::fromStdString(bledy.str()), "bledy");
        QCOMPARE(wyjscie.zapisow, udanychZapisow);
        // no read after the failed write
        if (argumenty.contains(QStringLiteral("-")))
            QCOMPARE(we.odczytow, udanychZapisow + 1);
    }

    // A read that fails is reported with the same status; what came before it is answered.
    void odczytNieudany_data()
    {
        QTest::addColumn<QStringList>("kawalki");
        QTest::addColumn<int>("blad");
        QTest::addColumn<QString>("wyjscie");
        QTest::addColumn<QString>("bledy");
        // With no pieces, the very first read fails.
        QTest::newRow("a folder") << QStringList{} << EISDIR << QString()
                                  << QStringLiteral("brenvik: Nie można czytać ze standardowego wejścia: to jest katalog\n");
        QTest::newRow("closed or write-only")
            << QStringList{} << EBADF << QString()
            << QStringLiteral("brenvik: Nie można czytać ze standardowego wejścia: strumień jest zamknięty "
                              "albo otwarty w przeciwnym kierunku\n");
        // The unfinished "12 7" before the failure is neither answered nor reported as a bad line.
        // Only the read error is told.
        QTest::newRow("after some lines") << QStringList{"30 10 6\n", "12 7"} << EIO
                                          << QStringLiteral("30\t10\t6\t130 m\t170 m\t244 m\n")
                                          << QStringLiteral("brenvik: Nie można czytać ze standardowego wejścia: "
                                                            "błąd urządzenia\n");
    }
    void odczytNieudany()
    {
        QFETCH(QStringList, kawalki);
        QFETCH(int, blad);
        TZrodloTestowe we;
        we.kawalki = kawalki;
        we.bladNaKoncu = std::error_code(blad, std::generic_category());
        TUjscieTestowe wyjscie;
        std::ostringstream bledy;
        // A failed read gives the same status as a failed write.
        QCOMPARE(ObliczStrumien(we, ".", wyjscie, bledy), WynikBladWejsciaWyjscia);
        QTEST(QString::fromStdString(wyjscie.tekst), "wyjscie");
        QTEST(QString::fromStdString(bledy.str()), "bledy");
    }

    // The command line as a whole: what follows a command is its values, whatever they
    // look like; everything else gets a Polish message and the pointer to --help.
    void polecenia_data()
    {
        KolumnyPolecenia();
        const QString wyniki = QStringLiteral("130 m\n170 m\n244 m\n");
        // The --help text is taken from TekstPomocy, so these rows follow any change to it.
        const QString pomoc = QString::fromStdString(TekstPomocy());
        QTest::newRow("help") << QStringList{"--help"} << QString() << 0 << pomoc << QString();
        QTest::newRow("-h") << QStringList{"-h"} << QString() << 0 << pomoc << QString();
        QTest::newRow("version") << QStringList{"--version"} << QString() << 0 << QStringLiteral("WERSJA\n")
                                 << QString();
        QTest::newRow("-v") << QStringList{"-v"} << QString() << 0 << QStringLiteral("WERSJA\n") << QString();
        QTest::newRow("one setting") << QStringList{"--oblicz", "30", "10", "6"} << QString() << 0 << wyniki
                                     << QString();
        QTest::newRow("trailing blank") << QStringList{"--oblicz", "30", "10", "6 "} << QString() << 0 << wyniki
                                        << QString();
        QTest::newRow("negative tilt") << QStringList{"--oblicz", "30", "-5", "6"} << QString() << 2 << QString()
                                       << Pochylenie;
        // The three arguments after --oblicz are values even when they look like options. Each is
        // rejected as a value, with messages in the order H, S, P.
        QTest::newRow("every value an option") << QStringList{"--oblicz", "--help", "-v", "--oblicz"} << QString()
                                               << 2 << QString() << Wysokosc + Pionowy + Pochylenie;
        QTest::newRow("stream") << QStringList{"--oblicz", "-"} << QStringLiteral("30 10 6\n") << 0
                                << QStringLiteral("30\t10\t6\t130 m\t170 m\t244 m\n") << QString();
        // "-" means a stream only as the sole argument after --oblicz. As one of three values it
        // is a bad height.
        QTest::newRow("- as a value") << QStringList{"--oblicz", "-", "10", "6"} << QString() << 2 << QString()
                                      << Wysokosc;
        QTest::newRow("two values") << QStringList{"--oblicz", "30", "10"} << QString() << 2 << QString()
                                    << "brenvik: Opcja --oblicz oczekuje trzech liczb H P S albo znaku -\n" + Pomoc;
        QTest::newRow("four values") << QStringList{"--oblicz", "30", "10", "6", "1"} << QString() << 2 << QString()
                                     << "brenvik: Opcja --oblicz oczekuje trzech liczb H P S albo znaku -\n" + Pomoc;
        QTest::newRow("no values") << QStringList{"--oblicz"} << QString() << 2 << QString()
                                   << "brenvik: Opcja --oblicz oczekuje trzech liczb H P S albo znaku -\n" + Pomoc;
        QTest::newRow("tilt, two values") << QStringList{"--pochylenie", "30", "6"} << QString() << 2 << QString()
                                          << "brenvik: Opcja --pochylenie oczekuje trzech liczb H S ZASIEG albo znaku -\n"
                + Pomoc;
        QTest::newRow("unknown option") << QStringList{"--nic"} << QString() << 2 << QString()
                                        << "brenvik: Nieznana opcja: --nic\n" + Pomoc;
        QTest::newRow("unknown short option") << QStringList{"-5"} << QString() << 2 << QString()
                                              << "brenvik: Nieznana opcja: -5\n" + Pomoc;
        // "--oblicz=30" is not split at the equals sign; it is an unknown option.
        QTest::newRow("an option glued to its value") << QStringList{"--oblicz=30", "10", "6"} << QString() << 2
                                                      << QString() << "brenvik: Nieznana opcja: --oblicz=30\n" + Pomoc;
        QTest::newRow("values without a command") << QStringList{"30", "10", "6"} << QString() << 2 << QString()
                                                  << "brenvik: Nieoczekiwany argument: 30\n" + Pomoc;
        QTest::newRow("a lone -") << QStringList{"-"} << QString() << 2 << QString()
                                  << "brenvik: Nieoczekiwany argument: -\n" + Pomoc;
        // --help takes nothing after it.
        QTest::newRow("help and more") << QStringList{"--help", "--oblicz"} << QString() << 2 << QString()
                                       << "brenvik: Nieoczekiwany argument po --help: --oblicz\n" + Pomoc;
        QTest::newRow("a command after values") << QStringList{"30", "--oblicz", "10", "6"} << QString() << 2
                                                << QString() << "brenvik: Nieoczekiwany argument: 30\n" + Pomoc;
        // With no arguments the run ends with status 2 and the missing-command message.
        QTest::newRow("nothing") << QStringList{} << QString() << 2 << QString()
                                 << "brenvik: Nie podano polecenia\n" + Pomoc;
    }
    void polecenia()
    {
        SprawdzPolecenie();
    }

    // The help names every form of every option and every exit status, each at the start
    // of its line.
    void pomoc_data()
    {
        QTest::addColumn<QString>("poczatekWiersza");
        // Each form must start a line, either at the very start of the text or right after a
        // newline. The --pochylenie H S ZASIEG form must also end its line.
        for (const char* forma : {"  -h, --help ", "  -v, --version ", "  --oblicz H P S ", "  --oblicz - ",
                                  "  --pochylenie H S ZASIEG\n", "  --pochylenie - ", "  0  ", "  1  ", "  2  ",
                                  "  3  ", "Użycie: brenvik "})
            QTest::newRow(forma) << QString::fromUtf8(forma);
    }
    void pomoc()
    {
        QFETCH(QString, poczatekWiersza);
        const QString pomoc = QString::fromStdString(TekstPomocy());
        // The help ends with a newline, so every line of it is complete.
        QVERIFY(pomoc.endsWith(QLatin1Char('\n')));
        QVERIFY2(pomoc.startsWith(poczatekWiersza) || pomoc.contains(QLatin1Char('\n') + poczatekWiersza),
                 qPrintable(pomoc));
    }

    // Every line of the help fits a terminal of 80 columns.
    void pomocMiesciSie()
    {
        // The empty piece after the final newline has size 0 and passes.
        for (const QString& wiersz : QString::fromStdString(TekstPomocy()).split(QLatin1Char('\n')))
            QVERIFY2(wiersz.size() <= 80, qPrintable(wiersz));
    }

    void pochylenie_data()
    {
        KolumnyPolecenia();
        // %1 is the target given. The same text, with "Wiersz N: " inserted after the prefix, is
        // expected for stream lines.
        const QString nieosiagalny =
            QStringLiteral("brenvik: Przy żadnym pochyleniu od 0 do 90 stopni zewnętrzna krawędź wiązki nie pada"
                           " na ziemię w odległości do %1 m\n");
        const QString bezKrawedzi = QStringLiteral("brenvik: Przy kącie pionowym 0 stopni zewnętrzna krawędź wiązki"
                                                   " jest jej osią i okno nie pokazuje dla niej zasięgu\n");
        // A single question: --pochylenie with H, S and ZASIEG as three separate arguments, and no
        // standard input.
        auto jedno = [](const char* nazwa, const char* h, const char* s, const char* z, int status,
                        const QString& wyjscie, const QString& bledy = {}) {
            QTest::newRow(nazwa) << QStringList{"--pochylenie", QString::fromUtf8(h), QString::fromUtf8(s),
                                                QString::fromUtf8(z)}
                                 << QString() << status << wyjscie << bledy;
        };
        // A stream: --pochylenie -, with the lines given on standard input.
        auto strumien = [](const char* nazwa, const char* wejscie, int status, const QString& wyjscie,
                           const QString& bledy = {}) {
            QTest::newRow(nazwa) << QStringList{"--pochylenie", "-"} << QString::fromUtf8(wejscie) << status
                                 << wyjscie << bledy;
        };
        // 3 + atan(30 / 250) = 9.84 degrees: 10, whose outer edge lands at 244 m
        jedno("30 6 250", "30", "6", "250", 0, QStringLiteral("10\n130 m\n170 m\n244 m\n"));
        // 244.33 m is shown as 244 m, which is within 244 m
        jedno("the shown edge on the target", "30", "6", "244", 0, QStringLiteral("10\n130 m\n170 m\n244 m\n"));
        // At 243 m the 244 m edge of tilt 10 lies beyond the target, so the next tilt, 11, is the
        // answer.
        jedno("just short of the shown edge", "30", "6", "243", 0, QStringLiteral("11\n120 m\n154 m\n213 m\n"));
        // the outer edge one degree up gets a mirrored distance but no text: one degree
        // down, at 1719 m
        jedno("far target", "30", "6", "999999", 0, QStringLiteral("4\n244 m\n429 m\n1719 m\n"));
        // half a degree down reaches 3437 m, beyond 100 x H: one degree more, 1146 m
        jedno("far target, odd S", "30", "7", "999999", 0, QStringLiteral("5\n201 m\n343 m\n1146 m\n"));
        // 1 m for the edge at 46 degrees, as for the axis: no text of its own
        jedno("rounded edge equal to the axis", "1", "1", "1", 2, {}, nieosiagalny.arg(1));
        jedno("rounded edge apart from the axis", "2", "1", "2", 0,
              QStringLiteral("76\nbez zasięgu\n0 m\n1 m\n"));
        // S = 0: the outer edge is the axis, never shown as the outer edge's distance
        jedno("S 0", "30", "0", "100", 2, {}, bezKrawedzi);
        jedno("S 0, the nearest target", "30", "0", "1", 2, {}, bezKrawedzi);
        jedno("S 0, the farthest target", "999", "0", "999999", 2, {}, bezKrawedzi);
        // S = 999 is clamped to 180, and no tilt's edge reaches 100 m.
        jedno("S clamped to 180", "30", "999", "100", 2, {}, nieosiagalny.arg(100));
        jedno("too close for any tilt", "30", "100", "10", 2, {}, nieosiagalny.arg(10));
        // a shown outer distance lies beyond the axis's, so at least 1 m
        jedno("ZASIEG 0", "30", "6", "0", 2, {}, nieosiagalny.arg(0));
        // at H = 0 every distance is 0, which the window shows as no coverage
        jedno("H 0", "0", "6", "0", 2, {}, nieosiagalny.arg(0));
        jedno("H 0, a far target", "0", "6", "999999", 2, {}, nieosiagalny.arg(999999));
        jedno("trailing blanks", "30 ", "6 ", "250 ", 0, QStringLiteral("10\n130 m\n170 m\n244 m\n"));
        jedno("six digits with leading zeros", "30", "6", "000250", 0, QStringLiteral("10\n130 m\n170 m\n244 m\n"));
        // ZASIEG accepts up to six digits, so seven digits are rejected.
        jedno("seven digits", "30", "6", "1000000", 2, {}, Zasieg);
        jedno("negative target", "30", "6", "-250", 2, {}, Zasieg);
        jedno("fractional target", "30", "6", "2,5", 2, {}, Zasieg);
        // Every bad value is told, in the order H, S, ZASIEG.
        jedno("every value bad, in order H, S, ZASIEG", "-1", "x", "", 2, {}, Wysokosc + Pionowy + Zasieg);
        // a bad value is reported before the target is looked for
        jedno("S 0 and a bad target", "30", "0", "x", 2, {}, Zasieg);
        // Each answer echoes H, S and ZASIEG, then the tilt and the three texts. The empty line
        // gives no answer.
        strumien("stream", "30 6 250\n\n12 15 100\n", 0,
                 QStringLiteral("30\t6\t250\t10\t130 m\t170 m\t244 m\n12\t15\t100\t15\t29 m\t45 m\t91 m\n"));
        // The echo shows S as 180. An unreachable line gets four dashes, a message naming its
        // line, and status 2.
        strumien("stream, S clamped", "30 999 5000\n", 2, QStringLiteral("30\t180\t5000\t-\t-\t-\t-\n"),
                 nieosiagalny.arg(5000).replace(QStringLiteral("brenvik: "), QStringLiteral("brenvik: Wiersz 1: ")));
        // An unreachable line does not stop the stream. The line after it is answered normally and
        // the status at the end is 2.
        strumien("stream, an unreachable target answered and passed", "30 6 250\n30 6 0\n30 6 300\n", 2,
                 QStringLiteral("30\t6\t250\t10\t130 m\t170 m\t244 m\n30\t6\t0\t-\t-\t-\t-\n"
                                "30\t6\t300\t9\t141 m\t189 m\t285 m\n"),
                 nieosiagalny.arg(0).replace(QStringLiteral("brenvik: "), QStringLiteral("brenvik: Wiersz 2: ")));
        // Every unreachable line is told in order, whether it is unreachable because of the target
        // or because S is 0.
        strumien("stream, every unreachable target told", "0 6 5\n30 0 100\n", 2,
                 QStringLiteral("0\t6\t5\t-\t-\t-\t-\n30\t0\t100\t-\t-\t-\t-\n"),
                 nieosiagalny.arg(5).replace(QStringLiteral("brenvik: "), QStringLiteral("brenvik: Wiersz 1: "))
                     + QString(bezKrawedzi).replace(QStringLiteral("brenvik: "), QStringLiteral("brenvik: Wiersz 2: ")));
        // a bad line still ends the run, after the unreachable one's message
        strumien("stream, unreachable then a bad line", "30 6 0\n30 x 1\n30 6 250\n", 2,
                 QStringLiteral("30\t6\t0\t-\t-\t-\t-\n"),
                 nieosiagalny.arg(0).replace(QStringLiteral("brenvik: "), QStringLiteral("brenvik: Wiersz 1: "))
                     + QStringLiteral("brenvik: Wiersz 2: Podałeś zły format kąta pionowego\n"));
        strumien("stream, unreachable as the last line without a line end", "30 6 250\n30 6 0", 2,
                 QStringLiteral("30\t6\t250\t10\t130 m\t170 m\t244 m\n30\t6\t0\t-\t-\t-\t-\n"),
                 nieosiagalny.arg(0).replace(QStringLiteral("brenvik: "), QStringLiteral("brenvik: Wiersz 2: ")));
        // Exponent notation is not a valid target.
        strumien("stream, bad target", "30 6 1e3\n", 2, QString(),
                 QStringLiteral("brenvik: Wiersz 1: Podałeś zły format zasięgu\n"));
        strumien("stream, two values", "30 6\n", 2, QString(),
                 QStringLiteral("brenvik: Wiersz 1: Oczekiwano trzech liczb: H S ZASIEG\n"));
    }
    void pochylenie()
    {
        SprawdzPolecenie();
    }

    // A receiver's height: the rays meet its plane, so every answer is the one for a mast
    // HR lower (the no-coverage rule of 100 x H taken from that plane too), while streams
    // keep the H they were given; HR = 0 changes nothing.
    void odbiornikJakNizszyMaszt_data()
    {
        QTest::addColumn<QStringList>("zOdbiornikiem");
        QTest::addColumn<QStringList>("bezOdbiornika");
        QTest::addColumn<QString>("wejscie");
        QTest::addColumn<QString>("wejscieBez");
        QTest::newRow("one setting") << QStringList{"--oblicz", "30", "10", "6", "--odbiornik", "6"}
                                     << QStringList{"--oblicz", "24", "10", "6"} << QString() << QString();
        // H 30 with HR 10 must answer as a 20-metre mast, including the no-coverage limit of 100 x
        // 20 = 2000 m.
        QTest::newRow("the edge beyond 100 x (H - HR)")
            << QStringList{"--oblicz", "30", "1", "2", "--odbiornik", "10"} << QStringList{"--oblicz", "20", "1", "2"}
            << QString() << QString();
        QTest::newRow("HR 0") << QStringList{"--oblicz", "30", "10", "6", "--odbiornik", "0"}
                              << QStringList{"--oblicz", "30", "10", "6"} << QString() << QString();
        // HR takes leading zeros and surrounding blanks, as the other values do.
        QTest::newRow("HR with leading zeros and blanks")
            << QStringList{"--oblicz", "30", "10", "6", "--odbiornik", " 006 "} << QStringList{"--oblicz", "24", "10", "6"}
            << QString() << QString();
        QTest::newRow("tilt for a target") << QStringList{"--pochylenie", "30", "6", "250", "--odbiornik", "6"}
                                           << QStringList{"--pochylenie", "24", "6", "250"} << QString() << QString();
        // The runs without a receiver get each line's H reduced by HR.
        QTest::newRow("stream") << QStringList{"--oblicz", "-", "--odbiornik", "2"} << QStringList{"--oblicz", "-"}
                                << QStringLiteral("30 10 6\n12 7 15\n") << QStringLiteral("28 10 6\n10 7 15\n");
        QTest::newRow("tilt stream") << QStringList{"--pochylenie", "-", "--odbiornik", "2"}
                                     << QStringList{"--pochylenie", "-"} << QStringLiteral("30 6 250\n")
                                     << QStringLiteral("28 6 250\n");
    }
    void odbiornikJakNizszyMaszt()
    {
        QFETCH(QStringList, zOdbiornikiem);
        QFETCH(QStringList, bezOdbiornika);
        QFETCH(QString, wejscie);
        QFETCH(QString, wejscieBez);
        // Both runs go through the whole command line.
        const TWynik z = UruchomWiersz(zOdbiornikiem, wejscie),
                     bez = UruchomWiersz(bezOdbiornika, wejscieBez);
        QCOMPARE(z.status, 0);
        QCOMPARE(z.bledy, QString());
        QVERIFY(!z.wyjscie.isEmpty());
        // Single questions must give exactly the same output as the lower mast.
        if (wejscie.isEmpty()) {
            QCOMPARE(z.wyjscie, bez.wyjscie);
            return;
        }
        // A stream's first column is the H of its line.
        const QStringList a = z.wyjscie.split('\n'), b = bez.wyjscie.split('\n'), h = wejscie.split('\n');
        QCOMPARE(a.size(), b.size());
        // i + 1 < size skips the empty piece after the final newline. Only column one may differ,
        // since it holds the line's own H.
        for (int i = 0; i + 1 < a.size(); ++i) {
            QCOMPARE(a[i].section('\t', 0, 0), h[i].section(' ', 0, 0));
            QCOMPARE(a[i].section('\t', 1), b[i].section('\t', 1));
        }
    }

    void odbiornik_data()
    {
        KolumnyPolecenia();
        QTest::newRow("HR = H") << QStringList{"--oblicz", "30", "10", "6", "--odbiornik", "30"} << QString() << 2
                                << QString() << "brenvik: " + NieNizej(30, 30);
        QTest::newRow("HR above H") << QStringList{"--pochylenie", "30", "6", "250", "--odbiornik", "31"} << QString()
                                    << 2 << QString() << "brenvik: " + NieNizej(31, 30);
        // Giving --odbiornik 0 with H = 0 is refused, while the next row without it is answered.
        QTest::newRow("H = 0 with HR 0") << QStringList{"--oblicz", "0", "10", "6", "--odbiornik", "0"} << QString()
                                         << 2 << QString() << "brenvik: " + NieNizej(0, 0);
        QTest::newRow("H = 0 without HR") << QStringList{"--oblicz", "0", "10", "6"} << QString() << 0
                                          << QStringLiteral("bez zasięgu\nbez zasięgu\nbrak zasiegu\n") << QString();
        // Bad values are told before the receiver's height is compared with H.
        QTest::newRow("bad values first") << QStringList{"--oblicz", "30", "x", "6", "--odbiornik", "40"} << QString()
                                          << 2 << QString() << Pochylenie;
        QTest::newRow("HR negative") << QStringList{"--oblicz", "30", "10", "6", "--odbiornik", "-1"} << QString() << 2
                                     << QString() << ZlyOdbiornik;
        QTest::newRow("HR four digits") << QStringList{"--oblicz", "30", "10", "6", "--odbiornik", "1000"} << QString()
                                        << 2 << QString() << ZlyOdbiornik;
        QTest::newRow("HR a fraction") << QStringList{"--oblicz", "30", "10", "6", "--odbiornik", "1,5"} << QString()
                                       << 2 << QString() << ZlyOdbiornik;
        QTest::newRow("HR empty") << QStringList{"--oblicz", "30", "10", "6", "--odbiornik", ""} << QString() << 2
                                  << QString() << ZlyOdbiornik;
        QTest::newRow("HR missing") << QStringList{"--oblicz", "30", "10", "6", "--odbiornik"} << QString() << 2
                                    << QString() << "brenvik: Opcja --odbiornik oczekuje wysokości HR\n" + Pomoc;
        QTest::newRow("HR twice") << QStringList{"--oblicz", "30", "10", "6", "--odbiornik", "1", "--odbiornik", "2"}
                                  << QString() << 2 << QString() << "brenvik: Opcja --odbiornik podana dwa razy\n" + Pomoc;
        // --odbiornik is only known after a command and its values.
        QTest::newRow("HR before the command") << QStringList{"--odbiornik", "1", "--oblicz", "30", "10", "6"}
                                               << QString() << 2 << QString()
                                               << "brenvik: Nieznana opcja: --odbiornik\n" + Pomoc;
        QTest::newRow("HR after --help") << QStringList{"--help", "--odbiornik", "1"} << QString() << 2 << QString()
                                         << "brenvik: Nieoczekiwany argument po --help: --odbiornik\n" + Pomoc;
        // Three words are the values, as they always were.
        QTest::newRow("three words are values") << QStringList{"--oblicz", "30", "--odbiornik", "6"} << QString() << 2
                                                << QString() << Pochylenie;
        // A mast not above HR is answered with dashes (three for --oblicz) and told with its line
        // number. The stream goes on and ends with status 2.
        QTest::newRow("stream, a mast not above HR answered and passed")
            << QStringList{"--oblicz", "-", "--odbiornik", "6"} << QStringLiteral("30 10 6\n5 10 6\n6 0 0\n24 10 6\n")
            << 2 << QStringLiteral("30\t10\t6\t104 m\t136 m\t195 m\n5\t10\t6\t-\t-\t-\n6\t0\t0\t-\t-\t-\n"
                                   "24\t10\t6\t78 m\t102 m\t147 m\n")
            << "brenvik: Wiersz 2: " + NieNizej(6, 5) + "brenvik: Wiersz 3: " + NieNizej(6, 6);
        QTest::newRow("tilt stream, a mast not above HR")
            << QStringList{"--pochylenie", "-", "--odbiornik", "30"} << QStringLiteral("30 6 250\n") << 2
            << QStringLiteral("30\t6\t250\t-\t-\t-\t-\n") << "brenvik: Wiersz 1: " + NieNizej(30, 30);
        // A bad line still ends the stream, after the message for the earlier line.
        QTest::newRow("stream, a bad line still stops it")
            << QStringList{"--oblicz", "-", "--odbiornik", "6"} << QStringLiteral("5 10 6\n30 x 6\n30 10 6\n") << 2
            << QStringLiteral("5\t10\t6\t-\t-\t-\n")
            << "brenvik: Wiersz 1: " + NieNizej(6, 5) + "brenvik: Wiersz 2: Podałeś zły format kąta pochylenia\n";
    }
    void odbiornik()
    {
        SprawdzPolecenie();
    }

    // The profile's text: a line for each of the profile's distances, then the summary,
    // every figure the model's.
    void profil_data()
    {
        QTest::addColumn<QStringList>("argumenty");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("p");
        QTest::addColumn<int>("s");
        // 0 where no --odbiornik is given.
        QTest::addColumn<int>("hr");
        QTest::addColumn<QString>("podsumowanie");
        QTest::newRow("30 10 6") << QStringList{"--profil", "30", "10", "6"} << 30 << 10 << 6 << 0
                                 << QStringLiteral("Najsilniejszy sygnał: 152 m\nW granicach 3 dB: od 120 m do 205 m\n"
                                                   "W granicach 10 dB: od 102 m do 283 m\n");
        QTest::newRow("receiver at 29 m") << QStringList{"--profil", "30", "10", "6", "--odbiornik", "29"} << 30 << 10
                                          << 6 << 29
                                          << QStringLiteral("Najsilniejszy sygnał: 5 m\nW granicach 3 dB: od 4 m do 7 m\n"
                                                            "W granicach 10 dB: od 3 m do 9 m\n");
        QTest::newRow("strongest at the foot, a second stretch")
            << QStringList{"--profil", "30", "0", "2", "--odbiornik", "0"} << 30 << 0 << 2 << 0
            << QStringLiteral("Najsilniejszy sygnał: 0 m\nW granicach 3 dB: od 0 m do 30 m\n"
                              "W granicach 10 dB: od 0 m do 90 m\nTakże w granicach 10 dB: od 936 m do 2571 m\n");
        // TProfil is given the clamped values, so the comparison proves the command clamps P and S
        // before building the profile.
        QTest::newRow("P above 90 counts as 90, S above 180 as 180")
            << QStringList{"--profil", "30", "95", "999"} << 30 << 90 << 180 << 0
            << QStringLiteral("Najsilniejszy sygnał: 0 m\nW granicach 3 dB: od 0 m do 26 m\n"
                              "W granicach 10 dB: od 0 m do 72 m\n");
    }
    void profil()
    {
        QFETCH(QStringList, argumenty);
        QFETCH(int, h);
        QFETCH(int, p);
        QFETCH(int, s);
        QFETCH(int, hr);
        QFETCH(QString, podsumowanie);
        const TWynik w = UruchomWiersz(argumenty);
        QCOMPARE(w.status, 0);
        QCOMPARE(w.bledy, QString());
        // The text is the sample lines, a blank line, then the summary. pusty > 0 also requires
        // something before the blank line.
        const int pusty = w.wyjscie.indexOf(QStringLiteral("\n\n"));
        QVERIFY(pusty > 0);
        QCOMPARE(w.wyjscie.mid(pusty + 2), podsumowanie);
        const QStringList wiersze = w.wyjscie.left(pusty).split('\n');
        // The expected lines come straight from the model's samples for the same values.
        const std::vector<TProbka> probki = TProfil(h, p, s, hr).Probki();
        QCOMPARE(qsizetype(probki.size()), wiersze.size());
        for (std::size_t i = 0; i < probki.size(); ++i) {
            // The level is rounded to tenths and the sign is applied separately. For example,
            // -0.44 gives -4, printed "-0,4", while -0.04 gives 0 and prints "0,0" with no minus
            // sign.
            const long long dziesiate = std::llround(probki[i].poziom * 10);
            QString poziom = QStringLiteral("%1,%2").arg(std::abs(dziesiate) / 10).arg(std::abs(dziesiate) % 10);
            if (dziesiate < 0)
                poziom.prepend('-');
            // The distance is whole metres, then a tab, then the level with a decimal comma.
            QCOMPARE(wiersze[int(i)], QString::number(std::llround(probki[i].odleglosc)) + '\t' + poziom);
        }
    }

    void profilBledy_data()
    {
        KolumnyPolecenia();
        QTest::newRow("S = 0") << QStringList{"--profil", "30", "10", "0"} << QString() << 2 << QString()
                               << "brenvik: " + ZerowaWiazka;
        QTest::newRow("HR = H") << QStringList{"--profil", "30", "10", "6", "--odbiornik", "30"} << QString() << 2
                                << QString() << "brenvik: " + NieNizej(30, 30);
        // For --profil, H = 0 is refused as a receiver not below the mast even without
        // --odbiornik, whereas --oblicz answers it.
        QTest::newRow("H = 0") << QStringList{"--profil", "0", "10", "6"} << QString() << 2 << QString()
                               << "brenvik: " + NieNizej(0, 0);
        QTest::newRow("bad values in the dialog's order") << QStringList{"--profil", "a", "b", "c"} << QString() << 2
                                                         << QString() << Wysokosc + Pionowy + Pochylenie;
        QTest::newRow("two values") << QStringList{"--profil", "30", "10"} << QString() << 2 << QString()
                                    << "brenvik: Opcja --profil oczekuje trzech liczb H P S albo znaku -\n" + Pomoc;
        // An unknown option after the three values is reported as a wrong value count.
        QTest::newRow("an unknown option after the values")
            << QStringList{"--profil", "30", "10", "6", "--nic", "1"} << QString() << 2 << QString()
            << "brenvik: Opcja --profil oczekuje trzech liczb H P S albo znaku -\n" + Pomoc;
        // Stream columns are H P S, then the strongest distance and the 3 dB and 10 dB ranges. An
        // S = 0 line gets five dashes, and the blanks around " 30 10 6 " are accepted.
        QTest::newRow("stream") << QStringList{"--profil", "-"}
                                << QStringLiteral("30 10 6\n30 10 0\n 30 10 6 \n30 0 2\n") << 2
                                << QStringLiteral("30\t10\t6\t152\t120\t205\t102\t283\n30\t10\t0\t-\t-\t-\t-\t-\n"
                                                  "30\t10\t6\t152\t120\t205\t102\t283\n30\t0\t2\t0\t0\t30\t0\t90\n")
                                << "brenvik: Wiersz 2: " + ZerowaWiazka;
        QTest::newRow("stream, a bad line") << QStringList{"--profil", "-"} << QStringLiteral("30 10 6\n30 10\n30 10 6\n")
                                            << 2 << QStringLiteral("30\t10\t6\t152\t120\t205\t102\t283\n")
                                            << QStringLiteral("brenvik: Wiersz 2: Oczekiwano trzech liczb: H P S\n");
        // --wykres is refused with a stream or with any command other than a single --profil.
        QTest::newRow("a picture of a stream") << QStringList{"--profil", "-", "--wykres", "a.png"} << QString() << 2
                                               << QString()
                                               << "brenvik: Opcja --wykres działa tylko z --profil H P S\n" + Pomoc;
        QTest::newRow("a picture of a setting") << QStringList{"--oblicz", "30", "10", "6", "--wykres", "a.png"}
                                                << QString() << 2 << QString()
                                                << "brenvik: Opcja --wykres działa tylko z --profil H P S\n" + Pomoc;
        QTest::newRow("a picture without a file") << QStringList{"--profil", "30", "10", "6", "--wykres"} << QString()
                                                  << 2 << QString()
                                                  << "brenvik: Opcja --wykres oczekuje nazwy pliku\n" + Pomoc;
    }
    void profilBledy()
    {
        SprawdzPolecenie();
    }

    // --wykres hands the profile and the setting as given to what draws, before any text; a
    // picture that cannot be written is status 3, its file and reason said, nothing printed.
    void wykres_data()
    {
        QTest::addColumn<int>("blad");   // errno for the drawing to fail with, 0 for none
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("bledy");
        QTest::newRow("written") << 0 << 0 << QString();
        QTest::newRow("no such folder") << int(ENOENT) << 3
                                        << QStringLiteral("brenvik: Nie można zapisać wykresu do pliku x/p.png: nie ma"
                                                          " takiego pliku ani katalogu\n");
        QTest::newRow("full") << int(ENOSPC) << 3
                              << QStringLiteral("brenvik: Nie można zapisać wykresu do pliku x/p.png: brak miejsca na"
                                                " urządzeniu\n");
    }
    void wykres()
    {
        QFETCH(int, blad);
        QFETCH(int, status);
        QFETCH(QString, bledy);
        int wywolan = 0;
        // Records its call and checks what it is given. It returns an error code built from the
        // row's errno, where 0 means success.
        const TRysujWykres rysuj = [&](const TProfil& profil, const TOpisWykresu& opis, std::string_view plik) {
            ++wywolan;
            // The checks sit in an inner void lambda because QCOMPARE returns on failure, which
            // the drawer returning std::error_code cannot do.
            [&] {
                QCOMPARE(plik, std::string_view("x/p.png"));
                QCOMPARE(opis.wysokosc, 30);
                // The description holds P clamped from 91 to 90 and the HR as given. The profile
                // itself is built for 30 - 2 = 28 m.
                QCOMPARE(opis.pochylenie, 90);
                QCOMPARE(opis.katPionowy, 6);
                QCOMPARE(opis.odbiornik, 2);
                QCOMPARE(profil.Wysokosc(), 28.0);
            }();
            return std::error_code(blad, std::generic_category());
        };
        const TWynik w = UruchomWiersz(
            {"--profil", "30", "91", "6", "--wykres", "x/p.png", "--odbiornik", "2"}, {}, rysuj);
        // The drawer is called exactly once, whether or not its write fails.
        QCOMPARE(wywolan, 1);
        QCOMPARE(w.status, status);
        QCOMPARE(w.bledy, bledy);
        // A failed picture prints no text at all.
        QCOMPARE(w.wyjscie.isEmpty(), status != 0);
        if (status == 0)
            QCOMPARE(w.wyjscie, UruchomWiersz({"--profil", "30", "91", "6", "--odbiornik", "2"}).wyjscie);
    }

    // The tilt for a ring: P and the three levels, the model's, to a tenth.
    void pierscien_data()
    {
        KolumnyPolecenia();
        // The output is the tilt, the level at R1, the level at R2, then the weakest level and
        // where it falls.
        QTest::newRow("one ring") << QStringList{"--pochylenie", "30", "6", "--od", "200", "--do", "400"} << QString()
                                  << 0 << QStringLiteral("4\nNa 200 m: -2,5 dB\nNa 400 m: -1,6 dB\nNajsłabszy: -2,5 dB"
                                                         " na 200 m\n")
                                  << QString();
        QTest::newRow("R1 = R2") << QStringList{"--pochylenie", "30", "6", "--od", "300", "--do", "300"} << QString()
                                 << 0 << QStringLiteral("3\nNa 300 m: 0,0 dB\nNa 300 m: 0,0 dB\nNajsłabszy: 0,0 dB na 300 m\n")
                                 << QString();
        QTest::newRow("weakest inside, receiver a metre below")
            << QStringList{"--pochylenie", "30", "6", "--od", "5", "--do", "50", "--odbiornik", "29"} << QString() << 0
            << QStringLiteral("3\nNa 5 m: -14,7 dB\nNa 50 m: -12,7 dB\nNajsłabszy: -14,7 dB na 5 m\n") << QString();
        // With every tilt giving the same levels, the smallest tilt, 0, is chosen.
        QTest::newRow("ties to the smaller tilt") << QStringList{"--pochylenie", "30", "2", "--od", "0", "--do", "0"}
                                                  << QString() << 0
                                                  << QStringLiteral("0\nNa 0 m: 0,0 dB\nNa 0 m: 0,0 dB\nNajsłabszy: 0,0 dB"
                                                                    " na 0 m\n")
                                                  << QString();
        QTest::newRow("R1 > R2") << QStringList{"--pochylenie", "30", "6", "--od", "400", "--do", "200"} << QString()
                                 << 2 << QString()
                                 << QStringLiteral("brenvik: Początek pierścienia R1 (400 m) leży dalej niż jego koniec R2"
                                                   " (200 m)\n");
        QTest::newRow("beyond every ray") << QStringList{"--pochylenie", "30", "6", "--od", "3000", "--do", "4000"}
                                          << QString() << 2 << QString()
                                          << QStringLiteral("brenvik: Przy żadnym pochyleniu od 0 do 90 stopni wiązka nie"
                                                            " pada między 3000 m a 4000 m: zasięg kończy się przed 3000 m\n");
        QTest::newRow("beyond every ray for a high receiver")
            << QStringList{"--pochylenie", "30", "6", "--od", "100", "--do", "400", "--odbiornik", "29"} << QString() << 2
            << QString()
            << QStringLiteral("brenvik: Przy żadnym pochyleniu od 0 do 90 stopni wiązka nie pada między 100 m a 400 m:"
                              " zasięg kończy się przed 100 m\n");
        QTest::newRow("S = 0") << QStringList{"--pochylenie", "30", "0", "--od", "100", "--do", "200"} << QString() << 2
                               << QString() << "brenvik: " + ZerowaWiazka;
        QTest::newRow("HR = H") << QStringList{"--pochylenie", "30", "6", "--od", "1", "--do", "2", "--odbiornik", "30"}
                                << QString() << 2 << QString() << "brenvik: " + NieNizej(30, 30);
        // Each bad value is told in the order H, S, R1, R2. -1 and the seven-digit 1234567 are
        // both rejected.
        QTest::newRow("bad values in order") << QStringList{"--pochylenie", "x", "y", "--od", "-1", "--do", "1234567"}
                                             << QString() << 2 << QString()
                                             << Wysokosc + Pionowy
                                                    + QStringLiteral("brenvik: Podałeś zły format odległości R1\n"
                                                                     "brenvik: Podałeś zły format odległości R2\n");
        QTest::newRow("--do missing") << QStringList{"--pochylenie", "30", "6", "--od", "100"} << QString() << 2
                                      << QString()
                                      << "brenvik: Opcja --pochylenie oczekuje liczb H S --od R1 --do R2 albo znaków - --od"
                                         " --do\n"
                + Pomoc;
        // Nine columns: H, S, R1, R2, the tilt, the levels at R1 and R2, the weakest level and
        // where it falls. A refused line gets five dashes and a message.
        QTest::newRow("stream") << QStringList{"--pochylenie", "-", "--od", "--do"}
                                << QStringLiteral("30 6 200 400\n30 6 3000 4000\n30 6 400 200\n30 0 1 2\n30 6 300 300\n")
                                << 2
                                << QStringLiteral("30\t6\t200\t400\t4\t-2,5\t-1,6\t-2,5\t200\n"
                                                  "30\t6\t3000\t4000\t-\t-\t-\t-\t-\n30\t6\t400\t200\t-\t-\t-\t-\t-\n"
                                                  "30\t0\t1\t2\t-\t-\t-\t-\t-\n30\t6\t300\t300\t3\t0,0\t0,0\t0,0\t300\n")
                                << QStringLiteral("brenvik: Wiersz 2: Przy żadnym pochyleniu od 0 do 90 stopni wiązka nie"
                                                  " pada między 3000 m a 4000 m: zasięg kończy się przed 3000 m\n"
                                                  "brenvik: Wiersz 3: Początek pierścienia R1 (400 m) leży dalej niż jego"
                                                  " koniec R2 (200 m)\nbrenvik: Wiersz 4: ")
                + ZerowaWiazka;
        // A ring stream needs four values on each line.
        QTest::newRow("stream, three values") << QStringList{"--pochylenie", "-", "--od", "--do"}
                                              << QStringLiteral("30 6 200 400\n30 6 250\n") << 2
                                              << QStringLiteral("30\t6\t200\t400\t4\t-2,5\t-1,6\t-2,5\t200\n")
                                              << QStringLiteral("brenvik: Wiersz 2: Oczekiwano czterech liczb: H S R1 R2\n");
    }
    void pierscien()
    {
        SprawdzPolecenie();
    }

    // A stream of rings answers each as the single question does, beams and tilts kept
    // from line to line.
    void pierscienStrumienJakJedno()
    {
        QString wejscie;
        QStringList pytania;
        for (int i = 0; i < 300; ++i) {
            // The values are spread over the full ranges. For example, i = 1 gives H 38, S 13, R1
            // 71 and R2 88.
            const int h = 1 + (i * 37) % 999, s = (i * 13) % 181, r1 = (i * 71) % 3000, r2 = r1 + (i * 17) % 900;
            pytania.append(QStringLiteral("%1 %2 %3 %4").arg(h).arg(s).arg(r1).arg(r2));
            wejscie += pytania.back() + '\n';
        }
        const QStringList odpowiedzi = UruchomWiersz({"--pochylenie", "-", "--od", "--do"}, wejscie)
                                           .wyjscie.split('\n');
        // One answer per question, plus the empty piece after the final newline.
        QCOMPARE(odpowiedzi.size(), pytania.size() + 1);
        for (int i = 0; i < pytania.size(); ++i) {
            const QStringList v = pytania[i].split(' ');
            const TWynik w = UruchomWiersz({"--pochylenie", v[0], v[1], "--od", v[2], "--do", v[3]});
            const QStringList kolumny = odpowiedzi[i].split('\t');
            // A question the single form refuses must be a dashed line in the stream.
            if (w.status) {
                QCOMPARE(kolumny[4], QStringLiteral("-"));
                continue;
            }
            const QStringList wiersze = w.wyjscie.split('\n');
            QCOMPARE(kolumny[4], wiersze[0]);
            // The single form's level lines carry a "Na R m: " prefix, so only their ends are
            // compared.
            QVERIFY(wiersze[1].endsWith(kolumny[5] + " dB"));
            QVERIFY(wiersze[2].endsWith(kolumny[6] + " dB"));
            QCOMPARE(wiersze[3], "Najsłabszy: " + kolumny[7] + " dB na " + kolumny[8] + " m");
        }
    }

    // The tilt for a target agrees with the window: for a table of heights, every
    // vertical angle the calculator keeps and targets on and around every outer distance
    // the window shows, the answer is the first tilt whose outer text from --oblicz is a
    // distance within the target, and its texts are --oblicz's; with no answer, no tilt's
    // outer text is. The texts come through the whole command line, not the search.
    void pochylenieJakOkno()
    {
        // The heights include 0 and 999 at the ends of the accepted range.
        const int wysokosci[] = {0, 1, 2, 3, 5, 7, 10, 12, 17, 30, 57, 100, 123, 250, 500, 777, 998, 999};
        const std::vector<int> staleCele = {0, 1, 2, 5, 30, 100, 244, 250, 1000, 5000, 99999, 999999};
        long long sprawdzone = 0, nieosiagalne = 0;
#ifdef BRENVIK_SANITIZE
        // Under the sanitizers every line costs ten times as much: the beam widths where
        // the answer changes character (none, narrow, the axis past the horizontal, the
        // widest) rather than all of them; the plain build checks all 181.
        const std::vector<int> szerokosci = {0, 1, 2, 3, 6, 10, 45, 89, 90, 91, 135, 179, 180};
#else
        std::vector<int> szerokosci;
        for (int s = 0; s <= 180; ++s)
            szerokosci.push_back(s);
#endif
        for (const int h : wysokosci) {
            for (const int s : szerokosci) {
                // the window's three texts for every tilt, and the outer one as metres
                QStringList teksty[91];
                int zewnetrzny[91];   // -1: no distance shown
                std::vector<int> cele = staleCele;
                // Targets just around 100 x H. For H = 0 this gives -1, which the range check
                // below skips.
                cele.insert(cele.end(), {100 * h - 1, 100 * h, 100 * h + 1});
                for (int p = 0; p <= 90; ++p) {
                    const TWynik w = UruchomWiersz(
                        {"--oblicz", QString::number(h), QString::number(p), QString::number(s)});
                    QCOMPARE(w.status, 0);
                    teksty[p] = w.wyjscie.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
                    QCOMPARE(teksty[p].size(), 3);
                    zewnetrzny[p] = -1;
                    // "brak zasiegu" means no outer distance is shown. Any other text must be a
                    // number followed by " m".
                    if (teksty[p][2] != QStringLiteral("brak zasiegu")) {
                        QVERIFY2(teksty[p][2].endsWith(QStringLiteral(" m")), qPrintable(teksty[p][2]));
                        bool liczba = false;
                        zewnetrzny[p] = teksty[p][2].chopped(2).toInt(&liczba);
                        QVERIFY(liczba);
                        // Targets one metre either side of every shown outer distance. Duplicates
                        // are simply checked again.
                        cele.insert(cele.end(), {zewnetrzny[p] - 1, zewnetrzny[p], zewnetrzny[p] + 1});
                    }
                }
                for (const int z : cele) {
                    // --pochylenie accepts targets from 0 to 999999 only.
                    if (z < 0 || z > 999999)
                        continue;
                    const QByteArray gdzie = QStringLiteral("H=%1 S=%2 ZASIEG=%3").arg(h).arg(s).arg(z).toUtf8();
                    const TWynik w = UruchomWiersz(
                        {"--pochylenie", QString::number(h), QString::number(s), QString::number(z)});
                    ++sprawdzone;
                    // 91 means that no tilt from 0 to 90 has a shown outer distance within the
                    // target.
                    int pierwsze = 91;
                    for (int p = 0; p <= 90 && pierwsze == 91; ++p) {
                        if (zewnetrzny[p] >= 0 && zewnetrzny[p] <= z)
                            pierwsze = p;
                    }
                    if (pierwsze == 91) {
                        ++nieosiagalne;
                        // An unreachable target gives the bad-data status, no output, and a
                        // message starting with the prefix both unreachable messages share.
                        QVERIFY2(w.status == WynikZleDane && w.wyjscie.isEmpty(), gdzie);
                        QVERIFY2(w.bledy.startsWith(QStringLiteral("brenvik: Przy ")), gdzie);
                        continue;
                    }
                    QVERIFY2(w.status == 0, gdzie + " " + w.bledy.toUtf8());
                    // The answer is the first qualifying tilt, followed by --oblicz's three texts
                    // for that tilt.
                    QCOMPARE(w.wyjscie, QString::number(pierwsze) + QLatin1Char('\n')
                                            + teksty[pierwsze].join(QLatin1Char('\n')) + QLatin1Char('\n'));
                }
            }
        }
        qInfo("%lld targets, %lld of them unreachable", sprawdzone, nieosiagalne);
    }
};

// Runs without a QApplication, since these tests only call the command line's functions.
QTEST_APPLESS_MAIN(TestWiersz)
#include "test_wiersz.moc"
