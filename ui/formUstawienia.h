#pragma once

#include "platform/tdialog.h"

#include <optional>
#include <string_view>

class QGroupBox;
class QPushButton;

namespace platforma {
class TImage;
class TLabel;
class TMaskEdit;
}   // namespace platforma

class TKalkulator;

// The modal dialog in which H, P and S are typed and written into a calculator.
class TfrmUstawienia : public platforma::TDialog {
    Q_OBJECT
public:
    explicit TfrmUstawienia(QWidget* rodzic);

    // The calculator that OK writes into. The dialog keeps no values of its own.
    void UstawKalkulator(TKalkulator& kalkulator) { FKalkulator = &kalkulator; }
    // Whether an OK has found all three fields valid, at this opening or an earlier one.
    bool Przyjete() const { return FPrzyjete; }

    QGroupBox* GroupBox2 = nullptr;
    platforma::TLabel* Label12 = nullptr;
    platforma::TMaskEdit* mskWysokosc = nullptr;
    platforma::TLabel* Label9 = nullptr;
    platforma::TLabel* Label11 = nullptr;
    platforma::TMaskEdit* mskPochylenie = nullptr;
    platforma::TLabel* Label8 = nullptr;
    platforma::TLabel* Label10 = nullptr;
    platforma::TMaskEdit* mskKatPionowy = nullptr;
    platforma::TLabel* Label7 = nullptr;
    platforma::TImage* Image1 = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnuluj = nullptr;

    static constexpr const char* TytulBledu = "Błąd wprowadzania danych";

private:
    void UtworzKontrolki();
    void btnOKClick();
    void btnAnulujClick();
    // Converts one field; a rejection is reported with its message.
    std::optional<int> Konwertuj(const platforma::TMaskEdit* pole, std::string_view komunikat);

    TKalkulator* FKalkulator = nullptr;
    bool FPrzyjete = false;
};

extern TfrmUstawienia* frmUstawienia;
