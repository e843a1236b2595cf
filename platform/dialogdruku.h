#pragma once
// The desktop's print dialog, narrowed to a job of one page, and the checks around it.

#include "platform/bladdruku.h"
#include "platform/systemdruku.h"

#include <QPrintDialog>
#include <QStringList>

class QPrinter;
class QWidget;

namespace platforma {

// Raises TBladDruku when `drukarka` is meant for the printing system (it has no
// output file of its own) and `drukarki`, the system's queues, are none, so the print
// dialog would have nothing to offer.
void SprawdzDrukarki(const QPrinter& drukarka, const TDrukarki& drukarki);

// The desktop's print dialog for a job of one page: printer, its properties and
// the number of copies; no output to a file, no page ranges, selection or
// current page. Qt's dialog brings its range group back whenever it shows or
// the printer changes, so it is taken out at every showing.
class TPrintDialog : public QPrintDialog {
    Q_OBJECT
public:
    // `drukarki`: the queues read for this print, the ones Qt's dialog reads when made.
    TPrintDialog(QPrinter* drukarka, QWidget* rodzic, const TDrukarki& drukarki);
    void setVisible(bool widoczny) override;

    // Qt reads the printers once, when the dialog is made: false once the printing
    // system's queues (read for this print) are no longer the ones the dialog offers.
    bool OferujeAktualne(const TDrukarki& drukarki) const;
    // The printer chosen in the dialog's list; empty when the list is empty.
    QString WybranaDrukarka() const;

private:
    QStringList FDrukarki;
};

// Raises TBladDruku when the printer chosen in `dialog` is not the one the job on
// `drukarka` would go to: Qt quietly keeps the printer used before when the chosen
// one was taken away while the dialog was open.
void SprawdzWybor(const TPrintDialog& dialog, const QPrinter& drukarka);

}   // namespace platforma
