#include "cli/deskryptory.h"
#include "platform/aplikacja.h"
#include "platform/czcionki.h"
#include "platform/pasekzadan.h"
#include "platform/region.h"
#include "ui/mainForm.h"
#include "ui/okna.h"
#include "ui/ustawieniaBudowy.h"
#include "wykres/wykresProfilu.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>

#include <cstring>
#include <iostream>
#include <memory>
#include <vector>

int main(int argc, char* argv[])
{
    // Any argument means the command line, which needs no window and no display. It
    // shows numbers with the separator the window uses, which Qt's locale gives.
    if (argc > 1) {
        // Only --wykres's picture needs QtGui (its fonts), and never a display: it is drawn
        // off screen whatever platform the environment names (the minimal one has no
        // fonts). That platform's notes in English (a missing XDG_RUNTIME_DIR, say) are no
        // message of the program's.
        bool wykres = false;
        for (int i = 1; i < argc; ++i)
            wykres = wykres || std::strcmp(argv[i], "--wykres") == 0;
        std::unique_ptr<QCoreApplication> aplikacja;
        return UruchomWierszPolecen(
            argc, argv, budowa::Wersja,
            [&] {
                if (wykres) {
                    qputenv("QT_QPA_PLATFORM", "offscreen");
                    qInstallMessageHandler([](QtMsgType rodzaj, const QMessageLogContext&, const QString& tekst) {
                        if (rodzaj == QtCriticalMsg || rodzaj == QtFatalMsg)
                            std::cerr << tekst.toStdString() << '\n';
                    });
                    aplikacja = std::make_unique<QGuiApplication>(argc, argv);
                } else {
                    aplikacja = std::make_unique<QCoreApplication>(argc, argv);
                }
                QCoreApplication::setApplicationName(QStringLiteral("Brenvik"));
                QCoreApplication::setApplicationVersion(QLatin1String(budowa::Wersja));
                return platforma::SeparatorDziesietny();
            },
            ZapiszWykres);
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
