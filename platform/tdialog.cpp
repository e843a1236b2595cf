#include "tdialog.h"

#include "czcionki.h"

TDialog::TDialog(QWidget* rodzic, const QString& nazwa, const QString& tytul, QSize klient, QPoint pozycja)
    : QDialog(rodzic,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
    , FPozycja(pozycja)
{
    setObjectName(nazwa);
    setWindowTitle(tytul);
    setFont(platforma::CzcionkaOkna());
    setFixedSize(klient);
}

void TDialog::showEvent(QShowEvent* zdarzenie)
{
    move(FPozycja);
    QDialog::showEvent(zdarzenie);
}
