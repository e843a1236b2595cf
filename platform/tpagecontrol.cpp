/*
 * Shows one of several pages under a row of flat tabs drawn as sunken and raised buttons.
 * TPageControl places a TZakladkiPlaskie above a QStackedWidget. The bar's currentChanged shows
 * the matching page and then emits OnChange, so the tabs alone decide which page shows; Ctrl+Tab
 * and Ctrl+Shift+Tab step through them. For assistive technology, a factory installed once gives
 * the bar a page tab list whose tab children are made on demand. Each tab is reported selected
 * while its page shows, and the bar announces each change of selection itself.
 */
#include "platform/tpagecontrol.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QMap>
#include <QPainter>
#include <QPointer>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <utility>

namespace platforma {

namespace {

// A 1-px edge: `gora` along the top and left, `dol` along the bottom and right.
void Krawedz(QPainter& p, const QRect& r, const QColor& gora, const QColor& dol)
{
    // The top and left runs stop one pixel short, so the `dol` runs own both the bottom-right and
    // the top-right corners: for a 10x5 rectangle at 0,0 the top covers x 0..8 and the right
    // covers y 0..4.
    p.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), gora);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), gora);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), dol);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), dol);
}

// One flat tab as assistive technology sees it: a page tab named by its caption,
// selected while its page shows, and pressed to show it. Qt's own tab interface
// reports the current tab as focused only, so a reader never hears which page is
// open unless the tabs have the focus.
class TDostepnaZakladka : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // The tab is held by its bar and its index, not by a widget of its own, so object() is null
    // and the interface is kept by the registry that TDostepneZakladki fills.
    TDostepnaZakladka(QTabBar* zakladki, int indeks)
        : FZakladki(zakladki)
        , FIndeks(indeks)
    {
    }

    // The QPointer goes null when the bar is destroyed, and the index can outlive a removed tab;
    // every getter below answers empty then.
    bool isValid() const override { return FZakladki && FIndeks < FZakladki->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(FZakladki); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::PageTab; }

    QString text(QAccessible::Text rodzaj) const override
    {
        if (!isValid())
            return {};
        switch (rodzaj) {
        case QAccessible::Name: {
            const QString nazwa = FZakladki->accessibleTabName(FIndeks);
            // Without an accessible name, the caption is read without its mnemonic marker.
            return nazwa.isEmpty() ? QString(FZakladki->tabText(FIndeks)).remove(QLatin1Char('&')) : nazwa;
        }
        case QAccessible::Description: return FZakladki->tabToolTip(FIndeks);
        default: return {};
        }
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = FZakladki->tabRect(FIndeks);
        return {FZakladki->mapToGlobal(r.topLeft()), r.size()};
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        // Visibility and offscreen state come from the bar's own interface, so a hidden bar hides
        // all its tabs.
        const QAccessible::State pasek = parent()->state();
        s.invisible = pasek.invisible || !FZakladki->isTabVisible(FIndeks);
        s.offscreen = pasek.offscreen;
        s.disabled = !FZakladki->isTabEnabled(FIndeks);
        s.focusable = true;
        s.selectable = true;
        const bool biezaca = FZakladki->currentIndex() == FIndeks;
        s.selected = biezaca;
        // Selected follows the current page whether or not the bar has the focus; focused is set
        // only when it does.
        s.focused = biezaca && FZakladki->hasFocus();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType typ) override
    {
        return typ == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    // Pressing a disabled or vanished tab does nothing.
    void doAction(const QString& akcja) override
    {
        if (akcja == pressAction() && isValid() && FZakladki->isTabEnabled(FIndeks))
            FZakladki->setCurrentIndex(FIndeks);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    int Indeks() const { return FIndeks; }

private:
    QPointer<QTabBar> FZakladki;
    int FIndeks;
};

// The row of tabs: a page tab list whose children are the tabs.
class TDostepneZakladki : public QAccessibleWidget {
public:
    explicit TDostepneZakladki(QTabBar* zakladki)
        : QAccessibleWidget(zakladki, QAccessible::PageTabList)
    {
    }

    // Each tab interface this list registered is destroyed with it.
    ~TDostepneZakladki() override
    {
        for (QAccessible::Id id : std::as_const(FZakladki))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return Pasek()->count(); }

    // Children are made on first request and cached by index, so repeated queries return the same
    // registered interface and its Id stays stable for events.
    QAccessibleInterface* child(int indeks) const override
    {
        if (indeks < 0 || indeks >= childCount())
            return nullptr;
        if (const QAccessible::Id id = FZakladki.value(indeks))
            return QAccessible::accessibleInterface(id);
        auto* zakladka = new TDostepnaZakladka(Pasek(), indeks);
        FZakladki.insert(indeks, QAccessible::registerAccessibleInterface(zakladka));
        return zakladka;
    }

    int indexOfChild(const QAccessibleInterface* dziecko) const override
    {
        const auto* zakladka = dynamic_cast<const TDostepnaZakladka*>(dziecko);
        // A tab counts as a child only when its parent() resolves to this very interface, which
        // the registry guarantees for the bar's single interface.
        return zakladka && zakladka->parent() == this ? zakladka->Indeks() : -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The reader gives screen coordinates; tabAt needs the bar's own, and returns -1 between
        // tabs.
        const int i = Pasek()->tabAt(Pasek()->mapFromGlobal(QPoint(x, y)));
        return i >= 0 ? child(i) : nullptr;
    }

    QAccessibleInterface* focusChild() const override
    {
        return Pasek()->hasFocus() ? child(Pasek()->currentIndex()) : nullptr;
    }

private:
    QTabBar* Pasek() const { return static_cast<QTabBar*>(widget()); }

    // Mutable because child() fills the cache from a const method.
    mutable QMap<int, QAccessible::Id> FZakladki;
};

// The class name is not checked: any TZakladkiPlaskie, subclasses included, gets this interface.
QAccessibleInterface* DostepnoscZakladek(const QString&, QObject* obiekt)
{
    if (auto* zakladki = qobject_cast<TZakladkiPlaskie*>(obiekt))
        return new TDostepneZakladki(zakladki);
    return nullptr;
}

}   // namespace

