// brenvik_obrazy: draws every picture Brenvik shows and writes them into one folder.
//
// The pictures live in assets/ and are committed; the normal build neither builds nor runs
// this tool, so a build does not depend on fonts or on the image writers. After changing a
// drawing, regenerate from the top of the source tree and commit the pictures with it:
//
//     cmake --build build --target brenvik_obrazy && build/tools/brenvik_obrazy assets
//
// The output is the same byte for byte on every run with the same Qt and fonts (no clocks,
// no unseeded randomness, fixed JPEG quality), so an unchanged drawing gives no diff. Every
// file is read back and its size and colour depth checked, because the program and its tests
// rely on them.

#include "obrazy.h"
#include "rysowanie.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImageReader>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int JakoscJpeg = 92;

bool Blad(const QString& komunikat)
{
    std::fprintf(stderr, "brenvik_obrazy: %s\n", qPrintable(komunikat));
    return false;
}

// Every entry of an icon file, smallest first.
std::vector<QImage> WpisyIkony(const TObraz& o)
{
    std::vector<QImage> wpisy = o.inneRozmiary;
    wpisy.push_back(o.obraz);
    std::stable_sort(wpisy.begin(), wpisy.end(),
                     [](const QImage& a, const QImage& b) { return a.width() < b.width(); });
    return wpisy;
}

QString Rozszerzenie(const TObraz& o)
{
    return QFileInfo(o.plik).suffix().toLower();
}

bool Zapisz(const TObraz& o, const QString& sciezka)
{
    const QString rozszerzenie = Rozszerzenie(o);
    if (rozszerzenie == QLatin1String("ico")) {
        const QByteArray dane = PlikIkony(WpisyIkony(o));
        QFile f(sciezka);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(dane) != dane.size())
            return Blad(QStringLiteral("cannot write %1").arg(sciezka));
        return true;
    }
    const char* format = rozszerzenie == QLatin1String("jpg") ? "JPG"
        : rozszerzenie == QLatin1String("bmp")                ? "BMP"
        : rozszerzenie == QLatin1String("png")                ? "PNG"
                                                              : nullptr;
    if (!format)
        return Blad(QStringLiteral("%1: no writer for this extension").arg(o.plik));
    if (!o.obraz.save(sciezka, format, format[0] == 'J' ? JakoscJpeg : -1))
        return Blad(QStringLiteral("cannot write %1").arg(sciezka));
    return true;
}

// Qt reads 24-bit BMPs into 32-bit images, so the header itself says the depth.
bool SprawdzBityBmp(const QString& sciezka, int bity)
{
    QFile f(sciezka);
    if (!f.open(QIODevice::ReadOnly))
        return Blad(QStringLiteral("cannot read %1").arg(sciezka));
    const QByteArray naglowek = f.read(30);
    if (naglowek.size() < 30 || !naglowek.startsWith("BM"))
        return Blad(QStringLiteral("%1: not a BMP").arg(sciezka));
    const int sa = uchar(naglowek[28]) | (uchar(naglowek[29]) << 8);
    if (sa != bity)
        return Blad(QStringLiteral("%1: %2 bits per pixel, wanted %3").arg(sciezka).arg(sa).arg(bity));
    return true;
}

// Reads every entry back and checks its size; a BMP also its depth.
bool Sprawdz(const TObraz& o, const QString& sciezka)
{
    const std::vector<QImage> wpisy = Rozszerzenie(o) == QLatin1String("ico") ? WpisyIkony(o)
                                                                              : std::vector{o.obraz};
    QImageReader czytnik(sciezka);
    for (size_t i = 0; i < wpisy.size(); ++i) {
        if (i > 0 && !czytnik.jumpToNextImage())
            return Blad(QStringLiteral("%1: entry %2 missing").arg(sciezka).arg(i + 1));
        const QImage wczytany = czytnik.read();
        if (wczytany.isNull())
            return Blad(QStringLiteral("%1: unreadable (%2)").arg(sciezka, czytnik.errorString()));
        if (wczytany.size() != wpisy[i].size())
            return Blad(
                QStringLiteral("%1: %2 x %3").arg(sciezka).arg(wczytany.width()).arg(wczytany.height()));
    }
    if (Rozszerzenie(o) == QLatin1String("bmp"))
        return SprawdzBityBmp(sciezka, o.obraz.format() == QImage::Format_Indexed8 ? 8 : 24);
    return true;
}

void OstrzezOBrakujacychCzcionkach()
{
    for (const char* rodzina : {"Liberation Sans", "DejaVu Sans Mono"}) {
        const QFontInfo info(QFont(QString::fromLatin1(rodzina)));
        if (info.family() != QLatin1String(rodzina))
            std::fprintf(stderr, "brenvik_obrazy: font %s not found, using %s; the pictures will differ\n",
                         rodzina, qPrintable(info.family()));
    }
}

std::vector<TObraz> WszystkieObrazy()
{
    std::vector<TObraz> wszystkie;
    for (auto obrazyOkna : {
             ObrazyPowitania,
             ObrazyOknaGlownego,
             ObrazyUstawien,
             ObrazyIkony,
             ObrazyAbout,
             ObrazyKart,
         }) {
        for (TObraz& o : obrazyOkna())
            wszystkie.push_back(std::move(o));
    }
    return wszystkie;
}

}   // namespace

int main(int argc, char** argv)
{
    // No display needed, and the same rendering wherever it runs.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    if (argc != 2) {
        std::fprintf(stderr, "usage: brenvik_obrazy <output-dir>\n");
        return 2;
    }
    const QDir katalog(QString::fromLocal8Bit(argv[1]));
    if (!katalog.exists() && !QDir().mkpath(katalog.path())) {
        Blad(QStringLiteral("cannot create %1").arg(katalog.path()));
        return 1;
    }
    OstrzezOBrakujacychCzcionkach();
    for (const TObraz& o : WszystkieObrazy()) {
        const QString sciezka = katalog.filePath(o.plik);
        const QString podkatalog = QFileInfo(sciezka).path();
        if (!QDir().mkpath(podkatalog)) {
            Blad(QStringLiteral("cannot create %1").arg(podkatalog));
            return 1;
        }
        if (!Zapisz(o, sciezka) || !Sprawdz(o, sciezka))
            return 1;
    }
    return 0;
}
