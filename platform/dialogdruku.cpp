#include "platform/dialogdruku.h"

#include "platform/wnetrzaqt.h"

#include <QComboBox>
#include <QPrinter>
#include <QWidget>

namespace platforma {

void SprawdzDrukarki(const QPrinter& drukarka, const TDrukarki& drukarki)
{
    // With no printer installed Qt quietly turns a new printer into a PDF writer
    // without a file, so the format says nothing here.
    if (drukarka.outputFileName().isEmpty() && drukarki.nazwy.isEmpty())
        PrzerwijDruk(QStringLiteral("Nie zainstalowano żadnej drukarki"));
}

TPrintDialog::TPrintDialog(QPrinter* drukarka, QWidget* rodzic, const TDrukarki& drukarki)
    : QPrintDialog(drukarka, rodzic)
    , FDrukarki(drukarki.nazwy)
{
    // The page size belongs to the printer's properties; collating one page means nothing.
    setOptions(QAbstractPrintDialog::PrintShowPageSize);
}

void TPrintDialog::setVisible(bool widoczny)
{
    QPrintDialog::setVisible(widoczny);
    if (widoczny)
        if (QWidget* zakres = findChild<QWidget*>(QLatin1String(wnetrzaQt::ZakresWydruku)))
            zakres->hide();
}

bool TPrintDialog::OferujeAktualne(const TDrukarki& drukarki) const
{
    return FDrukarki == drukarki.nazwy;
}

QString TPrintDialog::WybranaDrukarka() const
{
    const auto* lista = findChild<QComboBox*>(QLatin1String(wnetrzaQt::ListaDrukarek));
    return lista ? lista->currentText() : QString();
}

void SprawdzWybor(const TPrintDialog& dialog, const QPrinter& drukarka)
{
    const QString wybrana = dialog.WybranaDrukarka();
    if (wybrana.isEmpty())
        return;   // nothing to choose from: the printer is the one set up by the program
    // Qt keeps the previous printer when the chosen one has gone away meanwhile. One
    // gone after Qt took it is refused by the scheduler at the job.
    if (drukarka.outputFormat() != QPrinter::NativeFormat || drukarka.printerName() != wybrana)
        PrzerwijDruk(QStringLiteral("Drukarka „%1” jest niedostępna").arg(wybrana));
}

}   // namespace platforma
