#include "platform/tmaskedit.h"

#include "platform/schowek.h"
#include "platform/sygnal.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStyleHints>

#include <string>

namespace platforma {

namespace {

QString ZLatin1(std::string_view tekst)
{
    return QString::fromLatin1(tekst.data(), static_cast<qsizetype>(tekst.size()));
}

// Text a key types: nothing for keys whose text is a control character (Enter, Tab).
bool JestTekstem(const QString& tekst)
{
    if (tekst.isEmpty())
        return false;
    for (const char32_t znak : tekst.toUcs4())
        if (!QChar::isPrint(znak))
            return false;
    return true;
}

}   // namespace

TMaskEdit::TMaskEdit(QWidget* rodzic)
    : QLineEdit(rodzic)
{
    setMaxLength(TMaskModel::Dlugosc);
    // Every way QLineEdit has of changing its text by itself is shut; the edit menu is
    // the field's own (contextMenuEvent).
    setDragEnabled(false);
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    connect(this, &QLineEdit::textChanged, this, &TMaskEdit::TekstZmieniony);
    Pokaz();
}

QString TMaskEdit::Tekst() const
{
    return ZLatin1(FModel.Tekst());
}

void TMaskEdit::ZaznaczWszystko()
{
    FModel.ZaznaczWszystko();
    Pokaz();
}

void TMaskEdit::ZaznaczPierwsza()
{
    FModel.ZaznaczPierwsza();
    Pokaz();
}

void TMaskEdit::Pokaz()
{
    const QString tekst = ZLatin1(FModel.Pozycje());
    if (text() != tekst)
        setText(tekst);
    const int poczatek = FModel.PoczatekZaznaczenia();
    const int dlugosc = FModel.DlugoscZaznaczenia();
    if (dlugosc == 0)
        setCursorPosition(FModel.Kursor());
    else if (FModel.Kursor() <= poczatek)   // the caret drawn on the side it moves
        setSelection(poczatek + dlugosc, -dlugosc);
    else
        setSelection(poczatek, dlugosc);
}

void TMaskEdit::Wklej(const QString& tekst)
{
    // No more characters than the field has positions are ever read, however long
    // the clipboard's text; a surrogate pair is one character.
    std::u32string znaki;
    for (qsizetype i = 0; i < tekst.size() && int(znaki.size()) < TMaskModel::Dlugosc; ++i) {
        const QChar znak = tekst.at(i);
        if (znak.isHighSurrogate() && i + 1 < tekst.size() && tekst.at(i + 1).isLowSurrogate()) {
            znaki += QChar::surrogateToUcs4(znak, tekst.at(i + 1));
            ++i;
        } else {
            znaki += char32_t(znak.unicode());
        }
    }
    FModel.Wklej(znaki);
}

void TMaskEdit::Wytnij()
{
    const std::string wyciete = FModel.Wytnij();
    if (!wyciete.empty())
        QGuiApplication::clipboard()->setText(ZLatin1(wyciete));
}

void TMaskEdit::Kopiuj()
{
    const std::string kopia = FModel.Kopiuj();
    if (!kopia.empty())
        QGuiApplication::clipboard()->setText(ZLatin1(kopia));
}

void TMaskEdit::WklejZeSchowka()
{
    // Two characters a position are enough for a surrogate pair each. No text (nothing
    // owns the clipboard, a picture, an owner that did not answer) still blanks the selection.
    Wklej(TekstSchowka(QClipboard::Clipboard, 2 * TMaskModel::Dlugosc).value_or(QString()));
}

bool TMaskEdit::MozeWkleic() const
{
    return (FModel.DlugoscZaznaczenia() > 0 || FModel.Kursor() < TMaskModel::Dlugosc)
           && SchowekMaTekst(QClipboard::Clipboard);
}

QMenu* TMaskEdit::MenuEdycji()
{
    // The texts, mnemonics and order of Qt's own line edit menu, in the desktop's
    // language as Qt translates it; each entry does what the field's keys do.
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("menuEdycji"));
    const auto pozycja = [&](const char* tekst, QKeySequence::StandardKey skrot, const char* nazwa,
                             bool czynna, auto dzialanie) {
        QString napis = QCoreApplication::translate("QLineEdit", tekst);
        const QKeySequence klawisze(skrot);
        if (!klawisze.isEmpty() && QGuiApplication::styleHints()->showShortcutsInContextMenus())
            napis += QLatin1Char('\t') + klawisze.toString(QKeySequence::NativeText);
        QAction* akcja = menu->addAction(napis);
        akcja->setObjectName(QLatin1String(nazwa));
        akcja->setEnabled(czynna);
        connect(akcja, &QAction::triggered, this, [this, dzialanie] {
            dzialanie();
            Pokaz();
        });
        return akcja;
    };
    const bool zaznaczenie = FModel.DlugoscZaznaczenia() > 0;
    pozycja("&Undo", QKeySequence::Undo, "edit-undo", FModel.Zmieniony(), [this] { FModel.Przywroc(); });
    menu->addSeparator();
    pozycja("Cu&t", QKeySequence::Cut, "edit-cut", zaznaczenie, [this] { Wytnij(); });
    pozycja("&Copy", QKeySequence::Copy, "edit-copy", zaznaczenie, [this] { Kopiuj(); });
    pozycja("&Paste", QKeySequence::Paste, "edit-paste", MozeWkleic(), [this] { WklejZeSchowka(); });
    pozycja("Delete", QKeySequence::UnknownKey, "edit-delete", zaznaczenie, [this] { FModel.Usun(); });
    menu->addSeparator();
    pozycja("Select All", QKeySequence::SelectAll, "select-all",
            FModel.DlugoscZaznaczenia() < TMaskModel::Dlugosc, [this] { FModel.ZaznaczWszystko(); });
    return menu;
}

