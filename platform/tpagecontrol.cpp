#include "tpagecontrol.h"

#include <QApplication>
#include <QPainter>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace platforma {

namespace {

// A 1-px edge: `gora` along the top and left, `dol` along the bottom and right.
void Krawedz(QPainter& p, const QRect& r, const QColor& gora, const QColor& dol)
{
    p.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), gora);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), gora);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), dol);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), dol);
}

}   // namespace

TZakladkiPlaskie::TZakladkiPlaskie(QWidget* rodzic)
    : QTabBar(rodzic)
{
    setDrawBase(false);
    setExpanding(false);
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideNone);
    setMouseTracking(true);   // the button under the pointer rises
    setAttribute(Qt::WA_Hover);
}

QSize TZakladkiPlaskie::tabSizeHint(int indeks) const
{
    const int tekst = fontMetrics().horizontalAdvance(tabText(indeks));
    return {tekst + 2 * 8 + Odstep, Wysokosc};
}

void TZakladkiPlaskie::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPalette& pal = palette();
    const QPoint kursor = mapFromGlobal(QCursor::pos());
    for (int i = 0; i < count(); ++i) {
        const QRect cala = tabRect(i);
        const QRect przycisk = cala.adjusted(0, 0, -Odstep, 0);
        const bool biezaca = i == currentIndex();
        if (biezaca) {
            // Pressed in, on a lighter face, the caption one pixel down and right.
            p.fillRect(przycisk, pal.color(QPalette::Midlight));
            Krawedz(p, przycisk, pal.color(QPalette::Dark), pal.color(QPalette::Light));
            Krawedz(p, przycisk.adjusted(1, 1, -1, -1), pal.color(QPalette::Shadow),
                    pal.color(QPalette::Midlight));
        } else if (underMouse() && przycisk.contains(kursor)) {
            Krawedz(p, przycisk, pal.color(QPalette::Light), pal.color(QPalette::Dark));
        }
        if (i + 1 < count()) {   // the etched line between two buttons
            const int x = przycisk.right() + Odstep / 2;
            p.fillRect(QRect(x, przycisk.top() + 2, 1, przycisk.height() - 4), pal.color(QPalette::Dark));
            p.fillRect(QRect(x + 1, przycisk.top() + 2, 1, przycisk.height() - 4),
                       pal.color(QPalette::Light));
        }
        const QRect napis = biezaca ? przycisk.translated(1, 1) : przycisk;
        p.setPen(pal.color(isTabEnabled(i) ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        p.drawText(napis, Qt::AlignCenter | Qt::TextShowMnemonic, tabText(i));
        if (biezaca && hasFocus()) {
            QStyleOptionFocusRect ramka;
            ramka.initFrom(this);
            ramka.rect = przycisk.adjusted(3, 3, -3, -3);
            ramka.backgroundColor = pal.color(QPalette::Midlight);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &ramka, &p, this);
        }
    }
}

TPageControl::TPageControl(QWidget* rodzic, const QString& nazwa, const QRect& obszar)
    : QWidget(rodzic)
{
    setObjectName(nazwa);
    FZakladki = new TZakladkiPlaskie(this);
    FZakladki->setObjectName(nazwa + QStringLiteral("_zakladki"));
    FStrony = new QStackedWidget(this);
    FStrony->setObjectName(nazwa + QStringLiteral("_strony"));
    setFocusProxy(FZakladki);
    connect(FZakladki, &QTabBar::currentChanged, this, [this](int i) {
        PokazStrone(i);
        emit currentChanged(i);
    });
    auto* dalej = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    dalej->setContext(Qt::WidgetWithChildrenShortcut);
    connect(dalej, &QShortcut::activated, this, [this] { Przejdz(1); });
    // One sequence only. X offers both Ctrl+Shift+Tab and Ctrl+Backtab for one press
    // of the keys, and a shortcut that claims both is ambiguous there and fires
    // neither. Where a platform reports Ctrl+Shift+Backtab alone, the shortcut map
    // tries it as Ctrl+Shift+Tab.
    auto* wstecz = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), this);
    wstecz->setContext(Qt::WidgetWithChildrenShortcut);
    connect(wstecz, &QShortcut::activated, this, [this] { Przejdz(-1); });
    setGeometry(obszar);
    Rozmiesc();
}

int TPageControl::addTab(QWidget* strona, const QString& tytul)
{
    FStrony->addWidget(strona);
    strona->setGeometry(FStrony->rect());   // laid out before the window is first shown
    const int indeks = FZakladki->addTab(tytul);   // the first one becomes current
    PokazStrone(FZakladki->currentIndex());
    return indeks;
}

void TPageControl::PokazStrone(int indeks)
{
    QWidget* stara = FStrony->currentWidget();
    // The stack would hand the focus to the new page; it stays on the tabs instead.
    if (stara && indeks != FStrony->currentIndex() && stara->isAncestorOf(QApplication::focusWidget()))
        FZakladki->setFocus(Qt::TabFocusReason);
    FStrony->setCurrentIndex(indeks);
}

int TPageControl::count() const
{
    return FZakladki->count();
}

int TPageControl::currentIndex() const
{
    return FZakladki->currentIndex();
}

void TPageControl::setCurrentIndex(int indeks)
{
    FZakladki->setCurrentIndex(indeks);
}

QWidget* TPageControl::widget(int indeks) const
{
    return FStrony->widget(indeks);
}

QWidget* TPageControl::currentWidget() const
{
    return FStrony->currentWidget();
}

QRect TPageControl::ObszarStron() const
{
    return rect().marginsRemoved(Marginesy);
}

void TPageControl::resizeEvent(QResizeEvent*)
{
    Rozmiesc();
}

void TPageControl::Rozmiesc()
{
    FZakladki->setGeometry(0, 0, width(), TZakladkiPlaskie::Wysokosc);
    FStrony->setGeometry(ObszarStron());
}

void TPageControl::Przejdz(int krok)
{
    const int n = count();
    if (n > 1)
        setCurrentIndex((currentIndex() + krok + n) % n);
}

}   // namespace platforma
