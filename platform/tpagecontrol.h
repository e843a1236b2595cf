#pragma once

#include <QTabBar>
#include <QWidget>

class QStackedWidget;

namespace platforma {

// Tabs drawn as flat buttons: the current one pressed in, the others flat until the
// pointer is over them, a thin etched line between neighbours. Assistive technology
// sees a list of page tabs, the current one selected.
class TZakladkiPlaskie : public QTabBar {
    Q_OBJECT
public:
    explicit TZakladkiPlaskie(QWidget* rodzic);

    static constexpr int Wysokosc = 23;   // of a button
    static constexpr int Odstep = 5;      // between two buttons, the line in its middle

protected:
    QSize tabSizeHint(int indeks) const override;
    QSize minimumTabSizeHint(int indeks) const override { return tabSizeHint(indeks); }
    void paintEvent(QPaintEvent* zdarzenie) override;

private:
    void ZglosWybor(int indeks);

    int FWybrana = -1;
};

// A page control: a row of flat-button tabs along the top and a stack of pages below
// them, the current one showing. The page area leaves 4 px at the left, right and bottom and 28 px above.
// Ctrl+Tab and Ctrl+Shift+Tab go to the next and previous page, from the tabs or from
// anywhere on the current page; a page change from inside the page leaves the focus
// on the tabs.
class TPageControl : public QWidget {
    Q_OBJECT
public:
    TPageControl(QWidget* rodzic, const QString& nazwa, const QRect& obszar);

    static constexpr QMargins Marginesy{4, 28, 4, 4};

    // Adds a page at the end with its tab; returns its index.
    int DodajStrone(QWidget* strona, const QString& tytul);
    int PageCount() const;
    int ActivePageIndex() const;
    void SetActivePageIndex(int indeks);
    QWidget* Pages(int indeks) const;
    QWidget* ActivePage() const;
    QTabBar* Zakladki() const { return FZakladki; }
    // The rectangle the pages fill, in the control's coordinates.
    QRect ObszarStron() const;

signals:
    void OnChange(int indeks);

protected:
    void resizeEvent(QResizeEvent* zdarzenie) override;

private:
    void Przejdz(int krok);
    void PokazStrone(int indeks);
    void Rozmiesc();

    TZakladkiPlaskie* FZakladki = nullptr;
    QStackedWidget* FStrony = nullptr;
};

}   // namespace platforma
