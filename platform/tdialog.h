#pragma once

#include <QDialog>

// A fixed dialog window: title bar with the system menu and close box only, a
// client area that cannot be resized, and a screen position of its own that every
// showing returns to.
class TDialog : public QDialog {
    Q_OBJECT
public:
    TDialog(QWidget* rodzic, const QString& nazwa, const QString& tytul, QSize klient, QPoint pozycja);

protected:
    void showEvent(QShowEvent* zdarzenie) override;

private:
    QPoint FPozycja;
};
