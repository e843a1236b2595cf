#pragma once

#include <QDialog>

class TLabel;

// The About window: title, version, copyright line and the maker's address. The
// main window writes the five texts before every showing.
class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* rodzic);

    TLabel* lblClose = nullptr;
    TLabel* lblCopyright = nullptr;
    TLabel* lblTytul02 = nullptr;
    TLabel* lblVersion = nullptr;
    TLabel* lblUrl = nullptr;
    TLabel* lblTytul01 = nullptr;

protected:
    void showEvent(QShowEvent* zdarzenie) override;
};

extern TfrmAbout* frmAbout;
