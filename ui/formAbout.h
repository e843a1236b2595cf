#pragma once

#include "tdialog.h"

class TImage;
class TLabel;

// The About window: title, version, copyright line and the maker's address, which
// opens in the browser when clicked. The main window writes the five texts before
// every showing.
class TfrmAbout : public TDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* rodzic);

    // Bottom to top.
    TLabel* lblClose = nullptr;
    TLabel* lblCopyright = nullptr;
    TLabel* lblTytul02 = nullptr;
    TImage* Image1 = nullptr;
    TLabel* lblVersion = nullptr;
    TLabel* lblUrl = nullptr;
    TImage* Image2 = nullptr;
    TLabel* lblTytul01 = nullptr;
    TImage* Image3 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* zdarzenie) override;

private:
    void UtworzKontrolki();
    void lblUrlClick();
    void lblCloseMouseEnter();
    void lblCloseMouseLeave();
    void lblCloseClick();
    void FormKeyDown(QKeyEvent* zdarzenie);
};

extern TfrmAbout* frmAbout;
