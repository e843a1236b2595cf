#pragma once

#include <QApplication>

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

// The application object. An exception thrown by any command ends that command
// and is reported in a message box captioned with the application's name; the
// program then carries on in the state reached.
class TAplikacja : private TStrazEkranu, public QApplication {
public:
    TAplikacja(int& argc, char** argv);

    bool notify(QObject* odbiorca, QEvent* zdarzenie) override;
};

// The error report's text: the error's own, with a full stop appended when its
// last character sorts after the full stop (a letter or a digit does).
QString TekstBledu(const QString& tekst);

}   // namespace platforma
