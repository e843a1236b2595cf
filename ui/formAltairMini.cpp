/*
 * Gives the Altair Mini data sheet its screen position, its sizes and its content, from which
 * TKartaAnteny builds every control.
 */
#include "ui/formAltairMini.h"

#include "ui/tresciKart.h"

TfrmAltairMini* frmAltairMini = nullptr;

namespace {

// The same row heights as Altair XP. The button's top, 464, is 7 pixels below the tabs' bottom, 8
// + 449 = 457.
const TKartaAnteny::TWymiary WymiaryAltairMini{
    .pozycja = {219, 64},
    .klient = {502, 495},
    .wysokoscStron = 449,
    .wysokoscRamek = 417,
    .zdjecie = {144, 32, 81, 137},
    .opis = {16, 200, 457, 201},
    .wysokoscInstalacji = 153,
    .gornaTabeli = 16,
    .wysokoscTabeli = 377,
    .gornaWykresu = 144,
    .wysokoscWykresu = 201,
    .gornaPrzycisku = 464,
    .szerokoscPrzycisku = 145,
    .wysokosciWierszy = {24, 24, 24, 24, 24, 24, 24, 32, 25, 31, 24, 34, 43},
};

}   // namespace

TfrmAltairMini::TfrmAltairMini(QWidget* rodzic)
    : TKartaAnteny(rodzic, "frmAltairMini", QStringLiteral("Altair Mini"), WymiaryAltairMini,
                   TrescAltairMini())
{
}
