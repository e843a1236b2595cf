#include "platform/druk.h"

#include "platform/wnetrzaqt.h"

#include <QComboBox>
#include <QEventLoop>
#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <cerrno>
#include <memory>
#include <type_traits>

#ifdef BRENVIK_CUPS
#include <QLibrary>

#include <cups/cups.h>
#endif

namespace platforma {

namespace {

// The resolution the windows are laid out for.
constexpr int DpiEkranu = 96;

[[noreturn]] void Blad(const QString& tekst)
{
    throw TBladDruku(tekst.toStdString());
}

QString NazwaDrukarki(const QPrinter& drukarka)
{
    return drukarka.printerName().isEmpty() ? QStringLiteral("?") : drukarka.printerName();
}

// Paints the picture on one page of `urzadzenie` and ends the job.
void Namaluj(const QPixmap& obraz, QPrinter& urzadzenie)
{
    // Worked out before the job starts, so a printer reporting a nonsensical
    // resolution leaves no job behind.
    const QSize rozmiar = RozmiarWydruku(obraz.deviceIndependentSize().toSize(), urzadzenie.logicalDpiX(),
                                         urzadzenie.logicalDpiY(),
                                         QSize(urzadzenie.width(), urzadzenie.height()));
    QPainter malarz;
    if (!malarz.begin(&urzadzenie))
        Blad(QStringLiteral("Nie można rozpocząć wydruku"));
    // Without it the PDF holds the picture as JPEG, which rings around the
    // diagram's texts and one-pixel lines.
    malarz.setRenderHint(QPainter::LosslessImageRendering);
    // The painter's origin is the printable area's top-left corner. The whole
    // pixmap goes in, so a picture grabbed from a dense screen keeps its detail.
    malarz.drawPixmap(QRect(QPoint(0, 0), rozmiar), obraz);
    if (!malarz.end())
        Blad(QStringLiteral("Nie można dokończyć wydruku"));
}

#ifdef BRENVIK_CUPS

// The printing system's library, opened the first time something is printed rather
// than linked: it brings a TLS stack and Kerberos with it, which would otherwise be
// loaded and relocated at every start of the program. Qt's own printer support opens
// the same library when the print dialog first looks for printers.
struct TCups {
    decltype(&::cupsAddOption) AddOption = nullptr;
    decltype(&::cupsFreeOptions) FreeOptions = nullptr;
    decltype(&::cupsLastError) LastError = nullptr;
    decltype(&::cupsCreateJob) CreateJob = nullptr;
    decltype(&::cupsCancelJob2) CancelJob2 = nullptr;
    decltype(&::cupsStartDocument) StartDocument = nullptr;
    decltype(&::cupsWriteRequestData) WriteRequestData = nullptr;
    decltype(&::cupsFinishDocument) FinishDocument = nullptr;
    // Asking whether the scheduler answers.
    decltype(&::cupsServer) Server = nullptr;
    decltype(&::ippPort) Port = nullptr;
    decltype(&::cupsEncryption) Encryption = nullptr;
    decltype(&::httpConnect2) Connect2 = nullptr;
    decltype(&::httpSetTimeout) SetTimeout = nullptr;
    decltype(&::httpError) Error = nullptr;
    decltype(&::httpClose) Close = nullptr;
    decltype(&::ippNewRequest) NewRequest = nullptr;
    decltype(&::ippDelete) Delete = nullptr;
    decltype(&::cupsDoRequest) DoRequest = nullptr;

