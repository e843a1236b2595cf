#include "aplikacja.h"
#include "czcionki.h"
#include "mainForm.h"
#include "okna.h"

int main(int argc, char* argv[])
{
    platforma::TAplikacja aplikacja(argc, argv);
    // The name, not the display name: Qt would append a display name to every caption.
    QApplication::setApplicationName(QStringLiteral("Brenvik"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/brenvik.png")));
    platforma::ZastapBrakujaceCzcionki();
    UtworzOkna();
    frmMain->show();
    const int wynik = QApplication::exec();
    ZniszczOkna();
    return wynik;
}
