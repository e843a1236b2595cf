#include "formAltairMini.h"

TfrmAltairMini* frmAltairMini = nullptr;

TfrmAltairMini::TfrmAltairMini(QWidget* rodzic)
    : TKartaAnteny(rodzic, "frmAltairMini", QStringLiteral("Altair Mini"),
                   {.pozycja = {219, 64},
                    .klient = {502, 495},
                    .wysokoscStron = 449,
                    .gornaPrzycisku = 464,
                    .szerokoscPrzycisku = 145})
{
}
