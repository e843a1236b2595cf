/*
 * Carries out the three-digit field's editing rules: positions of digits or blanks, a caret and an
 * anchor whose selection takes in both ends. Every edit blanks the selected span through Wyczysc,
 * which marks the field changed, then moves the caret with UstawKursor, which also moves the
 * anchor. Paste takes code points, so each element of the text fills one position.
 */
#include "platform/modelmaski.h"

#include <algorithm>
#include <cstddef>

namespace platforma {

namespace {

bool JestCyfra(char32_t znak)
{
    return znak >= U'0' && znak <= U'9';
}

}   // namespace

int TMaskModel::PoczatekZaznaczenia() const
{
    return std::min(FKursor, FKotwica);
}

int TMaskModel::KoniecZaznaczenia() const
{
    // The +1 takes in the position after the caret; clipping to Dlugosc leaves a caret at the end
    // with an empty selection.
    return std::min(std::max(FKursor, FKotwica) + 1, Dlugosc);
}

int TMaskModel::DlugoscZaznaczenia() const
{
    return KoniecZaznaczenia() - PoczatekZaznaczenia();
}

void TMaskModel::Wyczysc(int od, int doPozycji)
{
    if (od >= doPozycji)
        return;
    std::fill(FPozycje.begin() + od, FPozycje.begin() + doPozycji, Puste);
    FZmieniony = true;
}

void TMaskModel::UstawKursor(int pozycja)
{
    FKursor = FKotwica = std::clamp(pozycja, 0, Dlugosc);
}

TMaskModel::TWynikZnaku TMaskModel::Znak(char32_t znak)
{
    if (!JestCyfra(znak))
        return TWynikZnaku::Sygnal;
    const int poczatek = PoczatekZaznaczenia();
    if (poczatek >= Dlugosc)
        return TWynikZnaku::BezZmian;
    Wyczysc(poczatek, KoniecZaznaczenia());
    FPozycje[static_cast<std::size_t>(poczatek)] = static_cast<char>(znak);
    // Moving the caret also collapses the selection, so the next digit overwrites only the
    // position that follows.
    UstawKursor(poczatek + 1);
    return TWynikZnaku::Wpisany;
}

void TMaskModel::Przesun(TRuch ruch, bool rozszerzaj)
{
    int cel = FKursor;
    switch (ruch) {
    case TRuch::Lewo: cel = FKursor - 1; break;
    case TRuch::Prawo: cel = FKursor + 1; break;
    case TRuch::Poczatek: cel = 0; break;
    case TRuch::Koniec: cel = Dlugosc; break;
    }
    if (rozszerzaj)
        FKursor = std::clamp(cel, 0, Dlugosc);
    else
        UstawKursor(cel);
}

void TMaskModel::Usun()
{
    const int poczatek = PoczatekZaznaczenia();
    if (poczatek >= Dlugosc)
        return;
    Wyczysc(poczatek, KoniecZaznaczenia());
    UstawKursor(poczatek);
}

void TMaskModel::UsunWstecz()
{
    if (DlugoscZaznaczenia() > 1) {
        Usun();
        return;
    }
    if (FKursor == 0)
        return;
    // The caret moves back before blanking, so caret 2 blanks position 1 and stays there.
    UstawKursor(FKursor - 1);
    Wyczysc(FKursor, FKursor + 1);
}

std::string TMaskModel::Kopiuj() const
{
    return std::string(Pozycje().substr(static_cast<std::size_t>(PoczatekZaznaczenia()),
                                        static_cast<std::size_t>(DlugoscZaznaczenia())));
}

std::string TMaskModel::Wytnij()
{
    std::string wyciete = Kopiuj();
    Usun();
    return wyciete;
}

void TMaskModel::Wklej(std::u32string_view tekst)
{
    int pozycja = PoczatekZaznaczenia();
    Wyczysc(pozycja, KoniecZaznaczenia());
    // Only as much of the clipboard as fits is ever looked at, however long it is.
    for (std::size_t i = 0; pozycja < Dlugosc && i < tekst.size(); ++i, ++pozycja) {
        const char32_t znak = tekst[i];
        // Pasting "4a7" gives "4 7"; a fourth code point is never read, because the loop stops at
        // Dlugosc.
        FPozycje[static_cast<std::size_t>(pozycja)] = JestCyfra(znak) ? static_cast<char>(znak) : Puste;
        FZmieniony = true;
    }
    UstawKursor(pozycja);
}

void TMaskModel::ZaznaczWszystko()
{
    FKotwica = 0;
    // Anchor 0 and caret Dlugosc select all three positions, with the caret resting at the end.
    FKursor = Dlugosc;
}

void TMaskModel::ZaznaczPierwsza()
{
    UstawKursor(0);
}

void TMaskModel::Zapamietaj()
{
    FZapamietane = FPozycje;
    FZmieniony = false;
}

void TMaskModel::Przywroc()
{
    FPozycje = FZapamietane;
    FZmieniony = false;
    ZaznaczWszystko();
}

std::string TMaskModel::Tekst() const
{
    const std::string_view pozycje = Pozycje();
    // With every position blank this yields npos and so an empty string; "4 " becomes "4".
    const std::size_t ostatnia = pozycje.find_last_not_of(Puste);
    return ostatnia == std::string_view::npos ? std::string() : std::string(pozycje.substr(0, ostatnia + 1));
}

}   // namespace platforma
