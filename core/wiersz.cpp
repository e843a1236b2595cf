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

// The three values of a line or of the arguments, a bad one's messages, in the order
// the settings dialog checks its fields.
struct TOdczyt {
    std::optional<TKalkulator> kalkulator;
    double zasieg = 0.0;   // --pochylenie only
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
    if (!pochylenie) {
        std::string blad = "przy żadnym pochyleniu od 0 do 90 stopni zewnętrzna krawędź wiązki nie pada na ziemię"
                           " w odległości do ";
        DopiszCalkowita(blad, *metry);
        blad += " m";
        wynik.bledy.push_back(std::move(blad));
        return wynik;
    }
    k.SetPochylenie(*pochylenie);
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
        bledy << "brenvik: nie można pisać na standardowe wyjście: " << OpisBledu(blad) << '\n';
    return WynikBladWejsciaWyjscia;
}

int BladOdczytu(const std::error_code& blad, std::ostream& bledy)
{
    bledy << "brenvik: nie można czytać ze standardowego wejścia: " << OpisBledu(blad) << '\n';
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
// reaches follow, all tab-separated. Whatever one read brought is answered and written
// in one go before the next read: a line from a pipe that stays open is answered at
// once, a file costs one write per block.
template <typename Czytaj, typename Kolumny>
int Strumien(TZrodlo& wejscie, std::string_view separator, TUjscie& wyjscie, std::ostream& bledy,
             std::string_view oczekiwane, Czytaj czytaj, Kolumny kolumny)
{
    const auto blok = std::make_unique<char[]>(Blok);
    std::string poczatekWiersza;   // a line not yet ended when the block was
    std::string odpowiedzi;
    long long numer = 1;

    // One whole line; a bad one ends the run with its status.
    const auto wiersz = [&](std::string_view tekst) -> int {
        std::string_view slowa[4];
        const int ile = Slowa(tekst, slowa);
        if (ile == 0)
            return WynikDobry;
        std::vector<std::string> komunikaty;
        if (ile != 3) {
            komunikaty.emplace_back(oczekiwane);
        } else {
            TOdczyt odczyt = czytaj(slowa[0], slowa[1], slowa[2]);
            if (odczyt.kalkulator) {
                kolumny(odpowiedzi, odczyt);
                DopiszZasiegi(odpowiedzi, *odczyt.kalkulator, separator, '\t');
                odpowiedzi += '\n';
                return WynikDobry;
            }
            komunikaty = std::move(odczyt.bledy);
        }
        if (const int status = Zapisz(wyjscie, odpowiedzi, bledy))
            return status;
        odpowiedzi.clear();
        for (const std::string& komunikat : komunikaty)
            bledy << "wiersz " << numer << ": " << komunikat << '\n';
        return WynikZleDane;
    };
    const auto zaDlugi = [&]() -> int {
        if (const int status = Zapisz(wyjscie, odpowiedzi, bledy))
            return status;
        bledy << "wiersz " << numer << ": wiersz dłuższy niż " << NajdluzszyWiersz << " bajtów\n";
        return WynikZleDane;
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
        if (!odpowiedzi.empty()) {
            if (const int status = Zapisz(wyjscie, odpowiedzi, bledy))
                return status;
            odpowiedzi.clear();
        }
    }
    // The last line may have no line end.
    if (const int status = wiersz(poczatekWiersza))
        return status;
    return Zapisz(wyjscie, odpowiedzi, bledy);
}

// One setting's answer: its messages, or (the tilt first where it was looked for) the
// reaches a line each.
int Jedno(const TOdczyt& odczyt, bool zPochyleniem, std::string_view separator, TUjscie& wyjscie,
          std::ostream& bledy)
{
    if (!odczyt.kalkulator) {
        for (const std::string& blad : odczyt.bledy)
            bledy << blad << '\n';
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
    bledy << "brenvik: " << tekst << "\nPomoc: brenvik --help\n";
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
        if (k.ZewnetrznyTrafiaZiemie() && k.ZasiegZewnetrzny() <= zasieg)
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
    return Strumien(wejscie, separator, wyjscie, bledy, "oczekiwano trzech liczb: H P S", Ustawienie,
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
    return Strumien(wejscie, separator, wyjscie, bledy, "oczekiwano trzech liczb: H S ZASIEG", Cel,
                [separator](std::string& tekst, const TOdczyt& odczyt) {
                    const TKalkulator& k = *odczyt.kalkulator;
                    Kolumna(tekst, k.GetWysokosc(), separator);
                    Kolumna(tekst, k.GetKatPionowy());
                    Kolumna(tekst, odczyt.zasieg, separator);
                    Kolumna(tekst, k.GetPochylenie());
                });
}

int WykonajPolecenie(const std::vector<std::string_view>& argumenty, const TOtoczenie& o)
{
    if (argumenty.empty())
        return BladPolecenia("nie podano polecenia", o.bledy);
    const std::string_view polecenie = argumenty[0];
    const std::vector<std::string_view> wartosci(argumenty.begin() + 1, argumenty.end());

    if (polecenie == "-h" || polecenie == "--help" || polecenie == "-v" || polecenie == "--version") {
        if (!wartosci.empty())
            return BladPolecenia("nieoczekiwany argument po " + std::string(polecenie) + ": "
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
            return BladPolecenia(oblicz ? "--oblicz oczekuje trzech liczb H P S albo znaku -"
                                        : "--pochylenie oczekuje trzech liczb H S ZASIEG albo znaku -",
                                 o.bledy);
        return oblicz ? ObliczJedno(wartosci[0], wartosci[1], wartosci[2], o.separator, o.wyjscie, o.bledy)
                      : PochylenieJedno(wartosci[0], wartosci[1], wartosci[2], o.separator, o.wyjscie, o.bledy);
    }
    if (polecenie.size() > 1 && polecenie[0] == '-')
        return BladPolecenia("nieznana opcja: " + std::string(polecenie), o.bledy);
    return BladPolecenia("nieoczekiwany argument: " + std::string(polecenie), o.bledy);
}
