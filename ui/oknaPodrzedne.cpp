/*
 * Makes the five child windows, clears their global pointers once their owner has destroyed them,
 * and gives the main window's commands checked access to them. Creation and lookup share the five
 * globals frmAbout to frmMirachXP, so a lookup before UtworzOknaPodrzedne throws std::logic_error
 * instead of handing back a reference to a null window.
 */
#include "ui/oknaPodrzedne.h"

#include "ui/formAbout.h"
#include "ui/formAltairMini.h"
#include "ui/formAltairXp.h"
#include "ui/formMirachXP.h"
#include "ui/formUstawienia.h"

#include <stdexcept>

void UtworzOknaPodrzedne(QWidget* wlasciciel)
{
    // frmAbout stands for all five, since they are made together here and nulled together in
    // ZapomnijOknaPodrzedne; a second call returns before any duplicate is made.
    if (frmAbout)
        return;
    frmAbout = new TfrmAbout(wlasciciel);
    frmUstawienia = new TfrmUstawienia(wlasciciel);
    frmAltairXP = new TfrmAltairXP(wlasciciel);
    frmAltairMini = new TfrmAltairMini(wlasciciel);
    frmMirachXP = new TfrmMirachXP(wlasciciel);
}

void ZapomnijOknaPodrzedne()
{
    frmAbout = nullptr;
    frmUstawienia = nullptr;
    frmAltairXP = nullptr;
    frmAltairMini = nullptr;
    frmMirachXP = nullptr;
}

namespace {

template <class TOkno>
TOkno& Okno(TOkno* okno)
{
    if (!okno)
        throw std::logic_error("Okno programu nie zostało jeszcze utworzone");
    return *okno;
}

}   // namespace

TfrmAbout& OknoAbout()
{
    return Okno(frmAbout);
}

TfrmUstawienia& OknoUstawien()
{
    return Okno(frmUstawienia);
}

TfrmAltairXP& OknoAltairXP()
{
    return Okno(frmAltairXP);
}

TfrmAltairMini& OknoAltairMini()
{
    return Okno(frmAltairMini);
}

TfrmMirachXP& OknoMirachXP()
{
    return Okno(frmMirachXP);
}
