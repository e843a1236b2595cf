#include "platform/systemdruku.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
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

#include <QFile>

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#ifdef __linux__
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>
#endif
#endif

namespace platforma {

namespace {

using TZegar = std::chrono::steady_clock;
using namespace std::chrono_literals;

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
    termin->termin = TZegar::now() + std::chrono::milliseconds(CzasPytaniaMs);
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

// The window's thread, while a TCzuwanieDruku lives: when the scheduler's silence on
// the thread's connection began, the last step of waiting, whether a wait was given up
// on, and whether the window's events are being handled from within a wait.
TZegar::time_point GCiszaOd, GOstatniKrok;
std::atomic<bool> GZawieszony{false};
bool GWewnatrz = false;
// For the watch thread: when the window's event loop last ran (a timer of the
// window's thread says so every tenth of a second, and each wait's step).
std::atomic<TZegar::rep> GPetlaOstatnio{0};
constexpr int TaktPetliMs = 100;

void PetlaBiegnie()
{
    GPetlaOstatnio = TZegar::now().time_since_epoch().count();
}

// How long the scheduler may stay silent before the waits give up, and the step of
// each wait until then: the window's events are handled at every step.
constexpr auto Cierpliwosc = 1200ms;
constexpr auto Krok = 250ms;
constexpr double KrokS = 0.25;
constexpr double KrokPoZawieszeniuS = 0.01;

// Called by the library on the window's thread at each step of a wait that brought no
// data. The window handles its events (not keys or clicks) there, so it goes on being
// drawn and answering the window manager; the events handled make no calls into the
// printing system (keys and clicks, which could start one, wait).
int NaCzekanie(http_t* polaczenie, void*)
{
    const TZegar::time_point teraz = TZegar::now();
    if (teraz - GOstatniKrok > 3 * Krok)
        GCiszaOd = teraz - Krok;   // a new silence, which began a step ago
    GOstatniKrok = teraz;
    if (!GWewnatrz && QCoreApplication::instance()
        && QThread::currentThread() == QCoreApplication::instance()->thread()) {
        GWewnatrz = true;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        GWewnatrz = false;
        PetlaBiegnie();
    }
    if (!GZawieszony && teraz - GCiszaOd < Cierpliwosc)
        return 1;   // wait on
    // Stalled: this wait, and every later one of the print, give up almost at once.
    GZawieszony = true;
    cups::Cups().SetTimeout(polaczenie, KrokPoZawieszeniuS, NaCzekanie, nullptr);
    return 0;
}

// The library makes the thread's connection again when the one before was closed, with
// its own waits: each time the loop is about to sleep, the connection there is now
// gets the limits. Never from within a wait, where the library is mid-call.
void Uzbroj()
{
    if (GWewnatrz)
        return;
    const cups::TCups& c = cups::Cups();
    if (http_t* polaczenie = c.PolaczenieWatku())
        c.SetTimeout(polaczenie, GZawieszony ? KrokPoZawieszeniuS : KrokS, NaCzekanie, nullptr);
}

#ifdef __linux__
// Whether `fd` is a connection to the scheduler at `serwer` (a socket path, or a host
// whose port is `port`).
bool DoSchedulera(int fd, const QByteArray& serwer, int port)
{
    struct stat st{};
    if (fstat(fd, &st) != 0 || !S_ISSOCK(st.st_mode))
        return false;
    sockaddr_storage adres{};
    socklen_t dlugosc = sizeof adres;
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&adres), &dlugosc) != 0)
        return false;
    if (adres.ss_family == AF_UNIX) {
        const auto* un = reinterpret_cast<const sockaddr_un*>(&adres);
        return !serwer.isEmpty() && serwer.startsWith('/')
            && qstrncmp(un->sun_path, serwer.constData(), sizeof un->sun_path) == 0;
    }
    if (adres.ss_family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in*>(&adres)->sin_port) == port;
    if (adres.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6*>(&adres)->sin6_port) == port;
    return false;
}

