// The environment the windows start in: scale factors the windows cannot be laid out at
// are dropped with a message; where Qt was to go to Wayland and has no plugin for it,
// the message says what to install.
#include "platform/srodowisko.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <optional>

namespace {

// The variables a case sets, put back as they were when it ends.
class TZmienne {
public:
    // Records each named variable's value, or nothing when it is unset, so a variable that was set
    // but empty is told apart from one that was not set and is put back as it was.
    explicit TZmienne(std::initializer_list<const char*> nazwy)
    {
        for (const char* n : nazwy)
            FStare[n] = qEnvironmentVariableIsSet(n) ? std::optional(qgetenv(n)) : std::nullopt;
    }
    // Runs on every way out of a case, a failed QVERIFY or QCOMPARE included, since those return
    // from the slot; each later case therefore starts from the environment the process had.
    ~TZmienne()
    {
        for (const auto& [n, w] : FStare)
            w ? qputenv(n, *w) : qunsetenv(n);
    }
    // An empty value stands for the variable not set.
    void Ustaw(const char* nazwa, const QByteArray& wartosc)
    {
        // Only variables named at construction are put back afterwards, so each name passed here
        // must also be in that list.
        wartosc.isEmpty() ? qunsetenv(nazwa) : qputenv(nazwa, wartosc);
    }

private:
    // Keyed by the names' pointers, which must outlive the object; the string literals used here
    // do.
    std::map<const char*, std::optional<QByteArray>> FStare;
};

// Every variable the cases below set is in this list, so each case's TZmienne puts all of them
// back.
const std::initializer_list<const char*> ZmienneSrodowiska = {
    "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY",
    "QT_QPA_PLATFORM_PLUGIN_PATH"};

}   // namespace

// Cases for the scale check, for the dropping of bad scale variables with their messages, and for
// the check on the Wayland plugin.
class TestSrodowisko : public QObject {
    Q_OBJECT
private slots:
    void skala_data()
    {
        QTest::addColumn<QByteArray>("tekst");
        QTest::addColumn<double>("skala");   // 0: refused
        QTest::newRow("1") << QByteArray("1") << 1.0;
        QTest::newRow("2") << QByteArray("2") << 2.0;
        QTest::newRow("1.5") << QByteArray("1.5") << 1.5;
        // The accepted range includes both ends: 0.25 and 8 pass, while 0.24 and 8.01 are refused.
        QTest::newRow("lowest") << QByteArray("0.25") << 0.25;
        QTest::newRow("highest") << QByteArray("8") << 8.0;
        QTest::newRow("exponent") << QByteArray("2e0") << 2.0;
        QTest::newRow("zero") << QByteArray("0") << 0.0;
        QTest::newRow("negative zero") << QByteArray("-0") << 0.0;
        QTest::newRow("negative") << QByteArray("-1") << 0.0;
        QTest::newRow("below lowest") << QByteArray("0.24") << 0.0;
        QTest::newRow("above highest") << QByteArray("8.01") << 0.0;
        QTest::newRow("1e9") << QByteArray("1e9") << 0.0;
        QTest::newRow("1e400") << QByteArray("1e400") << 0.0;
        QTest::newRow("nan") << QByteArray("nan") << 0.0;
        QTest::newRow("inf") << QByteArray("inf") << 0.0;
        QTest::newRow("text") << QByteArray("abc") << 0.0;
        // "1,5" is refused, so only a point may separate the fraction.
        QTest::newRow("decimal comma") << QByteArray("1,5") << 0.0;
        QTest::newRow("empty") << QByteArray() << 0.0;
    }
    void skala()
    {
        QFETCH(QByteArray, tekst);
        QFETCH(double, skala);
        const std::optional<double> wynik = platforma::SkalaEkranu(tekst);
        // The exact test against 0 is enough as the refusal marker, because the "zero" row shows
        // that 0 itself is never accepted.
        if (skala == 0)
            QVERIFY2(!wynik, qPrintable(QString::number(wynik.value_or(0))));
        else
            QCOMPARE(wynik, std::optional(skala));
    }

