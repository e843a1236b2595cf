#pragma once

#include <QApplication>
#include <QLocale>

#include <functional>

namespace platforma {

// While the application object is made: Qt's fatal error when its platform cannot
// open a window (no X server, a dead one) is turned into one line on standard error
// and exit status 1, in place of an abort with a core dump; Qt's warnings on the
// way there are kept back. Once the platform is up they go out as usual.
class TStrazEkranu {
protected:
    TStrazEkranu();
    ~TStrazEkranu();
    // Hands the kept-back warnings on and restores the usual message handling.
    void Zwolnij();

private:
    TStrazEkranu(const TStrazEkranu&) = delete;
    TStrazEkranu& operator=(const TStrazEkranu&) = delete;

    bool FZwolniona = false;
};

// The application object. Commands catch their own errors (WykonajPolecenie); an
// exception that still reaches the event dispatch has left a slot or an event
// handler, which Qt does not allow for. It is caught there only as a last resort,
// reported like a command's error and counted.
class TAplikacja : private TStrazEkranu, public QApplication {
public:
    TAplikacja(int& argc, char** argv);

    bool notify(QObject* odbiorca, QEvent* zdarzenie) override;

    // How many exceptions the last resort has caught in this process.
    static int ZlapaneWNotify();
};

// The error report's text: the error's own, with a full stop appended when its
// last character sorts after the full stop (a letter or a digit does).
QString TekstBledu(const QString& tekst);

// The application-wide error report: a modal message box captioned with the
// application's name, showing TekstBledu(tekst), with the error icon.
void ZglosBlad(const QString& tekst);

// Runs one command. An exception it throws ends it there and goes to the error
// report, so that none leaves the slot the command runs in; the program then
// carries on in the state reached.
void WykonajPolecenie(const std::function<void()>& polecenie);

// Loads Qt's own translation for `jezyk`, so that the dialogs Qt draws (the print
// dialog, its properties sheet, the standard buttons) speak the desktop's language,
// as the desktop's own dialogs do. Replaces a translation loaded before; false when
// Qt has none for the language, which leaves Qt's English. The few texts of the
// print dialog that Qt's Polish lacks come from the program's own supplement
// (platform/tlumaczenie.h), loaded after Qt's.
bool WczytajTlumaczenieQt(const QLocale& jezyk = QLocale::system());

}   // namespace platforma
