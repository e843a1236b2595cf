#include "aplikacja.h"
#include "czcionki.h"
#include "mainForm.h"
#include "okna.h"
#include "wierszPolecen.h"

#include <QIcon>

int main(int argc, char* argv[])
{
    // Any argument means the command line, which needs no window and no display.
    if (argc > 1)
        return UruchomWierszPolecen(argc, argv);
    platforma::TAplikacja aplikacja(argc, argv);
    // The name, not the display name: Qt would append a display name to every caption.
    QApplication::setApplicationName(QStringLiteral("Brenvik"));
    QIcon ikona(QStringLiteral(":/assets/brenvik.ico"));   // 16 x 16 and 32 x 32
    ikona.addFile(QStringLiteral(":/assets/brenvik.png"));
    QApplication::setWindowIcon(ikona);
    platforma::ZastapBrakujaceCzcionki();
    UtworzOkna();
    frmMain->show();
    const int wynik = QApplication::exec();
    ZniszczOkna();
    return wynik;
}
