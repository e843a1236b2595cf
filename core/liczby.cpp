#include "core/liczby.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace {

constexpr int CyfryZnaczace = 15;

// 15 significant digits of |wartosc| (finite, non-zero) and the decimal exponent
// of the first: |wartosc| ~ d1.d2...d15 x 10^wykladnik.
struct TCyfry {
    std::string cyfry;   // exactly 15 digits, the first non-zero
    int wykladnik = 0;
};

// |wartosc| in scientific form with `poPrzecinku` digits after the first, written
// without the C library so that no locale's decimal point can slip in: digits are
// at [0] and from [2] on, the exponent follows the 'e'. The digits are correctly
// rounded from the exact binary value.
struct TRozwiniecie {
    // A double has at most 767 significant decimal digits; 780 after the first are exact.
    static constexpr int Dokladne = 780;
    char znaki[Dokladne + 16];
    std::size_t dlugosc = 0;

    TRozwiniecie(double wartosc, int poPrzecinku)
    {
        const auto wynik = std::to_chars(znaki, znaki + sizeof znaki, std::fabs(wartosc),
                                         std::chars_format::scientific, poPrzecinku);
        if (wynik.ec != std::errc())
            std::abort();   // the buffer holds the longest form by construction
        dlugosc = static_cast<std::size_t>(wynik.ptr - znaki);
    }

    char Cyfra(int i) const { return i == 0 ? znaki[0] : znaki[1 + i]; }   // i-th significant digit

    int Wykladnik() const
    {
        const char* e = znaki;
        while (*e != 'e')
            ++e;
        ++e;
        const bool ujemny = *e == '-';
        if (*e == '-' || *e == '+')
            ++e;
        int wykladnik = 0;
        std::from_chars(e, znaki + dlugosc, wykladnik);
        return ujemny ? -wykladnik : wykladnik;
    }
};

TCyfry ZaokraglijDo15(double wartosc)
{
    // Forty-one correctly rounded digits decide the 16th, except where rounding them
    // may have carried a 4 followed by nines up into a 5 followed by zeros; only
    // then is the exact expansion needed.
    constexpr int Wstepne = 40;
    TRozwiniecie r(wartosc, Wstepne);
    bool niepewne = r.Cyfra(CyfryZnaczace) == '5';
    for (int i = CyfryZnaczace + 1; niepewne && i <= Wstepne; ++i)
        niepewne = r.Cyfra(i) == '0';
    if (niepewne)
        r = TRozwiniecie(wartosc, TRozwiniecie::Dokladne);

    TCyfry wynik;
    wynik.wykladnik = r.Wykladnik();
    wynik.cyfry.reserve(CyfryZnaczace);
    for (int i = 0; i < CyfryZnaczace; ++i)
        wynik.cyfry.push_back(r.Cyfra(i));
    // Half up on the exact expansion: a 16th digit of 5 or more raises the 15th.
    if (r.Cyfra(CyfryZnaczace) >= '5') {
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

// A whole number of at most 15 digits is its own 15-digit rounding, written in plain
// notation: every height and shown distance is one, so they skip the long expansion.
// Zero of either sign is one too.
bool KrotkaCalkowita(double wartosc)
{
    // the conversion is exact below 10^15; a library call to truncate would cost as much
    // as the rest of the text
    return std::fabs(wartosc) < 1e15 && wartosc == static_cast<double>(static_cast<long long>(wartosc));
}

// The sign and every digit of the longest long long.
constexpr std::size_t ZnakowCalkowitej = std::numeric_limits<long long>::digits10 + 2;

}   // namespace

void DopiszCalkowita(std::string& tekst, long long liczba)
{
    char cyfry[ZnakowCalkowitej];
    const auto wynik = std::to_chars(cyfry, cyfry + sizeof cyfry, liczba);
    tekst.append(cyfry, wynik.ptr);
}

std::string TekstLiczby(double wartosc, std::string_view separator, std::string_view przyrostek)
{
    // A short unit goes into the digits' buffer, and the string is made once.
    constexpr std::size_t DlugoscJednostki = 16;
    if (KrotkaCalkowita(wartosc) && przyrostek.size() <= DlugoscJednostki) {
        char tekst[ZnakowCalkowitej + DlugoscJednostki];
        char* koniec = std::to_chars(tekst, tekst + ZnakowCalkowitej, static_cast<long long>(wartosc)).ptr;
        koniec = std::copy(przyrostek.begin(), przyrostek.end(), koniec);
        return std::string(tekst, koniec);
    }
    std::string tekst;
    DopiszLiczbe(tekst, wartosc, separator);
    tekst += przyrostek;
    return tekst;
}

std::string TekstLiczby(double wartosc, std::string_view separator)
{
    return TekstLiczby(wartosc, separator, {});
}

void DopiszLiczbe(std::string& tekst, double wartosc, std::string_view separator)
{
    if (std::isnan(wartosc)) {
        tekst += "NAN";
        return;
    }
    if (std::isinf(wartosc)) {
        tekst += wartosc < 0 ? "-INF" : "INF";
        return;
    }
    if (KrotkaCalkowita(wartosc)) {
        DopiszCalkowita(tekst, static_cast<long long>(wartosc));
        return;
    }

    TCyfry c = ZaokraglijDo15(wartosc);
    UsunKoncoweZera(c.cyfry);
    if (wartosc < 0)
        tekst += '-';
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
        return;
    }

    tekst += c.cyfry[0];
    if (ile > 1) {
        tekst += separator;
        tekst.append(c.cyfry, 1);
    }
    tekst += 'E';
    if (c.wykladnik < 0)
        tekst += '-';
    DopiszCalkowita(tekst, std::abs(c.wykladnik));
}
