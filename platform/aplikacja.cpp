#include "aplikacja.h"

#include "komunikaty.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <vector>

namespace platforma {

namespace {

// The line printed when there is no display to open the window on.
const char* const KomunikatBrakuEkranu =
    "Brenvik: brak ekranu, na którym można otworzyć okno (no display to open the window on)\n";

struct TWstrzymany {
    QtMsgType typ;
    QString kategoria;
    QString tekst;
};

std::vector<TWstrzymany>& Wstrzymane()
{
    static std::vector<TWstrzymany> komunikaty;
    return komunikaty;
}

QtMessageHandler GPoprzedni = nullptr;

void WstrzymajKomunikat(QtMsgType typ, const QMessageLogContext& kontekst, const QString& tekst)
{
    if (typ == QtFatalMsg) {
        // Qt aborts when this handler returns; the platform failed, so leave first.
        std::fputs(KomunikatBrakuEkranu, stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    Wstrzymane().push_back({typ, QString::fromUtf8(kontekst.category ? kontekst.category : ""), tekst});
}

// The error report of a failed command.
void ZglosBlad(const QString& tekst)
{
    PokazKomunikat(QApplication::activeWindow(), QApplication::applicationName(), TekstBledu(tekst),
                   Ikona::Blad);
}

}   // namespace

TStrazEkranu::TStrazEkranu()
{
    Wstrzymane().clear();
    GPoprzedni = qInstallMessageHandler(WstrzymajKomunikat);
}

TStrazEkranu::~TStrazEkranu()
{
    Zwolnij();
}

void TStrazEkranu::Zwolnij()
{
    if (FZwolniona)
        return;
    FZwolniona = true;
    qInstallMessageHandler(GPoprzedni);
    std::vector<TWstrzymany> komunikaty;
    komunikaty.swap(Wstrzymane());
    for (const TWstrzymany& k : komunikaty) {
        const QByteArray kategoria = k.kategoria.toUtf8();
        const QMessageLogContext kontekst(nullptr, 0, nullptr,
                                          kategoria.isEmpty() ? nullptr : kategoria.constData());
        qt_message_output(k.typ, kontekst, k.tekst);
    }
}

TAplikacja::TAplikacja(int& argc, char** argv)
    : QApplication(argc, argv)
{
    Zwolnij();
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
