// The application-wide error report: a command that throws ends, its error is
// shown captioned with the application's name, and the program carries on.
#include "platform/aplikacja.h"
#include "platform/komunikaty.h"

#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QTimer>
#include <QTest>

#include <stdexcept>
#include <vector>

using platforma::TKomunikat;

Q_DECLARE_METATYPE(platforma::TIkona)

namespace {

// A style that gives the buttons of dialogs icons, as the desktop themes of GNOME
// and KDE do.
class TStylZIkonami : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint podpowiedz, const QStyleOption* opcja, const QWidget* kontrolka,
                  QStyleHintReturn* zwrot) const override
    {
        if (podpowiedz == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(podpowiedz, opcja, kontrolka, zwrot);
    }
};

}   // namespace

class TestBledy : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setApplicationName(QStringLiteral("Brenvik")); }
    void cleanup() { platforma::UstawOdpowiadacza({}); }

    void tekstBledu_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("pokazany");
        QTest::newRow("letter") << "Invalid floating point operation"
                                << "Invalid floating point operation.";
        QTest::newRow("digit") << "Error 42"
                               << "Error 42.";
        QTest::newRow("full stop") << "Done."
                                   << "Done.";
        QTest::newRow("exclamation sorts before") << "Stop!"
                                                  << "Stop!";
        QTest::newRow("closing parenthesis sorts before") << "(x)"
                                                          << "(x)";
        QTest::newRow("slash sorts after") << "a/"
                                           << "a/.";
        QTest::newRow("Polish letter")
            << QString::fromUtf8("Błąd zapisu: ą") << QString::fromUtf8("Błąd zapisu: ą.");
        QTest::newRow("empty") << ""
                               << "";
    }

    void tekstBledu()
    {
        QFETCH(QString, tekst);
        QFETCH(QString, pokazany);
        QCOMPARE(platforma::TekstBledu(tekst), pokazany);
    }

    // An exception that leaves a slot is caught by the last resort: the command stops
    // at the throw, the rest of the program goes on, and the catch is counted.
    void wyjatekKonczyPolecenie()
    {
        const int zlapane = platforma::TAplikacja::ZlapaneWNotify();
        std::vector<TKomunikat> komunikaty;
        platforma::UstawOdpowiadacza([&](const TKomunikat& k) { komunikaty.push_back(k); });
        QPushButton przycisk(QStringLiteral("Oblicz"));
        int poczatki = 0, konce = 0;
        QObject::connect(&przycisk, &QPushButton::clicked, [&] {
            ++poczatki;
            if (poczatki == 1)
                throw std::runtime_error("Invalid floating point operation");
            ++konce;
        });
        przycisk.show();
        QVERIFY(QTest::qWaitForWindowExposed(&przycisk));

        QTest::mouseClick(&przycisk, Qt::LeftButton);
        QCOMPARE(poczatki, 1);
        QCOMPARE(konce, 0);
        QCOMPARE(komunikaty.size(), size_t(1));
        QCOMPARE(komunikaty[0].tytul, QStringLiteral("Brenvik"));
        QCOMPARE(komunikaty[0].tekst, QStringLiteral("Invalid floating point operation."));
        QCOMPARE(komunikaty[0].ikona, platforma::TIkona::Blad);
        QCOMPARE(platforma::TAplikacja::ZlapaneWNotify(), zlapane + 1);

        QTest::mouseClick(&przycisk, Qt::LeftButton);   // still alive and answering
        QCOMPARE(poczatki, 2);
        QCOMPARE(konce, 1);
        QCOMPARE(komunikaty.size(), size_t(1));
        QCOMPARE(platforma::TAplikacja::ZlapaneWNotify(), zlapane + 1);
    }

    // A command run through WykonajPolecenie reports its own error in the slot: the
    // same box, and nothing reaches the last resort.
    void polecenieZglaszaSwojBlad_data()
    {
        QTest::addColumn<int>("rodzaj");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("standard exception") << 0 << QString::fromUtf8("Nie zainstalowano żadnej drukarki.");
        QTest::newRow("anything else") << 1 << QString::fromUtf8("Nieznany błąd.");
    }

    void polecenieZglaszaSwojBlad()
    {
        QFETCH(int, rodzaj);
        QFETCH(QString, tekst);
        const int zlapane = platforma::TAplikacja::ZlapaneWNotify();
        std::vector<TKomunikat> komunikaty;
        platforma::UstawOdpowiadacza([&](const TKomunikat& k) { komunikaty.push_back(k); });
        bool poBledzie = false;
        // A slot run by the event loop, as a menu item's or a timer's is.
        QTimer::singleShot(0, [&] {
            platforma::WykonajPolecenie([&] {
                if (rodzaj == 0)
                    throw std::runtime_error("Nie zainstalowano żadnej drukarki");
                throw 42;
            });
            poBledzie = true;   // the slot itself goes on
        });
        QTRY_VERIFY(poBledzie);
        QCOMPARE(komunikaty.size(), size_t(1));
        const TKomunikat& k = komunikaty.front();
        QCOMPARE(k.tytul, QStringLiteral("Brenvik"));
        QCOMPARE(k.tekst, tekst);
        QCOMPARE(k.ikona, platforma::TIkona::Blad);
        QCOMPARE(platforma::TAplikacja::ZlapaneWNotify(), zlapane);
    }

    // Without a test's answer a message is a real modal box: caption, icon, text
    // and one plain OK button, wide enough for its caption to show whole in a
    // title bar. The desktop style here gives dialog buttons icons, as many do.
    void prawdziweOknoKomunikatu_data()
    {
        QTest::addColumn<QString>("tytul");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<platforma::TIkona>("ikona");
        QTest::addColumn<QMessageBox::Icon>("pokazana");
        QTest::newRow("input error") << QString::fromUtf8("Błąd wprowadzania danych")
                                     << QString::fromUtf8("Podałeś zły format wysokości")
                                     << platforma::TIkona::Informacja << QMessageBox::Information;
        QTest::newRow("error report") << "Brenvik"
                                      << "Brak drukarki." << platforma::TIkona::Blad << QMessageBox::Critical;
        QTest::newRow("long caption")
            << QString::fromUtf8("Błąd wprowadzania danych, bardzo długi tytuł okna") << "OK?"
            << platforma::TIkona::Informacja << QMessageBox::Information;
    }

    void prawdziweOknoKomunikatu()
    {
        QFETCH(QString, tytul);
        QFETCH(QString, tekst);
        QFETCH(platforma::TIkona, ikona);
        QFETCH(QMessageBox::Icon, pokazana);

        const QString styl = QApplication::style()->name();
        QApplication::setStyle(new TStylZIkonami(QStyleFactory::create(styl)));
        QWidget wlasciciel;
        wlasciciel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wlasciciel));

        QString tytulOkna, tekstOkna, przyciski;
        QMessageBox::Icon ikonaOkna = QMessageBox::NoIcon;
        bool modalne = false, bezIkon = true;
        int szerokosc = 0;
        QTimer::singleShot(0, [&] {
            auto* okno = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!okno)
                return;   // nothing to close; the checks below fail
            tytulOkna = okno->windowTitle();
            tekstOkna = okno->text();
            ikonaOkna = okno->icon();
            szerokosc = okno->width();
            modalne = okno->windowModality() == Qt::ApplicationModal;
            for (QAbstractButton* b : okno->buttons()) {
                przyciski += b->text() + QLatin1Char(';');
                bezIkon = bezIkon && b->icon().isNull();
            }
            if (!okno->buttons().isEmpty())
                okno->buttons().first()->click();
            else
                okno->reject();
        });
        platforma::PokazKomunikat(&wlasciciel, tytul, tekst, ikona);
        QApplication::setStyle(styl);

        QCOMPARE(tytulOkna, tytul);
        QCOMPARE(tekstOkna, tekst);
        QCOMPARE(ikonaOkna, pokazana);
        QVERIFY(modalne);
        QCOMPARE(przyciski, QStringLiteral("OK;"));
        QVERIFY(bezIkon);
        // A title bar draws the caption bold, beside the window icon and up to three
        // buttons of some 20 pixels each.
        QFont pogrubiona = QApplication::font();
        pogrubiona.setBold(true);
        const int naTytul = QFontMetrics(pogrubiona).horizontalAdvance(tytul) + 4 * 20 + 20;
        QVERIFY2(szerokosc >= naTytul, qPrintable(QStringLiteral("%1 < %2").arg(szerokosc).arg(naTytul)));
    }
};

int main(int argc, char* argv[])
{
    platforma::TAplikacja aplikacja(argc, argv);
    TestBledy test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_bledy.moc"
