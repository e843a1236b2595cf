// Standard input and output through the descriptors: a non-blocking descriptor handed
// down is waited for rather than failed, a descriptor open the wrong way is an error, and
// a standard stream the program was started without is taken before anything else.
#include "cli/deskryptory.h"

#include <QTest>

#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

struct TRura {
    int czytanie = -1, pisanie = -1;
    TRura()
    {
        int konce[2];
        if (::pipe(konce) == 0) {
            czytanie = konce[0];
            pisanie = konce[1];
        }
    }
    ~TRura()
    {
        Zamknij(czytanie);
        Zamknij(pisanie);
    }
    static void Zamknij(int& d)
    {
        if (d >= 0)
            ::close(d);
        d = -1;
    }
};

void BezBlokowania(int deskryptor)
{
    ::fcntl(deskryptor, F_SETFL, ::fcntl(deskryptor, F_GETFL) | O_NONBLOCK);
}

// Runs `sprawdz` in a child process and returns its exit status; the child's own
// standard streams can then be closed without touching this process's.
template <typename F>
int WDziecku(F sprawdz)
{
    const pid_t dziecko = ::fork();
    if (dziecko == 0)
        ::_exit(sprawdz());
    int stan = 0;
    ::waitpid(dziecko, &stan, 0);
    return WIFEXITED(stan) ? WEXITSTATUS(stan) : -1;
}

int Tryb(int deskryptor)
{
    const int flagi = ::fcntl(deskryptor, F_GETFL);
    return flagi == -1 ? -1 : (flagi & O_ACCMODE);
}

}   // namespace

class TestDeskryptory : public QObject {
    Q_OBJECT
private slots:
    // A megabyte into a non-blocking pipe that holds far less: every byte arrives, in
    // order, however often the pipe is full.
    void zapisBezBlokowania()
    {
        TRura rura;
        QVERIFY(rura.czytanie >= 0);
        BezBlokowania(rura.pisanie);
        std::string tekst;
        for (int i = 0; tekst.size() < 1024 * 1024; ++i)
            tekst += std::to_string(i) + '\n';
        std::string przeczytane;
        std::thread czytelnik([&] {
            char bufor[4096];
            ssize_t n;
            while ((n = ::read(rura.czytanie, bufor, sizeof bufor)) > 0)
                przeczytane.append(bufor, std::size_t(n));
        });
        std::error_code blad;
        TDeskryptor(rura.pisanie).Zapisz(tekst, blad);
        TRura::Zamknij(rura.pisanie);
        czytelnik.join();
        QVERIFY2(!blad, blad.message().c_str());
        QVERIFY(przeczytane == tekst);
    }

    // A read of an empty non-blocking pipe waits for what is written, and then for the end.
    void odczytBezBlokowania()
    {
        TRura rura;
        QVERIFY(rura.czytanie >= 0);
        BezBlokowania(rura.czytanie);
        ssize_t zapisane = -1;
        std::thread pisarz([&] {
            zapisane = ::write(rura.pisanie, "30 10 6\n", 8);
            TRura::Zamknij(rura.pisanie);
        });
        TDeskryptor wejscie(rura.czytanie);
        std::string przeczytane;
        std::error_code blad;
        char bufor[64];
        std::size_t n;
        while ((n = wejscie.Czytaj(bufor, sizeof bufor, blad)) > 0)
            przeczytane.append(bufor, n);
        pisarz.join();
        QCOMPARE(zapisane, ssize_t(8));
        QVERIFY2(!blad, blad.message().c_str());
        QCOMPARE(przeczytane, std::string("30 10 6\n"));
    }

    // The wrong way round: reading the writing end and writing the reading end fail
    // with the system's error, which the messages then name.
    void odwrotnyKierunek()
    {
        TRura rura;
        QVERIFY(rura.czytanie >= 0);
        char bufor[8];
        std::error_code blad;
        QCOMPARE(TDeskryptor(rura.pisanie).Czytaj(bufor, sizeof bufor, blad), std::size_t(0));
        QCOMPARE(blad, std::make_error_code(std::errc::bad_file_descriptor));
        blad.clear();
        TDeskryptor(rura.czytanie).Zapisz("x", blad);
        QCOMPARE(blad, std::make_error_code(std::errc::bad_file_descriptor));
    }

    // Each standard stream closed at the start is /dev/null opened the other way round,
    // so that using it fails; one that is open stays as it was.
    void zamknieteStrumienie_data()
    {
        QTest::addColumn<int>("zamkniety");
        QTest::addColumn<int>("tryb");
        QTest::newRow("standard input") << int(STDIN_FILENO) << int(O_WRONLY);
        QTest::newRow("standard output") << int(STDOUT_FILENO) << int(O_RDONLY);
        QTest::newRow("standard error") << int(STDERR_FILENO) << int(O_RDONLY);
    }
    void zamknieteStrumienie()
    {
        QFETCH(int, zamkniety);
        QFETCH(int, tryb);
        const int wynik = WDziecku([zamkniety, tryb] {
            // a known pipe in the others' places, to see they are left alone
            int rura[2];
            if (::pipe(rura) != 0)
                return 10;
            for (int d = STDIN_FILENO; d <= STDERR_FILENO; ++d)
                ::dup2(d == STDIN_FILENO ? rura[0] : rura[1], d);
            ::close(zamkniety);
            ZajmijZamknieteStrumienie();
            if (Tryb(zamkniety) != tryb)
                return 1;
            for (int d = STDIN_FILENO; d <= STDERR_FILENO; ++d) {
                if (d != zamkniety && Tryb(d) != (d == STDIN_FILENO ? O_RDONLY : O_WRONLY))
                    return 2;
            }
            char z;
            if (zamkniety == STDIN_FILENO ? ::read(zamkniety, &z, 1) != -1 : ::write(zamkniety, "x", 1) != -1)
                return 3;
            return 0;
        });
        QCOMPARE(wynik, 0);
    }
};

QTEST_APPLESS_MAIN(TestDeskryptory)
#include "test_deskryptory.moc"
