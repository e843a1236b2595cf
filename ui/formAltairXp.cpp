#include "formAltairXp.h"

TfrmAltairXP* frmAltairXP = nullptr;

TfrmAltairXP::TfrmAltairXP(QWidget* rodzic)
    : TKartaAnteny(rodzic, "frmAltairXP", QStringLiteral("Altair XP"),
                   {.pozycja = {196, 83},
                    .klient = {498, 464},
                    .wysokoscStron = 417,
                    .gornaPrzycisku = 432,
                    .szerokoscPrzycisku = 137})
{
}