TZakladkiPlaskie::TZakladkiPlaskie(QWidget* rodzic)
    : QTabBar(rodzic)
{
    setDrawBase(false);
    setExpanding(false);
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideNone);
    // Mouse tracking and WA_Hover make the bar repaint as the pointer moves, so paintEvent can
    // raise the button under it.
    setMouseTracking(true);   // the button under the pointer rises
    setAttribute(Qt::WA_Hover);
    // A function-local static runs the installation once per process, however many bars are built.
    static const bool zainstalowana = [] {
        QAccessible::installFactory(DostepnoscZakladek);
        return true;
    }();
    (void)zainstalowana;
    connect(this, &QTabBar::currentChanged, this, &TZakladkiPlaskie::ZglosWybor);
}

// A reader that keeps what it was told hears that the selection moved.
void TZakladkiPlaskie::ZglosWybor(int indeks)
{
    // FWybrana is updated before the early returns, so the previous tab is right even after a
    // stretch with accessibility off.
    const int poprzednia = std::exchange(FWybrana, indeks);
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* pasek = QAccessible::queryAccessibleInterface(this);
    if (!pasek)
        return;
    QAccessible::State zmiana;
    zmiana.selected = true;
    // Both the tab that lost and the tab that gained the selection are announced: moving from 0 to
    // 2 sends events for tab 0 and tab 2. An index below zero, as before the first tab, is
    // skipped.
    for (int i : {poprzednia, indeks}) {
        if (QAccessibleInterface* zakladka = i >= 0 ? pasek->child(i) : nullptr) {
            QAccessibleStateChangeEvent zdarzenie(zakladka, zmiana);
            QAccessible::updateAccessibility(&zdarzenie);
        }
    }
}

QSize TZakladkiPlaskie::tabSizeHint(int indeks) const
{
    const int tekst = fontMetrics().horizontalAdvance(tabText(indeks));
    // Eight pixels each side of the caption plus the gap to the next button; a 40-px caption gives
    // 56 + Odstep. Every tab has the same height.
    return {tekst + 2 * 8 + Odstep, Wysokosc};
}

