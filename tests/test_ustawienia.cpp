// The settings dialog, driven with real key and mouse events on the offscreen platform.
#include "aplikacja.h"
#include "czcionki.h"
#include "formUstawienia.h"
#include "komunikaty.h"
#include "kontrolki.h"
#include "mainForm.h"
#include "okna.h"
#include "pomocnicy.h"
#include "tmaskedit.h"

#include <QClipboard>
#include <QGroupBox>
#include <QPushButton>
#include <QtTest>

#include <optional>
#include <vector>

namespace {

struct Zapis {
    double h;
    int p, s;
    bool ok;
    bool operator==(const Zapis&) const = default;
};

Zapis Stan()
{
    const TKalkulator& k = *frmMain->FKalkulator;
    return {k.GetWysokosc(), k.GetPochylenie(), k.GetKatPionowy(), frmMain->FUstawieniaOK};
}

// Types into a field as a user does: Tab selects all of it, then the keys.
void Wpisz(TMaskEdit* pole, const QString& tekst)
{
    pole->setFocus(Qt::TabFocusReason);
    pole->ZaznaczWszystko();
    QTest::keyClicks(pole, tekst);
}

}   // namespace

class TestUstawienia : public QObject {
    Q_OBJECT
    std::vector<platforma::Komunikat> FKomunikaty;

    // Opens the dialog modally; `akcja` runs inside it and must end it (or the
    // dialog is closed afterwards, and the test fails).
    bool Otworz(const std::function<void()>& akcja)
    {
        bool zamknieteSamo = true;
        PoPokazaniuModalnego([&](QWidget*) {
            akcja();
            if (frmUstawienia->isVisible()) {
                zamknieteSamo = false;
                frmUstawienia->reject();
            }
        });
        frmMain->mnuUstawienia->trigger();
        return zamknieteSamo;
    }

    QStringList Komunikaty() const
    {
        QStringList t;
        for (const auto& k : FKomunikaty)
            t << k.tekst;
        return t;
    }

private slots:
    void initTestCase() { PrzygotujAplikacje(); }

    void init() { QVERIFY(OtworzOkna(FKomunikaty)); }

    void cleanup() { ZamknijOkna(); }

