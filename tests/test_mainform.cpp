// The main window driven as a user drives it, on the offscreen platform.
#include "platform/aplikacja.h"
#include "platform/czcionki.h"
#include "ui/formAbout.h"
#include "ui/formAltairMini.h"
#include "ui/formAltairXp.h"
#include "ui/formMirachXP.h"
#include "ui/formUstawienia.h"
#include "ui/kartaAnteny.h"
#include "platform/komunikaty.h"
#include "platform/kontrolki.h"
#include "ui/mainForm.h"
#include "ui/okna.h"
#include "tests/pomocnicy.h"
#include "platform/ramka.h"
#include "platform/region.h"

#include <QAction>
#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QScreen>
#include <QWindow>

#include <vector>

namespace {

QString TekstEtykiety(const char* nazwa)
{
    auto* e = frmMain->findChild<QLabel*>(QLatin1String(nazwa));
    return e ? e->text() : QStringLiteral("<no %1>").arg(QLatin1String(nazwa));
}

QStringList TekstyEtykietWynikow()
{
    QStringList t;
    for (const char* n : {"lblWysokosc", "lblPochylenie", "lblKatPionowy", "lblWewnetrzna", "lblCentralna",
                          "lblZewnetrzna", "Label12", "Label7", "Label8", "Label9", "Label10", "Label11"})
        t << TekstEtykiety(n);
    return t;
}

bool WidokWynikow()
{
    return !frmMain->imgLogo->isVisible() && frmMain->GroupBox2->isVisible()
        && frmMain->GroupBox3->isVisible() && frmMain->GroupBox4->isVisible();
}

bool WidokPowitalny()
{
    return frmMain->imgLogo->isVisible() && !frmMain->GroupBox2->isVisible()
        && !frmMain->GroupBox3->isVisible() && !frmMain->GroupBox4->isVisible();
}

QColor KolorTekstu(const QLabel* e)
{
    return e->palette().color(QPalette::WindowText);
}

// The compute command by one of its ways: the menu, Ctrl+L, the link, the icon.
enum class TDroga { Menu, Skrot, Link, Ikona };

void Oblicz(TDroga droga)
{
    switch (droga) {
    case TDroga::Menu: frmMain->mnuOblicz->trigger(); break;
    case TDroga::Skrot: QTest::keyClick(frmMain, Qt::Key_L, Qt::ControlModifier); break;
    case TDroga::Link: QTest::mouseClick(frmMain->lblOblicz, Qt::LeftButton); break;
    case TDroga::Ikona: QTest::mouseClick(frmMain->imgOblicz, Qt::LeftButton); break;
    }
}

// How a command is given: its menu item, its shortcut, a click on a link or icon,
// a click on the window's own background.
enum class TSposob { Pozycja, Skrot, Klik, Tlo };

}   // namespace

Q_DECLARE_METATYPE(TDroga)
Q_DECLARE_METATYPE(TSposob)

class TestMainForm : public QObject {
    Q_OBJECT
    std::vector<platforma::TKomunikat> FKomunikaty;
    QTemporaryDir FKatalog;

private slots:
    void initTestCase()
    {
        PrzygotujAplikacje();
        // A printing system that answers nobody, so it knows no printer: printing fails
        // with the printing layer's own error, whatever printers the machine has.
        QVERIFY(FKatalog.isValid());
        qputenv("CUPS_SERVER", QFile::encodeName(FKatalog.filePath(QStringLiteral("brak-schedulera.sock"))));
    }

    void init()
    {
        QLocale::setDefault(QLocale::c());
        QVERIFY(OtworzOkna(FKomunikaty));
    }

    void cleanup() { ZamknijOkna(); }

