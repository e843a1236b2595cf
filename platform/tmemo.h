#pragma once

#include <QPlainTextEdit>

namespace platforma {

// A multi-line edit without a border, an inner margin or scroll bars: the text wraps at
// the right edge, Enter starts a new line, Tab leaves it and Escape stays inside it (it
// never reaches the window). Text below the lower edge is reached with the caret keys
// and the mouse wheel. Pastes and drops put in text only.
class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    // The most characters a paste or a drop leaves in the memo.
    static constexpr int MaksDlugosc = 30000;

    TMemo(QWidget* rodzic, const QString& nazwa, const QRect& obszar);

    // The text as its list of lines (the last may be empty).
    QStringList Lines() const;
    void UstawLines(const QStringList& linie);

protected:
    void keyPressEvent(QKeyEvent* zdarzenie) override;
    bool canInsertFromMimeData(const QMimeData* zrodlo) const override;
    void insertFromMimeData(const QMimeData* zrodlo) override;
};

}   // namespace platforma
