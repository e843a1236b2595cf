#pragma once
// What the printing suites share: PDF output read back with poppler's tools, PDF
// printers, a guard answering modal windows, a scheduler that never answers, and the
// fixture of a suite that drives the main window.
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

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using platforma::TKomunikat;

namespace druk_testy {

// --- poppler -----------------------------------------------------------------

inline QString Uruchom(const QString& program, const QStringList& argumenty)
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

inline int LiczbaStron(const QString& pdf)
{
    const QString info = Uruchom(QStringLiteral("pdfinfo"), {pdf});
    static const QRegularExpression strony(QStringLiteral("^Pages:\\s+(\\d+)"),
                                           QRegularExpression::MultilineOption);
    const auto m = strony.match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// One picture of a page as pdfimages lists it: pixels, pixels per inch and how
// it is stored ("image" for lossless, "jpeg", ...).
struct TObrazStrony {
    int szer = 0, wys = 0, ppiX = 0, ppiY = 0;
    QString kodowanie;
};

inline std::vector<TObrazStrony> Obrazy(const QString& pdf)
{
    std::vector<TObrazStrony> obrazy;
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

// The first picture of the document as it is stored, without scaling, decoded by
// pdfimages into its own uncompressed PNM (no PNG to deflate and inflate again):
// .ppm for colour, .pgm for grey, .pbm for black and white.
inline QImage PierwszyObraz(const QString& pdf)
{
    const QString cel = pdf + QStringLiteral("-obraz");
    Uruchom(QStringLiteral("pdfimages"), {QStringLiteral("-f"), QStringLiteral("1"),
                                          QStringLiteral("-l"), QStringLiteral("1"), pdf, cel});
    for (const char* rodzaj : {"ppm", "pgm", "pbm"}) {
        const QString plik = cel + QStringLiteral("-000.") + QLatin1String(rodzaj);
        if (QFile::exists(plik))
            return QImage(plik).convertToFormat(QImage::Format_RGB32);
    }
    return {};
}

// The first page rasterised at `dpi`, through an uncompressed PPM.
inline QImage Raster(const QString& pdf, int dpi)
{
    const QString cel = pdf + QStringLiteral("-raster");
    Uruchom(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-singlefile"), pdf, cel});
    return QImage(cel + QStringLiteral(".ppm")).convertToFormat(QImage::Format_RGB32);
}

// Mean difference per colour channel between `wzor` and the part of `strona`
// whose top-left corner is `poczatek`; 255 where that part leaves the page.
inline double Roznica(const QImage& strona, const QImage& wzor, QPoint poczatek)
{
    if (!strona.rect().contains(QRect(poczatek, wzor.size())))
        return 255;
    // Plain loops over scan lines, with the channels taken out by shifts: the suites
    // are built for debugging, where Qt's pixel helpers stay calls.
    const int szer = wzor.width(), wys = wzor.height();
    qint64 suma = 0;
    for (int y = 0; y < wys; ++y) {
        const QRgb* a = reinterpret_cast<const QRgb*>(strona.constScanLine(y + poczatek.y())) + poczatek.x();
        const QRgb* b = reinterpret_cast<const QRgb*>(wzor.constScanLine(y));
        qint64 wiersz = 0;
        for (int x = 0; x < szer; ++x) {
            const QRgb pa = a[x], pb = b[x];
            const int r = int((pa >> 16) & 0xff) - int((pb >> 16) & 0xff);
            const int g = int((pa >> 8) & 0xff) - int((pb >> 8) & 0xff);
            const int n = int(pa & 0xff) - int(pb & 0xff);
            wiersz += (r < 0 ? -r : r) + (g < 0 ? -g : g) + (n < 0 ? -n : n);
        }
        suma += wiersz;
    }
    return double(suma) / (3.0 * szer * wys);
}

// A 3 × 3 box blur: JPEG's ringing around sharp edges averages out, a picture
// out of place by a pixel still shows along every edge. At the image's edges only
// the neighbours inside it count. Columns summed over three rows, then three columns
// of those at a time.
inline QImage Rozmyj(const QImage& obraz)
{
    const QImage zrodlo = obraz.convertToFormat(QImage::Format_RGB32);
    const int w = zrodlo.width(), h = zrodlo.height();
    QImage wynik(zrodlo.size(), QImage::Format_RGB32);
    std::vector<int> bufor(size_t(3 * w));   // r, g, b of each column over the rows y-1..y+1
    int* const kolumny = bufor.data();
    for (int y = 0; y < h; ++y) {
        for (int i = 0; i < 3 * w; ++i)
            kolumny[i] = 0;
        const int gora = qMax(0, y - 1), dol = qMin(h - 1, y + 1);
        for (int v = gora; v <= dol; ++v) {
            const QRgb* wiersz = reinterpret_cast<const QRgb*>(zrodlo.constScanLine(v));
            for (int x = 0; x < w; ++x) {
                const QRgb p = wiersz[x];
                kolumny[3 * x] += int((p >> 16) & 0xff);
                kolumny[3 * x + 1] += int((p >> 8) & 0xff);
                kolumny[3 * x + 2] += int(p & 0xff);
            }
        }
        const int wierszy = dol - gora + 1;
        QRgb* cel = reinterpret_cast<QRgb*>(wynik.scanLine(y));
        for (int x = 0; x < w; ++x) {
            int r = 0, g = 0, b = 0;
            const int lewo = x > 0 ? x - 1 : 0, prawo = x + 1 < w ? x + 1 : w - 1;
            for (int u = lewo; u <= prawo; ++u) {
                r += kolumny[3 * u];
                g += kolumny[3 * u + 1];
                b += kolumny[3 * u + 2];
            }
            const int n = wierszy * (prawo - lewo + 1);
            cel[x] = 0xff000000u | QRgb(r / n) << 16 | QRgb(g / n) << 8 | QRgb(b / n);
        }
    }
    return wynik;
}

// Where on the page, within a few pixels of `oczekiwany`, the picture matches best.
inline QPoint NajlepszeDopasowanie(const QImage& strona, const QImage& wzor, QPoint oczekiwany, double* roznica)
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
inline QString NiezgodnoscZWzorem(const QImage& strona, const QImage& wzor, QPoint oczekiwany, double prog, int luz)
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
inline QRect Zadruk(const QImage& strona)
{
    const QImage s = strona.convertToFormat(QImage::Format_RGB32);
    QRect r;
    for (int y = 0; y < s.height(); ++y) {
        const QRgb* wiersz = reinterpret_cast<const QRgb*>(s.constScanLine(y));
        for (int x = 0; x < s.width(); ++x)
            if (qGray(wiersz[x]) < 240)
                r |= QRect(x, y, 1, 1);
    }
    return r;
}

// Pixels of the page outside `obszar` that are not white.
inline int ZadrukPoza(const QImage& strona, const QRect& obszar)
{
    const QImage s = strona.convertToFormat(QImage::Format_RGB32);
    int ile = 0;
    for (int y = 0; y < s.height(); ++y) {
        const QRgb* wiersz = reinterpret_cast<const QRgb*>(s.constScanLine(y));
        for (int x = 0; x < s.width(); ++x)
            if (!obszar.contains(x, y) && qGray(wiersz[x]) < 240)
                ++ile;
    }
    return ile;
}

// --- printers ------------------------------------------------------------------

// A PDF printer on A4 whose printable area starts half an inch from the left and
// an inch from the top, so a picture drawn at the paper's corner shows. At 1200
// dpi the window's 96-dpi size is a whole number of printer pixels, so a page
// rasterised at 96 dpi can be laid over the screen pixel for pixel.
inline void UstawPdf(QPrinter& d, const QString& plik, int dpi = 1200, QPageSize strona = QPageSize(QPageSize::A4),
              QMarginsF marginesyMm = {12.7, 25.4, 10, 10})
{
    d.setOutputFormat(QPrinter::PdfFormat);
    d.setOutputFileName(plik);
    d.setResolution(dpi);
    d.setPageLayout(QPageLayout(strona, QPageLayout::Portrait, marginesyMm, QPageLayout::Millimeter));
}

// The printable area's top-left corner on the page rasterised at 96 dpi.
inline QPoint PoczatekNa96(const QPrinter& d)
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

inline QAbstractButton* Przycisk(QWidget* okno, QDialogButtonBox::StandardButton rola)
{
    for (auto* pudelko : okno->findChildren<QDialogButtonBox*>())
        if (QAbstractButton* b = pudelko->button(rola))
            return b;
    return nullptr;
}


// The fixture of a suite that drives the main window: its message boxes, a folder of
// its own, and no scheduler at all (the machine's printers are none of its business).
class TTestDruku : public QObject {
protected:
    std::vector<TKomunikat> FKomunikaty;
    QTemporaryDir FKatalog;

    QString Plik(const char* nazwa) const { return FKatalog.filePath(QLatin1String(nazwa)); }

    void Przygotuj()
    {
        PrzygotujAplikacje();
        QVERIFY(FKatalog.isValid());
        qputenv("CUPS_SERVER", QFile::encodeName(FKatalog.filePath(QStringLiteral("brak-schedulera.sock"))));
    }

    void Otworz()
    {
        QLocale::setDefault(QLocale::c());
        QVERIFY(OtworzOkna(FKomunikaty));
    }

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
};

}   // namespace druk_testy
