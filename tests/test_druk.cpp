// Printing the main window: the printed size, what lands on the page, the print
// dialog and the errors, checked on PDF output read back with poppler's tools.
#include "platform/aplikacja.h"
#include "platform/druk.h"
#include "platform/komunikaty.h"
#include "platform/kontrolki.h"
#include "ui/mainForm.h"
#include "tests/pomocnicy.h"
#include "platform/wnetrzaqt.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <memory>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using platforma::Komunikat;

namespace {

// --- poppler -----------------------------------------------------------------

QString Uruchom(const QString& program, const QStringList& argumenty)
{
    QProcess p;
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    p.setProcessEnvironment(srodowisko);
    p.start(program, argumenty);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>")
            .arg(program, QString::fromLocal8Bit(p.readAllStandardError()));
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

int LiczbaStron(const QString& pdf)
{
    const QString info = Uruchom(QStringLiteral("pdfinfo"), {pdf});
    static const QRegularExpression strony(QStringLiteral("^Pages:\\s+(\\d+)"),
                                           QRegularExpression::MultilineOption);
    const auto m = strony.match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// One picture of a page as pdfimages lists it: pixels, pixels per inch and how
// it is stored ("image" for lossless, "jpeg", ...).
struct Obraz {
    int szer = 0, wys = 0, ppiX = 0, ppiY = 0;
    QString kodowanie;
};

std::vector<Obraz> Obrazy(const QString& pdf)
{
    std::vector<Obraz> obrazy;
    const QStringList wiersze = Uruchom(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    for (const QString& w : wiersze.mid(2)) {
        const QStringList k = w.simplified().split(QLatin1Char(' '));
        if (k.size() >= 14 && k[2] == QLatin1String("image"))
            obrazy.push_back({k[3].toInt(), k[4].toInt(), k[12].toInt(), k[13].toInt(), k[8]});
    }
    return obrazy;
}

// The first picture of the document as it is stored, without scaling.
QImage PierwszyObraz(const QString& pdf)
{
    const QString cel = pdf + QStringLiteral("-obraz");
    Uruchom(QStringLiteral("pdfimages"), {QStringLiteral("-png"), QStringLiteral("-f"), QStringLiteral("1"),
                                          QStringLiteral("-l"), QStringLiteral("1"), pdf, cel});
    return QImage(cel + QStringLiteral("-000.png")).convertToFormat(QImage::Format_RGB32);
}

// The first page rasterised at `dpi`.
QImage Raster(const QString& pdf, int dpi)
{
    const QString cel = pdf + QStringLiteral("-raster");
    Uruchom(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
             QStringLiteral("-singlefile"), pdf, cel});
    return QImage(cel + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// Mean difference per colour channel between `wzor` and the part of `strona`
// whose top-left corner is `poczatek`; 255 where that part leaves the page.
double Roznica(const QImage& strona, const QImage& wzor, QPoint poczatek)
{
    if (!strona.rect().contains(QRect(poczatek, wzor.size())))
        return 255;
    qint64 suma = 0;
    for (int y = 0; y < wzor.height(); ++y) {
        const QRgb* a = reinterpret_cast<const QRgb*>(strona.constScanLine(y + poczatek.y())) + poczatek.x();
        const QRgb* b = reinterpret_cast<const QRgb*>(wzor.constScanLine(y));
        for (int x = 0; x < wzor.width(); ++x)
            suma += qAbs(qRed(a[x]) - qRed(b[x])) + qAbs(qGreen(a[x]) - qGreen(b[x]))
                + qAbs(qBlue(a[x]) - qBlue(b[x]));
    }
    return double(suma) / (3.0 * wzor.width() * wzor.height());
}

// A 3 × 3 box blur: JPEG's ringing around sharp edges averages out, a picture
// out of place by a pixel still shows along every edge.
QImage Rozmyj(const QImage& obraz)
{
    QImage wynik(obraz.size(), QImage::Format_RGB32);
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x) {
            int r = 0, g = 0, b = 0, n = 0;
            for (int v = qMax(0, y - 1); v <= qMin(obraz.height() - 1, y + 1); ++v)
                for (int u = qMax(0, x - 1); u <= qMin(obraz.width() - 1, x + 1); ++u) {
                    const QRgb p = obraz.pixel(u, v);
                    r += qRed(p), g += qGreen(p), b += qBlue(p), ++n;
                }
            wynik.setPixel(x, y, qRgb(r / n, g / n, b / n));
        }
    return wynik;
}

// Where on the page, within a few pixels of `oczekiwany`, the picture matches best.
QPoint NajlepszeDopasowanie(const QImage& strona, const QImage& wzor, QPoint oczekiwany, double* roznica)
{
    QPoint najlepszy = oczekiwany;
    *roznica = 1e9;
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) {
            const double r = Roznica(strona, wzor, oczekiwany + QPoint(dx, dy));
            if (r < *roznica) {
                *roznica = r;
                najlepszy = oczekiwany + QPoint(dx, dy);
            }
        }
    return najlepszy;
}

// Empty when the picture lies on the page at `oczekiwany`, give or take `luz`
// pixels where scaling or JPEG has softened its edges, and differs from `wzor`
// by less than `prog` on average once both are blurred; else what is wrong.
QString NiezgodnoscZWzorem(const QImage& strona, const QImage& wzor, QPoint oczekiwany, double prog, int luz)
{
    double roznica = 0;
    const QPoint p = NajlepszeDopasowanie(Rozmyj(strona), Rozmyj(wzor), oczekiwany, &roznica);
    if ((p - oczekiwany).manhattanLength() > luz)
        return QStringLiteral("picture at %1,%2, not %3,%4")
            .arg(p.x())
            .arg(p.y())
            .arg(oczekiwany.x())
            .arg(oczekiwany.y());
    if (roznica >= prog)
        return QStringLiteral("picture differs by %1 on average").arg(roznica);
    return {};
}

// The smallest rectangle holding every pixel of the page that is not white.
QRect Zadruk(const QImage& strona)
{
    QRect r;
    for (int y = 0; y < strona.height(); ++y)
        for (int x = 0; x < strona.width(); ++x)
            if (qGray(strona.pixel(x, y)) < 240)
                r |= QRect(x, y, 1, 1);
    return r;
}

// Pixels of the page outside `obszar` that are not white.
int ZadrukPoza(const QImage& strona, const QRect& obszar)
{
    int ile = 0;
    for (int y = 0; y < strona.height(); ++y)
        for (int x = 0; x < strona.width(); ++x)
            if (!obszar.contains(x, y) && qGray(strona.pixel(x, y)) < 240)
                ++ile;
    return ile;
}

// --- printers ------------------------------------------------------------------

// A PDF printer on A4 whose printable area starts half an inch from the left and
// an inch from the top, so a picture drawn at the paper's corner shows. At 1200
// dpi the window's 96-dpi size is a whole number of printer pixels, so a page
// rasterised at 96 dpi can be laid over the screen pixel for pixel.
void UstawPdf(QPrinter& d, const QString& plik, int dpi = 1200, QPageSize strona = QPageSize(QPageSize::A4),
              QMarginsF marginesyMm = {12.7, 25.4, 10, 10})
{
    d.setOutputFormat(QPrinter::PdfFormat);
    d.setOutputFileName(plik);
    d.setResolution(dpi);
    d.setPageLayout(QPageLayout(strona, QPageLayout::Portrait, marginesyMm, QPageLayout::Millimeter));
}

// The printable area's top-left corner on the page rasterised at 96 dpi.
QPoint PoczatekNa96(const QPrinter& d)
{
    return d.pageLayout().paintRectPixels(96).topLeft();
}

// Answers every modal window that comes up while it lives and counts them.
class TStrazModalnych {
public:
    explicit TStrazModalnych(std::function<void(QWidget*)> akcja)
        : FAkcja(std::move(akcja))
    {
        QObject::connect(&FZegar, &QTimer::timeout, [this] {
            QWidget* okno = QApplication::activeModalWidget();
            if (okno && okno->isVisible() && !FZajety) {
                FZajety = true;
                ++FIle;
                FAkcja(okno);
                FZajety = false;
            }
        });
        FZegar.start(5);
    }
    int Ile() const { return FIle; }

private:
    QTimer FZegar;
    std::function<void(QWidget*)> FAkcja;
    int FIle = 0;
    bool FZajety = false;
};

// A unix socket that listens and never reads: the system takes connections into
// its backlog, and nothing ever answers them.
class TMilczacyScheduler {
public:
    explicit TMilczacyScheduler(const QString& sciezka)
    {
        const QByteArray nazwa = QFile::encodeName(sciezka);
        sockaddr_un adres{};
        adres.sun_family = AF_UNIX;
        if (size_t(nazwa.size()) >= sizeof adres.sun_path)
            return;
        std::memcpy(adres.sun_path, nazwa.constData(), size_t(nazwa.size()));
        FGniazdo = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (FGniazdo >= 0
            && (::bind(FGniazdo, reinterpret_cast<sockaddr*>(&adres), sizeof adres) != 0
                || ::listen(FGniazdo, 16) != 0)) {
            ::close(FGniazdo);
            FGniazdo = -1;
        }
    }
    ~TMilczacyScheduler()
    {
        if (FGniazdo >= 0)
            ::close(FGniazdo);
    }
    TMilczacyScheduler(const TMilczacyScheduler&) = delete;
    TMilczacyScheduler& operator=(const TMilczacyScheduler&) = delete;
    bool Slucha() const { return FGniazdo >= 0; }

private:
    int FGniazdo = -1;
};

QAbstractButton* Przycisk(QWidget* okno, QDialogButtonBox::StandardButton rola)
{
    for (auto* pudelko : okno->findChildren<QDialogButtonBox*>())
        if (QAbstractButton* b = pudelko->button(rola))
            return b;
    return nullptr;
}

}   // namespace

class TestDruk : public QObject {
    Q_OBJECT

    std::vector<Komunikat> FKomunikaty;
    QTemporaryDir FKatalog;

    QString Plik(const char* nazwa) const { return FKatalog.filePath(QLatin1String(nazwa)); }

    void Wyniki()
    {
        QVERIFY(UstawAntene(Przyklad));
        frmMain->mnuOblicz->trigger();
        // Ctrl+P reaches the window only while it is active again after the dialog.
        frmMain->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frmMain));
    }

