#include "okna.h"

#include "formAbout.h"
#include "formAltairMini.h"
#include "formAltairXp.h"
#include "formMirachXP.h"
#include "formUstawienia.h"
#include "mainForm.h"

void UtworzOkna()
{
    frmMain = new TfrmMain;
    frmMain->winId();   // the main window's native window exists from the start
    frmAbout = new TfrmAbout(frmMain);
    frmUstawienia = new TfrmUstawienia(frmMain);
    frmAltairXP = new TfrmAltairXP(frmMain);
    frmAltairMini = new TfrmAltairMini(frmMain);
    frmMirachXP = new TfrmMirachXP(frmMain);
}

void ZniszczOkna()
{
    delete frmMain;
    frmMain = nullptr;
    frmAbout = nullptr;
    frmUstawienia = nullptr;
    frmAltairXP = nullptr;
    frmAltairMini = nullptr;
    frmMirachXP = nullptr;
}
