#include "ui/wierszPolecen.h"

#include "platform/region.h"
#include "ui/ustawieniaBudowy.h"
#include "core/wiersz.h"
#include "wykres/wykresProfilu.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <algorithm>
#include <memory>

#include <cerrno>
#include <fcntl.h>
#include <iostream>
#include <poll.h>
#include <unistd.h>

namespace {

// Written out here rather than by a parser, whose headings are not Polish.
constexpr const char* Pomoc =
    "Użycie: brenvik [opcja]\n"
    "Bez opcji otwiera okno programu.\n"
    "\n"
    "  -h, --help            wyświetla tę pomoc\n"
    "  -v, --version         wyświetla wersję programu\n"
    "  --oblicz H P S        wypisuje zasięg wiązki wewnętrznej, centralnej\n"
    "                        i zewnętrznej dla wysokości H (metry), pochylenia P\n"
    "                        i kąta promieniowania w pionie S (stopnie), po jednym\n"
    "                        w wierszu, tak jak pokazuje je okno\n"
    "  --oblicz -            czyta wiersze \"H P S\" ze standardowego wejścia i dla\n"
    "                        każdego wypisuje wiersz: H, P, S i trzy zasięgi,\n"
    "                        rozdzielone tabulatorami\n"
    "  --pochylenie H S ZASIEG\n"
    "                        wypisuje najmniejsze pochylenie P (0 do 90 stopni), przy\n"
    "                        którym okno pokazuje zasięg krawędzi zewnętrznej nie\n"
    "                        większy niż ZASIEG metrów (nigdy \"brak zasiegu\"), a pod\n"
    "                        nim trzy zasięgi jak --oblicz; przy S = 0 krawędź\n"
    "                        zewnętrzna jest osią, okno nie pokazuje jej zasięgu\n"
    "                        i żadne pochylenie nie odpowiada\n"
    "  --pochylenie -        czyta wiersze \"H S ZASIEG\" ze standardowego wejścia i dla\n"
    "                        każdego wypisuje wiersz: H, S, ZASIEG, P i trzy zasięgi,\n"
    "                        rozdzielone tabulatorami; gdy żadne pochylenie nie\n"
    "                        odpowiada, zamiast P i zasięgów stoją cztery znaki -\n"
    "                        (komunikat idzie na standardowe wyjście błędów), a praca\n"
    "                        trwa dalej\n"
    "  --pochylenie H S --od R1 --do R2\n"
    "                        wypisuje pochylenie P (0 do 90 stopni), przy którym\n"
    "                        najsłabszy sygnał między R1 a R2 metrów od masztu jest\n"
    "                        najsilniejszy (z równych mniejsze P), a pod nim poziom\n"
    "                        na R1, na R2 i najsłabszy (z miejscem), w dB względem\n"
    "                        najsilniejszego punktu przy tym pochyleniu\n"
    "  --pochylenie - --od --do\n"
    "                        czyta wiersze \"H S R1 R2\" i dla każdego wypisuje\n"
    "                        wiersz: H, S, R1, R2, P, poziom na R1, na R2, najsłabszy\n"
    "                        i jego odległość\n"
    "  --profil H P S        wypisuje poziom sygnału (dB względem najsilniejszego\n"
    "                        punktu) w odległościach od masztu: co metr do krawędzi\n"
    "                        wewnętrznej (najwyżej do 100 m), dalej co najwyżej 5%\n"
    "                        odległości i 0,5 dB na wiersz, aż do 30 dB poniżej\n"
    "                        najsilniejszego; potem odległość najsilniejszego\n"
    "                        sygnału i odcinki w granicach 3 dB i 10 dB od niego\n"
    "  --profil -            czyta wiersze \"H P S\" i dla każdego wypisuje wiersz:\n"
    "                        H, P, S, najsilniejszy sygnał, początek i koniec odcinka\n"
    "                        3 dB, początek i koniec odcinka 10 dB (metry)\n"
    "  --wykres PLIK         z --profil H P S: rysuje profil do pliku PNG 800 x 500;\n"
    "                        nie potrzebuje ekranu\n"
    "  --odbiornik HR        z --oblicz, --pochylenie i --profil: antena odbiornika\n"
    "                        na wysokości HR metrów (mniej niż H); zasięgi liczy się\n"
    "                        do płaszczyzny na tej wysokości\n"
    "\n"
    "H, P, S i HR to liczby całkowite od 0 do 999, jak w oknie ustawień; P powyżej\n"
    "90 liczy się jako 90, S powyżej 180 jako 180. ZASIEG, R1 i R2 to liczby\n"
    "całkowite metrów od 0 do 999999. Trzy słowa po --oblicz, --pochylenie\n"
    "i --profil to zawsze ich wartości; --odbiornik i --wykres stoją po wartościach,\n"
    "--odbiornik także przed poleceniem.\n"
    "\n"
    "Model poziomu sygnału w odległości d od masztu: charakterystyka pionowa anteny\n"
    "sektorowej jak w raportach 3GPP TR 36.814 i TR 38.901 tłumi o min(12·((θ − P)\n"
    "/ S)², 30) dB kierunek θ = atan((H − HR) / d) stopni poniżej poziomu, wolna\n"
    "przestrzeń o 20·log10(√(d² + (H − HR)²)) dB; poziom to minus suma obu, w dB\n"
    "względem najsilniejszego punktu. Teren płaski, wolna przestrzeń, jeden przekrój\n"
    "pionowy wiązki, bez przeszkód. Przy S = 0 model dzieli przez zero: --profil\n"
    "i pierścień odpowiadają komunikatem. Dalej niż 100 × (H − HR) nie sięga żaden\n"
    "promień, jak w oknie.\n"
    "Wiersz dłuższy niż 4096 bajtów jest błędny; pierwszy błędny wiersz kończy\n"
    "pracę, a wiersze przed nim mają już odpowiedzi.\n"
    "\n"
    "Stan wyjścia:\n"
    "  0  wszystkie odpowiedzi zostały wypisane\n"
    "  1  okno nie może się otworzyć (brak ekranu)\n"
    "  2  zła wartość, zły wiersz, nieosiągalny ZASIEG (choćby w jednym wierszu),\n"
    "     odbiornik nie niżej niż antena, S = 0 w profilu lub pierścieniu, pierścień\n"
    "     poza wiązką albo R1 > R2, albo złe polecenie\n"
    "  3  nie można czytać ze standardowego wejścia, pisać na standardowe wyjście\n"
    "     albo zapisać wykresu\n";

// Standard input and output as the kernel gives them: read(2) returns what a pipe holds
// as soon as it holds anything, which a QFile or an istream would wait to fill.
class TDeskryptor : public TZrodlo, public TUjscie {
public:
    explicit TDeskryptor(int deskryptor) : FDeskryptor(deskryptor) {}

