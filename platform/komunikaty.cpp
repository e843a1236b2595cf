#include "komunikaty.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace platforma {

namespace {
Odpowiadacz& Przechwyt()
{
    static Odpowiadacz odpowiadacz;
    return odpowiadacz;
}
}   // namespace

void PokazKomunikat(QWidget* wlasciciel, const QString& tytul, const QString& tekst, Ikona ikona)
{
    if (Przechwyt()) {
        Przechwyt()(Komunikat{tytul, tekst, ikona});
        return;
    }
    QPointer<QWidget> fokus = QApplication::focusWidget();
    QMessageBox okno(ikona == Ikona::Blad ? QMessageBox::Critical : QMessageBox::Information, tytul, tekst,
                     QMessageBox::Ok, wlasciciel);
    okno.setObjectName(QStringLiteral("Komunikat"));
    okno.setWindowModality(Qt::ApplicationModal);
    okno.exec();
    if (fokus)
        fokus->setFocus(Qt::OtherFocusReason);
}

void UstawOdpowiadacza(Odpowiadacz odpowiadacz)
{
    Przechwyt() = std::move(odpowiadacz);
}

}   // namespace platforma
