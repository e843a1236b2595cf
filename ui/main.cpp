#include "cli/deskryptory.h"
#include "platform/aplikacja.h"
#include "platform/czcionki.h"
#include "platform/pasekzadan.h"
#include "platform/region.h"
#include "ui/mainForm.h"
#include "ui/okna.h"
#include "ui/ustawieniaBudowy.h"

#include <QCoreApplication>
#include <QIcon>

#include <optional>
#include <vector>

int main(int argc, char* argv[])
{
    // Any argument means the command line, which needs no window and no display. It
    // shows numbers with the separator the window uses, which Qt's locale gives.
    if (argc > 1) {
        std::optional<QCoreApplication> aplikacja;
        return UruchomWierszPolecen(argc, argv, budowa::Wersja, [&] {
            aplikacja.emplace(argc, argv);
            QCoreApplication::setApplicationName(QStringLiteral("Brenvik"));
            QCoreApplication::setApplicationVersion(QLatin1String(budowa::Wersja));
            return platforma::SeparatorDziesietny();
        });
    }
    char instancja[] = "brenvik";
    std::vector<char*> argumenty = platforma::ArgumentyZKlasaOkna(argc, argv, instancja);
    int ile = int(argumenty.size()) - 1;
    platforma::TAplikacja aplikacja(ile, argumenty.data());
    // The name, not the display name: Qt would append a display name to every caption.
    QApplication::setApplicationName(QStringLiteral("Brenvik"));
    // The dialogs Qt draws itself in the desktop's language; the program's own texts are Polish.
    platforma::WczytajTlumaczenieQt();
    platforma::ZastapBrakujaceCzcionki();
    UtworzOknoGlowne();
    // The task bar's text for the window: the application's title, not its caption.
    platforma::UstawNazweIkony(frmMain, QApplication::applicationName());
    // PNG, which Qt reads itself: an .ico file would need an image plugin loaded at start.
    QIcon ikona(QStringLiteral(":/assets/ikony/brenvik-16.png"));
    ikona.addFile(QStringLiteral(":/assets/brenvik.png"));   // 32 x 32
    QApplication::setWindowIcon(ikona);
    // The other windows are only opened from the main one.
    UtworzPozostaleOknaPoPokazaniu();
    frmMain->show();
    const int wynik = QApplication::exec();
    ZniszczOkna();
    return wynik;
}
