/*
 * Turns failed reads and writes of the command line's streams into Polish messages on `bledy`,
 * each after the prefix, and into the shared status WynikBladWejsciaWyjscia. ZapiszLubZglos writes
 * one text and reports a failed write; BladOdczytu reports a failed read.
 */
#include "cli/strumien.h"

#include <cerrno>
#include <ostream>
#include <string>

// What a failed read or write means, in Polish: the cases a user can meet with
// standard input and output, the system's number for the rest.
std::string OpisBledu(const std::error_code& blad)
{
    if (blad == std::errc::no_space_on_device)
        return "brak miejsca na urządzeniu";
#ifdef EDQUOT
    // EDQUOT is not defined on every system, so this case is compiled only where it is.
    if (blad == std::error_condition(EDQUOT, std::generic_category()))
        return "przekroczony przydział miejsca na dysku";
#endif
    if (blad == std::errc::bad_file_descriptor)
        return "strumień jest zamknięty albo otwarty w przeciwnym kierunku";
    if (blad == std::errc::is_a_directory)
        return "to jest katalog";
    if (blad == std::errc::io_error)
        return "błąd urządzenia";
    if (blad == std::errc::file_too_large)
        return "plik osiągnął największy dozwolony rozmiar";
    if (blad == std::errc::invalid_argument)
        return "strumień nie pozwala na tę operację";
    return "błąd systemowy nr " + std::to_string(blad.value());
}

namespace {

int BladZapisu(const std::error_code& blad, std::ostream& bledy)
{
    // A broken pipe means the reader has gone away, so no message is written, but the status is
    // still the I/O error.
    if (blad != std::errc::broken_pipe)
        bledy << Przedrostek << "Nie można pisać na standardowe wyjście: " << OpisBledu(blad) << '\n';
    return WynikBladWejsciaWyjscia;
}

}   // namespace

int ZapiszLubZglos(TUjscie& wyjscie, std::string_view tekst, std::ostream& bledy)
{
    // An empty text never reaches the sink, so it cannot fail.
    if (tekst.empty())
        return WynikDobry;
    std::error_code blad;
    wyjscie.Zapisz(tekst, blad);
    return blad ? BladZapisu(blad, bledy) : WynikDobry;
}

int BladOdczytu(const std::error_code& blad, std::ostream& bledy)
{
    bledy << Przedrostek << "Nie można czytać ze standardowego wejścia: " << OpisBledu(blad) << '\n';
    return WynikBladWejsciaWyjscia;
}
