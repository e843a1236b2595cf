/*
 * Holds Qt's messages back while the application object is built, ends the process with one line
 * on standard error if the window platform fails meanwhile, and provides the program's error
 * reporting and Qt translations. TAplikacja lists TStrazEkranu before QApplication as a base, so
 * the guard installs WstrzymajKomunikat before Qt starts its platform, and TAplikacja's
 * constructor calls Zwolnij once QApplication stands. One shared vector holds the messages: the
 * handler fills it and Zwolnij empties it.
 */
#include "platform/aplikacja.h"

#include "platform/komunikaty.h"
#include "platform/srodowisko.h"
#include "platform/tlumaczenie.h"

#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <vector>

namespace platforma {

namespace {

// The line printed when there is no display to open the window on.
const char* const KomunikatBrakuEkranu = "Brenvik: brak ekranu, na którym można otworzyć okno\n";
// The same where a Wayland session was asked for and Qt has no plugin for it.
const char* const KomunikatBrakuWaylanda = "Brenvik: brak obsługi Waylanda w Qt: zainstaluj pakiet qt6-wayland\n";

// One held-back message; the category is copied into its own string, so the entry no longer
// depends on the context once the handler returns.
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

// The handler in force before the guard, put back by Zwolnij.
QtMessageHandler GPoprzedni = nullptr;

void WstrzymajKomunikat(QtMsgType typ, const QMessageLogContext& kontekst, const QString& tekst)
{
    if (typ == QtFatalMsg) {
        // Qt aborts when this handler returns; the platform failed, so leave first.
        std::fputs(BrakWtyczkiWaylanda() ? KomunikatBrakuWaylanda : KomunikatBrakuEkranu, stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    Wstrzymane().push_back({typ, QString::fromUtf8(kontekst.category ? kontekst.category : ""), tekst});
}

int GZlapaneWNotify = 0;

}   // namespace

TStrazEkranu::TStrazEkranu()
{
    for (const QString& komunikat : PrzygotujSrodowiskoOkien())
        std::fprintf(stderr, "%s\n", komunikat.toUtf8().constData());
    Wstrzymane().clear();
    GPoprzedni = qInstallMessageHandler(WstrzymajKomunikat);
}

TStrazEkranu::~TStrazEkranu()
{
    Zwolnij();
}

// FZwolniona turns the destructor's call after TAplikacja's constructor into nothing; if
// QApplication's constructor throws, the destructor's call is the one that restores the handler.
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
    } catch (...) {
        ++GZlapaneWNotify;
        // The exception is rethrown inside WykonajPolecenie, so it meets the same two catch
        // clauses and text as a command's error; notify then reports the event handled.
        const std::exception_ptr blad = std::current_exception();
        WykonajPolecenie([&blad] { std::rethrow_exception(blad); });   // reported as a command's error
    }
    return true;
}

int TAplikacja::ZlapaneWNotify()
{
    return GZlapaneWNotify;
}

QString TekstBledu(const QString& tekst)
{
    // For example "Brak pliku" ends in 'u' and gains a full stop, as does "kod 5"; "Gotowe.",
    // "Błąd!" and an empty text come back unchanged, since '!' sorts before '.'.
    if (!tekst.isEmpty() && tekst.back() > QLatin1Char('.'))
        return tekst + QLatin1Char('.');
    return tekst;
}

void ZglosBlad(const QString& tekst)
{
    PokazKomunikat(QApplication::activeWindow(), QApplication::applicationName(), TekstBledu(tekst),
                   TIkona::Blad);
}

void WykonajPolecenie(const std::function<void()>& polecenie)
{
    try {
        polecenie();
    } catch (const std::exception& blad) {
        ZglosBlad(QString::fromUtf8(blad.what()));
    } catch (...) {
        ZglosBlad(QStringLiteral("Nieznany błąd"));
    }
}

bool WczytajTlumaczenieQt(const QLocale& jezyk)
{
    // The translators installed by the last call; they are deleted even when the new load then
    // fails, which leaves Qt's English.
    static QPointer<QTranslator> wczytane;
    static QPointer<QTranslator> uzupelnienie;
    delete wczytane;   // takes itself out of the application
    delete uzupelnienie;
    auto tlumaczenie = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (!tlumaczenie->load(jezyk, QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(tlumaczenie.get());
    wczytane = tlumaczenie.release();
    // Installed after Qt's, so asked first: it answers only where Qt's has no text.
    auto wlasne = std::make_unique<TUzupelnienieTlumaczenia>(jezyk, QCoreApplication::instance());
    if (!wlasne->isEmpty()) {
        QCoreApplication::installTranslator(wlasne.get());
        uzupelnienie = wlasne.release();
    }
    return true;
}

}   // namespace platforma
