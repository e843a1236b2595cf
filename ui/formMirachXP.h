#pragma once

#include "ui/kartaAnteny.h"

// Data sheet of the Mirach XP antenna.
class TfrmMirachXP : public TKartaAnteny {
    Q_OBJECT
public:
    explicit TfrmMirachXP(QWidget* rodzic);
};

extern TfrmMirachXP* frmMirachXP;
