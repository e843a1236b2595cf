#include "formMirachXP.h"

TfrmMirachXP* frmMirachXP = nullptr;

TfrmMirachXP::TfrmMirachXP(QWidget* rodzic)
    : TKartaAnteny(rodzic, "frmMirachXP", QStringLiteral("Mirach XP"),
                   {.pozycja = {189, 89},
                    .klient = {502, 495},
                    .wysokoscStron = 449,
                    .gornaPrzycisku = 464,
                    .szerokoscPrzycisku = 145})
{
}
