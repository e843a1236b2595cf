#include "core/wiersz.h"

#include "core/clsKalkulator.h"
#include "core/liczby.h"
#include "core/pola.h"
#include "core/wyniki.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>

namespace {

// How much one read asks for: a pipe's default capacity, and a few thousand lines.
constexpr std::size_t Blok = 64 * 1024;

// A target distance is whole metres, 0 to 999999: an antenna reaches no farther than
// 100 x 999 m.
constexpr int CyfryZasiegu = 6;

// Every message the command line gives starts so: the program's name, then a capital.
constexpr std::string_view Przedrostek = "brenvik: ";

// With S = 0 the outer edge is the axis, and the result view shows "brak zasiegu" for it
// whatever the tilt: no tilt gives the outer edge a distance the window would show.
constexpr std::string_view BezKrawedziZewnetrznej =
    "Przy kącie pionowym 0 stopni zewnętrzna krawędź wiązki jest jej osią i okno nie pokazuje"
    " dla niej zasięgu";

// A stream's answer columns for a target no tilt reaches: P and the three reaches.
constexpr std::string_view Nieosiagalny = "-\t-\t-\t-";

// The three values of a line or of the arguments, a bad one's messages, in the order
// the settings dialog checks its fields. A target no tilt reaches keeps its values (the
// tilt left at 0) and the message saying so.
struct TOdczyt {
    std::optional<TKalkulator> kalkulator;
    double zasieg = 0.0;        // --pochylenie only
    bool osiagalny = true;      // --pochylenie only: some tilt reaches the target
    std::vector<std::string> bledy;
};

// Height and vertical angle into `k`, or their messages, in the dialog's order.
void WysokoscIKat(std::string_view h, std::string_view s, TKalkulator& k, std::vector<std::string>& bledy)
{
    if (const auto wysokosc = WartoscPola(BezKoncowychOdstepow(h)))
        k.SetWysokosc(*wysokosc);
    else
        bledy.emplace_back(ZlaWysokosc);
    if (const auto katPionowy = WartoscPola(BezKoncowychOdstepow(s)))
        k.SetKatPionowy(*katPionowy);
    else
        bledy.emplace_back(ZlyKatPionowy);
}

// H, P and S through the dialog's rule, in the dialog's order: height, vertical angle,
// tilt.
TOdczyt Ustawienie(std::string_view h, std::string_view p, std::string_view s)
{
    TOdczyt wynik;
    TKalkulator k;
    WysokoscIKat(h, s, k, wynik.bledy);
    const auto pochylenie = WartoscPola(BezKoncowychOdstepow(p));
    if (pochylenie)
        k.SetPochylenie(*pochylenie);
    else
        wynik.bledy.emplace_back(ZlePochylenie);
    if (wynik.bledy.empty())
        wynik.kalkulator = k;
    return wynik;
}

// H, S and the target by the same rules, and the tilt that reaches the target.
TOdczyt Cel(std::string_view h, std::string_view s, std::string_view zasieg)
{
    TOdczyt wynik;
    TKalkulator k;
    WysokoscIKat(h, s, k, wynik.bledy);
    const auto metry = WartoscLiczby(BezKoncowychOdstepow(zasieg), CyfryZasiegu);
    if (!metry)
        wynik.bledy.emplace_back(ZlyZasieg);
    if (!wynik.bledy.empty())
        return wynik;
    wynik.zasieg = *metry;
    const auto pochylenie = PochylenieDlaZasiegu(k.GetWysokosc(), k.GetKatPionowy(), wynik.zasieg);
    if (pochylenie) {
        k.SetPochylenie(*pochylenie);
    } else {
        wynik.osiagalny = false;
        std::string blad;
        if (k.GetKatPionowy() == 0) {
            blad = BezKrawedziZewnetrznej;
        } else {
            blad = "Przy żadnym pochyleniu od 0 do 90 stopni zewnętrzna krawędź wiązki nie pada na ziemię"
                   " w odległości do ";
            DopiszCalkowita(blad, *metry);
            blad += " m";
        }
        wynik.bledy.push_back(std::move(blad));
    }
    wynik.kalkulator = k;
    return wynik;
}

// What a failed read or write means, in Polish: the cases a user can meet with
// standard input and output, the system's number for the rest.
std::string OpisBledu(const std::error_code& blad)
{
    if (blad == std::errc::no_space_on_device)
        return "brak miejsca na urządzeniu";
#ifdef EDQUOT
    if (blad == std::error_condition(EDQUOT, std::generic_category()))
        return "przekroczony przydział miejsca na dysku";
#endif
    if (blad == std::errc::bad_file_descriptor)
        return "strumień jest zamknięty albo otwarty w przeciwnym kierunku";
    if (blad == std::errc::is_a_directory)
        return "to jest katalog";
    if (blad == std::errc::io_error)
        return "błąd urządzenia";
    if (blad == std::errc::file_too_large)
        return "plik osiągnął największy dozwolony rozmiar";
    if (blad == std::errc::invalid_argument)
        return "strumień nie pozwala na tę operację";
    return "błąd systemowy nr " + std::to_string(blad.value());
}

// A failed write, reported; a reader that went away (with SIGPIPE ignored, so the
// system did not end the program already) ends it just as quietly.
int BladZapisu(const std::error_code& blad, std::ostream& bledy)
{
    if (blad != std::errc::broken_pipe)
        bledy << Przedrostek << "Nie można pisać na standardowe wyjście: " << OpisBledu(blad) << '\n';
    return WynikBladWejsciaWyjscia;
}

int BladOdczytu(const std::error_code& blad, std::ostream& bledy)
{
    bledy << Przedrostek << "Nie można czytać ze standardowego wejścia: " << OpisBledu(blad) << '\n';
    return WynikBladWejsciaWyjscia;
}

int Zapisz(TUjscie& wyjscie, std::string_view tekst, std::ostream& bledy)
{
    if (tekst.empty())
        return WynikDobry;
    std::error_code blad;
    wyjscie.Zapisz(tekst, blad);
    return blad ? BladZapisu(blad, bledy) : WynikDobry;
}

bool Odstep(char z)
{
    return z == ' ' || z == '\t' || z == '\r';
}

// The words of a line, up to four: three values and the sign that there are more.
int Slowa(std::string_view wiersz, std::string_view (&slowa)[4])
{
    int ile = 0;
    std::size_t i = 0;
    while (ile < 4) {
        while (i < wiersz.size() && Odstep(wiersz[i]))
            ++i;
        if (i == wiersz.size())
            break;
        const std::size_t poczatek = i;
        while (i < wiersz.size() && !Odstep(wiersz[i]))
            ++i;
        slowa[ile++] = wiersz.substr(poczatek, i - poczatek);
    }
    return ile;
}

// A stream of settings, lines of three values in, a line out for each: `czytaj` reads a
// line's three words, `kolumny` writes what the line was read as, column by column; the
// reaches follow, all tab-separated. A target no tilt reaches is answered too, its
// columns marked (Nieosiagalny), its message told after the answers of its read, and the
// run goes on to end with WynikZleDane. Whatever one read brought is answered and
// written in one go before the next read: a line from a pipe that stays open is answered
// at once, a file costs one write per block.
template <typename Czytaj, typename Kolumny>
int Strumien(TZrodlo& wejscie, std::string_view separator, TUjscie& wyjscie, std::ostream& bledy,
             std::string_view oczekiwane, Czytaj czytaj, Kolumny kolumny)
{
    const auto blok = std::make_unique<char[]>(Blok);
    std::string poczatekWiersza;   // a line not yet ended when the block was
    std::string odpowiedzi;
    std::string uwagi;             // the messages of unreachable targets among them
    bool nieosiagalne = false;
    long long numer = 1;

    const auto uwaga = [&](std::string& tekst, std::string_view komunikat) {
        tekst += Przedrostek;
        tekst += "Wiersz ";
        DopiszCalkowita(tekst, numer);
        tekst += ": ";
        tekst += komunikat;
        tekst += '\n';
    };
    // The answers so far, then their messages.
    const auto wypisz = [&]() -> int {
        if (const int status = Zapisz(wyjscie, odpowiedzi, bledy))
            return status;
        odpowiedzi.clear();
        bledy << uwagi;
        uwagi.clear();
        return WynikDobry;
    };
    // A bad line ends the run: the answers before it, then its messages.
    const auto zlyWiersz = [&](const std::vector<std::string>& komunikaty) -> int {
        if (const int status = wypisz())
            return status;
        std::string tekst;
        for (const std::string& komunikat : komunikaty)
            uwaga(tekst, komunikat);
        bledy << tekst;
        return WynikZleDane;
    };
    // One whole line; a bad one ends the run with its status.
    const auto wiersz = [&](std::string_view tekst) -> int {
        std::string_view slowa[4];
        const int ile = Slowa(tekst, slowa);
        if (ile == 0)
            return WynikDobry;
        if (ile != 3)
            return zlyWiersz({std::string(oczekiwane)});
        TOdczyt odczyt = czytaj(slowa[0], slowa[1], slowa[2]);
        if (!odczyt.kalkulator)
            return zlyWiersz(odczyt.bledy);
        kolumny(odpowiedzi, odczyt);
        if (odczyt.osiagalny) {
            DopiszZasiegi(odpowiedzi, *odczyt.kalkulator, separator, '\t');
        } else {
            odpowiedzi += Nieosiagalny;
            for (const std::string& komunikat : odczyt.bledy)
                uwaga(uwagi, komunikat);
            nieosiagalne = true;
        }
        odpowiedzi += '\n';
        return WynikDobry;
    };
    const auto zaDlugi = [&]() -> int {
        std::string komunikat = "Wiersz dłuższy niż ";
        DopiszCalkowita(komunikat, NajdluzszyWiersz);
        komunikat += " bajtów";
        return zlyWiersz({komunikat});
    };

    for (;;) {
        std::error_code blad;
        const std::size_t przeczytane = wejscie.Czytaj(blok.get(), Blok, blad);
        if (blad)
            return BladOdczytu(blad, bledy);   // every answer before it is written already
        if (przeczytane == 0)
            break;
        const char* i = blok.get();
        const char* const koniec = i + przeczytane;
        while (i < koniec) {
            const char* nowyWiersz = static_cast<const char*>(std::memchr(i, '\n', std::size_t(koniec - i)));
            const std::size_t dlugosc = std::size_t((nowyWiersz ? nowyWiersz : koniec) - i);
            if (poczatekWiersza.size() + dlugosc > NajdluzszyWiersz)
                return zaDlugi();
            if (!nowyWiersz) {
                poczatekWiersza.append(i, dlugosc);
                break;
            }
            int status;
            if (poczatekWiersza.empty()) {
                status = wiersz(std::string_view(i, dlugosc));
            } else {
                poczatekWiersza.append(i, dlugosc);
                status = wiersz(poczatekWiersza);
                poczatekWiersza.clear();
            }
            if (status)
                return status;
            ++numer;
            i = nowyWiersz + 1;
        }
        if (const int status = wypisz())
            return status;
    }
    // The last line may have no line end.
    if (const int status = wiersz(poczatekWiersza))
        return status;
    if (const int status = wypisz())
        return status;
    return nieosiagalne ? WynikZleDane : WynikDobry;
}

// One setting's answer: its messages, or (the tilt first where it was looked for) the
// reaches a line each.
int Jedno(const TOdczyt& odczyt, bool zPochyleniem, std::string_view separator, TUjscie& wyjscie,
          std::ostream& bledy)
{
    if (!odczyt.kalkulator || !odczyt.osiagalny) {
        for (const std::string& blad : odczyt.bledy)
            bledy << Przedrostek << blad << '\n';
        return WynikZleDane;
    }
    std::string tekst;
    if (zPochyleniem) {
        DopiszCalkowita(tekst, odczyt.kalkulator->GetPochylenie());
        tekst += '\n';
    }
    DopiszZasiegi(tekst, *odczyt.kalkulator, separator, '\n');
    tekst += '\n';
    return Zapisz(wyjscie, tekst, bledy);
}

// A column of a stream's answer line, with the tab after it.
void Kolumna(std::string& tekst, double liczba, std::string_view separator)
{
    DopiszLiczbe(tekst, liczba, separator);
    tekst += '\t';
}

void Kolumna(std::string& tekst, std::int32_t liczba)
{
    DopiszCalkowita(tekst, liczba);
    tekst += '\t';
}

int BladPolecenia(std::string_view tekst, std::ostream& bledy)
{
    bledy << Przedrostek << tekst << "\nPomoc: brenvik --help\n";
    return WynikZleDane;
}

}   // namespace

