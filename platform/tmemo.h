#pragma once

#include <QPlainTextEdit>

namespace platforma {

// A multi-line edit without a border or an inner margin: the text wraps at the right
// edge, Enter starts a new line, Tab leaves it and Escape stays inside it (it never
// reaches the window). A vertical scroll bar shows only while the text is longer than
// the memo is high.
class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    TMemo(QWidget* rodzic, const QString& nazwa, const QRect& obszar);

    // The text as its list of lines (the last may be empty).
    QStringList Lines() const;
    void UstawLines(const QStringList& linie);

protected:
    void keyPressEvent(QKeyEvent* zdarzenie) override;
    void resizeEvent(QResizeEvent* zdarzenie) override;
    void changeEvent(QEvent* zdarzenie) override;

private:
    // The bar is switched on and off here rather than left to the scroll area, which
    // can keep it showing after the text has come to fit.
    void DopasujPasek();
    // The height of the text laid out `szerokosc` pixels wide.
    int WysokoscTekstu(int szerokosc) const;
};

}   // namespace platforma