// The descriptor the thread `tid` of this process waits on in its system call now
// (poll or ppoll on one descriptor, or a read), or -1.
int CzekaNa(pid_t tid)
{
    QFile plik(QStringLiteral("/proc/self/task/%1/syscall").arg(tid));
    if (!plik.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> pola = plik.readAll().simplified().split(' ');
    if (pola.size() < 4)
        return -1;
    bool ok = false;
    const long numer = pola[0].toLong(&ok);
    if (!ok)
        return -1;
    const auto argument = [&](int i) { return pola[i + 1].toULongLong(nullptr, 16); };
    if ((numer == SYS_poll || numer == SYS_ppoll) && argument(1) == 1) {
        // The one pollfd lies in this process's memory, on the waiting thread's stack.
        pollfd p{};
        std::memcpy(&p, reinterpret_cast<const void*>(uintptr_t(argument(0))), sizeof p);
        return p.fd;
    }
    if (numer == SYS_read || numer == SYS_recvfrom)
        return int(argument(0));
    return -1;
}
#endif

bool MozeCzuwac()
{
    const cups::TCups& c = cups::Cups();
    return c.PolaczenieWatku && c.SetTimeout;
}

#endif

}   // namespace

#ifdef BRENVIK_CUPS
// Watches the window's thread from a thread of its own: when the window's event loop
// has not run for a little over a second (a tenth and a half once a wait was given up
// on) and the
// thread waits on a connection to the scheduler, the connection is shut down, so that
// the library's wait ends at once. This covers the connections the library makes by
// itself for one call (the PPD's download, say), which no limit reaches.
struct TCzuwanieDruku::TStraznik {
    TStraznik(QByteArray serwer, int port)
        : FSerwer(std::move(serwer))
        , FPort(port)
#ifdef __linux__
        , FWatekOkna(pid_t(syscall(SYS_gettid)))
#endif
    {
        FWatek = std::thread([this] { Czuwaj(); });
    }
    ~TStraznik()
    {
        {
            std::lock_guard blokada(FMutex);
            FKoniec = true;
        }
        FSygnal.notify_all();
        FWatek.join();
    }

    void Czuwaj()
    {
        std::unique_lock blokada(FMutex);
        while (!FSygnal.wait_for(blokada, 50ms, [this] { return FKoniec; })) {
#ifdef __linux__
            const auto bez = TZegar::now() - TZegar::time_point(TZegar::duration(GPetlaOstatnio.load()));
            if (bez < (GZawieszony ? 150ms : Cierpliwosc))
                continue;
            const int fd = CzekaNa(FWatekOkna);
            if (fd >= 0 && DoSchedulera(fd, FSerwer, FPort)) {
                GZawieszony = true;
                ::shutdown(fd, SHUT_RDWR);
            }
#endif
        }
    }

    QByteArray FSerwer;
    int FPort;
#ifdef __linux__
    pid_t FWatekOkna;
#endif
    std::mutex FMutex;
    std::condition_variable FSygnal;
    bool FKoniec = false;
    std::thread FWatek;
};
#else
struct TCzuwanieDruku::TStraznik {};
#endif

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
        PrzerwijDruk(QStringLiteral("System drukowania nie odpowiada"));
    return pytanie->drukarki;
#else
    return {QPrinterInfo::availablePrinterNames(), {}};
#endif
}

TCzuwanieDruku::TCzuwanieDruku()
{
#ifdef BRENVIK_CUPS
    GZawieszony = false;
    GOstatniKrok = {};
    if (!MozeCzuwac())
        return;
    QAbstractEventDispatcher* petla = QAbstractEventDispatcher::instance();
    PetlaBiegnie();
    FTakt = std::make_unique<QTimer>();
    QObject::connect(FTakt.get(), &QTimer::timeout, &PetlaBiegnie);
    FTakt->start(TaktPetliMs);
    FUsypianie = QObject::connect(petla, &QAbstractEventDispatcher::aboutToBlock, &Uzbroj);
    Uzbroj();
    const cups::TCups& c = cups::Cups();
    FStraznik = std::make_unique<TStraznik>(QByteArray(c.Server()), c.Port());
#endif
}

TCzuwanieDruku::~TCzuwanieDruku()
{
#ifdef BRENVIK_CUPS
    FStraznik.reset();
    FTakt.reset();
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
        PrzerwijDruk(QStringLiteral("System drukowania nie odpowiada"));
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
