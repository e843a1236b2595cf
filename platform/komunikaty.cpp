#include "platform/komunikaty.h"

#include "platform/wnetrzaqt.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace platforma {

namespace {

TOdpowiadacz& Przechwyt()
{
    static TOdpowiadacz odpowiadacz;
    return odpowiadacz;
}

// The width a message box needs for its caption to show whole in a title bar.
int SzerokoscDlaTytulu(const QString& tytul)
{
    // The window manager draws the caption in its own font, usually bold and often
    // a little larger than the application's; a quarter more than the bold
    // application font covers that. Beside it the title bar holds the window icon
    // and up to three buttons, and a margin at either end.
    QFont czcionka = QApplication::font();
    czcionka.setBold(true);
    const int tekst = QFontMetrics(czcionka).horizontalAdvance(tytul);
    constexpr int IkonaIPrzyciski = 4 * 24;
    constexpr int Marginesy = 2 * 16;
    return tekst + tekst / 4 + IkonaIPrzyciski + Marginesy;
}

// Keeps a message box at least as wide as its caption needs. QMessageBox sizes
// itself to its text whenever it is shown or its font or style changes, and
// leaves the title bar too little room for a caption longer than the message,
// which the window manager then cuts in the middle. A spacer across the bottom
// of its layout is part of every such sizing.
void PoszerzDlaTytulu(QMessageBox& okno)
{
    QGridLayout* siatka = wnetrzaQt::SiatkaKomunikatu(okno);
    if (!siatka)
        return;
    siatka->addItem(new QSpacerItem(SzerokoscDlaTytulu(okno.windowTitle()) - siatka->contentsMargins().left()
                                        - siatka->contentsMargins().right(),
                                    0, QSizePolicy::Fixed, QSizePolicy::Fixed),
                    siatka->rowCount(), 0, 1, siatka->columnCount());
}

}   // namespace

void PokazKomunikat(QWidget* wlasciciel, const QString& tytul, const QString& tekst, TIkona ikona)
{
    if (Przechwyt()) {
        Przechwyt()(TKomunikat{tytul, tekst, ikona});
        return;
    }
    QPointer<QWidget> fokus = QApplication::focusWidget();
    QMessageBox okno(ikona == TIkona::Blad ? QMessageBox::Critical : QMessageBox::Information, tytul, tekst,
                     QMessageBox::NoButton, wlasciciel);
    okno.setObjectName(QStringLiteral("Komunikat"));
    // A button of our own: the standard OK button carries the desktop theme's icon.
    QPushButton* ok = okno.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    ok->setObjectName(QStringLiteral("OK"));
    okno.setDefaultButton(ok);
    okno.setEscapeButton(ok);
    PoszerzDlaTytulu(okno);
    okno.setWindowModality(Qt::ApplicationModal);
    okno.exec();
    if (fokus)
        fokus->setFocus(Qt::OtherFocusReason);
}

void UstawOdpowiadacza(TOdpowiadacz odpowiadacz)
{
    Przechwyt() = std::move(odpowiadacz);
}

}   // namespace platforma
