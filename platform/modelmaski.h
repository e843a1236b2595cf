#pragma once

#include <array>
#include <string>
#include <string_view>

namespace platforma {

// Editing rules of the settings dialog's three-digit field (edit mask "999;0; ",
// at most three characters): three optional positions, each a decimal digit or a
// blank, no literals. Keys, clipboard and beeping belong to the caller.
//
// The caret stands before a position (0..2) or at the end of the field (3). With
// no wider selection the position after the caret is the selected one, so only a
// caret at the end leaves nothing selected.
class TMaskModel {
public:
    static constexpr int Dlugosc = 3;
    static constexpr char Puste = ' ';

    enum class TWynikZnaku {
        Wpisany,    // the digit went into the field
        BezZmian,   // a digit with the caret at the end: nothing to overwrite, no beep
        Sygnal,     // not a digit: refused, the caller beeps
    };
    enum class TRuch { Lewo, Prawo, Poczatek, Koniec };

    // A typed character; only ASCII '0'..'9' are digits.
    TWynikZnaku Znak(char32_t znak);
    // Left/Right/Home/End; with `rozszerzaj` (Shift) the selection grows from where it began.
    void Przesun(TRuch ruch, bool rozszerzaj = false);
    void Usun();         // Delete
    void UsunWstecz();   // Backspace
    // The selected positions as they stand, blanks as spaces ("" with the caret at the end).
    std::string Kopiuj() const;
    std::string Wytnij();
    // One position per code point: a digit as it is, anything else as a blank. The
    // caret ends after the last position written.
    void Wklej(std::u32string_view tekst);

    void ZaznaczWszystko();   // entering by Tab; the caret rests at the end
    void ZaznaczPierwsza();   // a mouse click

    // The field's content on entry, for Escape.
    void Zapamietaj();
    // Back to the recorded content, the whole field selected.
    void Przywroc();
    // Whether an edit touched a position since Zapamietaj() or Przywroc(), even one
    // that wrote back the same character.
    bool Zmieniony() const { return FZmieniony; }

    // Always Dlugosc characters.
    std::string_view Pozycje() const { return {FPozycje.data(), FPozycje.size()}; }
    // The positions without trailing blanks.
    std::string Tekst() const;
    int Kursor() const { return FKursor; }
    int PoczatekZaznaczenia() const;
    int DlugoscZaznaczenia() const;

private:
    using TPozycje = std::array<char, Dlugosc>;

    int KoniecZaznaczenia() const;
    void Wyczysc(int od, int doPozycji);
    void UstawKursor(int pozycja);

    TPozycje FPozycje{Puste, Puste, Puste};
    TPozycje FZapamietane{Puste, Puste, Puste};
    // Both in 0..Dlugosc; the selection covers the positions from one to the other,
    // both included, so equal values mean just the current position.
    int FKursor = 0;
    int FKotwica = 0;
    bool FZmieniony = false;
};

}   // namespace platforma
