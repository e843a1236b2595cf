#include "platform/wydruk.h"

#include "platform/systemdruku.h"
#include "platform/wnetrzaqt.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QPrintEngine>
#include <QPrinter>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

#include <chrono>
#include <cerrno>
#include <memory>
#include <utility>
#include <vector>

#ifdef BRENVIK_CUPS
#include "platform/cups.h"
#endif

namespace platforma {

namespace {

// The resolution the windows are laid out for.
constexpr int DpiEkranu = 96;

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
        PrzerwijDruk(QStringLiteral("Nie można rozpocząć wydruku"));
    // Without it the PDF holds the picture as JPEG, which rings around the
    // diagram's texts and one-pixel lines.
    malarz.setRenderHint(QPainter::LosslessImageRendering);
    // The painter's origin is the printable area's top-left corner. The whole
    // pixmap goes in, so a picture grabbed from a dense screen keeps its detail.
    malarz.drawPixmap(QRect(QPoint(0, 0), rozmiar), obraz);
    if (!malarz.end())
        PrzerwijDruk(QStringLiteral("Nie można dokończyć wydruku"));
}

#ifdef BRENVIK_CUPS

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
    explicit TOpcjeZadania(const cups::TCups& cups)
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
    const cups::TCups& FCups;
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

// What a job's worker found: the refusal or silence to report, or the queue's pause.
struct TWynikZadania {
    QString blad;
    bool wstrzymana = false;
};

// How long the window waits for its job to be handed over; a local scheduler takes a
// page within milliseconds. Each wait on the scheduler gives up at the same deadline.
constexpr int CzasZadaniaMs = 5000;

// Whether the scheduler has queue `kolejka` paused (stopped), asked on `polaczenie`.
bool Wstrzymana(const cups::TCups& c, http_t* polaczenie, const QByteArray& kolejka)
{
    ipp_t* pytanie = c.NewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    const QByteArray adres = "ipp://localhost/printers/" + QUrl::toPercentEncoding(QString::fromUtf8(kolejka));
    c.AddString(pytanie, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, adres.constData());
    c.AddString(pytanie, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-state");
    ipp_t* odpowiedz = c.DoRequest(polaczenie, pytanie, "/");
    if (!odpowiedz)
        return false;
    bool wstrzymana = false;
    for (ipp_attribute_t* a = c.FirstAttribute(odpowiedz); a; a = c.NextAttribute(odpowiedz))
        if (c.GetName(a) && qstrcmp(c.GetName(a), "printer-state") == 0)
            wstrzymana = c.GetInteger(a, 0) == IPP_PSTATE_STOPPED;
    c.Delete(odpowiedz);
    return wstrzymana;
}

// Hands the finished document to the scheduler as one job with the settings in
// `opcje`, on a connection of its own whose every wait ends at `termin`. Qt's own
// printer submits its job without looking at the answer, so a refusal would pass
// unnoticed; here every step's answer is checked. Blocks: runs on a worker.
TWynikZadania Wyslij(const QString& plik, const QByteArray& kolejka, const QString& nazwa,
                     const std::vector<std::pair<QByteArray, QByteArray>>& ustawienia,
                     const std::shared_ptr<cups::TTermin>& termin)
{
    const cups::TCups& c = cups::Cups();
    TWynikZadania wynik;
    cups::TPolaczenie polaczenie = cups::Polacz(termin);
    if (!polaczenie) {
        wynik.blad = QStringLiteral("System drukowania jest niedostępny");
        return wynik;
    }
    http_t* http = polaczenie.get();
    TOpcjeZadania opcje(c);
    for (const auto& [n, w] : ustawienia)
        opcje.Dodaj(n, w);
    const auto odmowa = [&](int zadanie) {
        const ipp_status_t stan = c.LastError();
        const bool milczy = termin->Minal() || c.Error(http) == ETIMEDOUT;
        if (zadanie > 0 && !milczy)
            c.CancelJob2(http, kolejka.constData(), zadanie, 0);
        wynik.blad = milczy ? QStringLiteral("System drukowania nie odpowiada")
                            : QStringLiteral("Drukarka „%1” nie przyjęła wydruku%2").arg(nazwa, Powod(stan));
        return wynik;
    };

    QFile dokument(plik);
    if (!dokument.open(QIODevice::ReadOnly)) {
        wynik.blad = QStringLiteral("Nie można odczytać przygotowanego wydruku");
        return wynik;
    }
    const int zadanie = c.CreateJob(http, kolejka.constData(), "", opcje.Ile(), opcje.Lista());
    if (zadanie <= 0)
        return odmowa(0);
    if (c.StartDocument(http, kolejka.constData(), zadanie, "", CUPS_FORMAT_PDF, 1) != HTTP_STATUS_CONTINUE)
        return odmowa(zadanie);
    while (!dokument.atEnd()) {
        const QByteArray kawalek = dokument.read(64 * 1024);
        if (kawalek.isEmpty()
            || c.WriteRequestData(http, kawalek.constData(), size_t(kawalek.size())) != HTTP_STATUS_CONTINUE)
            return odmowa(zadanie);
    }
    if (c.FinishDocument(http, kolejka.constData()) != IPP_STATUS_OK)
        return odmowa(zadanie);
    // A paused queue takes the job and holds it without a word.
    wynik.wstrzymana = Wstrzymana(c, http, kolejka);
    return wynik;
}

// Hands the document over from a worker thread while the window goes on being drawn.
QString WyslijWTle(const QString& plik, QPrinter& drukarka)
{
    if (!cups::Cups().Kompletny())
        PrzerwijDruk(QStringLiteral("System drukowania jest niedostępny"));
    std::vector<std::pair<QByteArray, QByteArray>> ustawienia;
    ustawienia.emplace_back("media", drukarka.pageLayout().pageSize().key().toUtf8());
    ustawienia.emplace_back("copies", QByteArray::number(qMax(1, drukarka.copyCount())));
    const QStringList zDialogu = OpcjeDialogu(drukarka);
    for (qsizetype i = 0; i + 1 < zDialogu.size(); i += 2)
        ustawienia.emplace_back(zDialogu[i].toUtf8(), zDialogu[i + 1].toUtf8());
    const QByteArray kolejka = drukarka.printerName().toUtf8();
    const QString nazwa = NazwaDrukarki(drukarka);

    auto termin = std::make_shared<cups::TTermin>();
    termin->termin = std::chrono::steady_clock::now() + std::chrono::milliseconds(CzasZadaniaMs);
    auto wynik = std::make_shared<TWynikZadania>();
    // A worker given up on may find the document gone with its folder, and fails on
    // its own; once it has the file open, the file stays readable to it.
    const bool gotowe = PracujWTle([=] { *wynik = Wyslij(plik, kolejka, nazwa, ustawienia, termin); },
                                   CzasZadaniaMs + 500);
    if (!gotowe) {
        termin->porzucone = true;
        PrzerwijDruk(QStringLiteral("System drukowania nie odpowiada"));
    }
    if (!wynik->blad.isEmpty())
        PrzerwijDruk(wynik->blad);
    if (wynik->wstrzymana)
        return QStringLiteral("Drukarka „%1” jest wstrzymana. Wydruk czeka w kolejce, "
                              "aż drukarka zostanie wznowiona.")
            .arg(nazwa);
    return {};
}

// The page for the scheduler: a PDF with the printer's paper, margins,
// resolution and colour mode, so it prints as the printer itself would draw it.
QString DrukujPrzezSystem(const QPixmap& obraz, QPrinter& drukarka)
{
    QTemporaryDir katalog;
    if (!katalog.isValid())
        PrzerwijDruk(QStringLiteral("Nie można przygotować wydruku"));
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
    return WyslijWTle(plik, drukarka);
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
        PrzerwijDruk(QStringLiteral("Drukarka podaje nieprawidłową rozdzielczość"));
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

QString DrukujObraz(const QPixmap& obraz, QPrinter& drukarka)
{
    if (obraz.isNull())
        PrzerwijDruk(QStringLiteral("Brak obrazu do wydruku"));
    if (drukarka.outputFormat() == QPrinter::NativeFormat ? drukarka.printerName().isEmpty()
                                                          : drukarka.outputFileName().isEmpty())
        PrzerwijDruk(QStringLiteral("Nie wybrano drukarki"));
    if (!drukarka.isValid())
        PrzerwijDruk(QStringLiteral("Drukarka „%1” jest niedostępna").arg(NazwaDrukarki(drukarka)));
    drukarka.setDocName(QString());
#ifdef BRENVIK_CUPS
    if (drukarka.outputFormat() == QPrinter::NativeFormat)
        return DrukujPrzezSystem(obraz, drukarka);
#endif
    Namaluj(obraz, drukarka);
    return {};
}

QString DrukujWidzet(QWidget* widzet, QPrinter& drukarka)
{
    if (!widzet)
        PrzerwijDruk(QStringLiteral("Brak obrazu do wydruku"));
    return DrukujObraz(widzet->grab(), drukarka);
}

}   // namespace platforma
