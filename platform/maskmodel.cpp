/*
 * Carries out the editing rules of a field of Dlugosc positions, each a decimal digit or Puste,
 * with a caret FKursor and an anchor FKotwica whose selection takes in both ends and is cut off at
 * Dlugosc. Typing, deleting and pasting first blank the selected span through Wyczysc, which sets
 * FZmieniony, then place the caret with UstawKursor, which also drops the anchor onto it.
 * Zapamietaj records the positions that Przywroc later restores. Pasted text comes as UTF-8, and
 * DlugoscZnaku splits it so that each character, or each stray byte, fills one position.
 */
#include "maskmodel.h"

#include <algorithm>
#include <cstddef>

namespace {

// Compared as char32_t, so no wider code point can fold into the digit range.
bool JestCyfra(char32_t znak)
{
    return znak >= U'0' && znak <= U'9';
}

// Bytes taken by the character at the start of `tekst` (not empty): a well-formed
// UTF-8 sequence is one character, anything else gives up after its first byte so
// that every byte of it counts on its own.
std::size_t DlugoscZnaku(std::string_view tekst)
{
    // Read as unsigned char so that bytes from 0x80 up compare by their value, not as negative
    // numbers.
    const auto bajt = [tekst](std::size_t i) { return static_cast<unsigned char>(tekst[i]); };
    const unsigned char pierwszy = bajt(0);
    if (pierwszy < 0x80)
        return 1;
    std::size_t dlugosc = 0;
    // The second byte's range is narrower after E0, ED, F0 and F4: it rules out
    // overlong forms, surrogates and code points past U+10FFFF.
    unsigned char od = 0x80, doBajtu = 0xBF;
    // C0 and C1 could only begin overlong two-byte forms, so, like F5 to FF, they reach the last
    // branch and count as one byte.
    if (pierwszy >= 0xC2 && pierwszy <= 0xDF) {
        dlugosc = 2;
    } else if (pierwszy >= 0xE0 && pierwszy <= 0xEF) {
        dlugosc = 3;
        if (pierwszy == 0xE0)
            od = 0xA0;
        else if (pierwszy == 0xED)
            doBajtu = 0x9F;
    } else if (pierwszy >= 0xF0 && pierwszy <= 0xF4) {
        dlugosc = 4;
        if (pierwszy == 0xF0)
            od = 0x90;
        else if (pierwszy == 0xF4)
            doBajtu = 0x8F;
    } else {
        return 1;
    }
    // A sequence cut short by the end of the text also counts as one byte: "\xE2\x82" is 2 bytes
    // where 3 are needed.
    if (tekst.size() < dlugosc || bajt(1) < od || bajt(1) > doBajtu)
        return 1;
    for (std::size_t i = 2; i < dlugosc; ++i)
        if (bajt(i) < 0x80 || bajt(i) > 0xBF)
            return 1;
    return dlugosc;
}

}   // namespace

int TMaskModel::PoczatekZaznaczenia() const
{
    return std::min(FKursor, FKotwica);
}

int TMaskModel::KoniecZaznaczenia() const
{
    // Caret 3 and anchor 3 give min(4, 3) = 3, equal to the start, so nothing is selected; caret 1
    // and anchor 1 select position 1 alone.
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
    // Callers pass the selection's start and end, so the range always lies within 0..Dlugosc.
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
    // One selected position is the one after the caret, but Backspace must blank the one before
    // it, so only a wider selection is handed to Usun.
    if (DlugoscZaznaczenia() > 1) {
        Usun();
        return;
    }
    if (FKursor == 0)
        return;
    UstawKursor(FKursor - 1);
    // The caret has already moved back, so with caret 2 this blanks position 1 and leaves the
    // caret at 1.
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

void TMaskModel::Wklej(std::string_view utf8)
{
    int pozycja = PoczatekZaznaczenia();
    Wyczysc(pozycja, KoniecZaznaczenia());
    // Only as much of the clipboard as fits is ever looked at, however long it is.
    while (pozycja < Dlugosc && !utf8.empty()) {
        const std::size_t dlugosc = DlugoscZnaku(utf8);
        const char znak = utf8[0];
        // A multi-byte character is never a digit: "1é2" (é is C3 A9, two bytes) fills three
        // positions as "1 2".
        const bool cyfra = dlugosc == 1 && JestCyfra(static_cast<unsigned char>(znak));
        FPozycje[static_cast<std::size_t>(pozycja)] = cyfra ? znak : Puste;
        FZmieniony = true;
        utf8.remove_prefix(dlugosc);
        ++pozycja;
    }
    UstawKursor(pozycja);
}

void TMaskModel::ZaznaczWszystko()
{
    FKotwica = 0;
    // The caret is set without UstawKursor so the anchor stays at 0, and the end clipped to
    // Dlugosc selects every position.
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
    // An all-blank field gives npos, and so an empty string.
    const std::size_t ostatnia = pozycje.find_last_not_of(Puste);
    return ostatnia == std::string_view::npos ? std::string() : std::string(pozycje.substr(0, ostatnia + 1));
}
