#include "platform/tmemo.h"

#include "platform/schowek.h"
#include "platform/sygnal.h"

#include <QAccessibleWidget>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>

namespace platforma {

namespace {

// Cuts `tekst` to `miejsce` UTF-16 units without splitting a character.
bool Przytnij(QString& tekst, qsizetype miejsce)
{
    if (tekst.size() <= miejsce)
        return false;
    qsizetype ile = qMax<qsizetype>(0, miejsce);
    if (ile > 0 && tekst.at(ile - 1).isHighSurrogate() && tekst.at(ile).isLowSurrogate())
        --ile;
    tekst.truncate(ile);
    return true;
}

// Drops combining marks past the 30th in a row on one letter (the longest run Unicode's
// stream-safe text has): a letter with thousands of them takes the layout seconds.
// Only the beginning that can go in matters: once more than `miejsce` units are kept,
// the rest is left unread and cut off, as the cut to the memo's room would cut it (a
// 10 MB paste then costs what 30,000 characters cost).
bool OgraniczZnakiLaczace(QString& tekst, qsizetype miejsce)
{
    constexpr int Najwiecej = 30;
    const qsizetype dlugoscTekstu = tekst.size();
    QChar* znaki = tekst.data();
    qsizetype zapis = 0;
    int zRzedu = 0;
    bool obciete = false;
    for (qsizetype i = 0; i < dlugoscTekstu && zapis <= miejsce;) {
        const qsizetype dlugosc =
            znaki[i].isHighSurrogate() && i + 1 < dlugoscTekstu && znaki[i + 1].isLowSurrogate() ? 2 : 1;
        const char32_t znak = dlugosc == 2 ? QChar::surrogateToUcs4(znaki[i], znaki[i + 1]) : znaki[i].unicode();
        zRzedu = QChar::isMark(znak) ? zRzedu + 1 : 0;
        if (zRzedu > Najwiecej) {
            obciete = true;
        } else {
            for (qsizetype j = 0; j < dlugosc; ++j)
                znaki[zapis++] = znaki[i + j];
        }
        i += dlugosc;
    }
    tekst.truncate(zapis);
    return obciete;
}

// What a screen reader sees of a memo, and how it writes into it. Qt's own interface for
// a plain text edit writes straight into the document (and its whole-text write even
// replaces the document), past the memo's limit; this one writes through TMemo::Wstaw.
class TDostepnyMemo : public QAccessibleWidget,
                      public QAccessibleTextInterface,
                      public QAccessibleEditableTextInterface {
public:
    explicit TDostepnyMemo(TMemo* memo)
        : QAccessibleWidget(memo, QAccessible::EditableText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType rodzaj) override
    {
        if (rodzaj == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (rodzaj == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(rodzaj);
    }

    QAccessible::State state() const override
    {
        QAccessible::State stan = QAccessibleWidget::state();
        stan.selectableText = true;
        stan.multiLine = true;
        if (Memo()->isReadOnly())
            stan.readOnly = true;
        else
            stan.editable = true;
        return stan;
    }

    QString text(QAccessible::Text rodzaj) const override
    {
        if (rodzaj == QAccessible::Value)
            return Memo()->toPlainText();
        return QAccessibleWidget::text(rodzaj);
    }

    void setText(QAccessible::Text rodzaj, const QString& tekst) override
    {
        if (rodzaj != QAccessible::Value) {
            QAccessibleWidget::setText(rodzaj, tekst);
            return;
        }
        if (!Memo()->isReadOnly())
            Memo()->Wstaw(0, characterCount(), tekst, true);
    }

    // QAccessibleTextInterface
    void selection(int indeks, int* poczatek, int* koniec) const override
    {
        *poczatek = *koniec = 0;
        const QTextCursor kursor = Memo()->textCursor();
        if (indeks != 0 || !kursor.hasSelection())
            return;
        *poczatek = kursor.selectionStart();
        *koniec = kursor.selectionEnd();
    }
    int selectionCount() const override { return Memo()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int poczatek, int koniec) override { setSelection(0, poczatek, koniec); }
    void removeSelection(int indeks) override
    {
        if (indeks != 0)
            return;
        QTextCursor kursor = Memo()->textCursor();
        kursor.clearSelection();
        Memo()->setTextCursor(kursor);
    }
    void setSelection(int indeks, int poczatek, int koniec) override
    {
        if (indeks != 0)
            return;
        Memo()->setTextCursor(Zakres(poczatek, koniec));
    }
    int cursorPosition() const override { return Memo()->textCursor().position(); }
    void setCursorPosition(int pozycja) override
    {
        QTextCursor kursor = Memo()->textCursor();
        kursor.setPosition(Miejsce(pozycja));
        Memo()->setTextCursor(kursor);
    }
    QString text(int poczatek, int koniec) const override
    {
        return Zakres(poczatek, koniec).selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    }
    int characterCount() const override { return Memo()->document()->characterCount() - 1; }
    QRect characterRect(int pozycja) const override
    {
        QTextCursor kursor = Memo()->textCursor();
        kursor.setPosition(Miejsce(pozycja));
        QRect obszar = Memo()->cursorRect(kursor);
        const QString znak = text(Miejsce(pozycja), Miejsce(pozycja + 1));
        obszar.setWidth(qMax(1, Memo()->fontMetrics().horizontalAdvance(znak)));
        obszar.moveTo(Memo()->viewport()->mapToGlobal(obszar.topLeft()));
        return obszar;
    }
    int offsetAtPoint(const QPoint& punkt) const override
    {
        const QPoint wOknie = Memo()->viewport()->mapFromGlobal(punkt);
        if (!Memo()->viewport()->rect().contains(wOknie))
            return -1;
        return Memo()->cursorForPosition(wOknie).position();
    }
    void scrollToSubstring(int, int) override {}   // the memo has no scroll bars
    QString attributes(int pozycja, int* poczatek, int* koniec) const override
    {
        const int liczba = characterCount();
        if (pozycja == -2)
            pozycja = cursorPosition();
        if (pozycja < -1 || pozycja > liczba) {
            *poczatek = *koniec = -1;
            return {};
        }
        *poczatek = 0;   // one font, one colour over the whole text
        *koniec = liczba;
        return {};
    }

    // QAccessibleEditableTextInterface
    void deleteText(int poczatek, int koniec) override
    {
        if (!Memo()->isReadOnly())
            Memo()->Wstaw(poczatek, koniec, QString(), false);
    }
    void insertText(int pozycja, const QString& tekst) override
    {
        if (!Memo()->isReadOnly())
            Memo()->Wstaw(pozycja, pozycja, tekst, false);
    }
    void replaceText(int poczatek, int koniec, const QString& tekst) override
    {
        if (!Memo()->isReadOnly())
            Memo()->Wstaw(poczatek, koniec, tekst, false);
    }

private:
    TMemo* Memo() const { return static_cast<TMemo*>(widget()); }
    int Miejsce(int pozycja) const { return qBound(0, pozycja, characterCount()); }
    QTextCursor Zakres(int poczatek, int koniec) const
    {
        QTextCursor kursor = Memo()->textCursor();
        kursor.setPosition(Miejsce(poczatek));
        kursor.setPosition(Miejsce(koniec), QTextCursor::KeepAnchor);
        return kursor;
    }
};

QAccessibleInterface* DostepnoscMemo(const QString& klasa, QObject* obiekt)
{
    if (klasa == QLatin1String(TMemo::staticMetaObject.className()))
        if (auto* memo = qobject_cast<TMemo*>(obiekt))
            return new TDostepnyMemo(memo);
    return nullptr;
}

}   // namespace

TMemo::TMemo(QWidget* rodzic, const QString& nazwa, const QRect& obszar)
    : QPlainTextEdit(rodzic)
{
    static const bool dostepnosc = [] {
        QAccessible::installFactory(DostepnoscMemo);
        return true;
    }();
    Q_UNUSED(dostepnosc);
    setObjectName(nazwa);
    setGeometry(obszar);
    setFrameShape(QFrame::NoFrame);
    document()->setDocumentMargin(0);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true);
    // A bar would take its width from the text and wrap lines that fit the memo.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QStringList TMemo::Lines() const
{
    QStringList linie;
    for (QTextBlock b = document()->firstBlock(); b.isValid(); b = b.next())
        linie << b.text();
    return linie;
}

void TMemo::SetLines(const QStringList& linie)
{
    setPlainText(linie.join(QLatin1Char('\n')));
}

qsizetype TMemo::Miejsce(int od, int doZnaku) const
{
    const qsizetype zostaje = document()->characterCount() - 1 - (doZnaku - od);
    return qMax<qsizetype>(0, MaksDlugosc - zostaje);
}

bool TMemo::Wstaw(int od, int doZnaku, QString tekst, bool przesunKursor)
{
    const int liczba = document()->characterCount() - 1;
    od = qBound(0, od, liczba);
    doZnaku = qBound(0, doZnaku, liczba);
    if (doZnaku < od)
        std::swap(od, doZnaku);
    const bool bylTekst = !tekst.isEmpty();
    const qsizetype miejsce = Miejsce(od, doZnaku);
    const bool bezZnakow = OgraniczZnakiLaczace(tekst, miejsce);
    if (Przytnij(tekst, miejsce) || bezZnakow)
        Sygnal();
    if (bylTekst && tekst.isEmpty())
        return false;   // no room at all: the text there stays
    QTextCursor kursor = textCursor();
    kursor.setPosition(od);
    kursor.setPosition(doZnaku, QTextCursor::KeepAnchor);
    kursor.insertText(tekst);
    if (przesunKursor) {
        setTextCursor(kursor);
        ensureCursorVisible();
    }
    return !tekst.isEmpty();
}

void TMemo::keyPressEvent(QKeyEvent* zdarzenie)
{
    if (zdarzenie->key() == Qt::Key_Escape && zdarzenie->modifiers() == Qt::NoModifier) {
        zdarzenie->accept();   // a multi-line edit keeps Escape to itself
        return;
    }
    QPlainTextEdit::keyPressEvent(zdarzenie);
}

void TMemo::inputMethodEvent(QInputMethodEvent* zdarzenie)
{
    const QTextCursor kursor = textCursor();
    const qsizetype miejsce = Miejsce(kursor.selectionStart(), kursor.selectionEnd());
    QString zatwierdzony = zdarzenie->commitString();
    QString wpisywany = zdarzenie->preeditString();
    const bool zaDlugi = zatwierdzony.size() > miejsce || wpisywany.size() > MaksDlugosc;
    if (!zaDlugi) {
        QPlainTextEdit::inputMethodEvent(zdarzenie);
        return;
    }
    Przytnij(zatwierdzony, miejsce);
    Przytnij(wpisywany, MaksDlugosc);
    Sygnal();
    QInputMethodEvent przyciete(wpisywany, zdarzenie->attributes());
    przyciete.setCommitString(zatwierdzony, zdarzenie->replacementStart(), zdarzenie->replacementLength());
    QPlainTextEdit::inputMethodEvent(&przyciete);
    zdarzenie->accept();
}

bool TMemo::canInsertFromMimeData(const QMimeData* zrodlo) const
{
    if (isReadOnly() || !zrodlo)
        return false;
    if (const std::optional<QClipboard::Mode> tryb = ObcySchowek(zrodlo))
        return SchowekMaTekst(*tryb);
    return zrodlo->hasText();
}

void TMemo::insertFromMimeData(const QMimeData* zrodlo)
{
    // Not Qt's: it reads the first of the data's formats without asking whether there
    // is one, and an X selection or clipboard that nobody owns has none. Only text is
    // taken, and only as much as the memo has room for. Another program's clipboard is
    // read with a deadline, once.
    if (isReadOnly() || !zrodlo)
        return;
    const QTextCursor kursor = textCursor();
    QString tekst;
    if (const std::optional<QClipboard::Mode> tryb = ObcySchowek(zrodlo)) {
        // Two more than there is room for, so that a cut is still heard.
        std::optional<QString> obcy = TekstSchowka(*tryb, Miejsce(kursor.selectionStart(), kursor.selectionEnd()) + 2);
        if (!obcy)
            return;
        tekst = *obcy;
    } else {
        if (!zrodlo->hasText())
            return;
        tekst = zrodlo->text();
    }
    if (tekst.isEmpty())
        return;
    Wstaw(kursor.selectionStart(), kursor.selectionEnd(), tekst, true);
}

}   // namespace platforma
