// Asking the printing system: libcups opened at the first print, a scheduler that
// never answers, and the bound on Qt's own waits on the window's thread.
#include "tests/druk_pomocnicy.h"

#include <QPrinterInfo>

#ifdef BRENVIK_CUPS
#include "platform/cups.h"
#endif

using namespace druk_testy;

class TestSystemDruku : public TTestDruku {
    Q_OBJECT

private slots:
    void initTestCase() { Przygotuj(); }
    void init() { Otworz(); }
    void cleanup() { ZamknijOkna(); }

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
        QCOMPARE(FKomunikaty[0].ikona, platforma::TIkona::Blad);
        // Ticks every 50 ms of the wait; a frozen loop gives none. Only a generous bound on time.
        QVERIFY2(tykniecia >= 5, qPrintable(QString::number(tykniecia)));
        QVERIFY2(ms < 15000, qPrintable(QString::number(ms)));
        QCOMPARE(straz.Ile(), 0);
        QVERIFY(!frmMain->PrintDialog);
        QCOMPARE(Stan(), przed);
    }

    // Every function of libcups the module calls is there, the thread's own connection
    // too, which the library exports without declaring it.
    void biblioteka()
    {
#ifdef BRENVIK_CUPS
        const platforma::cups::TCups& c = platforma::cups::Cups();
        QVERIFY(c.Kompletny());
        QVERIFY(c.MozeZapytac());
        QVERIFY(c.PolaczenieWatku);
#else
        QSKIP("built without the printing system's header");
#endif
    }

    // Qt's own call into the printing system on the window's thread, to a scheduler
    // that takes the connection and never answers: while the bound lives, the window's
    // timers are never held more than 2 s (the call comes back, or they fire while it
    // waits), and the stall is reported.
    void czuwanieOgraniczaCzekanieQt()
    {
        const QString gniazdo = Plik("milczacy-qt.sock");
        TMilczacyScheduler milczacy(gniazdo);
        QVERIFY(milczacy.Slucha());
        const QByteArray poprzedni = qgetenv("CUPS_SERVER");
        qputenv("CUPS_SERVER", QFile::encodeName(gniazdo));
        QElapsedTimer czas, odTykniecia;
        qint64 najdluzej = 0;
        QTimer zegar;
        connect(&zegar, &QTimer::timeout, [&] { najdluzej = qMax(najdluzej, odTykniecia.restart()); });
        bool zgloszone = false;
        {
            platforma::TCzuwanieDruku czuwanie;
            zegar.start(50);
            czas.start();
            odTykniecia.start();
            const QStringList drukarki = QPrinterInfo::availablePrinterNames();
            najdluzej = qMax(najdluzej, odTykniecia.elapsed());
            QVERIFY(drukarki.isEmpty());
            try {
                czuwanie.Sprawdz();
            } catch (const platforma::TBladDruku& blad) {
                zgloszone = QString::fromUtf8(blad.what()) == QStringLiteral("System drukowania nie odpowiada");
            }
        }
        const qint64 ms = czas.elapsed();
        qputenv("CUPS_SERVER", poprzedni);
        QVERIFY(zgloszone);
        QVERIFY2(najdluzej < 2000, qPrintable(QStringLiteral("%1 ms without a tick").arg(najdluzej)));
        // Only a generous bound on the whole call.
        QVERIFY2(ms < 15000, qPrintable(QString::number(ms)));
    }
};

int main(int argc, char* argv[])
{
    platforma::TAplikacja aplikacja(argc, argv);
    TestSystemDruku test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_systemdruku.moc"