std::optional<std::int32_t> PochylenieDlaZasiegu(double wysokosc, std::int32_t katPionowy, double zasieg)
{
    TKalkulator k;
    k.SetWysokosc(wysokosc);
    k.SetKatPionowy(katPionowy);
    for (std::int32_t p = 0; p <= 90; ++p) {
        k.SetPochylenie(p);
        const std::optional<double> widoczny = WidocznyZasiegZewnetrzny(k);
        if (widoczny && *widoczny <= zasieg)
            return p;
    }
    return std::nullopt;
}

int ObliczJedno(std::string_view h, std::string_view p, std::string_view s, std::string_view separator,
                TUjscie& wyjscie, std::ostream& bledy)
{
    return Jedno(Ustawienie(h, p, s), false, separator, wyjscie, bledy);
}

int ObliczStrumien(TZrodlo& wejscie, std::string_view separator, TUjscie& wyjscie, std::ostream& bledy)
{
    return Strumien(wejscie, separator, wyjscie, bledy, "Oczekiwano trzech liczb: H P S", Ustawienie,
                [separator](std::string& tekst, const TOdczyt& odczyt) {
                    const TKalkulator& k = *odczyt.kalkulator;
                    Kolumna(tekst, k.GetWysokosc(), separator);
                    Kolumna(tekst, k.GetPochylenie());
                    Kolumna(tekst, k.GetKatPionowy());
                });
}