void TMaskEdit::TekstZmieniony(const QString& tekst)
{
    if (tekst == ZLatin1(FModel.Pozycje()))
        return;   // shown by Pokaz()
    // Set from outside the key handling (an accessibility client writing the field,
    // QLineEdit's own slots): the new text goes over the whole field by the paste
    // rules, so that what is shown is also what Tekst() gives.
    FModel.ZaznaczWszystko();
    Wklej(tekst);
    Pokaz();
}

bool TMaskEdit::Klawisz(const QKeyEvent* zdarzenie)
{
    // The clipboard keys are the platform's own (Ctrl+X and Shift+Delete, Ctrl+C and
    // Ctrl+Insert, Ctrl+V and Shift+Insert on Windows and X11), but the editing
    // is the mask's.
    if (zdarzenie->matches(QKeySequence::Cut)) {
        Wytnij();
        return true;
    }
    if (zdarzenie->matches(QKeySequence::Copy)) {
        Kopiuj();
        return true;
    }
    if (zdarzenie->matches(QKeySequence::Paste)) {
        WklejZeSchowka();
        return true;
    }
    if (zdarzenie->matches(QKeySequence::SelectAll)) {
        FModel.ZaznaczWszystko();
        return true;
    }
    const Qt::KeyboardModifiers klawisze = zdarzenie->modifiers() & ~Qt::KeypadModifier;
    if (klawisze & (Qt::AltModifier | Qt::MetaModifier))
        return false;   // mnemonics of the dialog
    const bool ctrl = klawisze.testFlag(Qt::ControlModifier);
    const bool shift = klawisze.testFlag(Qt::ShiftModifier);
    const int klawisz = zdarzenie->key();
    switch (klawisz) {
    case Qt::Key_Left: FModel.Przesun(TMaskModel::TRuch::Lewo, shift); return true;
    case Qt::Key_Right: FModel.Przesun(TMaskModel::TRuch::Prawo, shift); return true;
    case Qt::Key_Home: FModel.Przesun(TMaskModel::TRuch::Poczatek, shift); return true;
    case Qt::Key_End: FModel.Przesun(TMaskModel::TRuch::Koniec, shift); return true;
    default: break;
    }
    if (ctrl)
        return false;
    if (klawisz == Qt::Key_Delete) {
        FModel.Usun();
        return true;
    }
    if (klawisz == Qt::Key_Backspace) {
        FModel.UsunWstecz();
        return true;
    }
    if (klawisz == Qt::Key_Escape) {
        // Only an edit is undone here; otherwise Escape cancels the dialog.
        if (!FModel.Zmieniony())
            return false;
        FModel.Przywroc();
        return true;
    }
    if (!JestTekstem(zdarzenie->text()))
        return false;
    bool sygnal = false;
    for (const char32_t znak : zdarzenie->text().toUcs4())
        sygnal = FModel.Znak(znak) == TMaskModel::TWynikZnaku::Sygnal || sygnal;
    if (sygnal)
        platforma::Sygnal();
    return true;
}

void TMaskEdit::keyPressEvent(QKeyEvent* zdarzenie)
{
    if (!Klawisz(zdarzenie)) {
        zdarzenie->ignore();
        return;
    }
    Pokaz();
    zdarzenie->accept();
}

void TMaskEdit::focusInEvent(QFocusEvent* zdarzenie)
{
    QLineEdit::focusInEvent(zdarzenie);
    switch (zdarzenie->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
        FModel.Zapamietaj();
        FModel.ZaznaczWszystko();
        break;
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
        break;   // focus coming back from another window or a menu: the same visit goes on
    default: FModel.Zapamietaj(); break;
    }
    Pokaz();
}

void TMaskEdit::mousePressEvent(QMouseEvent* zdarzenie)
{
    FKlik.Wcisniecie(zdarzenie);
    zdarzenie->accept();   // no caret placing or drag selection of QLineEdit's
}

void TMaskEdit::mouseMoveEvent(QMouseEvent* zdarzenie)
{
    zdarzenie->accept();
}

void TMaskEdit::mouseReleaseEvent(QMouseEvent* zdarzenie)
{
    // Not QLineEdit's: its middle button pastes the X11 selection.
    if (zdarzenie->button() != Qt::LeftButton) {
        zdarzenie->accept();
        return;
    }
    const bool klik = FKlik.Zwolnienie(zdarzenie, rect());
    zdarzenie->accept();
    if (klik) {
        ZaznaczPierwsza();
        emit OnClick();
    }
}

void TMaskEdit::mouseDoubleClickEvent(QMouseEvent* zdarzenie)
{
    mousePressEvent(zdarzenie);   // no word selection
}

void TMaskEdit::contextMenuEvent(QContextMenuEvent* zdarzenie)
{
    zdarzenie->accept();
    QMenu* menu = MenuEdycji();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(zdarzenie->globalPos());
}

void TMaskEdit::inputMethodEvent(QInputMethodEvent* zdarzenie)
{
    // Committed text is pasted; composing text is never shown.
    if (!zdarzenie->commitString().isEmpty()) {
        Wklej(zdarzenie->commitString());
        Pokaz();
    }
    zdarzenie->accept();
}

void TMaskEdit::dragEnterEvent(QDragEnterEvent* zdarzenie)
{
    zdarzenie->ignore();
}

void TMaskEdit::dragMoveEvent(QDragMoveEvent* zdarzenie)
{
    zdarzenie->ignore();
}

void TMaskEdit::dropEvent(QDropEvent* zdarzenie)
{
    zdarzenie->ignore();
}

}   // namespace platforma