void TZakladkiPlaskie::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPalette& pal = palette();
    // The pointer is read at paint time; the hover repaints keep it current.
    const QPoint kursor = mapFromGlobal(QCursor::pos());
    for (int i = 0; i < count(); ++i) {
        const QRect cala = tabRect(i);
        // The button leaves the last Odstep pixels of its tab rectangle free for the etched
        // separator.
        const QRect przycisk = cala.adjusted(0, 0, -Odstep, 0);
        const bool biezaca = i == currentIndex();
        if (biezaca) {
            // Pressed in, on a lighter face, the caption one pixel down and right.
            p.fillRect(przycisk, pal.color(QPalette::Midlight));
            Krawedz(p, przycisk, pal.color(QPalette::Dark), pal.color(QPalette::Light));
            // A second, inner edge deepens the sunken look of the current button.
            Krawedz(p, przycisk.adjusted(1, 1, -1, -1), pal.color(QPalette::Shadow),
                    pal.color(QPalette::Midlight));
        } else if (underMouse() && przycisk.contains(kursor)) {
            // The raised edge is drawn only on a button that is not current.
            Krawedz(p, przycisk, pal.color(QPalette::Light), pal.color(QPalette::Dark));
        }
        if (i + 1 < count()) {   // the etched line between two buttons
            // The separator sits in the middle of the gap, a dark line then a light one, 2 px
            // short of the button at top and bottom. None follows the last tab.
            const int x = przycisk.right() + Odstep / 2;
            p.fillRect(QRect(x, przycisk.top() + 2, 1, przycisk.height() - 4), pal.color(QPalette::Dark));
            p.fillRect(QRect(x + 1, przycisk.top() + 2, 1, przycisk.height() - 4),
                       pal.color(QPalette::Light));
        }
        // The caption moves with the pressed face.
        const QRect napis = biezaca ? przycisk.translated(1, 1) : przycisk;
        p.setPen(pal.color(isTabEnabled(i) ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        p.drawText(napis, Qt::AlignCenter | Qt::TextShowMnemonic, tabText(i));
        // The focus frame sits 3 px inside the current button, and only while the bar itself has
        // the focus.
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
    // Focus given to the control lands on the tabs.
    setFocusProxy(FZakladki);
    // The page is switched before OnChange, so a handler already sees the new ActivePage.
    connect(FZakladki, &QTabBar::currentChanged, this, [this](int i) {
        PokazStrone(i);
        emit OnChange(i);
    });
    auto* dalej = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    // The shortcuts fire only while the focus is in this control or one of its pages.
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
    // Children are placed at once: a widget not yet shown gets its resize event only later.
    Rozmiesc();
}

int TPageControl::DodajStrone(QWidget* strona, const QString& tytul)
{
    FStrony->addWidget(strona);
    // The stack's layout has not run yet, so the page is sized to it by hand.
    strona->setGeometry(FStrony->rect());   // laid out before the window is first shown
    const int indeks = FZakladki->addTab(tytul);   // the first one becomes current
    // Keeps the stack on the current tab's page: the first tab's currentChanged already showed it,
    // and later additions leave it unchanged.
    PokazStrone(FZakladki->currentIndex());
    return indeks;
}

// A focus inside the page being hidden moves to the tabs first; an index equal to the shown page
// moves nothing.
void TPageControl::PokazStrone(int indeks)
{
    QWidget* stara = FStrony->currentWidget();
    // The stack would hand the focus to the new page; it stays on the tabs instead.
    if (stara && indeks != FStrony->currentIndex() && stara->isAncestorOf(QApplication::focusWidget()))
        FZakladki->setFocus(Qt::TabFocusReason);
    FStrony->setCurrentIndex(indeks);
}

int TPageControl::PageCount() const
{
    return FZakladki->count();
}

int TPageControl::ActivePageIndex() const
{
    return FZakladki->currentIndex();
}

void TPageControl::SetActivePageIndex(int indeks)
{
    FZakladki->setCurrentIndex(indeks);
}

QWidget* TPageControl::Pages(int indeks) const
{
    return FStrony->widget(indeks);
}

QWidget* TPageControl::ActivePage() const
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
    const int n = PageCount();
    // Wraps at both ends: with 3 pages, going back from 0 gives (0 - 1 + 3) % 3 = 2. With one page
    // or none nothing changes.
    if (n > 1)
        SetActivePageIndex((ActivePageIndex() + krok + n) % n);
}

}   // namespace platforma
