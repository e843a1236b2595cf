#include "aplikacja.h"
#include "czcionki.h"
#include "mainForm.h"
#include "okna.h"
#include "wierszPolecen.h"

#include <QIcon>
#include <QTimer>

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

int main(int argc, char* argv[])
{
    // Any argument means the command line, which needs no window and no display.
    if (argc > 1)
        return UruchomWierszPolecen(argc, argv);
    platforma::TAplikacja aplikacja(argc, argv);
    // The name, not the display name: Qt would append a display name to every caption.
    QApplication::setApplicationName(QStringLiteral("Brenvik"));
    platforma::ZastapBrakujaceCzcionki();
    // The other windows are only opened from the main one: they are made once it is
    // on the screen.
    UtworzOknoGlowne();
    // PNG, which Qt reads itself: an .ico file would need an image plugin loaded at start.
    QIcon ikona(QStringLiteral(":/assets/ikony/brenvik-16.png"));
    ikona.addFile(QStringLiteral(":/assets/brenvik.png"));   // 32 x 32
    QApplication::setWindowIcon(ikona);
    new TPoPierwszymMalowaniu(frmMain, UtworzPozostaleOkna);
    frmMain->show();
    const int wynik = QApplication::exec();
    ZniszczOkna();
    return wynik;
}
