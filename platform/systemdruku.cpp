#include "platform/systemdruku.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QPrinterInfo>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <memory>

#ifdef BRENVIK_CUPS
#include "platform/cups.h"
#endif

namespace platforma {

namespace {

using Zegar = std::chrono::steady_clock;
using namespace std::chrono_literals;

[[noreturn]] void Blad(const QString& tekst)
{
    throw TBladDruku(tekst.toStdString());
}

// How long the window waits for the scheduler's list; a local scheduler answers
// within milliseconds.
constexpr int CzasPytaniaMs = 1500;

#ifdef BRENVIK_CUPS

enum class TOdpowiedz { Czeka, Odpowiada, Brak, Milczy };

struct TPytanie {
    std::atomic<TOdpowiedz> stan{TOdpowiedz::Czeka};
    TDrukarki drukarki;   // written before `stan`
};

// Asks the scheduler for its queues and their states. Any answer will do, a refusal
// too, and no scheduler at all is no hang either. Blocks, so it runs off the
// window's thread.
TOdpowiedz Zapytaj(TDrukarki& drukarki)
{
    const cups::TCups& c = cups::Cups();
    auto termin = std::make_shared<cups::TTermin>();
    termin->termin = Zegar::now() + std::chrono::milliseconds(CzasPytaniaMs);
    cups::TPolaczenie polaczenie = cups::Polacz(termin);
    if (!polaczenie)
        return TOdpowiedz::Brak;
    ipp_t* pytanie = c.NewRequest(IPP_OP_CUPS_GET_PRINTERS);
    static const char* const atrybuty[] = {"printer-name", "printer-state"};
    c.AddStrings(pytanie, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, atrybuty);
    ipp_t* odpowiedz = c.DoRequest(polaczenie.get(), pytanie, "/");
    if (!odpowiedz)
        return c.Error(polaczenie.get()) == ETIMEDOUT || termin->Minal() ? TOdpowiedz::Milczy
                                                                         : TOdpowiedz::Odpowiada;
    // One group of attributes per queue, in no fixed order within the group.
    QString nazwa;
    int stan = 0;
    const auto koniecGrupy = [&] {
        if (!nazwa.isEmpty()) {
            drukarki.nazwy << nazwa;
            if (stan == IPP_PSTATE_STOPPED)
                drukarki.wstrzymane << nazwa;
        }
        nazwa.clear();
        stan = 0;
    };
    for (ipp_attribute_t* a = c.FirstAttribute(odpowiedz); a; a = c.NextAttribute(odpowiedz)) {
        const char* n = c.GetName(a);
        if (!n || c.GetGroupTag(a) != IPP_TAG_PRINTER) {
            koniecGrupy();
            continue;
        }
        if (qstrcmp(n, "printer-name") == 0)
            nazwa = QString::fromUtf8(c.GetString(a, 0, nullptr));
        else if (qstrcmp(n, "printer-state") == 0)
            stan = c.GetInteger(a, 0);
    }
    koniecGrupy();
    drukarki.nazwy.sort();
    c.Delete(odpowiedz);
    return TOdpowiedz::Odpowiada;
}

// The window's thread: when its event loop last woke, and whether a wait was given
// up on while a TCzuwanieDruku lived.
Zegar::time_point GPrzebudzenie;
bool GZawieszony = false;

// How long the window may go without its event loop before the waits give up, and
// the step of each wait until then.
constexpr auto Cierpliwosc = 1200ms;
constexpr double KrokS = 0.25;
constexpr double KrokPoZawieszeniuS = 0.01;

int NaCzekanie(http_t* polaczenie, void*)
{
    if (Zegar::now() - GPrzebudzenie < Cierpliwosc)
        return 1;   // wait on
    GZawieszony = true;
    // The stretch has had its share: later waits in it give up almost at once.
    cups::Cups().SetTimeout(polaczenie, KrokPoZawieszeniuS, NaCzekanie, nullptr);
    return 0;
}

// The library makes the thread's connection again when the one before was closed, with
// its own waits (a minute): each time the loop is about to sleep, the connection there
// is now gets the limits.
void Uzbroj()
{
    const cups::TCups& c = cups::Cups();
    if (http_t* polaczenie = c.PolaczenieWatku())
        c.SetTimeout(polaczenie, KrokS, NaCzekanie, nullptr);
}

bool MozeCzuwac()
{
    const cups::TCups& c = cups::Cups();
    return c.PolaczenieWatku && c.SetTimeout;
}

#endif

}   // namespace

bool PracujWTle(std::function<void()> praca, int ms)
{
    auto koniec = std::make_shared<std::atomic<bool>>(false);
    QThread* watek = QThread::create([koniec, praca = std::move(praca)] {
        praca();
        koniec->store(true);
    });
    QObject::connect(watek, &QThread::finished, watek, &QObject::deleteLater);
    QEventLoop petla;
    QObject::connect(watek, &QThread::finished, &petla, &QEventLoop::quit);
    QTimer::singleShot(ms, &petla, &QEventLoop::quit);
    watek->start();
    // The windows go on being drawn; keys and clicks wait for the answer.
    petla.exec(QEventLoop::ExcludeUserInputEvents);
    return koniec->load();
}

TDrukarki SprawdzSystemDrukowania()
{
#ifdef BRENVIK_CUPS
    if (!cups::Cups().MozeZapytac())
        return {QPrinterInfo::availablePrinterNames(), {}};   // no printing system to ask
    // The worker may outlive the wait; what it finds goes where both can reach it.
    auto pytanie = std::make_shared<TPytanie>();
    PracujWTle([pytanie] { pytanie->stan.store(Zapytaj(pytanie->drukarki)); }, CzasPytaniaMs);
    const TOdpowiedz wynik = pytanie->stan.load();
    if (wynik == TOdpowiedz::Czeka || wynik == TOdpowiedz::Milczy)
        Blad(QStringLiteral("System drukowania nie odpowiada"));
    return pytanie->drukarki;
#else
    return {QPrinterInfo::availablePrinterNames(), {}};
#endif
}

TCzuwanieDruku::TCzuwanieDruku()
{
#ifdef BRENVIK_CUPS
    GPrzebudzenie = Zegar::now();
    GZawieszony = false;
    if (!MozeCzuwac())
        return;
    QAbstractEventDispatcher* petla = QAbstractEventDispatcher::instance();
    FBudzenie = QObject::connect(petla, &QAbstractEventDispatcher::awake, [] { GPrzebudzenie = Zegar::now(); });
    FUsypianie = QObject::connect(petla, &QAbstractEventDispatcher::aboutToBlock, &Uzbroj);
    Uzbroj();
#endif
}

TCzuwanieDruku::~TCzuwanieDruku()
{
#ifdef BRENVIK_CUPS
    QObject::disconnect(FBudzenie);
    QObject::disconnect(FUsypianie);
    if (!MozeCzuwac())
        return;
    // Back to the library's own ten seconds a wait, without the limit of the window.
    const cups::TCups& c = cups::Cups();
    if (http_t* polaczenie = c.PolaczenieWatku())
        c.SetTimeout(polaczenie, 10.0, nullptr, nullptr);
#endif
}

void TCzuwanieDruku::Sprawdz() const
{
    if (Zawieszony())
        Blad(QStringLiteral("System drukowania nie odpowiada"));
}

bool TCzuwanieDruku::Zawieszony()
{
#ifdef BRENVIK_CUPS
    return GZawieszony;
#else
    return false;
#endif
}

}   // namespace platforma
