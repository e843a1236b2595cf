#pragma once

#include "platform/klik.h"
#include "platform/modelmaski.h"

#include <QLineEdit>

class QMenu;

namespace platforma {

// The settings dialog's three-digit field. QLineEdit only draws it: keys, clicks,
// clipboard, input method and any text set from outside all go through TMaskModel
// (QLineEdit's own input mask has other rules). Enter, Escape in an unedited field and keys the field has
// no use for are left to the dialog.
class TMaskEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TMaskEdit(QWidget* rodzic = nullptr);

    // The positions without trailing blanks: at most three digits or blanks, "" when empty.
    QString Tekst() const;

    void ZaznaczWszystko();
    void ZaznaczPierwsza();

    // The field's edit menu as a right click shows it: Undo (back to the text the field
    // had when it got the focus), Cut, Copy, Paste, Delete, Select All, each by the
    // field's rules and disabled where it cannot act. The caller owns it.
    QMenu* MenuEdycji();

signals:
    // Left button pressed and released inside the field.
    void OnClick();

protected:
    void keyPressEvent(QKeyEvent* zdarzenie) override;
    void focusInEvent(QFocusEvent* zdarzenie) override;
    void mousePressEvent(QMouseEvent* zdarzenie) override;
    void mouseMoveEvent(QMouseEvent* zdarzenie) override;
    void mouseReleaseEvent(QMouseEvent* zdarzenie) override;
    void mouseDoubleClickEvent(QMouseEvent* zdarzenie) override;
    void contextMenuEvent(QContextMenuEvent* zdarzenie) override;
    void inputMethodEvent(QInputMethodEvent* zdarzenie) override;
    void dragEnterEvent(QDragEnterEvent* zdarzenie) override;
    void dragMoveEvent(QDragMoveEvent* zdarzenie) override;
    void dropEvent(QDropEvent* zdarzenie) override;

private:
    // Handles one key; false when it is the dialog's.
    bool Klawisz(const QKeyEvent* zdarzenie);
    void Wklej(const QString& tekst);
    void Wytnij();
    void Kopiuj();
    void WklejZeSchowka();
    // Whether a paste has a position to write to and text to write.
    bool MozeWkleic() const;
    void TekstZmieniony(const QString& tekst);
    // Puts the model's positions and selection on the screen.
    void Pokaz();

    TMaskModel FModel;
    TKlik FKlik;
};

}   // namespace platforma