    bool Kompletny() const
    {
        return AddOption && FreeOptions && LastError && CreateJob && CancelJob2 && StartDocument
            && WriteRequestData && FinishDocument;
    }
    bool MozeZapytac() const
    {
        return Server && Port && Encryption && Connect2 && SetTimeout && Error && Close && NewRequest
            && Delete && DoRequest;
    }
};

const TCups& Cups()
{
    static const TCups cups = [] {
        TCups c;
        QLibrary biblioteka(QStringLiteral("cups"), 2);
        if (!biblioteka.load())
            return c;
        const auto funkcja = [&](auto& wskaznik, const char* nazwa) {
            wskaznik = reinterpret_cast<std::remove_reference_t<decltype(wskaznik)>>(
                biblioteka.resolve(nazwa));
        };
        funkcja(c.AddOption, "cupsAddOption");
        funkcja(c.FreeOptions, "cupsFreeOptions");
        funkcja(c.LastError, "cupsLastError");
        funkcja(c.CreateJob, "cupsCreateJob");
        funkcja(c.CancelJob2, "cupsCancelJob2");
        funkcja(c.StartDocument, "cupsStartDocument");
        funkcja(c.WriteRequestData, "cupsWriteRequestData");
        funkcja(c.FinishDocument, "cupsFinishDocument");
        funkcja(c.Server, "cupsServer");
        funkcja(c.Port, "ippPort");
        funkcja(c.Encryption, "cupsEncryption");
        funkcja(c.Connect2, "httpConnect2");
        funkcja(c.SetTimeout, "httpSetTimeout");
        funkcja(c.Error, "httpError");
        funkcja(c.Close, "httpClose");
        funkcja(c.NewRequest, "ippNewRequest");
        funkcja(c.Delete, "ippDelete");
        funkcja(c.DoRequest, "cupsDoRequest");
        return c;   // the library stays loaded: QLibrary does not unload on destruction
    }();
    return cups;
}

// Settings that the print dialog's properties pages leave on the printer, as
// name/value pairs.
QStringList OpcjeDialogu(QPrinter& drukarka)
{
    constexpr auto KluczOpcji = QPrintEngine::PrintEnginePropertyKey(wnetrzaQt::KluczOpcjiCups);
    return drukarka.printEngine() ? drukarka.printEngine()->property(KluczOpcji).toStringList()
                                  : QStringList();
}

// The options of one job, freed however the job ends.
class TOpcjeZadania {
public:
    explicit TOpcjeZadania(const TCups& cups)
        : FCups(cups)
    {
    }
    ~TOpcjeZadania()
    {
        if (FLista)
            FCups.FreeOptions(FIle, FLista);
    }
    TOpcjeZadania(const TOpcjeZadania&) = delete;
    TOpcjeZadania& operator=(const TOpcjeZadania&) = delete;

