#pragma once

#include <QPersistentModelIndex>
#include <QTableView>

#include <functional>
#include <vector>

class QAbstractTableModel;

namespace platforma {

class TStringGrid;

// What the grid tells a cell's drawing about the cell.
struct TStanKomorki {
    bool zaznaczona = false;   // inside the selected range
    bool biezaca = false;      // the current cell
};

// One cell of a grid, written and read like a string.
class TKomorka {
public:
    TKomorka(TStringGrid& grid, int kolumna, int wiersz)
        : FGrid(grid)
        , FKolumna(kolumna)
        , FWiersz(wiersz)
    {
    }
    TKomorka& operator=(const QString& tekst);
    operator QString() const;

private:
    TStringGrid& FGrid;
    int FKolumna, FWiersz;
};

// A table of strings, one per cell, with columns and rows of sizes of their own and a
// 1-px line right of every column and below every row (none along the left and top
// edges). The cells are its model, so a screen reader reads each of them.
//
// With DefaultDrawing on, the grid paints each cell itself (background, text inset by
// 2 px, the selection and the current cell's focus frame) and then calls OnDrawCell.
// With it off, each paint is: the lines, OnDrawCell for each cell that needs painting
// and nothing else, then the background colour over whatever lies below the last row
// and right of the last column. The current cell and the selection then show nowhere.
//
// Scroll bars show only while the cells do not fit.
class TStringGrid : public QTableView {
    Q_OBJECT
public:
    // Rect is in the grid's client coordinates and excludes the lines; the painter
    // carries the grid's font, its text colour as pen and its background colour as
    // brush and (opaque) text background.
    using TRysowanieKomorki =
        std::function<void(QPainter& Canvas, int ACol, int ARow, const QRect& Rect, TStanKomorki State)>;

    TStringGrid(QWidget* rodzic, const QString& nazwa, int kolumny, int wiersze);
    ~TStringGrid() override;

    int ColCount() const { return int(FSzerokosci.size()); }
    int RowCount() const { return int(FWysokosci.size()); }

    TKomorka Cells(int ACol, int ARow) { return {*this, ACol, ARow}; }
    QString Cells(int ACol, int ARow) const;

    int ColWidths(int kolumna) const { return FSzerokosci.at(kolumna); }
    void SetColWidths(int kolumna, int piksele);
    int RowHeights(int wiersz) const { return FWysokosci.at(wiersz); }
    void SetRowHeights(int wiersz, int piksele);
    int GridLineWidth() const { return 1; }

    bool DefaultDrawing() const { return FDomyslneRysowanie; }
    void SetDefaultDrawing(bool wlaczone);

    TRysowanieKomorki OnDrawCell;

    // A cell's rectangle in client coordinates, the lines excluded.
    QRect CellRect(int ACol, int ARow) const;

    // The colour of the lines: silver, or grey on a silver grid.
    QColor KolorLinii() const;

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;
    void focusInEvent(QFocusEvent* zdarzenie) override;
    void focusOutEvent(QFocusEvent* zdarzenie) override;

private:
    friend class TKomorka;

    // What Cells(c, r) = tekst does.
    void UstawKomorke(int ACol, int ARow, const QString& tekst);
    TStanKomorki Stan(int kolumna, int wiersz) const;
    void RysujDomyslnie(QPainter& p, int kolumna, int wiersz, const QRect& obszar, TStanKomorki stan);

    std::vector<int> FSzerokosci;
    std::vector<int> FWysokosci;
    std::vector<QString> FKomorki;   // row by row
    bool FDomyslneRysowanie = true;
    QAbstractTableModel* FModel = nullptr;
    // The current cell while the grid has no focus. Qt's accessibility reports the
    // view's current cell as focused whether the view has the focus or not (and whether
    // it shows or not), so a screen reader would hear the focus on a cell of a page
    // another one covers; the cell is set aside instead and comes back with the focus.
    QPersistentModelIndex FOdlozonaBiezaca;
};

}   // namespace platforma
