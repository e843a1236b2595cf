#include "ui/okna.h"

#include "ui/formAbout.h"
#include "ui/formAltairMini.h"
#include "ui/formAltairXp.h"
#include "ui/formMirachXP.h"
#include "ui/formUstawienia.h"
#include "ui/mainForm.h"
#include "platform/ramka.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

// Runs a task once the window has been painted for the first time, so that the
// window is on the screen before the task's time is spent.
class TPoPierwszymMalowaniu : public QObject {
public:
    TPoPierwszymMalowaniu(QWidget* okno, void (*zadanie)())
        : QObject(okno)
        , FZadanie(zadanie)
    {
        okno->installEventFilter(this);
    }

    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override
    {
        if (zdarzenie->type() == QEvent::Paint) {
            obiekt->removeEventFilter(this);
            // After this paint has reached the screen.
            QTimer::singleShot(0, obiekt, FZadanie);
            deleteLater();
        }
        return false;
    }

private:
    void (*FZadanie)();
};

}   // namespace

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

void UtworzPozostaleOknaPoPokazaniu()
{
    new TPoPierwszymMalowaniu(frmMain, UtworzPozostaleOkna);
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

namespace {

template <class TOkno>
TOkno& Okno(TOkno* const& okno)
{
    UtworzPozostaleOkna();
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
