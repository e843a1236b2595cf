#pragma once

#include "core/clsKalkulator.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <string>

class QAction;
class QGroupBox;
class QMenu;
class QPrinter;

namespace platforma {
class TImage;
class TLabel;
class TPrintDialog;
}   // namespace platforma

// The main window: menu, the two links, the splash view and the result view.
class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmMain(QWidget* rodzic = nullptr);
    ~TfrmMain() override;

    // Whether the settings dialog has ever accepted all three settings.
    bool UstawieniaOK() const { return FUstawieniaOK; }
    // Whether the first activation (or a first use) has made the calculator yet.
    bool MaKalkulator() const { return FKalkulator != nullptr; }

    // The calculator, making it first if no activation has happened yet (a window
    // can be clicked on a desktop without a window manager that never activates it).
    TKalkulator& Kalkulator();

    void PokazWyniki();
    void PrzelaczWidok(bool wyniki);

    // Called with the handler's name as each command of the window starts, after the
    // other windows exist and before the handler runs; what it throws is that
    // command's error. Tests see the commands through it; empty by default.
    using TPodgladPolecen = std::function<void(const char* obsluga)>;
    static void UstawPodgladPolecen(TPodgladPolecen podglad);

    // The client area's design size, below the menu bar.
    static constexpr QSize RozmiarKlienta{562, 450};

protected:
    bool event(QEvent* zdarzenie) override;
    void changeEvent(QEvent* zdarzenie) override;
    void resizeEvent(QResizeEvent* zdarzenie) override;
    void showEvent(QShowEvent* zdarzenie) override;

private:
    void UtworzMenu();
    void UtworzKontrolki();
    void UtworzWidokWynikow(QWidget* rodzic);
    void PolaczZdarzenia();
    void CzytajSeparator();

    // The one way a command runs: the other windows made if they are not yet, then
    // the handler, with its error reported inside the slot.
    std::function<void()> Polecenie(const char* obsluga, void (TfrmMain::*polecenie)());

    void FormActivate();
    void FormClick();
    void FormResize();
    void mnuObliczClick();
    void mnuUstawieniaClick();
    void mnuAltairXPClick();
    void mnuAltairMiniClick();
    void mnuMirachXPClick();
    void mnuAboutClick();
    void mnuDrukujClick();
    void mnuKoniecClick();
    void PokazKarte(class TKartaAnteny& karta);

    // Settings accepted at least once; never lowered again.
    bool FUstawieniaOK = false;
    // The one calculator of the run, made at the window's first activation.
    std::unique_ptr<TKalkulator> FKalkulator;
    std::string FSeparator = ".";   // the region's decimal separator, UTF-8
    bool FWysrodkowane = false;

    class TTloOkna* FTlo = nullptr;   // the client area; a click on its own background
                                      // returns to the splash view

    // The printer the print dialog sets up, kept with its settings for the run.
    std::unique_ptr<QPrinter> FDrukarka;

public:
    QPrinter& Drukarka();
    platforma::TPrintDialog* PrintDialog = nullptr;   // made at the first print command

    // Controls, named as the windows' designer named them.
    QMenu* mnuPlik = nullptr;
    QAction* mnuDrukuj = nullptr;
    QAction* N1 = nullptr;
    QAction* mnuKoniec = nullptr;
    QMenu* mnuKalkulator = nullptr;
    QAction* mnuUstawienia = nullptr;
    QAction* mnuOblicz = nullptr;
    QMenu* mnuAntenySektorowe = nullptr;
    QAction* mnuAltairXP = nullptr;
    QAction* mnuAltairMini = nullptr;
    QAction* mnuMirachXP = nullptr;
    QAction* mnuAbout = nullptr;

    QGroupBox* GroupBox1 = nullptr;
    platforma::TImage* imgLogo = nullptr;
    platforma::TImage* imgOpcje = nullptr;
    platforma::TLabel* lblOpcje = nullptr;
    platforma::TImage* imgOblicz = nullptr;
    platforma::TLabel* lblOblicz = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    platforma::TLabel* Label1 = nullptr;
    platforma::TLabel* Label2 = nullptr;
    platforma::TLabel* Label3 = nullptr;
    platforma::TLabel* lblWysokosc = nullptr;
    platforma::TLabel* lblPochylenie = nullptr;
    platforma::TLabel* lblKatPionowy = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    platforma::TLabel* Label4 = nullptr;
    platforma::TLabel* Label5 = nullptr;
    platforma::TLabel* Label6 = nullptr;
    platforma::TLabel* lblWewnetrzna = nullptr;
    platforma::TLabel* lblCentralna = nullptr;
    platforma::TLabel* lblZewnetrzna = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    platforma::TImage* Image3 = nullptr;
    platforma::TLabel* Label7 = nullptr;
    platforma::TLabel* Label8 = nullptr;
    platforma::TLabel* Label9 = nullptr;
    platforma::TLabel* Label10 = nullptr;
    platforma::TLabel* Label11 = nullptr;
    platforma::TLabel* Label12 = nullptr;
};

extern TfrmMain* frmMain;
