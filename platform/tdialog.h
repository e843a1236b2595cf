#pragma once

#include <QDialog>

namespace platforma {

// A fixed dialog window: title bar with the system menu and close box only, and a client
// area that cannot be resized. Its outer frame opens at the given screen position the
// first time; afterwards the window opens wherever the user last left it.
class TDialog : public QDialog {
    Q_OBJECT
public:
    TDialog(QWidget* rodzic, const QString& nazwa, const QString& tytul, QSize klient, QPoint pozycja);
};

}   // namespace platforma
