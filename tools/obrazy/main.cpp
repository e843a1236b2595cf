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
//
// Every picture a window shows is written twice: `name.ext` as the window lays it out, and
// `name@2x.ext` drawn anew at twice the resolution for screens with a device pixel ratio
// above 1, in the same format and depth. The program icon is not: its sizes are its own.

#include "tools/obrazy/obrazy.h"
#include "tools/obrazy/rysowanie.h"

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

bool WypiszBlad(const QString& komunikat)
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
            return WypiszBlad(QStringLiteral("cannot write %1").arg(sciezka));
        return true;
    }
    const char* format = rozszerzenie == QLatin1String("jpg") ? "JPG"
        : rozszerzenie == QLatin1String("bmp")                ? "BMP"
        : rozszerzenie == QLatin1String("png")                ? "PNG"
                                                              : nullptr;
    if (!format)
        return WypiszBlad(QStringLiteral("%1: no writer for this extension").arg(o.plik));
    if (!o.obraz.save(sciezka, format, format[0] == 'J' ? JakoscJpeg : -1))
        return WypiszBlad(QStringLiteral("cannot write %1").arg(sciezka));
    return true;
}

// Qt reads 24-bit BMPs into 32-bit images, so the header itself says the depth; -1 when the
// file is no BMP.
int BityBmp(const QString& sciezka)
{
    QFile f(sciezka);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray naglowek = f.read(30);
    if (naglowek.size() < 30 || !naglowek.startsWith("BM"))
        return -1;
    return uchar(naglowek[28]) | (uchar(naglowek[29]) << 8);
}

bool SprawdzBityBmp(const QString& sciezka, int bity)
{
    const int zapisane = BityBmp(sciezka);
    if (zapisane < 0)
        return WypiszBlad(QStringLiteral("%1: not a readable BMP").arg(sciezka));
    if (zapisane != bity)
        return WypiszBlad(
            QStringLiteral("%1: %2 bits per pixel, wanted %3").arg(sciezka).arg(zapisane).arg(bity));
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
            return WypiszBlad(QStringLiteral("%1: entry %2 missing").arg(sciezka).arg(i + 1));
        const QImage wczytany = czytnik.read();
        if (wczytany.isNull())
            return WypiszBlad(QStringLiteral("%1: unreadable (%2)").arg(sciezka, czytnik.errorString()));
        if (wczytany.size() != wpisy[i].size())
            return WypiszBlad(
                QStringLiteral("%1: %2 x %3").arg(sciezka).arg(wczytany.width()).arg(wczytany.height()));
    }
    if (Rozszerzenie(o) == QLatin1String("bmp"))
        return SprawdzBityBmp(sciezka, o.obraz.format() == QImage::Format_Indexed8 ? 8 : 24);
    return true;
}

// What a reader sees of a written file's depth: a BMP's header, any other file's format as
// Qt reads it.
QString Glebia(const QString& sciezka)
{
    if (QFileInfo(sciezka).suffix().toLower() == QLatin1String("bmp"))
        return QStringLiteral("%1 bits per pixel").arg(BityBmp(sciezka));
    return QStringLiteral("image format %1").arg(int(QImageReader(sciezka).imageFormat()));
}

// A double-density file as written: exactly twice its ordinary file each way and of the
// same depth, so that it can stand in for it.
bool SprawdzPodwojny(const QString& sciezka, const QString& zwykly)
{
    const QSize rozmiar = QImageReader(sciezka).size();
    const QSize wzorzec = QImageReader(zwykly).size();
    if (!wzorzec.isValid() || rozmiar != wzorzec * 2)
        return WypiszBlad(QStringLiteral("%1: %2 x %3, its ordinary file %4 x %5")
                              .arg(sciezka)
                              .arg(rozmiar.width())
                              .arg(rozmiar.height())
                              .arg(wzorzec.width())
                              .arg(wzorzec.height()));
    const QString glebia = Glebia(sciezka);
    const QString glebiaWzorca = Glebia(zwykly);
    if (glebia != glebiaWzorca)
        return WypiszBlad(QStringLiteral("%1: %2, its ordinary file %3").arg(sciezka, glebia, glebiaWzorca));
    return true;
}

// "dir/name.ext" -> "dir/name@2x.ext".
QString NazwaPodwojna(const QString& plik)
{
    const QFileInfo info(plik);
    const QString nazwa = info.completeBaseName() + QLatin1String("@2x.") + info.suffix();
    return info.path() == QLatin1String(".") ? nazwa : info.path() + QLatin1Char('/') + nazwa;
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

struct TDoZapisu {
    TObraz obraz;
    QString zwykly = {};   // of a double-density picture: its ordinary file
};

std::vector<TDoZapisu> WszystkieObrazy()
{
    std::vector<TDoZapisu> wszystkie;
    for (auto obrazyOkna : {
             ObrazyPowitania,
             ObrazyOknaGlownego,
             ObrazyUstawien,
             ObrazyAbout,
             ObrazyKart,
         }) {
        std::vector<TObraz> zwykle = obrazyOkna(1);
        std::vector<TObraz> podwojne = obrazyOkna(2);
        for (size_t i = 0; i < zwykle.size(); ++i) {
            TObraz& podwojny = podwojne.at(i);
            const QString nazwa = zwykle[i].plik;
            podwojny.plik = NazwaPodwojna(nazwa);
            wszystkie.push_back({std::move(zwykle[i])});
            wszystkie.push_back({std::move(podwojny), nazwa});
        }
    }
    for (TObraz& o : ObrazyIkony())
        wszystkie.push_back({std::move(o)});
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
        WypiszBlad(QStringLiteral("cannot create %1").arg(katalog.path()));
        return 1;
    }
    OstrzezOBrakujacychCzcionkach();
    for (const auto& [o, zwykly] : WszystkieObrazy()) {
        const QString sciezka = katalog.filePath(o.plik);
        const QString podkatalog = QFileInfo(sciezka).path();
        if (!QDir().mkpath(podkatalog)) {
            WypiszBlad(QStringLiteral("cannot create %1").arg(podkatalog));
            return 1;
        }
        if (!Zapisz(o, sciezka) || !Sprawdz(o, sciezka))
            return 1;
        if (!zwykly.isEmpty() && !SprawdzPodwojny(sciezka, katalog.filePath(zwykly)))
            return 1;
    }
    return 0;
}
