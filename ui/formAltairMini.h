#pragma once

#include "ui/kartaAnteny.h"

// Data sheet of the Altair Mini antenna.
class TfrmAltairMini : public TKartaAnteny {
    Q_OBJECT
public:
    explicit TfrmAltairMini(QWidget* rodzic);
};

extern TfrmAltairMini* frmAltairMini;
