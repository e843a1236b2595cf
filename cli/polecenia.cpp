#include "cli/polecenia.h"

#include "core/clsKalkulator.h"
#include "core/liczby.h"
#include "core/pola.h"
#include "core/profil.h"
#include "core/wyniki.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// How much one read asks for: a pipe's default capacity, and a few thousand lines.
constexpr std::size_t Blok = 64 * 1024;

// A target distance is whole metres, 0 to 999999: an antenna reaches no farther than
// 100 x 999 m.
constexpr int CyfryZasiegu = 6;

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
// With a receiver's height HR the calculator holds H - HR: the rays then meet the plane at
// HR, and the no-coverage rule of 100 x H is taken from that plane.
struct TOdczyt {
    std::optional<TKalkulator> kalkulator;
    double wysokosc = 0.0;      // H as given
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

// The message for a receiver not below the antenna.
std::string OdbiornikNieNizej(double wysokosc, int odbiornik)
{
    std::string blad = "Odbiornik na wysokości ";
    DopiszCalkowita(blad, odbiornik);
    blad += " m nie jest niżej niż antena (";
    DopiszCalkowita(blad, static_cast<long long>(wysokosc));
    blad += " m): wiązka nie schodzi do jego wysokości";
    return blad;
}

// The receiver's height taken off the antenna's: false (with its message) when the
// receiver is not below the antenna, and the question has no answer.
bool Odbiornik(TOdczyt& odczyt, TKalkulator& k, const std::optional<int>& odbiornik)
{
    odczyt.wysokosc = k.GetWysokosc();
    if (!odbiornik)
        return true;
    if (!(*odbiornik < k.GetWysokosc())) {
        odczyt.osiagalny = false;
        odczyt.bledy.push_back(OdbiornikNieNizej(k.GetWysokosc(), *odbiornik));
        return false;
    }
    k.SetWysokosc(k.GetWysokosc() - *odbiornik);
    return true;
}

// H, P and S through the dialog's rule, in the dialog's order: height, vertical angle,
// tilt.
TOdczyt Ustawienie(std::string_view h, std::string_view p, std::string_view s,
                   const std::optional<int>& odbiornik = std::nullopt)
{
    TOdczyt wynik;
    TKalkulator k;
    WysokoscIKat(h, s, k, wynik.bledy);
    const auto pochylenie = WartoscPola(BezKoncowychOdstepow(p));
    if (pochylenie)
        k.SetPochylenie(*pochylenie);
    else
        wynik.bledy.emplace_back(ZlePochylenie);
    if (wynik.bledy.empty()) {
        Odbiornik(wynik, k, odbiornik);
        wynik.kalkulator = k;
    }
    return wynik;
}

// H, S and the target by the same rules, and the tilt that reaches the target.
TOdczyt Cel(std::string_view h, std::string_view s, std::string_view zasieg,
            const std::optional<int>& odbiornik = std::nullopt)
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
    if (!Odbiornik(wynik, k, odbiornik)) {
        wynik.kalkulator = k;
        return wynik;
    }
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

// What a file that cannot be written (the picture) meets beside what a stream does.
std::string OpisBleduPliku(const std::error_code& blad)
{
    if (blad == std::errc::no_such_file_or_directory)
        return "nie ma takiego pliku ani katalogu";
    if (blad == std::errc::permission_denied)
        return "brak uprawnień";
    if (blad == std::errc::read_only_file_system)
        return "system plików jest tylko do odczytu";
    if (blad == std::errc::not_a_directory)
        return "część ścieżki nie jest katalogiem";
    return OpisBledu(blad);
}

bool Odstep(char z)
{
    return z == ' ' || z == '\t' || z == '\r';
}

// The words of a line, up to five: four values and the sign that there are more.
int Slowa(std::string_view wiersz, std::string_view (&slowa)[5])
{
    int ile = 0;
    std::size_t i = 0;
    while (ile < 5) {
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

// What a stream's line got: an answer; an answer that says there is none (its messages
// follow the answers of its read, and the run goes on to end with WynikZleDane); or
// nothing, the line being bad (the run ends).
struct TOdpowiedz {
    enum TRodzaj { Dobra, BezOdpowiedzi, Zla } rodzaj = Dobra;
    std::vector<std::string> komunikaty;
};

// A stream of questions, lines of `ileSlow` values in, a line out for each: `odpowiedz`
// reads a line's words and writes its answer columns, tab-separated, onto the answers.
// Whatever one read brought is answered and written in one go before the next read: a
// line from a pipe that stays open is answered at once, a file costs one write per block.
template <typename Odpowiedz>
int Strumien(TZrodlo& wejscie, TUjscie& wyjscie, std::ostream& bledy, int ileSlow, std::string_view oczekiwane,
             Odpowiedz odpowiedz)
{
    const auto blok = std::make_unique<char[]>(Blok);
    std::string poczatekWiersza;   // a line not yet ended when the block was
    std::string odpowiedzi;
    std::string uwagi;             // the messages of questions without an answer among them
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
        if (const int status = ZapiszLubZglos(wyjscie, odpowiedzi, bledy))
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
        std::string_view slowa[5];
        const int ile = Slowa(tekst, slowa);
        if (ile == 0)
            return WynikDobry;
        if (ile != ileSlow)
            return zlyWiersz({std::string(oczekiwane)});
        const std::size_t przed = odpowiedzi.size();
        TOdpowiedz o = odpowiedz(slowa, odpowiedzi);
        if (o.rodzaj == TOdpowiedz::Zla) {
            odpowiedzi.resize(przed);
            return zlyWiersz(o.komunikaty);
        }
        if (o.rodzaj == TOdpowiedz::BezOdpowiedzi) {
            for (const std::string& komunikat : o.komunikaty)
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
    return ZapiszLubZglos(wyjscie, tekst, bledy);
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


// A level in dB to a tenth, with the region's separator; never "-0,0".
void DopiszPoziom(std::string& tekst, double poziom, std::string_view separator)
{
    long long dziesiate = std::llround(poziom * 10.0);
    if (dziesiate < 0) {
        tekst += '-';
        dziesiate = -dziesiate;
    }
    DopiszCalkowita(tekst, dziesiate / 10);
    tekst += separator;
    DopiszCalkowita(tekst, dziesiate % 10);
}

void DopiszMetry(std::string& tekst, double odleglosc)
{
    DopiszCalkowita(tekst, std::llround(odleglosc));
}

// The three values of a profile, or why there is none: a bad value (the dialog's messages),
// or values the model cannot answer (a receiver not below the antenna, S = 0).
struct TOdczytProfilu {
    TOdpowiedz::TRodzaj rodzaj = TOdpowiedz::Dobra;
    std::vector<std::string> bledy;
    int h = 0, p = 0, s = 0, hr = 0;
};

constexpr std::string_view ZerowaWiazka =
    "Przy kącie pionowym 0 stopni charakterystyka anteny dzieli przez zero: poziom sygnału liczy się"
    " dla kąta od 1 do 180 stopni";

// The model's own refusals, for values each of which is right.
std::optional<std::string> BladModelu(TBladProfilu blad, int h, int hr)
{
    switch (blad) {
    case TBladProfilu::Brak: return std::nullopt;
    case TBladProfilu::OdbiornikNieNizej: return OdbiornikNieNizej(h, hr);
    case TBladProfilu::ZerowaWiazka: return std::string(ZerowaWiazka);
    default: return std::string("Wartości poza zakresem modelu");
    }
}

TOdczytProfilu UstawienieProfilu(std::string_view h, std::string_view p, std::string_view s, int odbiornik)
{
    TOdczytProfilu wynik;
    TOdczyt odczyt = Ustawienie(h, p, s);
    if (!odczyt.kalkulator) {
        wynik.rodzaj = TOdpowiedz::Zla;
        wynik.bledy = std::move(odczyt.bledy);
        return wynik;
    }
    const TKalkulator& k = *odczyt.kalkulator;
    wynik.h = int(k.GetWysokosc());
    wynik.p = k.GetPochylenie();
    wynik.s = k.GetKatPionowy();
    wynik.hr = odbiornik;
    if (auto blad = BladModelu(TProfil::BladDanych(wynik.h, wynik.p, wynik.s, wynik.hr), wynik.h, wynik.hr)) {
        wynik.rodzaj = TOdpowiedz::BezOdpowiedzi;
        wynik.bledy.push_back(std::move(*blad));
    }
    return wynik;
}

// A ring's four values by the fields' rules (R1 and R2 as ZASIEG), and its answer.
struct TOdczytPierscienia {
    TOdpowiedz::TRodzaj rodzaj = TOdpowiedz::Dobra;
    std::vector<std::string> bledy;
    int h = 0, s = 0, hr = 0;
    int r1 = 0, r2 = 0;
    TPierscien pierscien;
};

TOdczytPierscienia Pierscien(std::string_view h, std::string_view s, std::string_view r1, std::string_view r2,
                             int odbiornik, TKsztalty& ksztalty)
{
    TOdczytPierscienia wynik;
    TKalkulator k;
    WysokoscIKat(h, s, k, wynik.bledy);
    const auto od = WartoscLiczby(BezKoncowychOdstepow(r1), CyfryZasiegu);
    if (!od)
        wynik.bledy.emplace_back("Podałeś zły format odległości R1");
    const auto do_ = WartoscLiczby(BezKoncowychOdstepow(r2), CyfryZasiegu);
    if (!do_)
        wynik.bledy.emplace_back("Podałeś zły format odległości R2");
    if (!wynik.bledy.empty()) {
        wynik.rodzaj = TOdpowiedz::Zla;
        return wynik;
    }
    wynik.h = int(k.GetWysokosc());
    wynik.s = k.GetKatPionowy();
    wynik.hr = odbiornik;
    wynik.r1 = *od;
    wynik.r2 = *do_;
    wynik.pierscien = PochylenieDlaPierscienia(wynik.h, wynik.s, wynik.hr, wynik.r1, wynik.r2, ksztalty);
    std::optional<std::string> blad;
    if (wynik.pierscien.blad == TBladProfilu::PierscienOdwrocony) {
        blad = "Początek pierścienia R1 (";
        DopiszCalkowita(*blad, wynik.r1);
        *blad += " m) leży dalej niż jego koniec R2 (";
        DopiszCalkowita(*blad, wynik.r2);
        *blad += " m)";
    } else if (wynik.pierscien.blad == TBladProfilu::PierscienPozaWiazka) {
        blad = "Przy żadnym pochyleniu od 0 do 90 stopni wiązka nie pada między ";
        DopiszCalkowita(*blad, wynik.r1);
        *blad += " m a ";
        DopiszCalkowita(*blad, wynik.r2);
        *blad += " m: zasięg kończy się przed ";
        DopiszCalkowita(*blad, 100LL * (wynik.h - wynik.hr));
        *blad += " m";
    } else {
        blad = BladModelu(wynik.pierscien.blad, wynik.h, wynik.hr);
    }
    if (blad) {
        wynik.rodzaj = TOdpowiedz::BezOdpowiedzi;
        wynik.bledy.push_back(std::move(*blad));
    }
    return wynik;
}

// Messages of a single question, status 2; nothing is written.
int Komunikaty(const std::vector<std::string>& bledy, std::ostream& strumien)
{
    for (const std::string& blad : bledy)
        strumien << Przedrostek << blad << '\n';
    return WynikZleDane;
}

// One margin's line of a profile's summary.
void DopiszZakres(std::string& tekst, std::string_view nazwa, const TOdcinek& o)
{
    tekst += nazwa;
    tekst += ": od ";
    DopiszMetry(tekst, o.od);
    tekst += " m do ";
    DopiszMetry(tekst, o.do_);
    tekst += " m\n";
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
                TUjscie& wyjscie, std::ostream& bledy, std::optional<int> odbiornik)
{
    return Jedno(Ustawienie(h, p, s, odbiornik), false, separator, wyjscie, bledy);
}

int ObliczStrumien(TZrodlo& wejscie, std::string_view separator, TUjscie& wyjscie, std::ostream& bledy,
                   std::optional<int> odbiornik)
{
    return Strumien(wejscie, wyjscie, bledy, 3, "Oczekiwano trzech liczb: H P S",
                    [&](const std::string_view* slowa, std::string& tekst) -> TOdpowiedz {
                        TOdczyt odczyt = Ustawienie(slowa[0], slowa[1], slowa[2], odbiornik);
                        if (!odczyt.kalkulator)
                            return {TOdpowiedz::Zla, std::move(odczyt.bledy)};
                        const TKalkulator& k = *odczyt.kalkulator;
                        Kolumna(tekst, odczyt.wysokosc, separator);
                        Kolumna(tekst, k.GetPochylenie());
                        Kolumna(tekst, k.GetKatPionowy());
                        if (!odczyt.osiagalny) {
                            tekst += "-\t-\t-";
                            return {TOdpowiedz::BezOdpowiedzi, std::move(odczyt.bledy)};
                        }
                        DopiszZasiegi(tekst, k, separator, '\t');
                        return {};
                    });
}

int PochylenieJedno(std::string_view h, std::string_view s, std::string_view zasieg,
                    std::string_view separator, TUjscie& wyjscie, std::ostream& bledy, std::optional<int> odbiornik)
{
    return Jedno(Cel(h, s, zasieg, odbiornik), true, separator, wyjscie, bledy);
}

int PochylenieStrumien(TZrodlo& wejscie, std::string_view separator, TUjscie& wyjscie, std::ostream& bledy,
                       std::optional<int> odbiornik)
{
    return Strumien(wejscie, wyjscie, bledy, 3, "Oczekiwano trzech liczb: H S ZASIEG",
                    [&](const std::string_view* slowa, std::string& tekst) -> TOdpowiedz {
                        TOdczyt odczyt = Cel(slowa[0], slowa[1], slowa[2], odbiornik);
                        if (!odczyt.kalkulator)
                            return {TOdpowiedz::Zla, std::move(odczyt.bledy)};
                        const TKalkulator& k = *odczyt.kalkulator;
                        Kolumna(tekst, odczyt.wysokosc, separator);
                        Kolumna(tekst, k.GetKatPionowy());
                        Kolumna(tekst, odczyt.zasieg, separator);
                        if (!odczyt.osiagalny) {
                            tekst += Nieosiagalny;
                            return {TOdpowiedz::BezOdpowiedzi, std::move(odczyt.bledy)};
                        }
                        Kolumna(tekst, k.GetPochylenie());
                        DopiszZasiegi(tekst, k, separator, '\t');
                        return {};
                    });
}

int ProfilJedno(std::string_view h, std::string_view p, std::string_view s, std::string_view separator,
                TUjscie& wyjscie, std::ostream& bledy, int odbiornik, const TWykres* wykres)
{
    const TOdczytProfilu odczyt = UstawienieProfilu(h, p, s, odbiornik);
    if (odczyt.rodzaj != TOdpowiedz::Dobra)
        return Komunikaty(odczyt.bledy, bledy);
    const TProfil profil(odczyt.h, odczyt.p, odczyt.s, odczyt.hr);
    // The picture first: when it cannot be written, nothing is.
    if (wykres && wykres->rysuj) {
        if (const std::error_code blad = wykres->rysuj(profil, {odczyt.h, odczyt.p, odczyt.s, odczyt.hr}, wykres->plik)) {
            bledy << Przedrostek << "Nie można zapisać wykresu do pliku " << wykres->plik << ": " << OpisBleduPliku(blad)
                  << '\n';
            return WynikBladWejsciaWyjscia;
        }
    }
    std::string tekst;
    for (const TProbka& t : profil.Probki()) {
        DopiszMetry(tekst, t.odleglosc);
        tekst += '\t';
        DopiszPoziom(tekst, t.poziom, separator);
        tekst += '\n';
    }
    tekst += "\nNajsilniejszy sygnał: ";
    DopiszMetry(tekst, profil.Najsilniejszy());
    tekst += " m\n";
    DopiszZakres(tekst, "W granicach 3 dB", profil.Zakres(Margines3));
    DopiszZakres(tekst, "W granicach 10 dB", profil.Zakres(Margines10));
    if (const auto przy = profil.ZakresPrzyMaszcie(Margines3))
        DopiszZakres(tekst, "Także w granicach 3 dB", *przy);
    if (const auto przy = profil.ZakresPrzyMaszcie(Margines10))
        DopiszZakres(tekst, "Także w granicach 10 dB", *przy);
    return ZapiszLubZglos(wyjscie, tekst, bledy);
}

int ProfilStrumien(TZrodlo& wejscie, std::string_view separator, TUjscie& wyjscie, std::ostream& bledy,
                   int odbiornik)
{
    (void)separator;   // every column is whole
    return Strumien(wejscie, wyjscie, bledy, 3, "Oczekiwano trzech liczb: H P S",
                    [&](const std::string_view* slowa, std::string& tekst) -> TOdpowiedz {
                        TOdczytProfilu odczyt = UstawienieProfilu(slowa[0], slowa[1], slowa[2], odbiornik);
                        if (odczyt.rodzaj == TOdpowiedz::Zla)
                            return {TOdpowiedz::Zla, std::move(odczyt.bledy)};
                        Kolumna(tekst, odczyt.h);
                        Kolumna(tekst, odczyt.p);
                        Kolumna(tekst, odczyt.s);
                        if (odczyt.rodzaj == TOdpowiedz::BezOdpowiedzi) {
                            tekst += "-\t-\t-\t-\t-";
                            return {TOdpowiedz::BezOdpowiedzi, std::move(odczyt.bledy)};
                        }
                        const TProfil profil(odczyt.h, odczyt.p, odczyt.s, odczyt.hr);
                        const TOdcinek z3 = profil.Zakres(Margines3), z10 = profil.Zakres(Margines10);
                        DopiszMetry(tekst, profil.Najsilniejszy());
                        for (const double d : {z3.od, z3.do_, z10.od, z10.do_}) {
                            tekst += '\t';
                            DopiszMetry(tekst, d);
                        }
                        return {};
                    });
}

int PierscienJedno(std::string_view h, std::string_view s, std::string_view r1, std::string_view r2,
                   std::string_view separator, TUjscie& wyjscie, std::ostream& bledy, int odbiornik)
{
    TKsztalty ksztalty;
    const TOdczytPierscienia odczyt = Pierscien(h, s, r1, r2, odbiornik, ksztalty);
    if (odczyt.rodzaj != TOdpowiedz::Dobra)
        return Komunikaty(odczyt.bledy, bledy);
    const TPierscien& w = odczyt.pierscien;
    std::string tekst;
    DopiszCalkowita(tekst, w.pochylenie);
    tekst += "\nNa ";
    DopiszCalkowita(tekst, odczyt.r1);
    tekst += " m: ";
    DopiszPoziom(tekst, w.poziomOd, separator);
    tekst += " dB\nNa ";
    DopiszCalkowita(tekst, odczyt.r2);
    tekst += " m: ";
    DopiszPoziom(tekst, w.poziomDo, separator);
    tekst += " dB\nNajsłabszy: ";
    DopiszPoziom(tekst, w.najslabszy, separator);
    tekst += " dB na ";
    DopiszMetry(tekst, w.gdzieNajslabszy);
    tekst += " m\n";
    return ZapiszLubZglos(wyjscie, tekst, bledy);
}

int PierscienStrumien(TZrodlo& wejscie, std::string_view separator, TUjscie& wyjscie, std::ostream& bledy,
                      int odbiornik)
{
    TKsztalty ksztalty;   // each beam width's tilts worked out once for the whole stream
    return Strumien(wejscie, wyjscie, bledy, 4, "Oczekiwano czterech liczb: H S R1 R2",
                    [&](const std::string_view* slowa, std::string& tekst) -> TOdpowiedz {
                        TOdczytPierscienia odczyt =
                            Pierscien(slowa[0], slowa[1], slowa[2], slowa[3], odbiornik, ksztalty);
                        if (odczyt.rodzaj == TOdpowiedz::Zla)
                            return {TOdpowiedz::Zla, std::move(odczyt.bledy)};
                        Kolumna(tekst, odczyt.h);
                        Kolumna(tekst, odczyt.s);
                        Kolumna(tekst, odczyt.r1);
                        Kolumna(tekst, odczyt.r2);
                        if (odczyt.rodzaj == TOdpowiedz::BezOdpowiedzi) {
                            tekst += "-\t-\t-\t-\t-";
                            return {TOdpowiedz::BezOdpowiedzi, std::move(odczyt.bledy)};
                        }
                        const TPierscien& w = odczyt.pierscien;
                        Kolumna(tekst, w.pochylenie);
                        for (const double poziom : {w.poziomOd, w.poziomDo, w.najslabszy}) {
                            DopiszPoziom(tekst, poziom, separator);
                            tekst += '\t';
                        }
                        DopiszMetry(tekst, w.gdzieNajslabszy);
                        return {};
                    });
}
