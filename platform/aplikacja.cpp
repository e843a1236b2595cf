#include "aplikacja.h"

#include "komunikaty.h"

#include <exception>

namespace platforma {

namespace {

// The error report of a failed command.
void ZglosBlad(const QString& tekst)
{
    PokazKomunikat(QApplication::activeWindow(), QApplication::applicationName(), TekstBledu(tekst),
                   Ikona::Blad);
}

}   // namespace

TAplikacja::TAplikacja(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool TAplikacja::notify(QObject* odbiorca, QEvent* zdarzenie)
{
    try {
        return QApplication::notify(odbiorca, zdarzenie);
    } catch (const std::exception& blad) {
        ZglosBlad(QString::fromUtf8(blad.what()));
    } catch (...) {
        ZglosBlad(QStringLiteral("Nieznany błąd"));
    }
    return true;
}

QString TekstBledu(const QString& tekst)
{
    if (!tekst.isEmpty() && tekst.back() > QLatin1Char('.'))
        return tekst + QLatin1Char('.');
    return tekst;
}

}   // namespace platforma
