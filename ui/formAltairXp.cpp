#include "formAltairXp.h"

TfrmAltairXP* frmAltairXP = nullptr;

TfrmAltairXP::TfrmAltairXP(QWidget* rodzic)
    : TKartaAnteny(rodzic, "frmAltairXP", QStringLiteral("Altair XP"), {{196, 83}, {498, 464}, 417, 432, 137})
{
}
