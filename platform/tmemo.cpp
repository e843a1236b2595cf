#include "platform/tmemo.h"

#include "platform/sygnal.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>

namespace platforma {

TMemo::TMemo(QWidget* rodzic, const QString& nazwa, const QRect& obszar)
    : QPlainTextEdit(rodzic)
{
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

void TMemo::keyPressEvent(QKeyEvent* zdarzenie)
{
    if (zdarzenie->key() == Qt::Key_Escape && zdarzenie->modifiers() == Qt::NoModifier) {
        zdarzenie->accept();   // a multi-line edit keeps Escape to itself
        return;
    }
    QPlainTextEdit::keyPressEvent(zdarzenie);
}

bool TMemo::canInsertFromMimeData(const QMimeData* zrodlo) const
{
    return !isReadOnly() && zrodlo && zrodlo->hasText();
}

void TMemo::insertFromMimeData(const QMimeData* zrodlo)
{
    // Not Qt's: it reads the first of the data's formats without asking whether there
    // is one, and an X selection or clipboard that nobody owns has none. Only text is
    // taken, and only as much as the memo has room for: a very long line takes the
    // layout minutes.
    if (!canInsertFromMimeData(zrodlo))
        return;
    QString tekst = zrodlo->text();
    QTextCursor kursor = textCursor();
    const qsizetype zostaje =
        document()->characterCount() - 1 - (kursor.selectionEnd() - kursor.selectionStart());
    const qsizetype miejsce = qMax<qsizetype>(0, MaksDlugosc - zostaje);
    if (tekst.size() > miejsce) {
        qsizetype ile = miejsce;
        if (ile > 0 && tekst.at(ile - 1).isHighSurrogate() && tekst.at(ile).isLowSurrogate())
            --ile;   // a character is not split
        tekst.truncate(ile);
        Sygnal();
    }
    if (tekst.isEmpty())
        return;
    kursor.insertText(tekst);
    setTextCursor(kursor);
    ensureCursorVisible();
}

}   // namespace platforma
