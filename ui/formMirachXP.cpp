/*
 * Gives the Mirach XP data sheet its screen position, its sizes and its content, from which
 * TKartaAnteny builds every control.
 */
#include "ui/formMirachXP.h"

#include "ui/tresciKart.h"

TfrmMirachXP* frmMirachXP = nullptr;

namespace {

// The photo is wider (201) and the installation memo taller (281) than on the Altair sheets. Row 7
// is 24 high instead of 32, and the table is 368 high instead of 377.
const TKartaAnteny::TWymiary WymiaryMirachXP{
    .pozycja = {189, 89},
    .klient = {502, 495},
    .wysokoscStron = 449,
    .wysokoscRamek = 417,
    .zdjecie = {144, 32, 201, 161},
    .opis = {16, 200, 457, 201},
    .wysokoscInstalacji = 281,
    .gornaTabeli = 16,
    .wysokoscTabeli = 368,
    .gornaWykresu = 144,
    .wysokoscWykresu = 201,
    .gornaPrzycisku = 464,
    .szerokoscPrzycisku = 145,
    .wysokosciWierszy = {24, 24, 24, 24, 24, 24, 24, 24, 25, 31, 24, 34, 43},
};

}   // namespace

TfrmMirachXP::TfrmMirachXP(QWidget* rodzic)
    : TKartaAnteny(rodzic, "frmMirachXP", QStringLiteral("Mirach XP"), WymiaryMirachXP, TrescMirachXP())
{
}
