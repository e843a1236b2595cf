#pragma once

#include <QPlainTextEdit>

namespace platforma {

// A multi-line edit without a border, an inner margin or scroll bars: the text wraps at
// the right edge, Enter starts a new line, Tab leaves it and Escape stays inside it (it
// never reaches the window). Text below the lower edge is reached with the caret keys
// and the mouse wheel. Pastes and drops put in text only.
//
// Every way text comes in from outside (pastes, drops, an input method, a screen reader
// writing over the accessibility bus) leaves at most MaksDlugosc characters in the memo:
// a very long line, or a letter with a great many accents, takes the layout minutes.
class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    // The most characters text from outside leaves in the memo.
    static constexpr int MaksDlugosc = 30000;

    TMemo(QWidget* rodzic, const QString& nazwa, const QRect& obszar);

    // The text as its list of lines (the last may be empty).
    QStringList Lines() const;
    void SetLines(const QStringList& linie);

    // Puts `tekst` in place of the characters from `od` to `doZnaku`, cut to the room
    // the memo has left (a short beep when it was cut); the caret ends after it when
    // `przesunKursor`. False when nothing of it went in.
    bool Wstaw(int od, int doZnaku, QString tekst, bool przesunKursor);

protected:
    void keyPressEvent(QKeyEvent* zdarzenie) override;
    void inputMethodEvent(QInputMethodEvent* zdarzenie) override;
    bool canInsertFromMimeData(const QMimeData* zrodlo) const override;
    void insertFromMimeData(const QMimeData* zrodlo) override;

private:
    // The characters that may still come in when those from `od` to `doZnaku` go.
    qsizetype Miejsce(int od, int doZnaku) const;
};

}   // namespace platforma
