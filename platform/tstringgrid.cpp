/*
 * Implements the string grid declared in the header: the texts live row by row in one flat vector,
 * and a private read-only table model exposes them to the view and to accessibility. Writes
 * through TKomorka reach UstawKomorke, which stores the text and emits dataChanged for that single
 * index. paintEvent replaces QTableView's own painting: lines first, then every dirty cell through
 * default drawing and/or OnDrawCell, then background over the uncovered rest. The focus handlers
 * set the current index aside on focus out and put it back on focus in.
 */
#include "platform/tstringgrid.h"

#include "platform/tekst.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>

namespace platforma {

namespace {

// The grid's cells as a read-only model; the views and the accessibility layer read it.
class TModelKomorek : public QAbstractTableModel {
public:
    // Holds a reference to the grid, so it must not outlive it; the constructor parents it to the
    // grid for that reason.
    explicit TModelKomorek(const TStringGrid& grid)
        : FGrid(grid)
    {
    }

    // A valid parent means a child level, which a flat table has none of.
    int rowCount(const QModelIndex& rodzic) const override { return rodzic.isValid() ? 0 : FGrid.RowCount(); }
    int columnCount(const QModelIndex& rodzic) const override
    {
        return rodzic.isValid() ? 0 : FGrid.ColCount();
    }
    QVariant data(const QModelIndex& i, int rola) const override
    {
        // Only the display and accessible-text roles answer; every other role gets an empty
        // QVariant.
        if (!i.isValid() || (rola != Qt::DisplayRole && rola != Qt::AccessibleTextRole))
            return {};
        // The model index is row-first while Cells takes the column first.
        return FGrid.Cells(i.column(), i.row());
    }
    Qt::ItemFlags flags(const QModelIndex& i) const override
    {
        return i.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }
    // Takes the column first like the grid and swaps to Qt's row-first order.
    void Zmieniona(int kolumna, int wiersz)
    {
        const QModelIndex i = index(wiersz, kolumna);
        emit dataChanged(i, i);
    }

private:
    const TStringGrid& FGrid;
};

}   // namespace

// Goes through the friend UstawKomorke so the model announces the change.
TKomorka& TKomorka::operator=(const QString& tekst)
{
    FGrid.UstawKomorke(FKolumna, FWiersz, tekst);
    return *this;
}

TKomorka::operator QString() const
{
    // std::as_const selects the const overload returning QString; the non-const one returns
    // another TKomorka, whose conversion would call this operator again without end.
    return std::as_const(FGrid).Cells(FKolumna, FWiersz);
}

// Columns start 64 px wide and rows 24 px high, every cell an empty string.
TStringGrid::TStringGrid(QWidget* rodzic, const QString& nazwa, int kolumny, int wiersze)
    : QTableView(rodzic)
    , FSzerokosci(kolumny, 64)
    , FWysokosci(wiersze, 24)
    , FKomorki(std::size_t(kolumny) * std::size_t(wiersze))
{
    setObjectName(nazwa);
    FModel = new TModelKomorek(*this);
    FModel->setParent(this);
    setModel(FModel);
    setFrameShape(QFrame::NoFrame);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Sizes are the grid's own, the user changes none of them.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    setShowGrid(false);   // the lines are painted here, see paintEvent
    setCornerButtonEnabled(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setDragEnabled(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Each header section is the cell size plus the line, e.g. 64 + 1 = 65 px, so the line falls
    // inside the section while CellRect reports only 64.
    for (int k = 0; k < kolumny; ++k)
        horizontalHeader()->resizeSection(k, FSzerokosci[k] + GridLineWidth());
    for (int w = 0; w < wiersze; ++w)
        verticalHeader()->resizeSection(w, FWysokosci[w] + GridLineWidth());
}

TStringGrid::~TStringGrid() = default;

QString TStringGrid::Cells(int ACol, int ARow) const
{
    // Row-major: with 3 columns, cell (1, 2) sits at 2 * 3 + 1 = 7.
    return FKomorki.at(std::size_t(ARow) * FSzerokosci.size() + std::size_t(ACol));
}

void TStringGrid::UstawKomorke(int ACol, int ARow, const QString& tekst)
{
    FKomorki.at(std::size_t(ARow) * FSzerokosci.size() + std::size_t(ACol)) = tekst;
    // The cast holds because the constructor always sets FModel to a TModelKomorek.
    static_cast<TModelKomorek*>(FModel)->Zmieniona(ACol, ARow);
}

void TStringGrid::SetColWidths(int kolumna, int piksele)
{
    FSzerokosci.at(kolumna) = piksele;
    // paintEvent draws the lines from FSzerokosci, so the whole viewport has to repaint, not just
    // the resized section.
    horizontalHeader()->resizeSection(kolumna, piksele + GridLineWidth());
    viewport()->update();
}

void TStringGrid::SetRowHeights(int wiersz, int piksele)
{
    FWysokosci.at(wiersz) = piksele;
    verticalHeader()->resizeSection(wiersz, piksele + GridLineWidth());
    viewport()->update();
}

void TStringGrid::SetDefaultDrawing(bool wlaczone)
{
    FDomyslneRysowanie = wlaczone;
    viewport()->update();
}

QRect TStringGrid::CellRect(int ACol, int ARow) const
{
    return {columnViewportPosition(ACol), rowViewportPosition(ARow), FSzerokosci.at(ACol),
            FWysokosci.at(ARow)};
}

QColor TStringGrid::KolorLinii() const
{
    const QColor srebrny(0xC0, 0xC0, 0xC0);
    // On a silver background silver lines would disappear, so they turn grey.
    return palette().color(QPalette::Base) == srebrny ? QColor(0x80, 0x80, 0x80) : srebrny;
}

TStanKomorki TStringGrid::Stan(int kolumna, int wiersz) const
{
    const QModelIndex i = FModel->index(wiersz, kolumna);
    return {selectionModel()->isSelected(i), currentIndex() == i};
}

void TStringGrid::RysujDomyslnie(QPainter& p, int kolumna, int wiersz, const QRect& obszar, TStanKomorki stan)
{
    // With focus, the current cell shows the dotted frame on the normal background instead of the
    // highlight, even when it is selected.
    const bool podswietlona = stan.zaznaczona && !(stan.biezaca && hasFocus());
    p.fillRect(obszar, palette().color(podswietlona ? QPalette::Highlight : QPalette::Base));
    p.save();
    p.setPen(palette().color(podswietlona ? QPalette::HighlightedText : QPalette::Text));
    p.setBackgroundMode(Qt::TransparentMode);
    RysujTekst(p, Cells(kolumna, wiersz), obszar.adjusted(2, 2, 0, 0), BezPrefiksu);
    p.restore();
    if (stan.biezaca && hasFocus()) {
        p.save();
        p.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
        p.drawRect(obszar.adjusted(0, 0, -1, -1));
        p.restore();
    }
}

void TStringGrid::paintEvent(QPaintEvent* zdarzenie)
{
    QPainter p(viewport());
    const QRect brudny = zdarzenie->rect();
    const QColor tlo = palette().color(QPalette::Base);
    // Offsets are negated so that positions start left of and above the viewport when scrolled.
    const int dx = -horizontalOffset();
    const int dy = -verticalOffset();
    const int linia = GridLineWidth();
    // E.g. two 64-px columns, unscrolled: prawa = 0 + 65 + 65 = 130.
    int prawa = dx, dolna = dy;   // just past the last column's and the last row's lines
    for (int w : FSzerokosci)
        prawa += w + linia;
    for (int h : FWysokosci)
        dolna += h + linia;

    // The lines: right of each column down to the line under the last row, under each row
    // across every column.
    const QColor kolor = KolorLinii();
    for (int k = 0, x = dx; k < ColCount(); ++k) {
        x += FSzerokosci[k];
        // Each vertical line runs down to dolna, so it crosses the row lines.
        p.fillRect(QRect(x, dy, linia, dolna - dy), kolor);
        x += linia;
    }
    for (int w = 0, y = dy; w < RowCount(); ++w) {
        y += FWysokosci[w];
        p.fillRect(QRect(dx, y, prawa - dx, linia), kolor);
        y += linia;
    }

    p.setFont(font());
    p.setPen(palette().color(QPalette::Text));
    p.setBrush(tlo);
    p.setBackground(tlo);
    p.setBackgroundMode(Qt::OpaqueMode);
    for (int w = 0; w < RowCount(); ++w) {
        for (int k = 0; k < ColCount(); ++k) {
            const QRect obszar = CellRect(k, w);
            // Cells outside the area being repainted are skipped.
            if (!obszar.intersects(brudny))
                continue;
            const TStanKomorki stan = Stan(k, w);
            // save/restore keeps whatever the default drawing or the callback changes on the
            // painter from carrying over to the next cell.
            p.save();
            if (FDomyslneRysowanie)
                RysujDomyslnie(p, k, w, obszar, stan);
            if (OnDrawCell)
                OnDrawCell(p, k, w, obszar, stan);
            p.restore();
        }
    }

    const QRect klient = viewport()->rect();
    // Everything below the last row's line, across the whole width.
    p.fillRect(QRect(QPoint(klient.left(), dolna), klient.bottomRight()), tlo);
    // Right of the last column's line, down to just above the strip filled on the previous line.
    p.fillRect(QRect(QPoint(prawa, klient.top()), QPoint(klient.right(), dolna - 1)), tlo);
}

void TStringGrid::focusInEvent(QFocusEvent* zdarzenie)
{
    // The set-aside cell comes back only if nothing set a current index while the focus was away.
    if (FOdlozonaBiezaca.isValid() && !currentIndex().isValid())
        selectionModel()->setCurrentIndex(FOdlozonaBiezaca, QItemSelectionModel::NoUpdate);
    FOdlozonaBiezaca = QPersistentModelIndex();
    QTableView::focusInEvent(zdarzenie);
}

void TStringGrid::focusOutEvent(QFocusEvent* zdarzenie)
{
    if (currentIndex().isValid()) {
        FOdlozonaBiezaca = currentIndex();
        // NoUpdate clears the current index but leaves the selection as it was.
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    QTableView::focusOutEvent(zdarzenie);
}

}   // namespace platforma
