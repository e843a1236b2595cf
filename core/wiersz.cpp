#include "wiersz.h"

#include "clsKalkulator.h"
#include "liczby.h"
#include "pola.h"
#include "wyniki.h"

#include <istream>
#include <optional>
#include <ostream>
#include <vector>

namespace {

struct TOdczyt {
    std::optional<TKalkulator> kalkulator;
    std::vector<std::string_view> bledy;
};

// The three texts through the dialog's rule, in the dialog's order: height, vertical
// angle, tilt.
TOdczyt Odczytaj(std::string_view h, std::string_view p, std::string_view s)
{
    TOdczyt wynik;
    TKalkulator k;
    const auto wysokosc = WartoscPola(h);
    const auto katPionowy = WartoscPola(s);
    const auto pochylenie = WartoscPola(p);
    if (wysokosc)
        k.SetWysokosc(*wysokosc);
    else
        wynik.bledy.push_back(ZlaWysokosc);
    if (katPionowy)
        k.SetKatPionowy(*katPionowy);
    else
        wynik.bledy.push_back(ZlyKatPionowy);
    if (pochylenie)
        k.SetPochylenie(*pochylenie);
    else
        wynik.bledy.push_back(ZlePochylenie);
    if (wynik.bledy.empty())
        wynik.kalkulator = k;
    return wynik;
}

// The whitespace-separated words of a line.
std::vector<std::string_view> Slowa(std::string_view wiersz)
{
    std::vector<std::string_view> slowa;
    std::size_t i = 0;
    while (i < wiersz.size()) {
        while (i < wiersz.size() && (wiersz[i] == ' ' || wiersz[i] == '\t' || wiersz[i] == '\r'))
            ++i;
        const std::size_t poczatek = i;
        while (i < wiersz.size() && wiersz[i] != ' ' && wiersz[i] != '\t' && wiersz[i] != '\r')
            ++i;
        if (i > poczatek)
            slowa.push_back(wiersz.substr(poczatek, i - poczatek));
    }
    return slowa;
}

}   // namespace

int ObliczJedno(std::string_view h, std::string_view p, std::string_view s, std::string_view separator,
                std::ostream& wyjscie, std::ostream& bledy)
{
    const TOdczyt odczyt = Odczytaj(h, p, s);
    if (!odczyt.kalkulator) {
        for (const std::string_view blad : odczyt.bledy)
            bledy << blad << '\n';
        return WynikZleDane;
    }
    const TTekstyWynikow t = TekstyWynikow(*odczyt.kalkulator, separator);
    wyjscie << t.Wewnetrzna << '\n' << t.Centralna << '\n' << t.Zewnetrzna << '\n';
    return WynikDobry;
}

int ObliczStrumien(std::istream& wejscie, std::string_view separator, std::ostream& wyjscie,
                   std::ostream& bledy)
{
    std::string wiersz;
    for (long long numer = 1; std::getline(wejscie, wiersz); ++numer) {
        const std::vector<std::string_view> slowa = Slowa(wiersz);
        if (slowa.empty())
            continue;
        if (slowa.size() != 3) {
            wyjscie.flush();
            bledy << "wiersz " << numer << ": oczekiwano trzech liczb: H P S\n";
            return WynikZleDane;
        }
        const TOdczyt odczyt = Odczytaj(slowa[0], slowa[1], slowa[2]);
        if (!odczyt.kalkulator) {
            wyjscie.flush();
            for (const std::string_view blad : odczyt.bledy)
                bledy << "wiersz " << numer << ": " << blad << '\n';
            return WynikZleDane;
        }
        const TKalkulator& k = *odczyt.kalkulator;
        const TTekstyWynikow t = TekstyWynikow(k, separator);
        wyjscie << TekstLiczby(k.GetWysokosc(), separator) << '\t' << k.GetPochylenie() << '\t'
                << k.GetKatPionowy() << '\t' << t.Wewnetrzna << '\t' << t.Centralna << '\t' << t.Zewnetrzna
                << '\n';
    }
    return WynikDobry;
}
