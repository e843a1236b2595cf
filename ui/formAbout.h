#pragma once

#include "tdialog.h"

class TLabel;

// The About window: title, version, copyright line and the maker's address. The
// main window writes the five texts before every showing.
class TfrmAbout : public TDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* rodzic);

    TLabel* lblClose = nullptr;
    TLabel* lblCopyright = nullptr;
    TLabel* lblTytul02 = nullptr;
    TLabel* lblVersion = nullptr;
    TLabel* lblUrl = nullptr;
    TLabel* lblTytul01 = nullptr;
};

extern TfrmAbout* frmAbout;