int PochylenieJedno(std::string_view h, std::string_view s, std::string_view zasieg,
                    std::string_view separator, TUjscie& wyjscie, std::ostream& bledy)
{
    return Jedno(Cel(h, s, zasieg), true, separator, wyjscie, bledy);
}

int PochylenieStrumien(TZrodlo& wejscie, std::string_view separator, TUjscie& wyjscie, std::ostream& bledy)
{
    return Strumien(wejscie, separator, wyjscie, bledy, "Oczekiwano trzech liczb: H S ZASIEG", Cel,
                [separator](std::string& tekst, const TOdczyt& odczyt) {
                    const TKalkulator& k = *odczyt.kalkulator;
                    Kolumna(tekst, k.GetWysokosc(), separator);
                    Kolumna(tekst, k.GetKatPionowy());
                    Kolumna(tekst, odczyt.zasieg, separator);
                    if (odczyt.osiagalny)
                        Kolumna(tekst, k.GetPochylenie());
                });
}

int WykonajPolecenie(const std::vector<std::string_view>& argumenty, const TOtoczenie& o)
{
    if (argumenty.empty())
        return BladPolecenia("Nie podano polecenia", o.bledy);
    const std::string_view polecenie = argumenty[0];
    const std::vector<std::string_view> wartosci(argumenty.begin() + 1, argumenty.end());

    if (polecenie == "-h" || polecenie == "--help" || polecenie == "-v" || polecenie == "--version") {
        if (!wartosci.empty())
            return BladPolecenia("Nieoczekiwany argument po " + std::string(polecenie) + ": "
                                     + std::string(wartosci[0]),
                                 o.bledy);
        const bool pomoc = polecenie == "-h" || polecenie == "--help";
        return Zapisz(o.wyjscie, pomoc ? o.pomoc : o.wersja, o.bledy);
    }
    const bool oblicz = polecenie == "--oblicz";
    if (oblicz || polecenie == "--pochylenie") {
        if (wartosci.size() == 1 && wartosci[0] == "-")
            return oblicz ? ObliczStrumien(o.wejscie, o.separator, o.wyjscie, o.bledy)
                          : PochylenieStrumien(o.wejscie, o.separator, o.wyjscie, o.bledy);
        if (wartosci.size() != 3)
            return BladPolecenia(oblicz ? "Opcja --oblicz oczekuje trzech liczb H P S albo znaku -"
                                        : "Opcja --pochylenie oczekuje trzech liczb H S ZASIEG albo znaku -",
                                 o.bledy);
        return oblicz ? ObliczJedno(wartosci[0], wartosci[1], wartosci[2], o.separator, o.wyjscie, o.bledy)
                      : PochylenieJedno(wartosci[0], wartosci[1], wartosci[2], o.separator, o.wyjscie, o.bledy);
    }
    if (polecenie.size() > 1 && polecenie[0] == '-')
        return BladPolecenia("Nieznana opcja: " + std::string(polecenie), o.bledy);
    return BladPolecenia("Nieoczekiwany argument: " + std::string(polecenie), o.bledy);
}
