#include "okna.h"

#include "formAbout.h"
#include "formAltairMini.h"
#include "formAltairXp.h"
#include "formMirachXP.h"
#include "formUstawienia.h"
#include "mainForm.h"
#include "ramka.h"

void UtworzOkna()
{
    UtworzOknoGlowne();
    UtworzPozostaleOkna();
}

void UtworzOknoGlowne()
{
    frmMain = new TfrmMain;
    // The native window is made now, hidden, rather than at the first show: the size
    // lock then runs on its first size, so the window is mapped at its final 570 x 500
    // and the window manager never sees a size to correct.
    frmMain->winId();
    // Its frame is needed to centre it when it is first shown.
    platforma::PoprosORamke(frmMain);
}

void UtworzPozostaleOkna()
{
    if (frmAbout)
        return;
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