    std::size_t Czytaj(char* bufor, std::size_t ile, std::error_code& blad) override
    {
        for (;;) {
            const ssize_t n = ::read(FDeskryptor, bufor, ile);
            if (n >= 0)
                return std::size_t(n);
            if (!Ponow(POLLIN, blad))
                return 0;
        }
    }

    void Zapisz(std::string_view tekst, std::error_code& blad) override
    {
        while (!tekst.empty()) {
            const ssize_t n = ::write(FDeskryptor, tekst.data(), tekst.size());
            if (n >= 0)
                tekst.remove_prefix(std::size_t(n));
            else if (!Ponow(POLLOUT, blad))
                return;
        }
    }

private:
    // After a failed call: true to try again (a signal, or a non-blocking descriptor
    // handed down by the caller, which is waited for); otherwise the error is set.
    bool Ponow(short zdarzenie, std::error_code& blad) const
    {
        const int numer = errno;
        if (numer == EINTR)
            return true;
        if (numer == EAGAIN || numer == EWOULDBLOCK) {
            pollfd p{FDeskryptor, zdarzenie, 0};
            if (::poll(&p, 1, -1) >= 0 || errno == EINTR)
                return true;
        }
        blad = std::error_code(numer, std::generic_category());
        return false;
    }

    int FDeskryptor;
};

// A standard stream the program was started without is taken by /dev/null opened the
// other way round, before anything else can open a file into its number: reading or
// writing it then fails as it should, rather than reaching some file opened later.
void ZajmijZamknieteStrumienie()
{
    for (int deskryptor = STDIN_FILENO; deskryptor <= STDERR_FILENO; ++deskryptor) {
        if (::fcntl(deskryptor, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int nowy = ::open("/dev/null", deskryptor == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        if (nowy >= 0 && nowy != deskryptor) {
            ::dup2(nowy, deskryptor);
            ::close(nowy);
        }
    }
}

// --wykres: the picture's bytes into the file, the system's error if they do not get there.
std::error_code ZapiszWykres(const TProfil& profil, const TOpisWykresu& opis, std::string_view plik)
{
    const QByteArray png = WykresPng(profil, opis);
    const std::string nazwa(plik);
    const int deskryptor = ::open(nazwa.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (deskryptor < 0)
        return std::error_code(errno, std::generic_category());
    std::error_code blad;
    TDeskryptor(deskryptor).Zapisz(std::string_view(png.constData(), std::size_t(png.size())), blad);
    if (::close(deskryptor) != 0 && !blad)
        blad = std::error_code(errno, std::generic_category());
    return blad;
}

}   // namespace

int UruchomWierszPolecen(int argc, char* argv[])
{
    ZajmijZamknieteStrumienie();
    // The bytes as given, taken before Qt sees them: no conversion can change what the
    // values' rule reads.
    const std::vector<std::string_view> argumenty(argv + 1, argv + argc);
    // Only the picture needs QtGui (its fonts), and never a display: it is drawn off screen
    // whatever platform the environment names.
    const bool wykres = std::find(argumenty.begin(), argumenty.end(), "--wykres") != argumenty.end();
    std::unique_ptr<QCoreApplication> aplikacja;
    if (wykres) {
        // The off-screen platform has the system's fonts (the minimal one has none). Its
        // notes in English (a missing XDG_RUNTIME_DIR, say) are no message of the program's.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler([](QtMsgType rodzaj, const QMessageLogContext&, const QString& tekst) {
            if (rodzaj == QtCriticalMsg || rodzaj == QtFatalMsg)
                std::cerr << tekst.toStdString() << '\n';
        });
        aplikacja = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        aplikacja = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("Brenvik"));
    QCoreApplication::setApplicationVersion(QLatin1String(budowa::Wersja));

    // The separator the window uses.
    const std::string separator = platforma::SeparatorDziesietny();

    TDeskryptor wejscie(STDIN_FILENO), wyjscie(STDOUT_FILENO);
    const std::string wersja = std::string("Brenvik ") + budowa::Wersja + "\n";
    return WykonajPolecenie(argumenty, {separator, Pomoc, wersja, wejscie, wyjscie, std::cerr, ZapiszWykres});
}
