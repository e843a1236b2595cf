#include "formMirachXP.h"

TfrmMirachXP* frmMirachXP = nullptr;

TfrmMirachXP::TfrmMirachXP(QWidget* rodzic)
    : TKartaAnteny(rodzic, "frmMirachXP", QStringLiteral("Mirach XP"), {{189, 89}, {502, 495}, 449, 464, 145})
{
}