    // What is dropped, with one line each, and what is left as it was.
    void odrzuconeSkale_data()
    {
        QTest::addColumn<QByteArray>("skala");
        QTest::addColumn<QByteArray>("skaleEkranow");
        QTest::addColumn<bool>("skalaZostaje");
        QTest::addColumn<bool>("skaleEkranowZostaja");
        // A flag is true when the variable is left untouched; an unset variable reads back as
        // empty, so "none" counts as kept.
        QTest::newRow("none") << QByteArray() << QByteArray() << true << true;
        QTest::newRow("good") << QByteArray("2") << QByteArray("1;2") << true << true;
        QTest::newRow("zero") << QByteArray("0") << QByteArray() << false << true;
        QTest::newRow("nan") << QByteArray("nan") << QByteArray() << false << true;
        QTest::newRow("1e9") << QByteArray("1e9") << QByteArray() << false << true;
        // Entries of the screen list may take a screen name before '=' and are separated by ';'.
        QTest::newRow("screens: named") << QByteArray() << QByteArray("HDMI-1=2;DP-1=1.5") << true << true;
        // A single bad entry drops the whole list, not only that entry.
        QTest::newRow("screens: one zero") << QByteArray("2") << QByteArray("1;0") << true << false;
        QTest::newRow("screens: named negative") << QByteArray() << QByteArray("HDMI-1=-2") << true << false;
        QTest::newRow("both bad") << QByteArray("-1") << QByteArray("x") << false << false;
    }
    void odrzuconeSkale()
    {
        QFETCH(QByteArray, skala);
        QFETCH(QByteArray, skaleEkranow);
        QFETCH(bool, skalaZostaje);
        QFETCH(bool, skaleEkranowZostaja);
        // Created before the first Ustaw, so both scale variables are restored even when a check
        // below fails.
        TZmienne zmienne(ZmienneSrodowiska);
        zmienne.Ustaw("QT_SCALE_FACTOR", skala);
        zmienne.Ustaw("QT_SCREEN_SCALE_FACTORS", skaleEkranow);
        const QStringList komunikaty = platforma::PrzygotujSrodowiskoOkien();
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), skalaZostaje ? skala : QByteArray());
        QCOMPARE(qgetenv("QT_SCREEN_SCALE_FACTORS"), skaleEkranowZostaja ? skaleEkranow : QByteArray());
        // One message per dropped variable; "both bad", for example, expects two.
        QCOMPARE(komunikaty.size(), int(!skalaZostaje) + int(!skaleEkranowZostaja));
        for (const QString& k : komunikaty) {
            QVERIFY2(k.startsWith(QLatin1String("Brenvik: ")), qPrintable(k));
            QVERIFY2(!k.contains(QLatin1Char('\n')), qPrintable(k));
        }
        // When both are dropped, the scale's message comes first, and it quotes the refused value,
        // such as "QT_SCALE_FACTOR=-1".
        if (!skalaZostaje)
            QVERIFY(komunikaty.first().contains(QLatin1String("QT_SCALE_FACTOR=") + QString::fromLatin1(skala)));
    }

    // Whether the message names the missing plugin: only where Qt was to go to Wayland
    // and no plugin folder holds it.
    void brakWtyczkiWaylanda_data()
    {
        QTest::addColumn<QByteArray>("qpa");
        QTest::addColumn<QByteArray>("wayland");   // WAYLAND_DISPLAY
        QTest::addColumn<QString>("plik");   // put into the plugin folder's platforms/
        QTest::addColumn<bool>("wlasnaSciezka");   // the folder given as QT_QPA_PLATFORM_PLUGIN_PATH
        QTest::addColumn<bool>("brak");
        const QByteArray w("wayland-0");
        QTest::newRow("missing") << QByteArray("wayland") << QByteArray() << QString() << false << true;
        // A platform plugin that is not for Wayland does not count as the Wayland one.
        QTest::newRow("missing, egl") << QByteArray("wayland-egl") << w << QStringLiteral("libqxcb.so") << false
                                      << true;
        // With nothing asked for, a set WAYLAND_DISPLAY counts as going to Wayland.
        QTest::newRow("missing, Wayland display, nothing asked for") << QByteArray() << w << QString() << false
                                                                      << true;
        QTest::newRow("there") << QByteArray("wayland") << w << QStringLiteral("libqwayland-generic.so") << false
                               << false;
        QTest::newRow("there, own path") << QByteArray("wayland") << w << QStringLiteral("libqwayland-egl.so")
                                         << true << false;
        QTest::newRow("there, nothing asked for") << QByteArray() << w << QStringLiteral("libqwayland-egl.so")
                                                  << false << false;
        QTest::newRow("X11 asked for") << QByteArray("xcb") << w << QString() << false << false;
        // A list that can fall back to X11 is not reported.
        QTest::newRow("Wayland or X11") << QByteArray("wayland;xcb") << w << QString() << false << false;
        QTest::newRow("no Wayland display, nothing asked for") << QByteArray() << QByteArray() << QString()
                                                                << false << false;
    }
    void brakWtyczkiWaylanda()
    {
        QFETCH(QByteArray, qpa);
        QFETCH(QByteArray, wayland);
        QFETCH(QString, plik);
        QFETCH(bool, wlasnaSciezka);
        QFETCH(bool, brak);
        QTemporaryDir katalog;
        QVERIFY(katalog.isValid());
        QVERIFY(QDir(katalog.path()).mkpath(QStringLiteral("wtyczki/platforms")));
        // The empty folder is listed ahead of the real one, so the search has to look past a
        // folder that has no platforms/.
        QVERIFY(QDir(katalog.path()).mkpath(QStringLiteral("puste")));
        if (!plik.isEmpty()) {
            QFile f(katalog.filePath(QStringLiteral("wtyczki/platforms/") + plik));
            // The file is created empty, so these cases expect the plugin to be found by its name
            // alone.
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        TZmienne zmienne(ZmienneSrodowiska);
        zmienne.Ustaw("QT_QPA_PLATFORM", qpa);
        zmienne.Ustaw("WAYLAND_DISPLAY", wayland);
        // Saved so it can be put back before the comparison; a failing QCOMPARE returns at once
        // and would otherwise leave later cases with these paths.
        const QStringList sciezki = QCoreApplication::libraryPaths();
        if (wlasnaSciezka) {
            // The variable points straight at platforms/, and the library paths hold only the
            // empty folder, so the plugin can be found only through the variable.
            zmienne.Ustaw("QT_QPA_PLATFORM_PLUGIN_PATH", katalog.filePath(QStringLiteral("wtyczki/platforms")).toUtf8());
            QCoreApplication::setLibraryPaths({katalog.filePath(QStringLiteral("puste"))});
        } else {
            // Cleared so that an inherited value cannot point at a real plugin folder.
            zmienne.Ustaw("QT_QPA_PLATFORM_PLUGIN_PATH", {});
            QCoreApplication::setLibraryPaths({katalog.filePath(QStringLiteral("puste")),
                                               katalog.filePath(QStringLiteral("wtyczki"))});
        }
        const bool wynik = platforma::BrakWtyczkiWaylanda();
        QCoreApplication::setLibraryPaths(sciezki);
        QCOMPARE(wynik, brak);
    }
};

// Runs the cases under a QCoreApplication without a GUI, so no platform plugin is loaded while the
// variables that choose one are being changed.
QTEST_GUILESS_MAIN(TestSrodowisko)
#include "test_srodowisko.moc"
