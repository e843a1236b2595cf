// The committed pictures are the generator's own: it draws them all again into a folder of its
// own, and every picture it writes decodes to the pixels of the file of that name in assets/,
// and every picture in assets/ is one it writes. A drawing changed without its pictures, or a
// picture edited by hand, fails here with the file's name.
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace {

const QString Generator = QStringLiteral(BRENVIK_GENERATOR_OBRAZOW);
const QString Zasoby = QStringLiteral(BRENVIK_ZASOBY);

// The picture files under `katalog`, by their paths inside it.
QStringList Obrazy(const QString& katalog)
{
    QStringList pliki;
    QDirIterator i(
        katalog,
        {QStringLiteral("*.bmp"), QStringLiteral("*.jpg"), QStringLiteral("*.png"), QStringLiteral("*.ico")},
        QDir::Files, QDirIterator::Subdirectories);
    while (i.hasNext())
        pliki << QDir(katalog).relativeFilePath(i.next());
    pliki.sort();
    return pliki;
}

// Every image in a file (an icon holds several), or the reader's complaint.
struct TOdczyt {
    std::vector<QImage> obrazy;
    QString blad;
};

TOdczyt Wczytaj(const QString& sciezka)
{
    QImageReader czytnik(sciezka);
    TOdczyt odczyt;
    do {
        const QImage obraz = czytnik.read();
        if (obraz.isNull()) {
            odczyt.blad = QStringLiteral("%1: image %2 unreadable (%3)")
                              .arg(sciezka)
                              .arg(odczyt.obrazy.size() + 1)
                              .arg(czytnik.errorString());
            return odczyt;
        }
        odczyt.obrazy.push_back(obraz);
    } while (czytnik.jumpToNextImage());
    return odczyt;
}

// What two decoded images show differently, empty when nothing. Colours are compared
// premultiplied, as they are composited: a translucent pixel's stored colour is its
// premultiplied one divided by its alpha, and where that lands on a half Qt rounds it up or
// down depending on the code path it picks for the processor (the committed icons hold a few
// such pixels one level off what some machines write).
QString Roznica(const QImage& wzorzec, const QImage& nowy)
{
    if (wzorzec.size() != nowy.size())
        return QStringLiteral("%1 x %2, drawn %3 x %4")
            .arg(wzorzec.width())
            .arg(wzorzec.height())
            .arg(nowy.width())
            .arg(nowy.height());
    if (wzorzec.format() != nowy.format())
        return QStringLiteral("decodes as format %1, drawn as %2")
            .arg(int(wzorzec.format()))
            .arg(int(nowy.format()));
    const QImage a = wzorzec.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = nowy.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    long inne = 0;
    QPoint pierwszy;
    for (int y = 0; y < a.height(); ++y) {
        const auto* wa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* wb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (wa[x] != wb[x] && inne++ == 0)
                pierwszy = {x, y};
        }
    }
    if (inne == 0)
        return {};
    const auto kolor = [](QRgb c) { return QColor::fromRgba(c).name(QColor::HexArgb); };
    return QStringLiteral("%1 pixels differ, the first at (%2, %3): %4 in assets/, drawn %5")
        .arg(inne)
        .arg(pierwszy.x())
        .arg(pierwszy.y())
        .arg(kolor(a.pixel(pierwszy)), kolor(b.pixel(pierwszy)));
}

}   // namespace

class TestGeneratorObrazow : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> FKatalog;

