#pragma once

#include <QApplication>

namespace platforma {

// The application object. An exception thrown by any command ends that command
// and is reported in a message box captioned with the application's name; the
// program then carries on in the state reached.
class TAplikacja : public QApplication {
public:
    TAplikacja(int& argc, char** argv);

    bool notify(QObject* odbiorca, QEvent* zdarzenie) override;
};

// The error report's text: the error's own, with a full stop appended when its
// last character sorts after the full stop (a letter or a digit does).
QString TekstBledu(const QString& tekst);

}   // namespace platforma