    void wartoscPola_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("wartosc");   // -1: rejected
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("12") << "12" << 12;
        QTest::newRow("blank 12") << " 12" << 12;
        QTest::newRow("two blanks 5") << "  5" << 5;
        QTest::newRow("1 blank 3") << "1 3" << -1;
        QTest::newRow("trailing blank") << " 1 " << -1;
        QTest::newRow("007") << "007" << 7;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("999") << "999" << 999;
        QTest::newRow("2 5") << "2 5" << -1;
        QTest::newRow("four digits") << "1234" << -1;
    }

    void wartoscPola()
    {
        QFETCH(QString, tekst);
        QFETCH(int, wartosc);
        const std::optional<int> w = WartoscPola(tekst);
        QCOMPARE(w.value_or(-1), wartosc);
    }

    void okno()
    {
        QCOMPARE(frmUstawienia->windowTitle(), QStringLiteral("Ustawienie anteny"));
        QCOMPARE(frmUstawienia->size(), QSize(434, 349));
        QCOMPARE(frmUstawienia->minimumSize(), frmUstawienia->maximumSize());
        QVERIFY(frmUstawienia->btnOK->isDefault());
        QCOMPARE(frmUstawienia->Image1->size(), QSize(425, 201));
        QCOMPARE(frmUstawienia->Image1->pixmap().size(), QSize(450, 254));
        QCOMPARE(frmUstawienia->mskWysokosc->geometry(), QRect(216, 16, 43, 21));
        QCOMPARE(frmUstawienia->mskPochylenie->geometry(), QRect(216, 48, 48, 21));
        QCOMPARE(frmUstawienia->mskKatPionowy->geometry(), QRect(216, 80, 49, 21));
        QPoint pozycja;
        Otworz([&] {
            pozycja = frmUstawienia->pos();
            frmUstawienia->reject();
        });
        QCOMPARE(pozycja, QPoint(211, 110));
    }

    // The whole road: type, Enter, the values are in the calculator.
    void wpisanieIEnter()
    {
        QVERIFY(Otworz([] {
            Wpisz(frmUstawienia->mskWysokosc, QStringLiteral("30"));
            Wpisz(frmUstawienia->mskPochylenie, QStringLiteral("10"));
            Wpisz(frmUstawienia->mskKatPionowy, QStringLiteral("6"));
            QTest::keyClick(frmUstawienia->mskKatPionowy, Qt::Key_Return);
        }));
        QCOMPARE(Stan(), (Zapis{30, 10, 6, true}));
        QVERIFY(FKomunikaty.empty());
        frmMain->mnuOblicz->trigger();
        QCOMPARE(frmMain->lblWewnetrzna->text(), QStringLiteral("130 m"));
        QCOMPARE(frmMain->lblCentralna->text(), QStringLiteral("170 m"));
        QCOMPARE(frmMain->lblZewnetrzna->text(), QStringLiteral("244 m"));
    }

    // OK with every field empty: three messages in the order H, S, P; nothing written.
    void okNaPustych()
    {
        QVERIFY(!Otworz([] { QTest::mouseClick(frmUstawienia->btnOK, Qt::LeftButton); }));
        QCOMPARE(Komunikaty(),
                 (QStringList{"Podałeś zły format wysokości", "Podałeś zły format kąta pionowego",
                              "Podałeś zły format kąta pochylenia"}));
        for (const auto& k : FKomunikaty) {
            QCOMPARE(k.tytul, QStringLiteral("Błąd wprowadzania danych"));
            QCOMPARE(k.ikona, platforma::Ikona::Informacja);
        }
        QCOMPARE(Stan(), (Zapis{0, 0, 0, false}));
    }

    void konwersja_data()
    {
        QTest::addColumn<QString>("h");
        QTest::addColumn<QString>("p");
        QTest::addColumn<QString>("s");
        QTest::addColumn<QStringList>("komunikaty");
        QTest::addColumn<double>("wysokosc");
        QTest::addColumn<int>("pochylenie");
        QTest::addColumn<int>("katPionowy");
        QTest::addColumn<bool>("ok");
        const QString zleH = QStringLiteral("Podałeś zły format wysokości");
        const QString zleS = QStringLiteral("Podałeś zły format kąta pionowego");
        const QString zleP = QStringLiteral("Podałeś zły format kąta pochylenia");
        // Fields are typed key by key; a blank key is refused, so blanks come from
        // typing past them with the arrow keys ("<" is Right here).
        QTest::newRow("30 10 6") << "30"
                                 << "10"
                                 << "6" << QStringList{} << 30.0 << 10 << 6 << true;
        QTest::newRow("blank then 12") << ">12"
                                       << "0"
                                       << "0" << QStringList{} << 12.0 << 0 << 0 << true;
        QTest::newRow("007 and zeros") << "007"
                                       << "0"
                                       << "0" << QStringList{} << 7.0 << 0 << 0 << true;
        QTest::newRow("999 clamps the angles") << "999"
                                               << "999"
                                               << "999" << QStringList{} << 999.0 << 90 << 180 << true;
        QTest::newRow("1 blank 3 height") << "1>3"
                                          << "10"
                                          << "6" << QStringList{zleH} << 0.0 << 10 << 6 << false;
        QTest::newRow("only S rejected") << "30"
                                         << "10"
                                         << "" << QStringList{zleS} << 30.0 << 10 << 0 << false;
        QTest::newRow("both angles rejected, S first")
            << "30"
            << ""
            << "4>4" << QStringList{zleS, zleP} << 30.0 << 0 << 0 << false;
        QTest::newRow("letters refused") << "3a0"
                                         << "1x0"
                                         << "6" << QStringList{} << 30.0 << 10 << 6 << true;
    }

    void konwersja()
    {
        QFETCH(QString, h);
        QFETCH(QString, p);
        QFETCH(QString, s);
        QFETCH(QStringList, komunikaty);
        QFETCH(double, wysokosc);
        QFETCH(int, pochylenie);
        QFETCH(int, katPionowy);
        QFETCH(bool, ok);
        auto wpisz = [](TMaskEdit* pole, const QString& klawisze) {
            pole->setFocus(Qt::TabFocusReason);
            pole->ZaznaczWszystko();
            QTest::keyClick(pole, Qt::Key_Delete);
            QTest::keyClick(pole, Qt::Key_Home);
            for (QChar z : klawisze) {
                if (z == QLatin1Char('>'))
                    QTest::keyClick(pole, Qt::Key_Right);
                else
                    QTest::keyClicks(pole, QString(z));
            }
        };
        const bool zamkniete = Otworz([&] {
            wpisz(frmUstawienia->mskWysokosc, h);
            wpisz(frmUstawienia->mskPochylenie, p);
            wpisz(frmUstawienia->mskKatPionowy, s);
            QTest::mouseClick(frmUstawienia->btnOK, Qt::LeftButton);
        });
        QCOMPARE(zamkniete, ok);
        QCOMPARE(Komunikaty(), komunikaty);
        QCOMPARE(Stan(), (Zapis{wysokosc, pochylenie, katPionowy, ok}));
    }

    // After a failed OK only S is missing; correcting it closes and accepts.
    void poprawienieKataPionowego()
    {
        QVERIFY(!Otworz([] {
            Wpisz(frmUstawienia->mskWysokosc, QStringLiteral("30"));
            Wpisz(frmUstawienia->mskPochylenie, QStringLiteral("10"));
            QTest::mouseClick(frmUstawienia->btnOK, Qt::LeftButton);
        }));
        QCOMPARE(Stan(), (Zapis{30, 10, 0, false}));
        QVERIFY(Otworz([] {
            Wpisz(frmUstawienia->mskKatPionowy, QStringLiteral("6"));
            QTest::mouseClick(frmUstawienia->btnOK, Qt::LeftButton);
        }));
        QCOMPARE(Stan(), (Zapis{30, 10, 6, true}));
        QCOMPARE(FKomunikaty.size(), size_t(1));
    }

    // A failed OK after an accepted one keeps the flag and the values it wrote.
    void nieudaneOkPoUdanym()
    {
        QVERIFY(Otworz([] {
            Wpisz(frmUstawienia->mskWysokosc, QStringLiteral("30"));
            Wpisz(frmUstawienia->mskPochylenie, QStringLiteral("10"));
            Wpisz(frmUstawienia->mskKatPionowy, QStringLiteral("6"));
            QTest::mouseClick(frmUstawienia->btnOK, Qt::LeftButton);
        }));
        QVERIFY(Otworz([] {
            Wpisz(frmUstawienia->mskWysokosc, QStringLiteral("50"));
            frmUstawienia->mskKatPionowy->setFocus(Qt::TabFocusReason);
            frmUstawienia->mskKatPionowy->ZaznaczWszystko();
            QTest::keyClick(frmUstawienia->mskKatPionowy, Qt::Key_Delete);
            QTest::mouseClick(frmUstawienia->btnOK, Qt::LeftButton);
            QTest::mouseClick(frmUstawienia->btnAnuluj, Qt::LeftButton);
        }));
        QCOMPARE(Stan(), (Zapis{50, 10, 6, true}));
    }

    // Cancelling writes nothing; the typed texts wait for the next opening.
    void anulujNicNieZapisuje_data()
    {
        QTest::addColumn<int>("droga");
        QTest::newRow("Anuluj button") << 0;
        QTest::newRow("Escape twice") << 1;
        QTest::newRow("close box") << 2;
        QTest::newRow("Enter on Anuluj") << 3;
    }

    void anulujNicNieZapisuje()
    {
        QFETCH(int, droga);
        QVERIFY(Otworz([&] {
            Wpisz(frmUstawienia->mskWysokosc, QStringLiteral("30"));
            Wpisz(frmUstawienia->mskPochylenie, QStringLiteral("10"));
            Wpisz(frmUstawienia->mskKatPionowy, QStringLiteral("6"));
            switch (droga) {
            case 0: QTest::mouseClick(frmUstawienia->btnAnuluj, Qt::LeftButton); break;
            case 1:
                QTest::keyClick(frmUstawienia->mskKatPionowy, Qt::Key_Escape);
                QTest::keyClick(frmUstawienia->mskKatPionowy, Qt::Key_Escape);
                break;
            case 2: frmUstawienia->close(); break;
            case 3:
                frmUstawienia->btnAnuluj->setFocus(Qt::TabFocusReason);
                QTest::keyClick(frmUstawienia->btnAnuluj, Qt::Key_Return);
                break;
            }
        }));
        QCOMPARE(Stan(), (Zapis{0, 0, 0, false}));
        QVERIFY(FKomunikaty.empty());
        const QString kat = droga == 1 ? QString() : QStringLiteral("6");   // Escape restored it
        QCOMPARE(frmUstawienia->mskWysokosc->Tekst(), QStringLiteral("30"));
        QCOMPARE(frmUstawienia->mskPochylenie->Tekst(), QStringLiteral("10"));
        QCOMPARE(frmUstawienia->mskKatPionowy->Tekst(), kat);
    }

    // The first Escape in an edited field restores it and leaves the dialog open.
    void escapePrzywracaPole()
    {
        QString poPierwszym;
        bool otwartePoPierwszym = false;
        QVERIFY(Otworz([&] {
            Wpisz(frmUstawienia->mskWysokosc, QStringLiteral("30"));
            Wpisz(frmUstawienia->mskPochylenie, QStringLiteral("45"));
            QTest::keyClick(frmUstawienia->mskPochylenie, Qt::Key_Escape);
            poPierwszym = frmUstawienia->mskPochylenie->Tekst();
            otwartePoPierwszym = frmUstawienia->isVisible();
            QTest::keyClick(frmUstawienia->mskPochylenie, Qt::Key_Escape);
        }));
        QVERIFY(otwartePoPierwszym);
        QCOMPARE(poPierwszym, QString());
        QCOMPARE(frmUstawienia->mskWysokosc->Tekst(), QStringLiteral("30"));
    }

    // Enter presses OK from every control but Anuluj.
    void enter_data()
    {
        QTest::addColumn<QString>("kontrolka");
        QTest::addColumn<bool>("zaakceptowane");
        QTest::newRow("btnOK") << "btnOK" << true;
        QTest::newRow("mskWysokosc") << "mskWysokosc" << true;
        QTest::newRow("mskPochylenie") << "mskPochylenie" << true;
        QTest::newRow("mskKatPionowy") << "mskKatPionowy" << true;
        QTest::newRow("btnAnuluj") << "btnAnuluj" << false;
    }

    void enter()
    {
        QFETCH(QString, kontrolka);
        QFETCH(bool, zaakceptowane);
        QVERIFY(Otworz([&] {
            Wpisz(frmUstawienia->mskWysokosc, QStringLiteral("30"));
            Wpisz(frmUstawienia->mskPochylenie, QStringLiteral("10"));
            Wpisz(frmUstawienia->mskKatPionowy, QStringLiteral("6"));
            auto* w = frmUstawienia->findChild<QWidget*>(kontrolka);
            w->setFocus(Qt::TabFocusReason);
            QTest::keyClick(w, Qt::Key_Return);
        }));
        QCOMPARE(frmMain->FUstawieniaOK, zaakceptowane);
    }

    // Tab goes OK, Anuluj, H, P, S and round again; Shift+Tab the other way.
    void kolejnoscTab()
    {
        QStringList naprzod, wstecz;
        QWidget* fokusNaPoczatku = nullptr;
        Otworz([&] {
            fokusNaPoczatku = QApplication::focusWidget();
            for (int i = 0; i < 6; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                naprzod << QApplication::focusWidget()->objectName();
            }
            for (int i = 0; i < 6; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
                wstecz << QApplication::focusWidget()->objectName();
            }
            frmUstawienia->reject();
        });
        QCOMPARE(fokusNaPoczatku, static_cast<QWidget*>(frmUstawienia->btnOK));
        QCOMPARE(naprzod,
                 (QStringList{"btnAnuluj", "mskWysokosc", "mskPochylenie", "mskKatPionowy", "btnOK",
                              "btnAnuluj"}));
        QCOMPARE(
            wstecz,
            (QStringList{"btnOK", "mskKatPionowy", "mskPochylenie", "mskWysokosc", "btnAnuluj", "btnOK"}));
    }

    // A later opening starts where the focus was when the dialog closed, and a
    // message leaves the focus where it was.
    void fokusMiedzyOtwarciami()
    {
        Otworz([] {
            frmUstawienia->mskPochylenie->setFocus(Qt::TabFocusReason);
            QTest::mouseClick(frmUstawienia->btnOK, Qt::LeftButton);   // three messages
            frmUstawienia->mskPochylenie->setFocus(Qt::TabFocusReason);
            QTest::keyClick(frmUstawienia->mskPochylenie, Qt::Key_Escape);
        });
        QWidget* fokus = nullptr;
        Otworz([&] {
            fokus = QApplication::focusWidget();
            frmUstawienia->reject();
        });
        QCOMPARE(fokus, static_cast<QWidget*>(frmUstawienia->mskPochylenie));
    }

    // Pasting 2,5 gives "2 5", which the height rejects; 1234 gives 123.
    void wklejanie()
    {
        QVERIFY(!Otworz([] {
            QApplication::clipboard()->setText(QStringLiteral("2,5"));
            frmUstawienia->mskWysokosc->setFocus(Qt::TabFocusReason);
            QTest::keyClick(frmUstawienia->mskWysokosc, Qt::Key_V, Qt::ControlModifier);
            QApplication::clipboard()->setText(QStringLiteral("1234"));
            frmUstawienia->mskPochylenie->setFocus(Qt::TabFocusReason);
            QTest::keyClick(frmUstawienia->mskPochylenie, Qt::Key_V, Qt::ControlModifier);
            Wpisz(frmUstawienia->mskKatPionowy, QStringLiteral("6"));
            QTest::mouseClick(frmUstawienia->btnOK, Qt::LeftButton);
        }));
        QCOMPARE(frmUstawienia->mskWysokosc->Tekst(), QStringLiteral("2 5"));
        QCOMPARE(frmUstawienia->mskPochylenie->Tekst(), QStringLiteral("123"));
        QCOMPARE(Komunikaty(), QStringList{QStringLiteral("Podałeś zły format wysokości")});
        QCOMPARE(Stan(), (Zapis{0, 90, 6, false}));
    }

    // A click anywhere in a field puts the next digit in its first position.
    void klikWPole()
    {
        QVERIFY(Otworz([] {
            Wpisz(frmUstawienia->mskWysokosc, QStringLiteral("456"));
            QTest::mouseClick(frmUstawienia->mskWysokosc, Qt::LeftButton, {}, QPoint(38, 10));
            QTest::keyClicks(frmUstawienia->mskWysokosc, QStringLiteral("1"));
            Wpisz(frmUstawienia->mskPochylenie, QStringLiteral("1"));
            Wpisz(frmUstawienia->mskKatPionowy, QStringLiteral("1"));
            QTest::keyClick(frmUstawienia->mskKatPionowy, Qt::Key_Return);
        }));
        QCOMPARE(Stan().h, 156.0);
    }
};

int main(int argc, char* argv[])
{
    platforma::TAplikacja aplikacja(argc, argv);
    TestUstawienia test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_ustawienia.moc"