    void Dodaj(const QByteArray& nazwa, const QByteArray& wartosc)
    {
        FIle = FCups.AddOption(nazwa.constData(), wartosc.constData(), FIle, &FLista);
    }
    int Ile() const { return FIle; }
    cups_option_t* Lista() const { return FLista; }

private:
    const TCups& FCups;
    cups_option_t* FLista = nullptr;
    int FIle = 0;
};

// Why the scheduler turned a job away, in a few words for the user.
QString Powod(ipp_status_t stan)
{
    switch (stan) {
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS: return QStringLiteral(": kolejka nie przyjmuje zadań");
    case IPP_STATUS_ERROR_NOT_FOUND: return QStringLiteral(": nie ma takiej drukarki");
    case IPP_STATUS_ERROR_NOT_AUTHORIZED:
    case IPP_STATUS_ERROR_FORBIDDEN:
    case IPP_STATUS_ERROR_NOT_AUTHENTICATED: return QStringLiteral(": brak uprawnień");
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
    case IPP_STATUS_ERROR_INTERNAL: return QStringLiteral(": system drukowania nie odpowiada");
    case IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED:
        return QStringLiteral(": drukarka nie obsługuje tego dokumentu");
    default: return {};
    }
}

// Hands the finished document to the scheduler as one job with the printer's
// settings. Qt's own printer submits its job without looking at the answer, so a
// refusal would pass unnoticed; here every step's answer is checked.
void Wyslij(const QString& plik, QPrinter& drukarka)
{
    const TCups& cups = Cups();
    if (!cups.Kompletny())
        Blad(QStringLiteral("System drukowania jest niedostępny"));
    TOpcjeZadania opcje(cups);
    opcje.Dodaj("media", drukarka.pageLayout().pageSize().key().toUtf8());
    opcje.Dodaj("copies", QByteArray::number(qMax(1, drukarka.copyCount())));
    const QStringList zDialogu = OpcjeDialogu(drukarka);
    for (qsizetype i = 0; i + 1 < zDialogu.size(); i += 2)
        opcje.Dodaj(zDialogu[i].toUtf8(), zDialogu[i + 1].toUtf8());

    const QByteArray kolejka = drukarka.printerName().toUtf8();
    const auto odmowa = [&](int zadanie) {
        const ipp_status_t stan = cups.LastError();
        if (zadanie > 0)
            cups.CancelJob2(CUPS_HTTP_DEFAULT, kolejka.constData(), zadanie, 0);
        Blad(
            QStringLiteral("Drukarka „%1” nie przyjęła wydruku%2").arg(NazwaDrukarki(drukarka), Powod(stan)));
    };

    QFile dokument(plik);
    if (!dokument.open(QIODevice::ReadOnly))
        Blad(QStringLiteral("Nie można odczytać przygotowanego wydruku"));
    const int zadanie
        = cups.CreateJob(CUPS_HTTP_DEFAULT, kolejka.constData(), "", opcje.Ile(), opcje.Lista());
    if (zadanie <= 0)
        odmowa(0);
    if (cups.StartDocument(CUPS_HTTP_DEFAULT, kolejka.constData(), zadanie, "", CUPS_FORMAT_PDF, 1)
        != HTTP_STATUS_CONTINUE)
        odmowa(zadanie);
    while (!dokument.atEnd()) {
        const QByteArray kawalek = dokument.read(64 * 1024);
        if (kawalek.isEmpty()
            || cups.WriteRequestData(CUPS_HTTP_DEFAULT, kawalek.constData(), size_t(kawalek.size()))
                != HTTP_STATUS_CONTINUE)
            odmowa(zadanie);
    }
    if (cups.FinishDocument(CUPS_HTTP_DEFAULT, kolejka.constData()) != IPP_STATUS_OK)
        odmowa(zadanie);
}

// How long the window waits for the scheduler's answer, whatever the library
// does meanwhile; a local scheduler answers within milliseconds.
constexpr int CzasPytaniaMs = 1500;
// The library's own limits, for the connection and for each wait on the answer
// (it waits more than once), so that a worker the window gave up on ends too.
constexpr int CzasOdpowiedziMs = 1500;

enum class TOdpowiedz { Czeka, Odpowiada, Brak, Milczy };

// Asks the scheduler that the printing system's settings name (CUPS_SERVER,
// client.conf, the local socket) for its default printer. Any answer will do, a
// refusal too, and no scheduler at all is no hang either. Blocks, so it runs off
// the window's thread.
TOdpowiedz Zapytaj(const TCups& cups)
{
    http_t* polaczenie = cups.Connect2(cups.Server(), cups.Port(), nullptr, AF_UNSPEC, cups.Encryption(), 1,
                                       CzasOdpowiedziMs, nullptr);
    if (!polaczenie)
        return TOdpowiedz::Brak;
    // A callback that gives up at the first time-out; without one the library waits on.
    cups.SetTimeout(polaczenie, CzasOdpowiedziMs / 1000.0, [](http_t*, void*) { return 0; }, nullptr);
    ipp_t* odpowiedz = cups.DoRequest(polaczenie, cups.NewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
    const bool milczy = !odpowiedz && cups.Error(polaczenie) == ETIMEDOUT;
    if (odpowiedz)
        cups.Delete(odpowiedz);
    cups.Close(polaczenie);
    return milczy ? TOdpowiedz::Milczy : TOdpowiedz::Odpowiada;
}

// The page for the scheduler: a PDF with the printer's paper, margins,
// resolution and colour mode, so it prints as the printer itself would draw it.
void DrukujPrzezSystem(const QPixmap& obraz, QPrinter& drukarka)
{
    QTemporaryDir katalog;
    if (!katalog.isValid())
        Blad(QStringLiteral("Nie można przygotować wydruku"));
    const QString plik = katalog.filePath(QStringLiteral("wydruk.pdf"));
    {
        QPrinter strona(QPrinter::HighResolution);
        strona.setOutputFormat(QPrinter::PdfFormat);
        strona.setOutputFileName(plik);
        strona.setResolution(drukarka.resolution());
        strona.setFullPage(drukarka.fullPage());
        strona.setPageLayout(drukarka.pageLayout());
        strona.setColorMode(drukarka.colorMode());
        strona.setDocName(QString());
        strona.setCreator(QStringLiteral("Brenvik"));
        Namaluj(obraz, strona);
    }
    Wyslij(plik, drukarka);
}

#endif

}   // namespace

long long PomnozPodziel(long long a, long long b, long long c)
{
    long long iloczyn = a * b;
    const bool ujemny = (iloczyn < 0) != (c < 0);
    if (iloczyn < 0)
        iloczyn = -iloczyn;
    if (c < 0)
        c = -c;
    const long long wynik = (iloczyn + c / 2) / c;
    return ujemny ? -wynik : wynik;
}

QSize RozmiarWydruku(QSize obraz, int dpiX, int dpiY, QSize obszar)
{
    if (dpiX < 1 || dpiY < 1)
        Blad(QStringLiteral("Drukarka podaje nieprawidłową rozdzielczość"));
    long long szer = PomnozPodziel(obraz.width(), dpiX, DpiEkranu);
    long long wys = PomnozPodziel(obraz.height(), dpiY, DpiEkranu);
    if (obszar.isEmpty() || szer < 1 || wys < 1 || (szer <= obszar.width() && wys <= obszar.height()))
        return QSize(int(szer), int(wys));
    // Too large for the printable area: the tighter side fills it, the other one
    // follows in proportion, so nothing of the picture is cut off.
    const long long W = obszar.width(), H = obszar.height();
    if (W * wys <= H * szer) {
        wys = qMin(H, PomnozPodziel(wys, W, szer));
        szer = W;
    } else {
        szer = qMin(W, PomnozPodziel(szer, H, wys));
        wys = H;
    }
    return QSize(int(szer), int(wys));
}

void SprawdzSystemDrukowania()
{
#ifdef BRENVIK_CUPS
    const TCups& cups = Cups();
    if (!cups.MozeZapytac())
        return;   // no printing system: Qt finds no printers either
    // The worker may outlive the wait; what it finds goes where both can reach it.
    auto odpowiedz = std::make_shared<std::atomic<TOdpowiedz>>(TOdpowiedz::Czeka);
    QThread* watek = QThread::create([odpowiedz, &cups] { odpowiedz->store(Zapytaj(cups)); });
    QObject::connect(watek, &QThread::finished, watek, &QObject::deleteLater);
    QEventLoop petla;
    QObject::connect(watek, &QThread::finished, &petla, &QEventLoop::quit);
    QTimer::singleShot(CzasPytaniaMs, &petla, &QEventLoop::quit);
    watek->start();
    // The windows go on being drawn; keys and clicks wait for the answer.
    petla.exec(QEventLoop::ExcludeUserInputEvents);
    const TOdpowiedz wynik = odpowiedz->load();
    if (wynik == TOdpowiedz::Czeka || wynik == TOdpowiedz::Milczy)
        Blad(QStringLiteral("System drukowania nie odpowiada"));
#endif
}

void SprawdzDrukarki(const QPrinter& drukarka)
{
    // With no printer installed Qt quietly turns a new printer into a PDF writer
    // without a file, so the format says nothing here.
    if (drukarka.outputFileName().isEmpty() && QPrinterInfo::availablePrinterNames().isEmpty())
        Blad(QStringLiteral("Nie zainstalowano żadnej drukarki"));
}

TPrintDialog::TPrintDialog(QPrinter* drukarka, QWidget* rodzic)
    : QPrintDialog(drukarka, rodzic)
    , FDrukarki(QPrinterInfo::availablePrinterNames())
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

bool TPrintDialog::OferujeAktualne() const
{
    return FDrukarki == QPrinterInfo::availablePrinterNames();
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
    // Qt keeps the previous printer when the chosen one has gone away meanwhile.
    if (drukarka.outputFormat() != QPrinter::NativeFormat || drukarka.printerName() != wybrana
        || QPrinterInfo::printerInfo(wybrana).isNull())
        Blad(QStringLiteral("Drukarka „%1” jest niedostępna").arg(wybrana));
}

void DrukujObraz(const QPixmap& obraz, QPrinter& drukarka)
{
    if (obraz.isNull())
        Blad(QStringLiteral("Brak obrazu do wydruku"));
    if (drukarka.outputFormat() == QPrinter::NativeFormat ? drukarka.printerName().isEmpty()
                                                          : drukarka.outputFileName().isEmpty())
        Blad(QStringLiteral("Nie wybrano drukarki"));
    if (!drukarka.isValid())
        Blad(QStringLiteral("Drukarka „%1” jest niedostępna").arg(NazwaDrukarki(drukarka)));
    drukarka.setDocName(QString());
#ifdef BRENVIK_CUPS
    if (drukarka.outputFormat() == QPrinter::NativeFormat) {
        DrukujPrzezSystem(obraz, drukarka);
        return;
    }
#endif
    Namaluj(obraz, drukarka);
}

void DrukujWidzet(QWidget* widzet, QPrinter& drukarka)
{
    if (!widzet)
        Blad(QStringLiteral("Brak obrazu do wydruku"));
    DrukujObraz(widzet->grab(), drukarka);
}

}   // namespace platforma
