#include "platform/tdialog.h"

#include "platform/czcionki.h"

namespace platforma {

TDialog::TDialog(QWidget* rodzic, const QString& nazwa, const QString& tytul, QSize klient, QPoint pozycja)
    : QDialog(rodzic,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
{
    setObjectName(nazwa);
    setWindowTitle(tytul);
    setFont(platforma::CzcionkaOkna());
    setFixedSize(klient);
    // Moved before its native window exists, a window is placed by its outer frame, and
    // the window manager puts that frame's corner here. Once moved, a dialog is no longer
    // centred over its parent at each showing: it keeps the place it was last shown at.
    move(pozycja);
}

}   // namespace platforma
