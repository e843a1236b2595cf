#include "tmemo.h"

#include <QKeyEvent>
#include <QTextBlock>
#include <QTextLayout>

#include <cmath>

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
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(document(), &QTextDocument::contentsChanged, this, &TMemo::DopasujPasek);
}

int TMemo::WysokoscTekstu(int szerokosc) const
{
    QTextOption opcje;
    opcje.setWrapMode(wordWrapMode());
    qreal wysokosc = 0;
    for (QTextBlock b = document()->firstBlock(); b.isValid(); b = b.next()) {
        QTextLayout uklad(b.text(), font());
        uklad.setTextOption(opcje);
        uklad.beginLayout();
        for (QTextLine linia = uklad.createLine(); linia.isValid(); linia = uklad.createLine()) {
            linia.setLineWidth(szerokosc);
            wysokosc += linia.height();
        }
        uklad.endLayout();
    }
    return int(std::ceil(wysokosc));
}

void TMemo::DopasujPasek()
{
    // Without the bar the text has the whole width; if it overflows even so, it does
    // all the more beside the bar.
    const QMargins m = contentsMargins();
    const int szerokosc = width() - m.left() - m.right();
    const int wysokosc = height() - m.top() - m.bottom();
    const bool przepelniony = WysokoscTekstu(szerokosc) > wysokosc;
    setVerticalScrollBarPolicy(przepelniony ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TMemo::resizeEvent(QResizeEvent* zdarzenie)
{
    QPlainTextEdit::resizeEvent(zdarzenie);
    DopasujPasek();
}

void TMemo::changeEvent(QEvent* zdarzenie)
{
    QPlainTextEdit::changeEvent(zdarzenie);
    if (zdarzenie->type() == QEvent::FontChange)
        DopasujPasek();
}

QStringList TMemo::Lines() const
{
    QStringList linie;
    for (QTextBlock b = document()->firstBlock(); b.isValid(); b = b.next())
        linie << b.text();
    return linie;
}

void TMemo::UstawLines(const QStringList& linie)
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

}   // namespace platforma
