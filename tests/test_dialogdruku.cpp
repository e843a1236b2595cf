// The print dialog: what it offers, cancelling it, its language, and Ctrl+P where
// there is nothing to print on or the command is disabled.
#include "tests/druk_pomocnicy.h"

#include <QTabWidget>

using namespace druk_testy;

class TestDialogDruku : public TTestDruku {
    Q_OBJECT

private slots:
    void initTestCase() { Przygotuj(); }
    void init() { Otworz(); }
    void cleanup() { ZamknijOkna(); }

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
        QCOMPARE(FKomunikaty[0].ikona, platforma::TIkona::Blad);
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
                                  platforma::TIkona::Blad);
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


    // On a Polish desktop no text of Qt's print dialog stays in English where Qt's
    // Polish translation lacks it: the duplex group of the options tab, and the tab of
    // the printer's own options in its properties sheet. In the C locale they are Qt's.
    void tekstyPoPolsku_data()
    {
        QTest::addColumn<QLocale>("jezyk");
        QTest::addColumn<QStringList>("dwustronnie");
        QTest::addColumn<QString>("zaawansowane");
        QTest::newRow("Polish") << QLocale(QLocale::Polish, QLocale::Poland)
                                << QStringList({QString::fromUtf8("Drukowanie dwustronne"),
                                                QString::fromUtf8("Wyłączone"),
                                                QString::fromUtf8("Łączenie wzdłuż dłuższej krawędzi"),
                                                QString::fromUtf8("Łączenie wzdłuż krótszej krawędzi")})
                                << QStringLiteral("Zaawansowane");
        QTest::newRow("C") << QLocale::c()
                           << QStringList({"Double Sided Printing", "Off", "Long side binding",
                                           "Short side binding"})
                           << QStringLiteral("Advanced");
    }

    void tekstyPoPolsku()
    {
        QFETCH(QLocale, jezyk);
        QFETCH(QStringList, dwustronnie);
        QFETCH(QString, zaawansowane);
        struct TPowrot {
            ~TPowrot() { platforma::WczytajTlumaczenieQt(QLocale::c()); }
        } powrot;
        platforma::WczytajTlumaczenieQt(jezyk);
        Wyniki();
        UstawPdf(frmMain->Drukarka(), Plik("po-polsku.pdf"));
        // What Qt's Polish leaves in English, as Qt 6.4 has it.
        const QStringList angielskie = {"Double Sided Printing", "Off", "Long side binding",
                                        "Short side binding", "Advanced", "Pages"};
        QStringList teksty, zakladki, zostaly;
        bool wlasciwosci = false;
        PoPokazaniuModalnego([&](QWidget* okno) {
            if (auto* g = okno->findChild<QGroupBox*>(QStringLiteral("duplex")))
                teksty << g->title();
            for (const char* n : {"noDuplex", "duplexLong", "duplexShort"})
                if (auto* b = okno->findChild<QAbstractButton*>(QLatin1String(n)))
                    teksty << b->text();
            for (auto* b : okno->findChildren<QAbstractButton*>())
                if (angielskie.contains(b->text()))
                    zostaly << b->objectName() + QLatin1Char('=') + b->text();
            for (auto* g : okno->findChildren<QGroupBox*>())
                if (angielskie.contains(g->title()))
                    zostaly << g->objectName() + QLatin1Char('=') + g->title();
            // The properties sheet, from its button.
            if (auto* b = okno->findChild<QAbstractButton*>(QStringLiteral("properties")); b && b->isEnabled()) {
                PoPokazaniuModalnego([&](QWidget* arkusz) {
                    wlasciwosci = true;
                    for (auto* t : arkusz->findChildren<QTabWidget*>())
                        for (int i = 0; i < t->count(); ++i)
                            zakladki << t->tabText(i);
                    static_cast<QDialog*>(arkusz)->reject();
                });
                b->click();
            }
            static_cast<QDialog*>(okno)->reject();
        });
        QTest::keyClick(frmMain, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(teksty, dwustronnie);
        if (jezyk.language() == QLocale::Polish)
            QCOMPARE(zostaly, QStringList());
        QVERIFY(wlasciwosci);
        QVERIFY2(zakladki.contains(zaawansowane), qPrintable(zakladki.join(QLatin1Char(','))));
    }
};

int main(int argc, char* argv[])
{
    platforma::TAplikacja aplikacja(argc, argv);
    TestDialogDruku test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_dialogdruku.moc"
