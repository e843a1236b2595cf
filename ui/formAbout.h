#pragma once

#include "platform/tdialog.h"


namespace platforma {
class TImage;
class TLabel;
}   // namespace platforma

// The About window: title, version, copyright line and the maker's address, which
// opens in the browser when clicked. The main window writes the five texts before
// every showing.
class TfrmAbout : public platforma::TDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* rodzic);

    // Bottom to top.
    platforma::TLabel* lblClose = nullptr;
    platforma::TLabel* lblCopyright = nullptr;
    platforma::TLabel* lblTytul02 = nullptr;
    platforma::TImage* Image1 = nullptr;
    platforma::TLabel* lblVersion = nullptr;
    platforma::TLabel* lblUrl = nullptr;
    platforma::TImage* Image2 = nullptr;
    platforma::TLabel* lblTytul01 = nullptr;
    platforma::TImage* Image3 = nullptr;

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
