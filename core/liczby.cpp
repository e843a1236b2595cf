#include "liczby.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int CyfryZnaczace = 15;

// 15 significant digits of |wartosc| (finite, non-zero) and the decimal exponent
// of the first: |wartosc| ~ 0.d1d2...d15 x 10^(wykladnik + 1).
struct Cyfry {
    std::string cyfry;   // exactly 15 digits, the first non-zero
    int wykladnik = 0;
};

// Digits of |wartosc| in "%.*e" form, `poPrzecinku` digits after the first.
void Rozwiniecie(char* bufor, std::size_t rozmiar, double wartosc, int poPrzecinku)
{
    std::snprintf(bufor, rozmiar, "%.*e", poPrzecinku, std::fabs(wartosc));
}

Cyfry ZaokraglijDo15(double wartosc)
{
    // Forty-one correctly rounded digits decide the 16th, except where rounding them
    // may have carried a 4 followed by nines up into a 5 followed by zeros; only
    // then is the exact expansion needed (a double has at most 767 significant
    // digits, so 780 after the point is exact).
    char bufor[800];
    Rozwiniecie(bufor, sizeof bufor, wartosc, 40);
    bool niepewne = bufor[2 + CyfryZnaczace - 1] == '5';
    for (int i = 2 + CyfryZnaczace; niepewne && i < 2 + 40; ++i)
        niepewne = bufor[i] == '0';
    if (niepewne)
        Rozwiniecie(bufor, sizeof bufor, wartosc, 780);
    const char* e = bufor;
    while (*e != 'e')
        ++e;
    Cyfry wynik;
    wynik.wykladnik = std::atoi(e + 1);
    wynik.cyfry.reserve(CyfryZnaczace + 1);
    wynik.cyfry.push_back(bufor[0]);
    for (const char* p = bufor + 2; static_cast<int>(wynik.cyfry.size()) < CyfryZnaczace; ++p)
        wynik.cyfry.push_back(*p);
    const char szesnasta = bufor[2 + CyfryZnaczace - 1];
    if (szesnasta >= '5') {
        int i = CyfryZnaczace - 1;
        while (i >= 0 && wynik.cyfry[i] == '9')
            wynik.cyfry[i--] = '0';
        if (i >= 0) {
            ++wynik.cyfry[i];
        } else {   // 999...9 carried over into a new leading digit
            wynik.cyfry.insert(wynik.cyfry.begin(), '1');
            wynik.cyfry.pop_back();
            ++wynik.wykladnik;
        }
    }
    return wynik;
}

void UsunKoncoweZera(std::string& cyfry)
{
    while (cyfry.size() > 1 && cyfry.back() == '0')
        cyfry.pop_back();
}

}   // namespace

std::string TekstLiczby(double wartosc, std::string_view separator)
{
    if (std::isnan(wartosc))
        return "NAN";
    if (std::isinf(wartosc))
        return wartosc < 0 ? "-INF" : "INF";
    if (wartosc == 0.0)
        return "0";

    Cyfry c = ZaokraglijDo15(wartosc);
    UsunKoncoweZera(c.cyfry);
    std::string tekst = wartosc < 0 ? "-" : "";
    const int ile = static_cast<int>(c.cyfry.size());

    if (c.wykladnik >= -4 && c.wykladnik < CyfryZnaczace) {
        if (c.wykladnik < 0) {
            tekst += '0';
            tekst += separator;
            tekst.append(static_cast<std::size_t>(-c.wykladnik - 1), '0');
            tekst += c.cyfry;
        } else if (ile <= c.wykladnik + 1) {
            tekst += c.cyfry;
            tekst.append(static_cast<std::size_t>(c.wykladnik + 1 - ile), '0');
        } else {
            tekst.append(c.cyfry, 0, static_cast<std::size_t>(c.wykladnik + 1));
            tekst += separator;
            tekst.append(c.cyfry, static_cast<std::size_t>(c.wykladnik + 1));
        }
        return tekst;
    }

    tekst += c.cyfry[0];
    if (ile > 1) {
        tekst += separator;
        tekst.append(c.cyfry, 1);
    }
    tekst += 'E';
    if (c.wykladnik < 0)
        tekst += '-';
    tekst += std::to_string(std::abs(c.wykladnik));
    return tekst;
}

std::string TekstCalkowitej(std::int64_t wartosc)
{
    return std::to_string(wartosc);
}
