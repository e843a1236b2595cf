#include "ui/okna.h"

#include "ui/mainForm.h"
#include "ui/oknaPodrzedne.h"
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
    UtworzOknaPodrzedne(frmMain);
}

void UtworzPozostaleOknaPoPokazaniu()
{
    new TPoPierwszymMalowaniu(frmMain, UtworzPozostaleOkna);
}

void ZniszczOkna()
{
    delete frmMain;
    frmMain = nullptr;
    ZapomnijOknaPodrzedne();
}
