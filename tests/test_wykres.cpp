// The profile's picture: its size, its captions, and the marks where the profile puts them.
#include "core/profil.h"
#include "wykres/wykresProfilu.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

bool Czerwony(QRgb k) { return qRed(k) > 150 && qGreen(k) < 130 && qBlue(k) < 110; }
bool Niebieski(QRgb k) { return qBlue(k) > 120 && qRed(k) < 80 && qGreen(k) < 120; }
bool Ciemny(QRgb k) { return qGray(k) < 100; }

// Columns holding a red (ray) pixel somewhere in rows [od, do_).
QList<int> CzerwoneKolumny(const QImage& obraz, int od, int do_)
{
    QList<int> kolumny;
    for (int x = 0; x < obraz.width(); ++x)
        for (int y = od; y < do_; ++y)
            if (Czerwony(obraz.pixel(x, y))) {
                kolumny.append(x);
                break;
            }
    return kolumny;
}

int Ciemnych(const QImage& obraz, const QRect& obszar)
{
    int ile = 0;
    for (int y = obszar.top(); y <= obszar.bottom(); ++y)
        for (int x = obszar.left(); x <= obszar.right(); ++x)
            ile += Ciemny(obraz.pixel(x, y));
    return ile;
}

}   // namespace

class TestWykres : public QObject {
    Q_OBJECT

private slots:
    void png();
    void znaczniki_data();
    void znaczniki();
    void zProgramu();
};

// The bytes are a PNG of the picture, 800 x 500, with its title and legend written.
void TestWykres::png()
{
    const TProfil profil(30, 10, 6, 0);
    const QImage obraz = QImage::fromData(WykresPng(profil, {30, 10, 6, 0}), "PNG");
    QCOMPARE(obraz.size(), QSize(800, 500));
    QCOMPARE(obraz.convertToFormat(QImage::Format_RGB32), RysujWykres(profil, {30, 10, 6, 0}));
    QVERIFY(Ciemnych(obraz, QRect(60, 4, 600, 24)) > 300);    // the title
    QVERIFY(Ciemnych(obraz, QRect(60, 460, 600, 30)) > 200);  // the legend
}

// The rays' dashed lines stand in the order and the proportions of their distances, and
// the strongest point's dot between them where its distance puts it: the plot's scale is
// the same for all four.
void TestWykres::znaczniki_data()
{
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("s");
    QTest::addColumn<int>("hr");
    QTest::newRow("30 10 6") << 30 << 10 << 6 << 0;
    QTest::newRow("30 10 6, receiver at 29 m") << 30 << 10 << 6 << 29;
    QTest::newRow("60 20 10") << 60 << 20 << 10 << 0;
}

void TestWykres::znaczniki()
{
    QFETCH(int, h);
    QFETCH(int, p);
    QFETCH(int, s);
    QFETCH(int, hr);
    const TProfil profil(h, p, s, hr);
    const QImage obraz = RysujWykres(profil, {h, p, s, hr});
    // Groups of neighbouring red columns in the plot's middle rows: the three lines.
    QList<double> linie;
    int poczatek = -1, poprzednia = -10;
    const QList<int> kolumny = CzerwoneKolumny(obraz, 200, 320);
    for (int x : kolumny) {
        if (x != poprzednia + 1) {
            if (poczatek >= 0)
                linie.append((poczatek + poprzednia) / 2.0);
            poczatek = x;
        }
        poprzednia = x;
    }
    if (poczatek >= 0)
        linie.append((poczatek + poprzednia) / 2.0);
    QCOMPARE(linie.size(), 3);
    const auto promienie = profil.Promienie();
    const double wewn = *promienie[0], os = *promienie[1], zewn = *promienie[2];
    const double skala = (linie[2] - linie[0]) / (zewn - wewn);
    QVERIFY(std::abs(linie[1] - (linie[0] + (os - wewn) * skala)) <= 2.0);

    // The dot: the topmost blue pixels of the plot.
    int najwyzej = obraz.height(), xKropki = -1;
    for (int y = 60; y < 420 && xKropki < 0; ++y)
        for (int x = 70; x < 770; ++x)
            if (Niebieski(obraz.pixel(x, y))) {
                najwyzej = y;
                xKropki = x;
                break;
            }
    QVERIFY(xKropki >= 0);
    QVERIFY(najwyzej < 100);
    const double oczekiwane = linie[0] + (profil.Najsilniejszy() - wewn) * skala;
    QVERIFY2(std::abs(xKropki - oczekiwane) <= 5.0, qPrintable(QStringLiteral("%1 %2").arg(xKropki).arg(oczekiwane)));
}

// The real program draws the same picture with no display at all, whatever platform the
// environment asks for: the off-screen one with the system's fonts, not one without fonts,
// whose boxes in place of letters would differ here.
void TestWykres::zProgramu()
{
    QTemporaryDir katalog;
    QVERIFY(katalog.isValid());
    const QString plik = katalog.filePath(QStringLiteral("profil.png"));
    QProcess program;
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.remove(QStringLiteral("DISPLAY"));
    srodowisko.remove(QStringLiteral("WAYLAND_DISPLAY"));
    srodowisko.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("minimal"));
    program.setProcessEnvironment(srodowisko);
    program.start(QStringLiteral(BRENVIK_PROGRAM),
                  {QStringLiteral("--profil"), QStringLiteral("30"), QStringLiteral("10"), QStringLiteral("6"),
                   QStringLiteral("--wykres"), plik});
    QVERIFY2(program.waitForFinished(60000), "the program did not end within a minute");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(program.readAllStandardError(), QByteArray());
    const QImage obraz(plik, "PNG");
    QCOMPARE(obraz.size(), QSize(800, 500));
    QCOMPARE(obraz.convertToFormat(QImage::Format_RGB32), RysujWykres(TProfil(30, 10, 6, 0), {30, 10, 6, 0}));
}

// The command line draws its picture under a QGuiApplication, and so does this suite.
// QTEST_MAIN would make a QApplication here: the suite is compiled with Qt Widgets'
// settings, for the suites' precompiled header.
int main(int argc, char* argv[])
{
    QGuiApplication aplikacja(argc, argv);
    aplikacja.setAttribute(Qt::AA_Use96Dpi, true);
    TestWykres test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_wykres.moc"
