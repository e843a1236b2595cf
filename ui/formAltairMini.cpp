#include "formAltairMini.h"

TfrmAltairMini* frmAltairMini = nullptr;

TfrmAltairMini::TfrmAltairMini(QWidget* rodzic)
    : TKartaAnteny(rodzic, "frmAltairMini", QStringLiteral("Altair Mini"),
                   {{219, 64}, {502, 495}, 449, 464, 145})
{
}
