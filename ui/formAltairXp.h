#pragma once

#include "ui/kartaAnteny.h"

// Data sheet of the Altair XP antenna.
class TfrmAltairXP : public TKartaAnteny {
    Q_OBJECT
public:
    explicit TfrmAltairXP(QWidget* rodzic);
};

extern TfrmAltairXP* frmAltairXP;
