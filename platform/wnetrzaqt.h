#pragma once
// What the program relies on in Qt beyond Qt's documented interface, all in one
// place. Each is checked by test_dialogdruku, which fails when a Qt upgrade renames or
// drops it, rather than the program quietly losing what it does with it.

#include <QGridLayout>
#include <QMessageBox>

namespace platforma::wnetrzaQt {

// The print engine property under which Qt's CUPS support keeps the settings made
// in the print dialog's properties sheet, as a list of name, value, name, value.
// Qt's own printer hands them to the scheduler; printing through our own job needs
// them too.
inline constexpr int KluczOpcjiCups = 0xfe00;

// The object name of the print dialog's page range group. Qt shows it again at
// every showing of the dialog, whatever the dialog's options say.
inline constexpr char ZakresWydruku[] = "gbPrintRange";

// The object name of the print dialog's printer list. Its current text is the
// printer the user chose, even when Qt could not switch the job to it.
inline constexpr char ListaDrukarek[] = "printers";

// QMessageBox lays its icon, text and buttons out in a grid and sizes itself to
// that grid; a row added across the bottom takes part in every such sizing.
inline QGridLayout* SiatkaKomunikatu(QMessageBox& okno)
{
    return qobject_cast<QGridLayout*>(okno.layout());
}

}   // namespace platforma::wnetrzaQt