    // The window's state a print must leave as it was.
    QStringList Stan() const
    {
        QStringList s;
        s << QString::number(frmMain->imgLogo->isVisible())
          << QString::number(frmMain->GroupBox4->isVisible())
          << QString::number(frmMain->mnuDrukuj->isEnabled());
        for (auto* e : frmMain->findChildren<platforma::TLabel*>())
            s << e->objectName() + QLatin1Char('=') + e->text();
        return s;
    }

    // Prints the client area to `pdf` and checks the page against what the screen shows.
    // On a dense screen the page holds the screen's own pixels, and the picture still
    // takes the 96-DPI size on paper.
    void SprawdzWydruk(const QString& pdf)
    {
        const qreal gestosc = frmMain->devicePixelRatioF();
        const QImage ekran = frmMain->centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(ekran.size(), QSize(562, 450) * gestosc);
        QPrinter drukarka(QPrinter::HighResolution);
        UstawPdf(drukarka, pdf);
        platforma::DrukujWidzet(frmMain->centralWidget(), drukarka);

        QCOMPARE(LiczbaStron(pdf), 1);
        const std::vector<Obraz> obrazy = Obrazy(pdf);
        QCOMPARE(obrazy.size(), size_t(1));
        QCOMPARE(QSize(obrazy[0].szer, obrazy[0].wys), ekran.size());
        // 96 pixels per inch, times the screen's ratio: 5.854 × 4.688 inches.
        QCOMPARE(obrazy[0].ppiX, qRound(96 * gestosc));
        QCOMPARE(obrazy[0].ppiY, qRound(96 * gestosc));
        // Stored losslessly: the printed pixels are the window's.
        QCOMPARE(obrazy[0].kodowanie, QStringLiteral("image"));
        QImage piksele = ekran;
        piksele.setDevicePixelRatio(1);   // the stored picture knows only its pixels
        QCOMPARE(PierwszyObraz(pdf), piksele);

        const QImage strona = Raster(pdf, 96);
        QCOMPARE(strona.size(), QSize(794, 1123));   // A4
        const QPoint oczekiwany = PoczatekNa96(drukarka);
        QCOMPARE(oczekiwany, QPoint(48, 96));
        // The PDF holds the picture as JPEG, and poppler stretches it into the next
        // pixel at the far edges: the best fit may lie a pixel off, and a picture of
        // twice the pixels sampled down may fit best a pixel off along both axes. Where
        // it is printed is held by the blank page around it below.
        const QImage wzor = ekran.scaled(562, 450, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QString niezgodnosc = NiezgodnoscZWzorem(strona, wzor, oczekiwany, 4, gestosc > 1 ? 2 : 1);
        QVERIFY2(niezgodnosc.isEmpty(), qPrintable(niezgodnosc));
        QCOMPARE(ZadrukPoza(strona, QRect(oczekiwany, QSize(563, 451))), 0);
    }

private slots:
    void initTestCase()
    {
        PrzygotujAplikacje();
        QVERIFY(FKatalog.isValid());
        // No scheduler at all: the machine's printers are none of this suite's business.
        qputenv("CUPS_SERVER", QFile::encodeName(FKatalog.filePath(QStringLiteral("brak-schedulera.sock"))));
    }

    void init()
    {
        QLocale::setDefault(QLocale::c());
        QVERIFY(OtworzOkna(FKomunikaty));
    }

    void cleanup() { ZamknijOkna(); }

    void pomnozPodziel_data()
    {
        QTest::addColumn<qlonglong>("a");
        QTest::addColumn<qlonglong>("b");
        QTest::addColumn<qlonglong>("c");
        QTest::addColumn<qlonglong>("wynik");
        QTest::newRow("exact") << 192LL << 600LL << 96LL << 1200LL;
        QTest::newRow("half up") << 562LL << 600LL << 96LL << 3513LL;
        QTest::newRow("below half down") << 562LL << 300LL << 96LL << 1756LL;
        QTest::newRow("above half up") << 5LL << 7LL << 4LL << 9LL;   // 8.75
        QTest::newRow("negative half away") << -5LL << 1LL << 2LL << -3LL;
        QTest::newRow("negative divisor") << 5LL << 1LL << -2LL << -3LL;
        QTest::newRow("both negative") << -7LL << 1LL << -2LL << 4LL;
        QTest::newRow("negative below half") << -9LL << 1LL << 4LL << -2LL;
        QTest::newRow("beyond 32 bits") << 2000000000LL << 3LL << 2LL << 3000000000LL;
    }

    void pomnozPodziel()
    {
        QFETCH(qlonglong, a);
        QFETCH(qlonglong, b);
        QFETCH(qlonglong, c);
        QFETCH(qlonglong, wynik);
        QCOMPARE(platforma::PomnozPodziel(a, b, c), wynik);
    }

    void rozmiarWydruku_data()
    {
        QTest::addColumn<QSize>("obraz");
        QTest::addColumn<int>("dpiX");
        QTest::addColumn<int>("dpiY");
        QTest::addColumn<QSize>("obszar");
        QTest::addColumn<QSize>("wydruk");
        const QSize okno(562, 450);
        // Printable area in printer pixels from millimetres.
        const auto mm = [](double szer, double wys, int dpi) {
            return QSize(int(szer / 25.4 * dpi), int(wys / 25.4 * dpi));
        };
        QTest::newRow("600 dpi, halves up") << okno << 600 << 600 << QSize() << QSize(3513, 2813);
        QTest::newRow("300 dpi") << okno << 300 << 300 << QSize() << QSize(1756, 1406);
        QTest::newRow("600 x 300 dpi") << okno << 600 << 300 << QSize() << QSize(3513, 1406);
        QTest::newRow("300 x 600 dpi") << okno << 300 << 600 << QSize() << QSize(1756, 2813);
        QTest::newRow("screen resolution") << okno << 96 << 96 << QSize() << okno;
        QTest::newRow("72 dpi, both halves") << okno << 72 << 72 << QSize() << QSize(422, 338);
        QTest::newRow("half a pixel") << QSize(1, 3) << 48 << 16 << QSize() << QSize(1, 1);
        QTest::newRow("under half a pixel") << QSize(1, 1) << 47 << 47 << QSize() << QSize(0, 0);
        QTest::newRow("A4 at 600 dpi fits") << okno << 600 << 600 << mm(190, 277, 600) << QSize(3513, 2813);
        QTest::newRow("exactly the printable area")
            << okno << 600 << 600 << QSize(3513, 2813) << QSize(3513, 2813);
        // Smaller than 148.7 × 119.1 mm: shrunk to fit, proportions kept.
        QTest::newRow("narrow area") << okno << 600 << 600 << QSize(2362, 3543) << QSize(2362, 1891);
        QTest::newRow("low area") << okno << 600 << 600 << QSize(4724, 2362) << QSize(2950, 2362);
        QTest::newRow("one pixel too narrow") << okno << 600 << 600 << QSize(3512, 2813) << QSize(3512, 2812);
        QTest::newRow("unequal dpi, narrow") << okno << 600 << 300 << QSize(2000, 2000) << QSize(2000, 800);
        QTest::newRow("unequal dpi, low") << okno << 300 << 600 << QSize(2000, 2000) << QSize(1248, 2000);
    }

    void rozmiarWydruku()
    {
        QFETCH(QSize, obraz);
        QFETCH(int, dpiX);
        QFETCH(int, dpiY);
        QFETCH(QSize, obszar);
        QFETCH(QSize, wydruk);
        QCOMPARE(platforma::RozmiarWydruku(obraz, dpiX, dpiY, obszar), wydruk);
    }

    void rozdzielczoscBezSensu_data()
    {
        QTest::addColumn<int>("dpiX");
        QTest::addColumn<int>("dpiY");
        QTest::newRow("zero across") << 0 << 600;
        QTest::newRow("zero down") << 600 << 0;
        QTest::newRow("negative") << -600 << -600;
    }

    void rozdzielczoscBezSensu()
    {
        QFETCH(int, dpiX);
        QFETCH(int, dpiY);
        QVERIFY_THROWS_EXCEPTION(platforma::TBladDruku,
                                 platforma::RozmiarWydruku(QSize(562, 450), dpiX, dpiY, QSize(5000, 5000)));
    }

    void wydrukWidokuWynikow()
    {
        Wyniki();
        QVERIFY(frmMain->GroupBox4->isVisible());
        SprawdzWydruk(Plik("wyniki.pdf"));
    }

    void wydrukWidokuPowitalnegoPoKliknieciuTla()
    {
        Wyniki();
        // The strip right of GroupBox1 is the window's own background.
        QTest::mouseClick(frmMain->centralWidget(), Qt::LeftButton, {}, QPoint(561, 200));
        QVERIFY(frmMain->imgLogo->isVisible());
        QVERIFY(!frmMain->GroupBox4->isVisible());
        QVERIFY(frmMain->mnuDrukuj->isEnabled());
        SprawdzWydruk(Plik("powitanie.pdf"));

        // The views differ on paper: the splash page does not match the result view.
        const QImage powitanie = Raster(Plik("powitanie.pdf"), 96);
        frmMain->PrzelaczWidok(true);
        const QImage wyniki = frmMain->centralWidget()->grab().toImage().convertToFormat(
            QImage::Format_RGB32);
        QVERIFY(Roznica(Rozmyj(powitanie), Rozmyj(wyniki), QPoint(48, 96)) > 20);
    }

    // A screen of several device pixels per logical pixel: the picture keeps its
    // pixels and still prints at its logical size.
    void gestyEkran_data()
    {
        QTest::addColumn<qreal>("gestosc");
        QTest::addColumn<QSize>("piksele");
        QTest::addColumn<int>("ppi");
        QTest::addColumn<int>("dpi");
        QTest::newRow("1x") << qreal(1) << QSize(562, 450) << 96 << 1200;
        QTest::newRow("1.5x") << qreal(1.5) << QSize(843, 675) << 144 << 1200;
        QTest::newRow("2x") << qreal(2) << QSize(1124, 900) << 192 << 1200;
        // 3513 × 2813 printer pixels, 5.855 × 4.688 inches.
        QTest::newRow("1x at 600 dpi") << qreal(1) << QSize(562, 450) << 96 << 600;
        QTest::newRow("2x at 600 dpi") << qreal(2) << QSize(1124, 900) << 192 << 600;
    }

    void gestyEkran()
    {
        QFETCH(qreal, gestosc);
        QFETCH(QSize, piksele);
        QFETCH(int, ppi);
        QFETCH(int, dpi);
        QPixmap obraz(piksele);
        obraz.setDevicePixelRatio(gestosc);
        obraz.fill(Qt::white);
        {
            // Colour up to every edge, so the printed picture's extent can be measured.
            QPainter p(&obraz);   // logical coordinates
            p.fillRect(QRect(0, 0, 281, 225), Qt::blue);
            p.fillRect(QRect(281, 225, 281, 225), Qt::red);
            p.fillRect(QRect(542, 0, 20, 20), Qt::black);
            p.fillRect(QRect(0, 430, 20, 20), Qt::black);
        }
        const QString pdf = Plik("gesty.pdf");
        QPrinter drukarka(QPrinter::HighResolution);
        UstawPdf(drukarka, pdf, dpi);
        platforma::DrukujObraz(obraz, drukarka);
        QCOMPARE(LiczbaStron(pdf), 1);

        const std::vector<Obraz> obrazy = Obrazy(pdf);
        QCOMPARE(obrazy.size(), size_t(1));
        QCOMPARE(QSize(obrazy[0].szer, obrazy[0].wys), piksele);
        QCOMPARE(obrazy[0].ppiX, ppi);
        QCOMPARE(obrazy[0].ppiY, ppi);
        if (562 * dpi % 96 != 0 || 450 * dpi % 96 != 0)
            return;   // a fraction of a pixel over at 96 dpi: the ppi above says it all
        const QImage strona = Raster(pdf, 96);
        const QImage wzor = obraz.toImage().scaled(562, 450).convertToFormat(QImage::Format_RGB32);
        // Corner exact; poppler lets the far edges spill into the next pixel.
        const QRect zadruk = Zadruk(strona);
        QCOMPARE(zadruk.topLeft(), QPoint(48, 96));
        QVERIFY2(zadruk.width() >= 562 && zadruk.width() <= 563, qPrintable(QString::number(zadruk.width())));
        QVERIFY2(zadruk.height() >= 450 && zadruk.height() <= 451,
                 qPrintable(QString::number(zadruk.height())));
        const double roznica = Roznica(Rozmyj(strona), Rozmyj(wzor), QPoint(48, 96));
        QVERIFY2(roznica < 6, qPrintable(QString::number(roznica)));
    }

    // Paper whose printable area is smaller than the window's 148.7 × 119.1 mm:
    // the whole picture still comes out, smaller, with its proportions.
    void malyPapier()
    {
        Wyniki();
        const QString pdf = Plik("maly.pdf");
        QPrinter drukarka(QPrinter::HighResolution);
        // 4 × 6 inch paper, a quarter inch all round: 3.5 × 5.5 inches printable.
        UstawPdf(drukarka, pdf, 600, QPageSize(QSizeF(4, 6), QPageSize::Inch), {6.35, 6.35, 6.35, 6.35});
        platforma::DrukujWidzet(frmMain->centralWidget(), drukarka);

        QCOMPARE(LiczbaStron(pdf), 1);
        const std::vector<Obraz> obrazy = Obrazy(pdf);
        QCOMPARE(obrazy.size(), size_t(1));
        // 562 pixels (times the screen's ratio) across the 3.5 inches of the printable width.
        QCOMPARE(obrazy[0].ppiX, qRound(562 * frmMain->devicePixelRatioF() / 3.5));

        const QImage strona = Raster(pdf, 96);
        const QRect obszar = drukarka.pageLayout().paintRectPixels(96);
        const QImage wzor = frmMain->centralWidget()
                                ->grab()
                                .toImage()
                                .scaled(obszar.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(obszar, QRect(24, 24, 336, 528));
        QCOMPARE(wzor.size(), QSize(336, 269));
        const QString niezgodnosc = NiezgodnoscZWzorem(strona, wzor, obszar.topLeft(), 6, 1);
        QVERIFY2(niezgodnosc.isEmpty(), qPrintable(niezgodnosc));
        QCOMPARE(ZadrukPoza(strona, QRect(obszar.topLeft(), wzor.size() + QSize(1, 1))), 0);
    }

    void bledy_data()
    {
        QTest::addColumn<QString>("rodzaj");
        QTest::addColumn<QString>("poczatekTekstu");
        QTest::newRow("file cannot be written")
            << "pdf-missing-folder" << QString::fromUtf8("Nie można rozpocząć");
        QTest::newRow("no printer chosen") << "none" << QString::fromUtf8("Nie wybrano drukarki");
    }

    void bledy()
    {
        QFETCH(QString, rodzaj);
        QFETCH(QString, poczatekTekstu);
        Wyniki();
        QPrinter drukarka(QPrinter::HighResolution);
        const QString pdf = Plik("brak/katalogu/wydruk.pdf");
        if (rodzaj == QLatin1String("pdf-missing-folder"))
            UstawPdf(drukarka, pdf);
        else
            drukarka.setOutputFileName(QString());
        try {
            platforma::DrukujWidzet(frmMain->centralWidget(), drukarka);
            QFAIL("no error");
        } catch (const platforma::TBladDruku& blad) {
            QVERIFY2(QString::fromUtf8(blad.what()).startsWith(poczatekTekstu), blad.what());
        }
        QVERIFY(!QFile::exists(pdf));
    }

    // With no printer installed Ctrl+P reports it at once, without an empty dialog,
    // and the window stays as it was.
    void ctrlPBezDrukarek()
    {
        Wyniki();
        const QStringList przed = Stan();
        TStrazModalnych straz([](QWidget* okno) { okno->close(); });
        QTest::keyClick(frmMain, Qt::Key_P, Qt::ControlModifier);
        QTest::qWait(50);
        QCOMPARE(straz.Ile(), 0);
        QCOMPARE(FKomunikaty.size(), size_t(1));
        QCOMPARE(FKomunikaty[0].tytul, QStringLiteral("Brenvik"));
        QCOMPARE(FKomunikaty[0].tekst, QString::fromUtf8("Nie zainstalowano żadnej drukarki."));
        QCOMPARE(FKomunikaty[0].ikona, platforma::Ikona::Blad);
        QCOMPARE(Stan(), przed);
        QVERIFY(!frmMain->PrintDialog);
    }

    // "Drukuj" disabled, at start and after About: neither Ctrl+P nor the item
    // opens anything or says anything.
    void wylaczoneDrukuj_data()
    {
        QTest::addColumn<bool>("poAbout");
        QTest::newRow("at start") << false;
        QTest::newRow("after About") << true;
    }

    void wylaczoneDrukuj()
    {
        QFETCH(bool, poAbout);
        UstawPdf(frmMain->Drukarka(), Plik("wylaczone.pdf"));
        if (poAbout) {
            Wyniki();
            PoPokazaniuModalnego([](QWidget* okno) { okno->close(); });
            frmMain->mnuAbout->trigger();
        }
        QVERIFY(!frmMain->mnuDrukuj->isEnabled());
        const QStringList przed = Stan();
        TStrazModalnych straz([](QWidget* okno) { okno->close(); });
        QTest::keyClick(frmMain, Qt::Key_P, Qt::ControlModifier);
        frmMain->mnuDrukuj->trigger();
        QTest::qWait(50);
        QCOMPARE(straz.Ile(), 0);
        QVERIFY(FKomunikaty.empty());
        QVERIFY(!QFile::exists(Plik("wylaczone.pdf")));
        QCOMPARE(Stan(), przed);
    }

    // The dialog offers a printer, its properties and copies; no file, no ranges.
    void dialogDrukowania()
    {
        Wyniki();
        UstawPdf(frmMain->Drukarka(), Plik("dialog.pdf"));
        QStringList widoczne, ukryte, brakujace;
        QPrintDialog* pokazany = nullptr;
        QAbstractPrintDialog::PrintDialogOptions opcje;
        PoPokazaniuModalnego([&](QWidget* okno) {
            pokazany = qobject_cast<QPrintDialog*>(okno);
            if (pokazany)
                opcje = pokazany->options();
            // "Options >>" opens the lower half with the copies.
            for (auto* pudelko : okno->findChildren<QDialogButtonBox*>())
                for (QAbstractButton* b : pudelko->buttons())
                    if (pudelko->buttonRole(b) != QDialogButtonBox::AcceptRole
                        && pudelko->buttonRole(b) != QDialogButtonBox::RejectRole)
                        b->click();
            // What the program reads or hides in Qt's dialog must be there to be read or hidden.
            for (const char* n : {platforma::wnetrzaQt::ZakresWydruku, platforma::wnetrzaQt::ListaDrukarek})
                if (!okno->findChild<QWidget*>(QLatin1String(n)))
                    brakujace << QLatin1String(n);
            for (const char* n : {"printers", "properties", "copies", "gbPrintRange", "printRange",
                                  "pagesRadioButton", "printCurrentPage", "printSelection", "from", "to",
                                  "pagesLineEdit", "filename", "fileBrowser", "collate"}) {
                QWidget* w = okno->findChild<QWidget*>(QLatin1String(n));
                (w && w->isVisibleTo(okno) && w->isEnabled() ? widoczne : ukryte) << QLatin1String(n);
            }
            static_cast<QDialog*>(okno)->reject();
        });
        QTest::keyClick(frmMain, Qt::Key_P, Qt::ControlModifier);
        QVERIFY(pokazany);
        QCOMPARE(pokazany, frmMain->PrintDialog);
        QCOMPARE(pokazany->objectName(), QStringLiteral("PrintDialog"));
        for (auto opcja : {QAbstractPrintDialog::PrintToFile, QAbstractPrintDialog::PrintPageRange,
                           QAbstractPrintDialog::PrintSelection, QAbstractPrintDialog::PrintCurrentPage,
                           QAbstractPrintDialog::PrintCollateCopies})
            QVERIFY2(!opcje.testFlag(opcja), qPrintable(QString::number(int(opcja))));
        QCOMPARE(brakujace, QStringList());
        QCOMPARE(widoczne, QStringList({"printers", "properties", "copies"}));
    }

    // The message box's layout, which the error report widens for its caption, is
    // the grid the program takes it for.
    void siatkaKomunikatu()
    {
        QMessageBox okno(QMessageBox::Critical, QStringLiteral("Brenvik"), QStringLiteral("Tekst"));
        QGridLayout* siatka = platforma::wnetrzaQt::SiatkaKomunikatu(okno);
        QVERIFY(siatka);
        QVERIFY(siatka->indexOf(okno.findChild<QDialogButtonBox*>()) >= 0);
    }

    // A scheduler that takes the connection and never answers: Ctrl+P reports it
    // within a bounded wait while the event loop keeps running, and opens nothing.
    void schedulerBezOdpowiedzi()
    {
        const QString gniazdo = Plik("milczacy.sock");
        TMilczacyScheduler milczacy(gniazdo);
        QVERIFY(milczacy.Slucha());
        const QByteArray poprzedni = qgetenv("CUPS_SERVER");
        qputenv("CUPS_SERVER", QFile::encodeName(gniazdo));
        Wyniki();
        const QStringList przed = Stan();
        int tykniecia = 0;
        QTimer zegar;
        connect(&zegar, &QTimer::timeout, [&] { ++tykniecia; });
        zegar.start(50);
        TStrazModalnych straz([](QWidget* okno) { okno->close(); });
        QElapsedTimer czas;
        czas.start();
        QTest::keyClick(frmMain, Qt::Key_P, Qt::ControlModifier);
        const qint64 ms = czas.elapsed();
        qputenv("CUPS_SERVER", poprzedni);
        QCOMPARE(FKomunikaty.size(), size_t(1));
        QCOMPARE(FKomunikaty[0].tytul, QStringLiteral("Brenvik"));
        QCOMPARE(FKomunikaty[0].tekst, QString::fromUtf8("System drukowania nie odpowiada."));
        QCOMPARE(FKomunikaty[0].ikona, platforma::Ikona::Blad);
        // Ticks every 50 ms of the wait; a frozen loop gives none. Only a generous bound on time.
        QVERIFY2(tykniecia >= 5, qPrintable(QString::number(tykniecia)));
        QVERIFY2(ms < 15000, qPrintable(QString::number(ms)));
        QCOMPARE(straz.Ile(), 0);
        QVERIFY(!frmMain->PrintDialog);
        QCOMPARE(Stan(), przed);
    }

    // Qt's own dialogs follow the desktop's language; the program's own message
    // boxes keep their texts.
    void tlumaczenieQt_data()
    {
        QTest::addColumn<QLocale>("jezyk");
        QTest::addColumn<bool>("wczytane");
        QTest::addColumn<QString>("anuluj");
        QTest::newRow("Polish") << QLocale(QLocale::Polish, QLocale::Poland) << true
                                << QStringLiteral("Anuluj");
        QTest::newRow("C") << QLocale::c() << false << QStringLiteral("Cancel");
    }

    void tlumaczenieQt()
    {
        QFETCH(QLocale, jezyk);
        QFETCH(bool, wczytane);
        QFETCH(QString, anuluj);
        struct TPowrot {
            ~TPowrot() { platforma::WczytajTlumaczenieQt(QLocale::c()); }
        } powrot;
        QCOMPARE(platforma::WczytajTlumaczenieQt(jezyk), wczytane);
        Wyniki();
        UstawPdf(frmMain->Drukarka(), Plik("tlumaczenie.pdf"));
        QString tekstAnuluj;
        PoPokazaniuModalnego([&](QWidget* okno) {
            if (QAbstractButton* b = Przycisk(okno, QDialogButtonBox::Cancel))
                tekstAnuluj = b->text();
            static_cast<QDialog*>(okno)->reject();
        });
        QTest::keyClick(frmMain, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(tekstAnuluj, anuluj);

        // The error report as it shows: its caption, its text and its one button.
        platforma::UstawOdpowiadacza({});
        QStringList przyciski;
        QString tytul;
        PoPokazaniuModalnego([&](QWidget* okno) {
            tytul = okno->windowTitle();
            for (QAbstractButton* b : okno->findChildren<QAbstractButton*>())
                if (b->isVisible())
                    przyciski << b->text();
            if (QAbstractButton* b = okno->findChild<QAbstractButton*>(QStringLiteral("OK")))
                b->click();
        });
        platforma::PokazKomunikat(frmMain, QStringLiteral("Brenvik"), QStringLiteral("Tekst."),
                                  platforma::Ikona::Blad);
        QCOMPARE(tytul, QStringLiteral("Brenvik"));
        QCOMPARE(przyciski, QStringList({"OK"}));
    }

    // Cancel, Escape and the close box print nothing and change nothing; the next
    // print command brings up the same dialog on the same printer.
    void dialogAnulowany_data()
    {
        QTest::addColumn<int>("sposob");
        QTest::newRow("Cancel") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("close box") << 2;
    }

    void dialogAnulowany()
    {
        QFETCH(int, sposob);
        Wyniki();
        QPrinter* drukarka = &frmMain->Drukarka();
        UstawPdf(*drukarka, Plik("anulowany.pdf"));
        const QStringList przed = Stan();
        std::vector<QWidget*> okna;
        for (int raz = 0; raz < 2; ++raz) {
            PoPokazaniuModalnego([&](QWidget* okno) {
                okna.push_back(okno);
                if (sposob == 0)
                    Przycisk(okno, QDialogButtonBox::Cancel)->click();
                else if (sposob == 1)
                    QTest::keyClick(okno, Qt::Key_Escape);
                else
                    okno->close();
            });
            // Offscreen, the closed dialog stays the active window and would take
            // a second Ctrl+P; the menu item is the same command.
            if (raz == 0)
                QTest::keyClick(frmMain, Qt::Key_P, Qt::ControlModifier);
            else
                frmMain->mnuDrukuj->trigger();
        }
        QCOMPARE(okna.size(), size_t(2));
        QCOMPARE(okna[0], okna[1]);
        QCOMPARE(&frmMain->Drukarka(), drukarka);
        QVERIFY(!QFile::exists(Plik("anulowany.pdf")));
        QVERIFY(FKomunikaty.empty());
        QCOMPARE(Stan(), przed);
        QVERIFY(frmMain->GroupBox4->isVisible());
    }
};

int main(int argc, char* argv[])
{
    platforma::TAplikacja aplikacja(argc, argv);
    TestDruk test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_druk.moc"