    void oknoPoStarcie()
    {
        QCOMPARE(frmMain->windowTitle(), QStringLiteral("Tellaris Quorva"));
        QVERIFY(WidokPowitalny());
        QVERIFY(!frmMain->mnuDrukuj->isEnabled());
        QVERIFY(!frmMain->UstawieniaOK());
        QVERIFY(frmMain->MaKalkulator());   // made by the first activation
        QCOMPARE(frmMain->lblOpcje->text(), QStringLiteral("Ustawienia"));
        QCOMPARE(frmMain->lblOblicz->text(), QStringLiteral("Oblicz"));
        QVERIFY(frmMain->lblOpcje->isVisible());
        QVERIFY(frmMain->lblOblicz->isVisible());
        QCOMPARE(frmMain->centralWidget()->size(), QSize(562, 450));
        QCOMPARE(frmMain->minimumSize(), frmMain->maximumSize());   // cannot be resized
        const Qt::WindowFlags f = frmMain->windowFlags();
        QVERIFY(!(f & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(f & Qt::WindowMaximizeButtonHint));
        QVERIFY(f & Qt::WindowCloseButtonHint);
        QCOMPARE(frmMain->palette().color(QPalette::Window), QColor(Qt::white));
        const QFont link = frmMain->lblOpcje->font();
        QCOMPARE(link.family(), QStringLiteral("Verdana"));
        QCOMPARE(link.pixelSize(), 13);
        QVERIFY(link.bold());
        QCOMPARE(frmMain->lblWysokosc->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(frmMain->lblWysokosc->font().pixelSize(), 11);
    }

    // Every label is as large as its text in its own font, none cut off.
    void etykietyMieszczaTekst()
    {
        QVERIFY(UstawAntene({"999", "0", "1"}));
        frmMain->mnuOblicz->trigger();
        for (QWidget* okno : {static_cast<QWidget*>(frmMain), static_cast<QWidget*>(frmAbout),
                              static_cast<QWidget*>(frmUstawienia)}) {
            for (platforma::TLabel* e : okno->findChildren<platforma::TLabel*>()) {
                if (qobject_cast<platforma::TImage*>(e))
                    continue;
                QVERIFY2(e->size() == e->sizeHint(), qPrintable(e->objectName()));
            }
        }
    }

    void menu_data()
    {
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QKeySequence>("skrot");
        QTest::addColumn<bool>("wlaczona");
        QTest::newRow("mnuDrukuj") << "mnuDrukuj"
                                   << "&Drukuj" << QKeySequence("Ctrl+P") << false;
        QTest::newRow("mnuKoniec") << "mnuKoniec"
                                   << "Ko&niec" << QKeySequence("Ctrl+X") << true;
        QTest::newRow("mnuUstawienia") << "mnuUstawienia"
                                       << "Ustawienia" << QKeySequence("Ctrl+O") << true;
        QTest::newRow("mnuOblicz") << "mnuOblicz"
                                   << "Oblicz" << QKeySequence("Ctrl+L") << true;
        QTest::newRow("mnuAltairXP") << "mnuAltairXP"
                                     << "Altair XP" << QKeySequence() << true;
        QTest::newRow("mnuAltairMini") << "mnuAltairMini"
                                       << "Altair Mini" << QKeySequence() << true;
        QTest::newRow("mnuMirachXP") << "mnuMirachXP"
                                     << "Mirach XP" << QKeySequence() << true;
        QTest::newRow("mnuAbout") << "mnuAbout"
                                  << "&About" << QKeySequence() << true;
    }

    void menu()
    {
        QFETCH(QString, nazwa);
        QFETCH(QString, tekst);
        QFETCH(QKeySequence, skrot);
        QFETCH(bool, wlaczona);
        auto* a = frmMain->findChild<QAction*>(nazwa);
        QVERIFY(a);
        QCOMPARE(a->text(), tekst);
        QCOMPARE(a->shortcut(), skrot);
        QCOMPARE(a->isEnabled(), wlaczona);
    }

    void pasekMenu()
    {
        QStringList naPasku;
        for (QAction* a : frmMain->menuBar()->actions())
            naPasku << a->text();
        QCOMPARE(naPasku, (QStringList{"&Plik", "Kalkulator", "Anteny sektorowe", "&About"}));
        QVERIFY(!frmMain->mnuAbout->menu());   // a command, no drop-down
        QStringList plik;
        for (QAction* a : frmMain->mnuPlik->actions())
            plik << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
        QCOMPARE(plik, (QStringList{"mnuDrukuj", "-", "mnuKoniec"}));
    }

    // Where each control shows in the client area below the menu bar (the frames
    // nest, so a control's place is its own offset plus its frames'); a size of
    // 0 x 0 is a label's, which follows its text.
    void kontrolki_data()
    {
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QRect>("obszar");
        QTest::newRow("GroupBox1") << "GroupBox1" << QRect(0, -5, 561, 457);
        QTest::newRow("imgLogo") << "imgLogo" << QRect(25, 35, 497, 345);
        QTest::newRow("imgOpcje") << "imgOpcje" << QRect(48, 371, 49, 49);
        QTest::newRow("lblOpcje") << "lblOpcje" << QRect(96, 387, 0, 0);
        QTest::newRow("imgOblicz") << "imgOblicz" << QRect(256, 371, 49, 49);
        QTest::newRow("lblOblicz") << "lblOblicz" << QRect(304, 387, 0, 0);
        QTest::newRow("GroupBox2") << "GroupBox2" << QRect(8, 11, 268, 129);
        QTest::newRow("Label1") << "Label1" << QRect(16, 43, 0, 0);
        QTest::newRow("lblWysokosc") << "lblWysokosc" << QRect(192, 43, 0, 0);
        QTest::newRow("lblKatPionowy") << "lblKatPionowy" << QRect(192, 91, 0, 0);
        QTest::newRow("GroupBox3") << "GroupBox3" << QRect(280, 11, 273, 129);
        QTest::newRow("Label4") << "Label4" << QRect(328, 43, 0, 0);
        QTest::newRow("lblZewnetrzna") << "lblZewnetrzna" << QRect(472, 91, 0, 0);
        QTest::newRow("GroupBox4") << "GroupBox4" << QRect(8, 139, 545, 305);
        QTest::newRow("Image3") << "Image3" << QRect(48, 155, 473, 265);
        QTest::newRow("Label7") << "Label7" << QRect(168, 187, 0, 0);
        QTest::newRow("Label9") << "Label9" << QRect(128, 327, 0, 0);
        QTest::newRow("Label11") << "Label11" << QRect(232, 390, 0, 0);
        QTest::newRow("Label12") << "Label12" << QRect(16, 235, 0, 0);
    }

    void kontrolki()
    {
        QFETCH(QString, nazwa);
        QFETCH(QRect, obszar);
        auto* w = frmMain->findChild<QWidget*>(nazwa);
        QVERIFY(w);
        QWidget* klient = frmMain->centralWidget();
        QCOMPARE(klient->mapTo(frmMain, QPoint(0, 0)), QPoint(0, frmMain->menuBar()->height()));
        QCOMPARE(w->mapTo(klient, QPoint(0, 0)), obszar.topLeft());
        if (!obszar.size().isNull())
            QCOMPARE(w->size(), obszar.size());
    }

    void obrazy()
    {
        QCOMPARE(frmMain->imgLogo->Obraz().deviceIndependentSize().toSize(), QSize(500, 327));
        QCOMPARE(frmMain->imgLogo->size(), QSize(497, 345));
        QCOMPARE(frmMain->Image3->Obraz().deviceIndependentSize().toSize(), QSize(450, 254));
        QCOMPARE(frmMain->imgOpcje->Obraz().deviceIndependentSize().toSize(), QSize(48, 48));
        QCOMPARE(frmMain->imgOblicz->Obraz().deviceIndependentSize().toSize(), QSize(48, 48));
    }

    // Compute before any settings were accepted: nothing at all happens.
    void obliczBezUstawien_data()
    {
        QTest::addColumn<TDroga>("droga");
        QTest::newRow("menu") << TDroga::Menu;
        QTest::newRow("Ctrl+L") << TDroga::Skrot;
        QTest::newRow("link") << TDroga::Link;
        QTest::newRow("compute icon") << TDroga::Ikona;
    }

    void obliczBezUstawien()
    {
        QFETCH(TDroga, droga);
        const QStringList przed = TekstyEtykietWynikow();
        Oblicz(droga);
        QVERIFY(WidokPowitalny());
        QVERIFY(!frmMain->mnuDrukuj->isEnabled());
        QCOMPARE(TekstyEtykietWynikow(), przed);
        QVERIFY(FKomunikaty.empty());
    }

    void obliczPoUstawieniach_data() { obliczBezUstawien_data(); }

    void obliczPoUstawieniach()
    {
        QFETCH(TDroga, droga);
        QVERIFY(UstawAntene(Przyklad));
        Oblicz(droga);
        QVERIFY(WidokWynikow());
        QVERIFY(frmMain->mnuDrukuj->isEnabled());
        QCOMPARE(TekstyEtykietWynikow(),
                 (QStringList{"30 m", "10 stopni", "6 stopni", "130 m", "170 m", "244 m", "30 m", "10 stopni",
                              "6 stopni", "130 m", "170 m", "244 m"}));
        QVERIFY(FKomunikaty.empty());
    }

    // Every compute rewrites all twelve labels from the calculator's values.
    void ponowneObliczenie()
    {
        QVERIFY(UstawAntene(Przyklad));
        frmMain->mnuOblicz->trigger();
        QVERIFY(UstawAntene({"30", "90", "180"}));
        frmMain->mnuOblicz->trigger();
        QCOMPARE(TekstyEtykietWynikow(),
                 (QStringList{"30 m", "90 stopni", "180 stopni", "bez zasięgu", "0 m", "brak zasiegu", "30 m",
                              "90 stopni", "180 stopni", "bez zasięgu", "0 m", "brak zasiegu"}));
        QVERIFY(FKomunikaty.empty());
    }

    // The decimal separator follows the locale, also when it changes during a run.
    void separatorZRegionu()
    {
        // A fractional height cannot be typed, but the calculator may hold one.
        QVERIFY(UstawAntene({"2", "45", "0"}));
        frmMain->Kalkulator().SetWysokosc(2.5);
        frmMain->mnuOblicz->trigger();
        QCOMPARE(TekstEtykiety("lblWysokosc"), QStringLiteral("2.5 m"));
        // A change of the regional settings reaches the application as LocaleChange.
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        QEvent zmiana(QEvent::LocaleChange);
        QApplication::sendEvent(qApp, &zmiana);
        frmMain->mnuOblicz->trigger();
        QCOMPARE(TekstEtykiety("lblWysokosc"), QStringLiteral("2,5 m"));
        QCOMPARE(TekstEtykiety("Label12"), QStringLiteral("2,5 m"));
        QCOMPARE(TekstEtykiety("lblCentralna"), QStringLiteral("2 m"));
    }

    // The separator rule the window and the command line share: the region's own, a
    // full stop where the region gives none, passed on as UTF-8.
    void separatorDziesietny_data()
    {
        QTest::addColumn<QString>("zRegionu");
        QTest::addColumn<QByteArray>("separator");
        QTest::newRow("full stop") << "." << QByteArray(".");
        QTest::newRow("comma") << "," << QByteArray(",");
        QTest::newRow("none given") << "" << QByteArray(".");
        QTest::newRow("Arabic, two bytes") << QString(QChar(0x066B)) << QByteArray("\xd9\xab");
    }

    void separatorDziesietny()
    {
        QFETCH(QString, zRegionu);
        QFETCH(QByteArray, separator);
        QCOMPARE(QByteArray::fromStdString(platforma::SeparatorDziesietny(zRegionu)), separator);
    }

    // In the result view the diagram frame covers the links and their icons.
    void linkiPodRamkaDiagramu()
    {
        QVERIFY(UstawAntene(Przyklad));
        frmMain->mnuOblicz->trigger();
        int otwarcia = 0;
        connect(frmMain->mnuUstawienia, &QAction::triggered, this, [&] { ++otwarcia; });
        for (QWidget* w :
             {static_cast<QWidget*>(frmMain->lblOpcje), static_cast<QWidget*>(frmMain->imgOpcje),
              static_cast<QWidget*>(frmMain->lblOblicz), static_cast<QWidget*>(frmMain->imgOblicz)}) {
            const QPoint srodek = w->geometry().center();
            QWidget* trafiony = frmMain->GroupBox1->childAt(srodek);
            QVERIFY2(trafiony == frmMain->GroupBox4 || frmMain->GroupBox4->isAncestorOf(trafiony),
                     qPrintable(w->objectName()));
        }
        // A click where the settings link lies opens nothing.
        QTest::mouseClick(
            frmMain->GroupBox4, Qt::LeftButton, {},
            frmMain->GroupBox4->mapFrom(frmMain->GroupBox1, frmMain->lblOpcje->geometry().center()));
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(WidokWynikow());
    }

    void aboutWracaDoPowitania()
    {
        QVERIFY(UstawAntene(Przyklad));
        frmMain->mnuOblicz->trigger();
        QStringList teksty;
        PoPokazaniuModalnego([&](QWidget* okno) {
            QCOMPARE(okno, static_cast<QWidget*>(frmAbout));
            teksty << frmAbout->lblTytul01->text() << frmAbout->lblTytul02->text()
                   << frmAbout->lblVersion->text();
            okno->close();
        });
        frmMain->mnuAbout->trigger();
        QCOMPARE(teksty, (QStringList{"Tellaris", "Quorva", "version 1.0"}));
        QVERIFY(WidokPowitalny());
        QVERIFY(!frmMain->mnuDrukuj->isEnabled());
        frmMain->mnuOblicz->trigger();   // compute brings the results back
        QVERIFY(WidokWynikow());
        QVERIFY(frmMain->mnuDrukuj->isEnabled());
    }

    // Only the window's own background, the strip right of GroupBox1, switches views;
    // the frames, pictures and labels do nothing on a click.
    void klikNaTle()
    {
        QVERIFY(UstawAntene(Przyklad));
        frmMain->mnuOblicz->trigger();
        for (QWidget* w :
             std::initializer_list<QWidget*>{frmMain->GroupBox1, frmMain->GroupBox2, frmMain->GroupBox4,
                                             frmMain->Image3, frmMain->lblWewnetrzna, frmMain->Label9}) {
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(3, 8));
            QVERIFY2(WidokWynikow(), qPrintable(w->objectName()));
        }
        QWidget* klient = frmMain->centralWidget();
        QTest::mouseClick(klient, Qt::LeftButton, {}, QPoint(561, 200));
        QVERIFY(WidokPowitalny());
        QVERIFY(frmMain->mnuDrukuj->isEnabled());
    }

    void kolorLinkuPodWskaznikiem_data()
    {
        QTest::addColumn<QString>("nazwa");
        QTest::newRow("lblOpcje") << "lblOpcje";
        QTest::newRow("lblOblicz") << "lblOblicz";
    }

    void kolorLinkuPodWskaznikiem()
    {
        QFETCH(QString, nazwa);
        auto* link = frmMain->findChild<platforma::TLabel*>(nazwa);
        const QFont czcionka = link->font();
        QCOMPARE(KolorTekstu(link), QColor(0, 0, 0));
        Najedz(link);
        QCOMPARE(KolorTekstu(link), QColor(0, 0, 192));
        QCOMPARE(link->font(), czcionka);   // only the colour changes
        Opusc(link);
        QCOMPARE(KolorTekstu(link), QColor(0, 0, 0));
    }

    // One calculator for the whole run, whatever activations follow.
    void jedenKalkulator()
    {
        const TKalkulator* kalkulator = &frmMain->Kalkulator();
        QVERIFY(UstawAntene(Przyklad));
        frmMain->lblOpcje->SetCaption(QStringLiteral("zmieniony"));
        PoPokazaniuModalnego([](QWidget* okno) { okno->close(); });
        frmMain->mnuUstawienia->trigger();
        PoPokazaniuModalnego([](QWidget* okno) { okno->close(); });
        frmMain->mnuAltairXP->trigger();
        frmMain->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frmMain));
        QEvent aktywacja(QEvent::WindowActivate);
        QApplication::sendEvent(frmMain, &aktywacja);
        QCOMPARE(&frmMain->Kalkulator(), kalkulator);
        QCOMPARE(frmMain->lblOpcje->text(), QStringLiteral("zmieniony"));   // named only once
        frmMain->mnuOblicz->trigger();
        QCOMPARE(TekstEtykiety("lblZewnetrzna"), QStringLiteral("244 m"));
    }

    // The settings command leaves the view and the shown results alone.
    void ustawieniaNieZmieniajaWidoku()
    {
        QVERIFY(UstawAntene(Przyklad));
        frmMain->mnuOblicz->trigger();
        const QStringList przed = TekstyEtykietWynikow();
        PoPokazaniuModalnego([](QWidget* okno) {
            QCOMPARE(okno, static_cast<QWidget*>(frmUstawienia));
            Wpisz(frmUstawienia->mskWysokosc, QStringLiteral("50"));
            QTest::mouseClick(frmUstawienia->btnOK, Qt::LeftButton);
        });
        QTest::keyClick(frmMain, Qt::Key_O, Qt::ControlModifier);
        QVERIFY(WidokWynikow());
        QVERIFY(frmMain->mnuDrukuj->isEnabled());
        QCOMPARE(TekstyEtykietWynikow(), przed);
        frmMain->mnuOblicz->trigger();
        QCOMPARE(TekstEtykiety("lblWysokosc"), QStringLiteral("50 m"));
    }

    void ustawieniaZIkonyILinku_data()
    {
        QTest::addColumn<QString>("nazwa");
        QTest::newRow("imgOpcje") << "imgOpcje";
        QTest::newRow("lblOpcje") << "lblOpcje";
    }

    void ustawieniaZIkonyILinku()
    {
        QFETCH(QString, nazwa);
        QWidget* otwarte = nullptr;
        PoPokazaniuModalnego([&](QWidget* okno) {
            otwarte = okno;
            okno->close();
        });
        QTest::mouseClick(frmMain->findChild<QWidget*>(nazwa), Qt::LeftButton);
        QCOMPARE(otwarte, static_cast<QWidget*>(frmUstawienia));
    }

    // A data sheet opens on its first tab, whichever was current before.
    void kartaOtwieraPierwszaStrone()
    {
        frmAltairXP->PageControl1->SetActivePageIndex(2);
        int strona = -1;
        PoPokazaniuModalnego([&](QWidget* okno) {
            strona = static_cast<TKartaAnteny*>(okno)->PageControl1->ActivePageIndex();
            okno->close();
        });
        frmMain->mnuAltairXP->trigger();
        QCOMPARE(strona, 0);
    }

    // Where a frame goes to lie within an area: moved as little as possible, the
    // top-left corner on the area when the frame is the larger.
    void miejsceWObszarze_data()
    {
        QTest::addColumn<QRect>("ramka");
        QTest::addColumn<QRect>("obszar");
        QTest::addColumn<QPoint>("miejsce");
        const QRect maly(0, 0, 640, 480), duzy(0, 0, 1280, 1024);
        QTest::newRow("inside") << QRect(100, 50, 570, 400) << duzy << QPoint(100, 50);
        QTest::newRow("off the right and bottom") << QRect(355, 262, 570, 500) << maly << QPoint(70, 0);
        QTest::newRow("off the right only") << QRect(300, 10, 570, 400) << maly << QPoint(70, 10);
        QTest::newRow("above and left of it") << QRect(-200, -40, 300, 200) << maly << QPoint(0, 0);
        QTest::newRow("larger than the area") << QRect(500, 300, 700, 600) << maly << QPoint(0, 0);
        QTest::newRow("area with a panel on top") << QRect(10, 0, 300, 200) << QRect(0, 32, 640, 448)
                                                  << QPoint(10, 32);
        QTest::newRow("second screen") << QRect(1000, 900, 570, 500) << QRect(1280, 0, 800, 600)
                                       << QPoint(1280, 100);
        QTest::newRow("far off") << QRect(100000, -100000, 570, 500) << maly << QPoint(70, 0);
    }

    void miejsceWObszarze()
    {
        QFETCH(QRect, ramka);
        QFETCH(QRect, obszar);
        QFETCH(QPoint, miejsce);
        QCOMPARE(platforma::MiejsceWObszarze(ramka, obszar), miejsce);
    }

    // The screen's available area shrinks under the shown main window (another
    // resolution): the window comes back onto it, title bar first; a window that still
    // fits stays where it is.
    void ekranSieZmniejsza_data()
    {
        QTest::addColumn<QRect>("obszar");
        QTest::newRow("640 x 480") << QRect(0, 0, 640, 480);
        QTest::newRow("a panel on top") << QRect(0, 64, 800, 536);
        QTest::newRow("smaller than the window") << QRect(0, 0, 400, 300);
    }

    void ekranSieZmniejsza()
    {
        QFETCH(QRect, obszar);
        QScreen* ekran = frmMain->screen();
        QVERIFY(ekran);
        const QRect ramka = frmMain->frameGeometry();
        emit ekran->availableGeometryChanged(obszar);
        const QRect po = frmMain->frameGeometry();
        QCOMPARE(po.size(), ramka.size());
        QCOMPARE(po.topLeft(), platforma::MiejsceWObszarze(ramka, obszar));
        QVERIFY(obszar.contains(po.topLeft()));
        if (ramka.width() <= obszar.width() && ramka.height() <= obszar.height())
            QVERIFY2(obszar.contains(po), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(po.x()).arg(po.y())
                                                         .arg(po.width()).arg(po.height())));
        // Back to the whole screen: a window that fits there now stays where it is.
        emit ekran->availableGeometryChanged(ekran->availableGeometry());
        QCOMPARE(frmMain->frameGeometry().topLeft(), platforma::MiejsceWObszarze(po, ekran->availableGeometry()));
    }

    // Every window but the main one opens modal and at a fixed size, and none asks the
    // window system or Qt's own title bars (Wayland's) for a minimise or maximise button.
    // A click that the window system hands to the main window meanwhile runs nothing.
    void oknaStaleIModalne_data()
    {
        QTest::addColumn<QString>("pozycja");
        QTest::addColumn<QString>("okno");
        QTest::addColumn<QSize>("rozmiar");
        QTest::newRow("Ustawienia") << "mnuUstawienia" << "frmUstawienia" << QSize(434, 349);
        QTest::newRow("Altair XP") << "mnuAltairXP" << "frmAltairXP" << QSize(498, 464);
        QTest::newRow("Altair Mini") << "mnuAltairMini" << "frmAltairMini" << QSize(502, 495);
        QTest::newRow("Mirach XP") << "mnuMirachXP" << "frmMirachXP" << QSize(502, 495);
        QTest::newRow("About") << "mnuAbout" << "frmAbout" << QSize(343, 160);
    }

    void oknaStaleIModalne()
    {
        QFETCH(QString, pozycja);
        QFETCH(QString, okno);
        QFETCH(QSize, rozmiar);
        const auto bezPrzyciskow = [](const QWidget* w) {
            const Qt::WindowFlags f = w->windowHandle()->flags();
            return (f & Qt::CustomizeWindowHint) && !(f & Qt::WindowMinimizeButtonHint)
                && !(f & Qt::WindowMaximizeButtonHint);
        };
        QVERIFY(bezPrzyciskow(frmMain));
        QCOMPARE(frmMain->minimumSize(), frmMain->maximumSize());

        auto* polecenie = frmMain->findChild<QAction*>(pozycja);
        QVERIFY(polecenie);
        auto* oczekiwane = frmMain->findChild<QWidget*>(okno);
        QVERIFY(oczekiwane);
        QStringList uruchomione;
        WOknieModalnym(oczekiwane, [polecenie] { polecenie->trigger(); }, [&] {
            QCOMPARE(QApplication::activeModalWidget(), oczekiwane);
            QCOMPARE(oczekiwane->windowHandle()->modality(), Qt::ApplicationModal);
            QVERIFY2(bezPrzyciskow(oczekiwane), qPrintable(QString::number(oczekiwane->windowFlags(), 16)));
            QCOMPARE(oczekiwane->size(), rozmiar);
            QCOMPARE(oczekiwane->minimumSize(), rozmiar);
            QCOMPARE(oczekiwane->maximumSize(), rozmiar);
            // Through the window system, as a user's click comes: the compute link.
            TfrmMain::UstawPodgladPolecen([&](const char* nazwa) { uruchomione << QLatin1String(nazwa); });
            const QPoint link = frmMain->lblOblicz->mapTo(frmMain, frmMain->lblOblicz->rect().center());
            QTest::mouseClick(frmMain->windowHandle(), Qt::LeftButton, {}, link);
            QCoreApplication::processEvents();
            TfrmMain::UstawPodgladPolecen({});
        });
        QCOMPARE(uruchomione, QStringList());
        // And the click does run the command once the window is closed: the check above
        // could not pass for want of a click that arrives.
        TfrmMain::UstawPodgladPolecen([&](const char* nazwa) { uruchomione << QLatin1String(nazwa); });
        const auto bezPodgladu = qScopeGuard([] { TfrmMain::UstawPodgladPolecen({}); });
        QVERIFY(CzekajNaAktywne(frmMain));
        const QPoint link = frmMain->lblOblicz->mapTo(frmMain, frmMain->lblOblicz->rect().center());
        QTest::mouseClick(frmMain->windowHandle(), Qt::LeftButton, {}, link);
        QTRY_COMPARE(uruchomione, QStringList{QStringLiteral("lblObliczClick")});
    }

    // A print that fails (here for want of any printer) ends in the error report
    // inside its own slot, by the menu item and by its shortcut alike; nothing
    // reaches the last resort, and the program answers the next command as before.
    void bladDrukuWRaporcie_data()
    {
        QTest::addColumn<bool>("skrot");
        QTest::newRow("menu item") << false;
        QTest::newRow("Ctrl+P") << true;
    }

    void bladDrukuWRaporcie()
    {
        QFETCH(bool, skrot);
        QVERIFY(UstawAntene(Przyklad));
        frmMain->mnuOblicz->trigger();
        const QStringList przed = TekstyEtykietWynikow();
        const int zlapane = platforma::TAplikacja::ZlapaneWNotify();
        for (size_t raz = 1; raz <= 2; ++raz) {
            if (skrot)
                QTest::keyClick(frmMain, Qt::Key_P, Qt::ControlModifier);
            else
                frmMain->mnuDrukuj->trigger();
            QCOMPARE(FKomunikaty.size(), raz);
            QCOMPARE(FKomunikaty.back().tytul, QStringLiteral("Brenvik"));
            QCOMPARE(FKomunikaty.back().tekst, QString::fromUtf8("Nie zainstalowano żadnej drukarki."));
            QCOMPARE(FKomunikaty.back().ikona, platforma::TIkona::Blad);
        }
        QCOMPARE(platforma::TAplikacja::ZlapaneWNotify(), zlapane);
        QVERIFY(!frmMain->PrintDialog);
        QVERIFY(WidokWynikow());
        QVERIFY(frmMain->mnuDrukuj->isEnabled());
        QCOMPARE(TekstyEtykietWynikow(), przed);
    }

    // Every source of every command runs it through the one command path: the other
    // windows are made first, and an error the command raises is reported in the
    // "Brenvik" box from inside the slot, with the command ended where it failed.
    void kazdeZrodloPolecenia_data()
    {
        QTest::addColumn<TSposob>("sposob");
        QTest::addColumn<QString>("zrodlo");
        QTest::addColumn<int>("klawisz");   // with Ctrl, for a shortcut
        QTest::addColumn<QString>("obsluga");
        QTest::newRow("Drukuj") << TSposob::Pozycja << "mnuDrukuj" << 0 << "mnuDrukujClick";
        QTest::newRow("Ctrl+P") << TSposob::Skrot << "" << int(Qt::Key_P) << "mnuDrukujClick";
        QTest::newRow("Koniec") << TSposob::Pozycja << "mnuKoniec" << 0 << "mnuKoniecClick";
        QTest::newRow("Ctrl+X") << TSposob::Skrot << "" << int(Qt::Key_X) << "mnuKoniecClick";
        QTest::newRow("Ustawienia") << TSposob::Pozycja << "mnuUstawienia" << 0 << "mnuUstawieniaClick";
        QTest::newRow("Ctrl+O") << TSposob::Skrot << "" << int(Qt::Key_O) << "mnuUstawieniaClick";
        QTest::newRow("settings icon") << TSposob::Klik << "imgOpcje" << 0 << "imgOpcjeClick";
        QTest::newRow("settings link") << TSposob::Klik << "lblOpcje" << 0 << "lblOpcjeClick";
        QTest::newRow("Oblicz") << TSposob::Pozycja << "mnuOblicz" << 0 << "mnuObliczClick";
        QTest::newRow("Ctrl+L") << TSposob::Skrot << "" << int(Qt::Key_L) << "mnuObliczClick";
        QTest::newRow("compute link") << TSposob::Klik << "lblOblicz" << 0 << "lblObliczClick";
        QTest::newRow("compute icon") << TSposob::Klik << "imgOblicz" << 0 << "imgObliczClick";
        QTest::newRow("Altair XP") << TSposob::Pozycja << "mnuAltairXP" << 0 << "mnuAltairXPClick";
        QTest::newRow("Altair Mini") << TSposob::Pozycja << "mnuAltairMini" << 0 << "mnuAltairMiniClick";
        QTest::newRow("Mirach XP") << TSposob::Pozycja << "mnuMirachXP" << 0 << "mnuMirachXPClick";
        QTest::newRow("About") << TSposob::Pozycja << "mnuAbout" << 0 << "mnuAboutClick";
        QTest::newRow("background") << TSposob::Tlo << "" << 0 << "FormClick";
    }

    void kazdeZrodloPolecenia()
    {
        QFETCH(TSposob, sposob);
        QFETCH(QString, zrodlo);
        QFETCH(int, klawisz);
        QFETCH(QString, obsluga);
        // Only the main window, as at start-up before the others are made.
        ZniszczOkna();
        UtworzOknoGlowne();
        frmMain->show();
        frmMain->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frmMain));
        frmMain->PrzelaczWidok(true);
        frmMain->mnuDrukuj->setEnabled(true);

        QStringList uruchomione;
        TfrmMain::UstawPodgladPolecen([&](const char* nazwa) {
            uruchomione << QLatin1String(nazwa);
            throw std::runtime_error("Polecenie przerwane");
        });
        const auto bezPodgladu = qScopeGuard([] { TfrmMain::UstawPodgladPolecen({}); });
        QString otwarte;
        PoPokazaniuModalnego([&](QWidget* okno) { otwarte = okno->objectName(); });
        const int zlapane = platforma::TAplikacja::ZlapaneWNotify();

        switch (sposob) {
        case TSposob::Pozycja: {
            auto* pozycja = frmMain->findChild<QAction*>(zrodlo);
            QVERIFY(pozycja);
            pozycja->trigger();
            break;
        }
        case TSposob::Skrot: QTest::keyClick(frmMain, Qt::Key(klawisz), Qt::ControlModifier); break;
        case TSposob::Klik: {
            auto* w = frmMain->findChild<QWidget*>(zrodlo);
            QVERIFY(w);
            QTest::mouseClick(w, Qt::LeftButton);
            break;
        }
        case TSposob::Tlo:
            QTest::mouseClick(frmMain->centralWidget(), Qt::LeftButton, {}, QPoint(561, 200));
            break;
        }

        QCOMPARE(uruchomione, QStringList{obsluga});
        QVERIFY(frmAbout && frmUstawienia && frmAltairXP && frmAltairMini && frmMirachXP);
        QCOMPARE(FKomunikaty.size(), size_t(1));
        QCOMPARE(FKomunikaty[0].tytul, QStringLiteral("Brenvik"));
        QCOMPARE(FKomunikaty[0].tekst, QStringLiteral("Polecenie przerwane."));
        QCOMPARE(FKomunikaty[0].ikona, platforma::TIkona::Blad);
        QCOMPARE(platforma::TAplikacja::ZlapaneWNotify(), zlapane);
        // The handler never ran: no window opened, the view, the print command and the
        // window itself as they were.
        QCOMPARE(otwarte, QString());
        QVERIFY(WidokWynikow());
        QVERIFY(frmMain->mnuDrukuj->isEnabled());
        QVERIFY(frmMain->isVisible());
    }

    void drukujWylaczoneNieDziala()
    {
        QVERIFY(!frmMain->mnuDrukuj->isEnabled());
        QTest::keyClick(frmMain, Qt::Key_P, Qt::ControlModifier);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(WidokPowitalny());
    }

    void ctrlXZamyka_data()
    {
        QTest::addColumn<bool>("wyniki");
        QTest::newRow("splash view") << false;
        QTest::newRow("result view") << true;
    }

    void ctrlXZamyka()
    {
        QFETCH(bool, wyniki);
        if (wyniki) {
            QVERIFY(UstawAntene(Przyklad));
            frmMain->mnuOblicz->trigger();
        }
        QTest::keyClick(frmMain, Qt::Key_X, Qt::ControlModifier);
        QVERIFY(!frmMain->isVisible());
    }

    // The shared helpers fail at once, with their reason, when the window they wait
    // for never comes: here the settings dialog, whose command is disabled. Their wait
    // is called off, so it cannot act on a later window instead.
    void pomocnikZawodziOdRazu()
    {
        frmMain->mnuUstawienia->setEnabled(false);
        bool wDialogu = false;
        QEXPECT_FAIL("", "the settings command is disabled: no dialog comes up", Continue);
        WDialoguUstawien([&] { wDialogu = true; });
        QVERIFY(!wDialogu);
        QVERIFY(!QApplication::activeModalWidget());
        QString otwarte;
        QTimer::singleShot(50, frmAbout, [&] {
            otwarte = QApplication::activeModalWidget() ? QApplication::activeModalWidget()->objectName() : QString();
            frmAbout->close();
        });
        frmMain->mnuAbout->trigger();
        QCOMPARE(otwarte, QStringLiteral("frmAbout"));
        QVERIFY(!wDialogu);
    }

    // A window that was never activated (no window manager to activate it) still
    // finds its calculator when the settings are opened.
    void bezAktywacji()
    {
        ZniszczOkna();
        UtworzOkna();
        QVERIFY(!frmMain->MaKalkulator());
        QVERIFY(UstawAntene(Przyklad));
        QVERIFY(frmMain->MaKalkulator());
        frmMain->mnuOblicz->trigger();
        QCOMPARE(TekstEtykiety("lblZewnetrzna"), QStringLiteral("244 m"));
    }

    // Painted before any activation, the window already shows its links.
    void malowanieBezAktywacji()
    {
        ZniszczOkna();
        UtworzOkna();
        frmMain->grab();   // paints it without showing or activating it
        QVERIFY(frmMain->MaKalkulator());
        QCOMPARE(frmMain->lblOpcje->text(), QStringLiteral("Ustawienia"));
        QCOMPARE(frmMain->lblOblicz->text(), QStringLiteral("Oblicz"));
    }

    // At start-up the other windows are made once the main window has been painted.
    void pozostaleOknaPoPierwszymMalowaniu()
    {
        ZniszczOkna();
        UtworzOknoGlowne();
        UtworzPozostaleOknaPoPokazaniu();
        QCoreApplication::processEvents();
        QVERIFY(!frmAbout);
        frmMain->show();
        QTRY_VERIFY(frmAbout && frmUstawienia && frmAltairXP && frmAltairMini && frmMirachXP);
        QCOMPARE(frmAbout->parentWidget(), frmMain);
    }

    // The program shows the main window before it makes the others; a command given
    // in between still opens its window.
    void poleceniePrzedPozostalymiOknami_data()
    {
        QTest::addColumn<QString>("polecenie");
        QTest::addColumn<QString>("okno");
        QTest::newRow("settings") << "mnuUstawienia"
                                  << "Ustawienie anteny";
        QTest::newRow("About") << "mnuAbout"
                               << "About";
        QTest::newRow("Altair XP") << "mnuAltairXP"
                                   << "Altair XP";
        QTest::newRow("Altair Mini") << "mnuAltairMini"
                                     << "Altair Mini";
        QTest::newRow("Mirach XP") << "mnuMirachXP"
                                   << "Mirach XP";
    }

    void poleceniePrzedPozostalymiOknami()
    {
        QFETCH(QString, polecenie);
        QFETCH(QString, okno);
        ZniszczOkna();
        UtworzOknoGlowne();
        frmMain->show();
        QVERIFY(QTest::qWaitForWindowExposed(frmMain));
        QVERIFY(!frmAbout && !frmUstawienia && !frmAltairXP && !frmAltairMini && !frmMirachXP);
        QString pokazane;
        PoPokazaniuModalnego([&](QWidget* w) { pokazane = w->windowTitle(); });
        auto* akcja = frmMain->findChild<QAction*>(polecenie);
        QVERIFY(akcja);
        akcja->trigger();
        QCOMPARE(pokazane, okno);
        QVERIFY(frmAbout && frmUstawienia && frmAltairXP && frmAltairMini && frmMirachXP);
        // Once they exist they stay the same windows.
        const QPointer<TfrmAbout> about = frmAbout;
        UtworzPozostaleOkna();
        QCOMPARE(frmAbout, about.data());
    }
};

int main(int argc, char* argv[])
{
    platforma::TAplikacja aplikacja(argc, argv);
    TestMainForm test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_mainform.moc"