private slots:
    void initTestCase()
    {
        FKatalog = std::make_unique<QTemporaryDir>();
        QVERIFY2(FKatalog->isValid(), qPrintable(FKatalog->errorString()));
        QVERIFY2(QFileInfo(Generator).isExecutable(),
                 qPrintable(Generator + QStringLiteral(" is not built")));
        QProcess generator;
        generator.start(Generator, {FKatalog->path()});
        QVERIFY2(generator.waitForFinished(120000),
                 qPrintable(Generator + QStringLiteral(" did not finish")));
        // A missing font is only warned about, and explains every difference below.
        const QString uwagi = QString::fromLocal8Bit(generator.readAllStandardError()).trimmed();
        if (!uwagi.isEmpty())
            qInfo("%s", qPrintable(uwagi));
        QCOMPARE(generator.exitStatus(), QProcess::NormalExit);
        QCOMPARE(generator.exitCode(), 0);
    }

    // The comparison itself, on small pictures: it passes only what looks the same.
    void porownanie_data()
    {
        QTest::addColumn<QImage>("wzorzec");
        QTest::addColumn<QImage>("nowy");
        QTest::addColumn<bool>("rowne");
        const auto obraz = [](QImage::Format format, QSize rozmiar, QRgb tlo, QRgb punkt) {
            QImage o(rozmiar, format);
            o.fill(QColor::fromRgba(tlo));
            o.setPixel(1, 1, punkt);
            return o;
        };
        const QImage::Format argb = QImage::Format_ARGB32;
        const QImage::Format rgb = QImage::Format_RGB32;
        const QSize maly(3, 2);
        const QRgb biel = qRgb(255, 255, 255);
        QTest::newRow("the same") << obraz(rgb, maly, biel, qRgb(1, 2, 3))
                                  << obraz(rgb, maly, biel, qRgb(1, 2, 3)) << true;
        QTest::newRow("one level off")
            << obraz(rgb, maly, biel, qRgb(1, 2, 3)) << obraz(rgb, maly, biel, qRgb(1, 2, 4)) << false;
        // 59.5 either way: the same premultiplied colour.
        QTest::newRow("translucent half rounded the other way")
            << obraz(argb, maly, 0, qRgba(59, 68, 76, 210)) << obraz(argb, maly, 0, qRgba(60, 68, 76, 210))
            << true;
        QTest::newRow("translucent, another colour") << obraz(argb, maly, 0, qRgba(59, 68, 76, 210))
                                                     << obraz(argb, maly, 0, qRgba(62, 68, 76, 210)) << false;
        QTest::newRow("another alpha") << obraz(argb, maly, 0, qRgba(59, 68, 76, 210))
                                       << obraz(argb, maly, 0, qRgba(59, 68, 76, 200)) << false;
        QTest::newRow("another size")
            << obraz(rgb, maly, biel, biel) << obraz(rgb, QSize(2, 3), biel, biel) << false;
        QTest::newRow("another depth")
            << obraz(rgb, maly, biel, biel)
            << obraz(rgb, maly, biel, biel).convertToFormat(QImage::Format_Indexed8) << false;
    }

    void porownanie()
    {
        QFETCH(QImage, wzorzec);
        QFETCH(QImage, nowy);
        QFETCH(bool, rowne);
        const QString roznica = Roznica(wzorzec, nowy);
        QVERIFY2(roznica.isEmpty() == rowne,
                 qPrintable(roznica.isEmpty() ? QStringLiteral("no difference") : roznica));
    }

    // Every picture either side, each once.
    void tenSamObraz_data()
    {
        QTest::addColumn<QString>("plik");
        QStringList pliki = Obrazy(Zasoby) + Obrazy(FKatalog->path());
        pliki.removeDuplicates();
        pliki.sort();
        QVERIFY2(pliki.size() > 1, qPrintable(Zasoby));
        for (const QString& plik : pliki)
            QTest::newRow(qPrintable(plik)) << plik;
    }

    void tenSamObraz()
    {
        QFETCH(QString, plik);
        const QString wzorzec = QDir(Zasoby).filePath(plik);
        const QString nowy = QDir(FKatalog->path()).filePath(plik);
        QVERIFY2(QFileInfo::exists(wzorzec),
                 qPrintable(plik + QStringLiteral(": drawn, but not in assets/")));
        QVERIFY2(QFileInfo::exists(nowy), qPrintable(plik + QStringLiteral(": in assets/, but not drawn")));
        const TOdczyt a = Wczytaj(wzorzec);
        const TOdczyt b = Wczytaj(nowy);
        QVERIFY2(a.blad.isEmpty(), qPrintable(a.blad));
        QVERIFY2(b.blad.isEmpty(), qPrintable(b.blad));
        QVERIFY2(a.obrazy.size() == b.obrazy.size(),
                 qPrintable(QStringLiteral("%1: %2 images in assets/, %3 drawn")
                                .arg(plik)
                                .arg(a.obrazy.size())
                                .arg(b.obrazy.size())));
        for (size_t i = 0; i < a.obrazy.size(); ++i) {
            const QString roznica = Roznica(a.obrazy[i], b.obrazy[i]);
            QVERIFY2(roznica.isEmpty(),
                     qPrintable(QStringLiteral("%1, image %2: %3").arg(plik).arg(i + 1).arg(roznica)));
        }
    }
};

QTEST_GUILESS_MAIN(TestGeneratorObrazow)
#include "test_generator_obrazow.moc"
