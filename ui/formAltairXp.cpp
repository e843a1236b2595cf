/*
 * Gives the Altair XP data sheet its screen position, its sizes and its content, from which
 * TKartaAnteny builds every control.
 */
#include "ui/formAltairXp.h"

#include "ui/tresciKart.h"

TfrmAltairXP* frmAltairXP = nullptr;

namespace {

// The table starts at 8 rather than the 16 of the other two sheets. The button at 432 keeps the
// same 7-pixel gap below the tabs, 8 + 417 = 425.
const TKartaAnteny::TWymiary WymiaryAltairXP{
    .pozycja = {196, 83},
    .klient = {498, 464},
    .wysokoscStron = 417,
    .wysokoscRamek = 385,
    .zdjecie = {184, 8, 65, 169},
    .opis = {16, 176, 465, 201},
    .wysokoscInstalacji = 153,
    .gornaTabeli = 8,
    .wysokoscTabeli = 377,
    .gornaWykresu = 136,
    .wysokoscWykresu = 209,
    .gornaPrzycisku = 432,
    .szerokoscPrzycisku = 137,
    .wysokosciWierszy = {24, 24, 24, 24, 24, 24, 24, 32, 25, 31, 24, 34, 43},
};

}   // namespace

TfrmAltairXP::TfrmAltairXP(QWidget* rodzic)
    : TKartaAnteny(rodzic, "frmAltairXP", QStringLiteral("Altair XP"), WymiaryAltairXP, TrescAltairXP())
{
}
