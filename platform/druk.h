#pragma once
// Printing a widget on one page at the size it has on a 96-pixels-per-inch screen.

#include <QPrintDialog>
#include <QSize>
#include <QStringList>

#include <stdexcept>
#include <string>

class QPixmap;
class QPrinter;
class QWidget;

namespace platforma {

// A printing failure; what() is the Polish text for the user, UTF-8.
class TBladDruku : public std::runtime_error {
public:
    explicit TBladDruku(const std::string& tekst)
        : std::runtime_error(tekst)
    {
    }
};

// a × b ÷ c with a 64-bit intermediate, rounded to the nearest whole number,
// halves away from zero. c must not be zero; a and b fit in 32 bits.
long long PomnozPodziel(long long a, long long b, long long c);

// The size in printer pixels of a picture `obraz` pixels large at 96 pixels per
// inch, on a printer of `dpiX` × `dpiY` pixels per inch. A picture larger than
// the printable area `obszar` is scaled down to fit it, keeping its proportions;
// an empty `obszar` means no limit. Raises TBladDruku for a resolution below one.
QSize RozmiarWydruku(QSize obraz, int dpiX, int dpiY, QSize obszar = {});

// Asks the printing system whether it answers, from a worker thread, waiting at
// most a second and a half while the windows go on being drawn (keys and clicks
// wait). Qt's printer and print dialog ask it on the window's thread and would
// freeze the program for as long as a hung scheduler keeps the connection. Raises TBladDruku
// when the scheduler takes the connection and does not answer; no scheduler at
// all passes, as then there are simply no printers.
void SprawdzSystemDrukowania();

// Raises TBladDruku when `drukarka` is meant for the printing system (it has no
// output file of its own) and the system knows no printer at all, so the print
// dialog would have nothing to offer.
void SprawdzDrukarki(const QPrinter& drukarka);

// The desktop's print dialog for a job of one page: printer, its properties and
// the number of copies; no output to a file, no page ranges, selection or
// current page. Qt's dialog brings its range group back whenever it shows or
// the printer changes, so it is taken out at every showing.
class TPrintDialog : public QPrintDialog {
    Q_OBJECT
public:
    TPrintDialog(QPrinter* drukarka, QWidget* rodzic);
    void setVisible(bool widoczny) override;

    // Qt reads the printers once, when the dialog is made: false once the printing
    // system's printers are no longer the ones the dialog offers.
    bool OferujeAktualne() const;
    // The printer chosen in the dialog's list; empty when the list is empty.
    QString WybranaDrukarka() const;

private:
    QStringList FDrukarki;
};

// Raises TBladDruku when the printer chosen in `dialog` is not the one the job on
// `drukarka` would go to, or is gone: Qt quietly keeps the printer used before when
// the chosen one was taken away while the dialog was open.
void SprawdzWybor(const TPrintDialog& dialog, const QPrinter& drukarka);

// Prints `obraz` as one job of one page with an empty document name, at its
// logical size (a picture of several device pixels per logical pixel keeps its
// sharper pixels), at the top-left corner of the printable area. The copies and
// other settings of `drukarka` go with the job. Raises TBladDruku when the job
// cannot be made or the printing system refuses it; a job already started is
// aborted first.
void DrukujObraz(const QPixmap& obraz, QPrinter& drukarka);

// The widget as the screen shows it, without hidden children, printed as above.
void DrukujWidzet(QWidget* widzet, QPrinter& drukarka);

}   // namespace platforma
