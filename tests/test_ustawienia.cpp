// The settings dialog, driven with real key and mouse events on the offscreen platform.
#include "platform/aplikacja.h"
#include "ui/formUstawienia.h"
#include "tests/klawisze.h"
#include "platform/komunikaty.h"
#include "platform/kontrolki.h"
#include "ui/mainForm.h"
#include "core/pola.h"
#include "tests/pomocnicy.h"
#include "platform/tmaskedit.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QClipboard>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

#include <optional>
#include <vector>

namespace {

// Snapshot of what an accepted dialog leaves behind: the calculator's H, P and S and the main
// form's accepted flag. The defaulted == lets QCOMPARE compare a whole snapshot at once, so a row
// fails if any one of the four differs.
struct TZapis {
    double h;
    int p, s;
    bool ok;
    bool operator==(const TZapis&) const = default;
};

// Fields are filled in TZapis order: height, then GetPochylenie (P), then GetKatPionowy (S), then
// frmMain->UstawieniaOK(). A swapped pair here would make every expected {h, p, s, ok} literal in
// the tests wrong.
TZapis Stan()
{
    const TKalkulator& k = frmMain->Kalkulator();
    return {k.GetWysokosc(), k.GetPochylenie(), k.GetKatPionowy(), frmMain->UstawieniaOK()};
}

// Exact message texts for a rejected H, S and P. Tests compare these with TKomunikat::tekst, so
// any change to the wording in the dialog must be made here too.
const QString ZleH = QStringLiteral("Podałeś zły format wysokości");
const QString ZleS = QStringLiteral("Podałeś zły format kąta pionowego");
const QString ZleP = QStringLiteral("Podałeś zły format kąta pochylenia");

// The ways of leaving the dialog without OK.
enum class TWyjscie { Anuluj, DwaEscape, ZamkniecieOkna, EnterNaAnuluj };

}   // namespace

// Registers TWyjscie with Qt's meta-type system so it can be used as a QTest data column in
// anulujNicNieZapisuje_data.
Q_DECLARE_METATYPE(TWyjscie)

class TestUstawienia : public QObject {
    Q_OBJECT
    std::vector<platforma::TKomunikat> FKomunikaty;

    // Keeps only the texts, in the order they were recorded. Comparisons with a QStringList
    // therefore check both which messages were shown and their sequence.
    QStringList Komunikaty() const
    {
        QStringList t;
        for (const auto& k : FKomunikaty)
            t << k.tekst;
        return t;
    }

private slots:
    void initTestCase() { PrzygotujAplikacje(); }

    // Runs before every test function and every data row. OtworzOkna is handed FKomunikaty, and
    // the expectations below assume the list holds only the messages shown during the current row.
    void init() { QVERIFY(OtworzOkna(FKomunikaty)); }

    // Closes the windows after each row. The expectations of zero values and a false flag at the
    // start of rows such as okNaPustych rely on this.
    void cleanup() { ZamknijOkna(); }

    // Valid values are 0 to 999, so -1 can mark a rejected text. Leading blanks are accepted. A
    // blank between or after digits, an empty text and a fourth digit are all rejected.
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
        // WartoscPola takes a UTF-32 string and returns an empty optional on rejection.
        // value_or(-1) maps that to the data's marker.
        const std::optional<int> w = WartoscPola(tekst.toStdU32String());
        QCOMPARE(w.value_or(-1), wartosc);
    }

    void okno()
    {
        QCOMPARE(frmUstawienia->windowTitle(), QStringLiteral("Ustawienie anteny"));
        // The equal minimum and maximum sizes make the dialog fixed-size. The picture's
        // device-independent size, 450 x 254, is larger than the 425 x 201 area Image1 occupies.
        QCOMPARE(frmUstawienia->size(), QSize(434, 349));
        QCOMPARE(frmUstawienia->minimumSize(), frmUstawienia->maximumSize());
        // Because OK is the default button, Enter from a field presses it (see enter_data).
        QVERIFY(frmUstawienia->btnOK->isDefault());
        QCOMPARE(frmUstawienia->Image1->Obraz().deviceIndependentSize().toSize(), QSize(450, 254));
    }

    // Where each control sits in the dialog's client area, whatever its parent;
    // a size of 0 x 0 is a label's, which follows its text.
    void polozenie_data()
    {
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QRect>("obszar");
        // GroupBox2 starts 8 pixels above the client area, hence the negative y.
        QTest::newRow("GroupBox2") << "GroupBox2" << QRect(0, -8, 435, 317);
        QTest::newRow("Label12") << "Label12" << QRect(48, 16, 0, 0);
        QTest::newRow("mskWysokosc") << "mskWysokosc" << QRect(216, 16, 43, 21);
        QTest::newRow("Label9") << "Label9" << QRect(280, 20, 0, 0);
        QTest::newRow("Label11") << "Label11" << QRect(48, 52, 0, 0);
        QTest::newRow("mskPochylenie") << "mskPochylenie" << QRect(216, 48, 48, 21);
        QTest::newRow("Label8") << "Label8" << QRect(280, 52, 0, 0);
        QTest::newRow("Label10") << "Label10" << QRect(48, 84, 0, 0);
        QTest::newRow("mskKatPionowy") << "mskKatPionowy" << QRect(216, 80, 49, 21);
        QTest::newRow("Label7") << "Label7" << QRect(280, 84, 0, 0);
        QTest::newRow("Image1") << "Image1" << QRect(4, 107, 425, 201);
        QTest::newRow("btnOK") << "btnOK" << QRect(248, 320, 83, 25);
        QTest::newRow("btnAnuluj") << "btnAnuluj" << QRect(344, 320, 83, 25);
    }

    void polozenie()
    {
        QFETCH(QString, nazwa);
        QFETCH(QRect, obszar);
        // Looked up by objectName, so each row's name must match the object name exactly. mapTo
        // gives the offset from the dialog itself however deeply the control is nested.
        auto* w = frmUstawienia->findChild<QWidget*>(nazwa);
        QVERIFY(w);
        QCOMPARE(w->mapTo(frmUstawienia, QPoint(0, 0)), obszar.topLeft());
        // A 0 x 0 size in the data marks a label, so only the position is checked for it.
        if (!obszar.size().isNull())
            QCOMPARE(w->size(), obszar.size());
    }

    // The picture shows its top-left 425 x 201 pixels from client (4, 107) on.
    void obrazWOknie()
    {
        // Both images are converted to RGB32 so the QImage comparison is not thrown off by
        // differing pixel formats.
        const QImage okno = frmUstawienia->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage obraz = frmUstawienia->Image1->Obraz().toImage().convertToFormat(QImage::Format_RGB32);
        // Comparing the window's region with the picture's top-left corner proves the picture is
        // clipped, not scaled, into 425 x 201.
        QCOMPARE(okno.copy(4, 107, 425, 201), obraz.copy(0, 0, 425, 201));
    }

    void polozenieNaEkranie()
    {
        QPoint pozycja;
        // WDialoguUstawien runs the lambda while the dialog is open. Here only its position is
        // read, so the result is not checked.
        WDialoguUstawien([&] { pozycja = frmUstawienia->pos(); });
        QCOMPARE(pozycja, QPoint(211, 110));
    }

    // The whole road: type, Enter, the values are in the calculator.
    void wpisanieIEnter()
    {
        // Throughout this file WDialoguUstawien is expected to return true when the lambda closes
        // the dialog, and false when it stays open after a rejected OK.
        QVERIFY(WDialoguUstawien([] {
            // Przyklad holds the texts "30", "10" and "6", as the snapshot after Enter shows.
            WpiszUstawienie(Przyklad);
            QTest::keyClick(frmUstawienia->mskKatPionowy, Qt::Key_Return);
        }));
        QCOMPARE(Stan(), (TZapis{30, 10, 6, true}));
        QVERIFY(FKomunikaty.empty());
        // These three texts match what the command line prints for --oblicz 30 10 6 in
        // test_wiersz.cpp.
        frmMain->mnuOblicz->trigger();
        QCOMPARE(frmMain->lblWewnetrzna->text(), QStringLiteral("130 m"));
        QCOMPARE(frmMain->lblCentralna->text(), QStringLiteral("170 m"));
        QCOMPARE(frmMain->lblZewnetrzna->text(), QStringLiteral("244 m"));
    }

    // OK with every field empty: three messages in the order H, S, P; nothing written.
    void okNaPustych()
    {
        // A rejected OK leaves the dialog open, so the call returns false.
        QVERIFY(!WDialoguUstawien([] { QTest::mouseClick(frmUstawienia->btnOK, Qt::LeftButton); }));
        // The messages come in the order H, S, P, not the fields' visual order H, P, S.
        QCOMPARE(Komunikaty(), (QStringList{ZleH, ZleS, ZleP}));
        for (const auto& k : FKomunikaty) {
            QCOMPARE(k.tytul, QStringLiteral("Błąd wprowadzania danych"));
            QCOMPARE(k.ikona, platforma::TIkona::Informacja);
        }
        QCOMPARE(Stan(), (TZapis{0, 0, 0, false}));
    }

    // Each field is entered by Tab (all of it selected) and typed as a key script.
    void konwersja_data()
    {
        // The h, p and s columns are key scripts for WpiszUstawienie. Tokens are separated by
        // spaces; <Del> clears a position and <Right> moves past one.
        QTest::addColumn<QString>("h");
        QTest::addColumn<QString>("p");
        QTest::addColumn<QString>("s");
        QTest::addColumn<QStringList>("komunikaty");
        QTest::addColumn<double>("wysokosc");
        QTest::addColumn<int>("pochylenie");
        QTest::addColumn<int>("katPionowy");
        QTest::addColumn<bool>("ok");
        // A blank key is refused, so blanks come from moving past a position.
        QTest::newRow("30 10 6") << "30"
                                 << "10"
                                 << "6" << QStringList{} << 30.0 << 10 << 6 << true;
        // Deleting position one and moving past it leaves " 12", which WartoscPola accepts as 12.
        QTest::newRow("blank then 12") << "<Del> <Right> 12"
                                       << "0"
                                       << "0" << QStringList{} << 12.0 << 0 << 0 << true;
        QTest::newRow("007 and zeros") << "007"
                                       << "0"
                                       << "0" << QStringList{} << 7.0 << 0 << 0 << true;
        // 999 is accepted in every field, but P is stored as 90 and S as 180.
        QTest::newRow("999 clamps the angles") << "999"
                                               << "999"
                                               << "999" << QStringList{} << 999.0 << 90 << 180 << true;
        // With only H rejected, P and S are still written. Each field is stored on its own, and
        // only the flag depends on all three.
        QTest::newRow("1 blank 3 height") << "1 <Right> 3"
                                          << "10"
                                          << "6" << QStringList{ZleH} << 0.0 << 10 << 6 << false;
        QTest::newRow("only S rejected") << "30"
                                         << "10"
                                         << "<Del>" << QStringList{ZleS} << 30.0 << 10 << 0 << false;
        // With both angles rejected, H is still written. S's message comes before P's.
        QTest::newRow("both angles rejected, S first")
            << "30"
            << "<Del>"
            << "4 <Right> 4" << QStringList{ZleS, ZleP} << 30.0 << 0 << 0 << false;
        // The mask refuses the letters, so "3a0" becomes 30 and "1x0" becomes 10.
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
        // UstawAntene returns whether the settings were accepted, which must match the row's ok
        // column.
        QCOMPARE(UstawAntene({h, p, s}), ok);
        QCOMPARE(Komunikaty(), komunikaty);
        QCOMPARE(Stan(), (TZapis{wysokosc, pochylenie, katPionowy, ok}));
    }

    // After a failed OK only S is missing; correcting it closes and accepts.
    void poprawienieKataPionowego()
    {
        // The first attempt fails on S alone, but H and P are already stored, as the next
        // comparison shows.
        QVERIFY(!UstawAntene({Przyklad.h, Przyklad.p, QStringLiteral("<Del>")}));
        QCOMPARE(Stan(), (TZapis{30, 10, 0, false}));
        // The reopened dialog still holds "30" and "10", so typing only S is enough for OK to
        // close it.
        QVERIFY(WDialoguUstawien([] {
            Wpisz(frmUstawienia->mskKatPionowy, QStringLiteral("6"));
            QTest::mouseClick(frmUstawienia->btnOK, Qt::LeftButton);
        }));
        QCOMPARE(Stan(), (TZapis{30, 10, 6, true}));
        // No new message is added. The only message is the one left over from the failed first
        // attempt.
        QCOMPARE(Komunikaty(), QStringList{ZleS});
    }

    // A failed OK after an accepted one keeps the flag and the values it wrote.
    void nieudaneOkPoUdanym()
    {
        // The first opening accepts Przyklad, setting the flag and the values 30, 10 and 6.
        QVERIFY(UstawAntene(Przyklad));
        QVERIFY(WDialoguUstawien([] {
            Wpisz(frmUstawienia->mskWysokosc, QStringLiteral("50"));
            Wpisz(frmUstawienia->mskKatPionowy, QStringLiteral("<Del>"));
            // This OK fails on S, but H is written as 50 anyway. S keeps the 6 from the earlier
            // success, and the flag stays true; Anuluj then closes the dialog.
            QTest::mouseClick(frmUstawienia->btnOK, Qt::LeftButton);
            QTest::mouseClick(frmUstawienia->btnAnuluj, Qt::LeftButton);
        }));
        QCOMPARE(Stan(), (TZapis{50, 10, 6, true}));
    }

    // Cancelling writes nothing; the typed texts wait for the next opening.
    void anulujNicNieZapisuje_data()
    {
        QTest::addColumn<TWyjscie>("wyjscie");
        QTest::newRow("Anuluj button") << TWyjscie::Anuluj;
        QTest::newRow("Escape twice") << TWyjscie::DwaEscape;
        QTest::newRow("close box") << TWyjscie::ZamkniecieOkna;
        QTest::newRow("Enter on Anuluj") << TWyjscie::EnterNaAnuluj;
    }

    void anulujNicNieZapisuje()
    {
        QFETCH(TWyjscie, wyjscie);
        QVERIFY(WDialoguUstawien([&] {
            WpiszUstawienie(Przyklad);
            switch (wyjscie) {
            case TWyjscie::Anuluj: QTest::mouseClick(frmUstawienia->btnAnuluj, Qt::LeftButton); break;
            case TWyjscie::DwaEscape: WyslijKlawisze(QStringLiteral("<Esc> <Esc>")); break;
            // Closing through close() stands in for the window's close box.
            case TWyjscie::ZamkniecieOkna: frmUstawienia->close(); break;
            case TWyjscie::EnterNaAnuluj:
                // Tab focus on Anuluj makes Return press that button instead of the default OK.
                frmUstawienia->btnAnuluj->setFocus(Qt::TabFocusReason);
                QTest::keyClick(frmUstawienia->btnAnuluj, Qt::Key_Return);
                break;
            }
        }));
        // None of the four exits stores anything, and none produces a message.
        QCOMPARE(Stan(), (TZapis{0, 0, 0, false}));
        QVERIFY(FKomunikaty.empty());
        // The first Escape restored the field it was pressed in.
        const QString kat = wyjscie == TWyjscie::DwaEscape ? QString() : Przyklad.s;
        // The typed texts survive closing and are read back from the fields with Tekst() after the
        // dialog has closed.
        QCOMPARE(frmUstawienia->mskWysokosc->Tekst(), Przyklad.h);
        QCOMPARE(frmUstawienia->mskPochylenie->Tekst(), Przyklad.p);
        QCOMPARE(frmUstawienia->mskKatPionowy->Tekst(), kat);
    }

    // The first Escape in an edited field restores it and leaves the dialog open.
    void escapePrzywracaPole()
    {
        // Captured inside the lambda: the P field's text and whether the dialog was still visible
        // after the first Escape.
        QString poPierwszym;
        bool otwartePoPierwszym = false;
        QVERIFY(WDialoguUstawien([&] {
            Wpisz(frmUstawienia->mskWysokosc, QStringLiteral("30"));
            Wpisz(frmUstawienia->mskPochylenie, QStringLiteral("45"));
            // Focus stays in P after typing "45", so this Escape goes to the field whose text was
            // changed in this opening.
            QTest::keyClick(frmUstawienia->mskPochylenie, Qt::Key_Escape);
            poPierwszym = frmUstawienia->mskPochylenie->Tekst();
            otwartePoPierwszym = frmUstawienia->isVisible();
            // The second Escape, with nothing left to restore, closes the dialog, which is why
            // WDialoguUstawien returns true.
            QTest::keyClick(frmUstawienia->mskPochylenie, Qt::Key_Escape);
        }));
        QVERIFY(otwartePoPierwszym);
        // P is restored to its empty text from before this opening, while H keeps the "30" typed
        // in it.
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
        // Return on Anuluj cancels, so the flag stays false even though every field holds valid
        // settings.
        QTest::newRow("btnAnuluj") << "btnAnuluj" << false;
    }

    void enter()
    {
        QFETCH(QString, kontrolka);
        QFETCH(bool, zaakceptowane);
        QVERIFY(WDialoguUstawien([&] {
            WpiszUstawienie(Przyklad);
            auto* w = frmUstawienia->findChild<QWidget*>(kontrolka);
            // Tab focus reason, as with keyboard navigation, so the key goes where a user's Tab
            // would have left it.
            w->setFocus(Qt::TabFocusReason);
            QTest::keyClick(w, Qt::Key_Return);
        }));
        QCOMPARE(frmMain->UstawieniaOK(), zaakceptowane);
    }

    // Tab goes OK, Anuluj, H, P, S and round again; Shift+Tab the other way.
    void kolejnoscTab()
    {
        QStringList naprzod, wstecz;
        QWidget* fokusNaPoczatku = nullptr;
        WDialoguUstawien([&] {
            fokusNaPoczatku = QApplication::focusWidget();
            // Six presses go once round the five focus stops and one step past the start. This
            // checks the wrap-around in each direction.
            for (int i = 0; i < 6; ++i) {
                WyslijKlawisze(QStringLiteral("<Tab>"));
                naprzod << QApplication::focusWidget()->objectName();
            }
            for (int i = 0; i < 6; ++i) {
                WyslijKlawisze(QStringLiteral("<BTab>"));
                wstecz << QApplication::focusWidget()->objectName();
            }
        });
        // The dialog opens with the focus on btnOK.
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
        WDialoguUstawien([] {
            frmUstawienia->mskPochylenie->setFocus(Qt::TabFocusReason);
            // With every field empty, this OK shows three messages and leaves the dialog open.
            QTest::mouseClick(frmUstawienia->btnOK, Qt::LeftButton);   // three messages
            // Focus is put back on P before the Escape that closes the dialog. Nothing in P was
            // edited, so this Escape closes the dialog instead of restoring the field.
            frmUstawienia->mskPochylenie->setFocus(Qt::TabFocusReason);
            QTest::keyClick(frmUstawienia->mskPochylenie, Qt::Key_Escape);
        });
        QWidget* fokus = nullptr;
        WDialoguUstawien([&] { fokus = QApplication::focusWidget(); });
        // The second opening starts with the focus where the first one left it.
        QCOMPARE(fokus, static_cast<QWidget*>(frmUstawienia->mskPochylenie));
    }

    // Pasting 2,5 gives "2 5", which the height rejects; 1234 gives 123.
    void wklejanie()
    {
        QVERIFY(!WDialoguUstawien([] {
            QApplication::clipboard()->setText(QStringLiteral("2,5"));
            // ^V pastes the clipboard. The mask turns the comma into a blank, giving "2 5", which
            // WartoscPola rejects.
            Wpisz(frmUstawienia->mskWysokosc, QStringLiteral("^V"));
            QApplication::clipboard()->setText(QStringLiteral("1234"));
            // The paste keeps only the field's three positions, so "1234" becomes "123", which is
            // stored clamped to 90.
            Wpisz(frmUstawienia->mskPochylenie, QStringLiteral("^V"));
            Wpisz(frmUstawienia->mskKatPionowy, QStringLiteral("6"));
            QTest::mouseClick(frmUstawienia->btnOK, Qt::LeftButton);
        }));
        QCOMPARE(frmUstawienia->mskWysokosc->Tekst(), QStringLiteral("2 5"));
        QCOMPARE(frmUstawienia->mskPochylenie->Tekst(), QStringLiteral("123"));
        QCOMPARE(Komunikaty(), QStringList{ZleH});
        // H stays 0 because it was rejected, while P (clamped) and S are written.
        QCOMPARE(Stan(), (TZapis{0, 90, 6, false}));
    }

    // A click anywhere in a field puts the next digit in its first position.
    void klikWPole()
    {
        QVERIFY(WDialoguUstawien([] {
            Wpisz(frmUstawienia->mskWysokosc, QStringLiteral("456"));
            // The click near the right end of the 43-pixel-wide field still puts the cursor at
            // position one. The next digit therefore overwrites the 4, giving "156".
            QTest::mouseClick(frmUstawienia->mskWysokosc, Qt::LeftButton, {}, QPoint(38, 10));
            WyslijKlawisze(QStringLiteral("1"));
            Wpisz(frmUstawienia->mskPochylenie, QStringLiteral("1"));
            Wpisz(frmUstawienia->mskKatPionowy, QStringLiteral("1"));
            QTest::keyClick(frmUstawienia->mskKatPionowy, Qt::Key_Return);
        }));
        QCOMPARE(Stan().h, 156.0);
    }

    // A screen reader or test tool writing a field's text: OK works with what the
    // field shows, and the mask still keeps letters out.
    void tekstZDostepnosci_data()
    {
        // pisany is written through the accessibility interface. pokazany is what the
        // three-position mask then shows.
        QTest::addColumn<QString>("pisany");
        QTest::addColumn<QString>("pokazany");
        QTest::addColumn<QStringList>("komunikaty");
        QTest::addColumn<double>("wysokosc");
        QTest::newRow("digits over typed ones") << "030"
                                                << "030" << QStringList{} << 30.0;
        // The letters become blanks, so the field shows three blanks and H is rejected.
        QTest::newRow("letters") << "abc"
                                 << "   " << QStringList{ZleH} << 0.0;
        QTest::newRow("letter between digits") << "4x5"
                                               << "4 5" << QStringList{ZleH} << 0.0;
        // Only the first three characters are kept, so "12345" is shown as "123".
        QTest::newRow("too long") << "12345"
                                  << "123" << QStringList{} << 123.0;
        QTest::newRow("emptied") << ""
                                 << "   " << QStringList{ZleH} << 0.0;
    }

    void tekstZDostepnosci()
    {
        QFETCH(QString, pisany);
        QFETCH(QString, pokazany);
        QFETCH(QStringList, komunikaty);
        QFETCH(double, wysokosc);
        QString widoczny;
        WDialoguUstawien([&] {
            // H starts as "77" so the replacement visibly overwrites something. P and S come from
            // Przyklad, so only H can fail.
            WpiszUstawienie({QStringLiteral("77"), Przyklad.p, Przyklad.s});
            QAccessibleInterface* dostep = QAccessible::queryAccessibleInterface(frmUstawienia->mskWysokosc);
            // Inside the lambda, a failing QVERIFY returns only from the lambda. It records the
            // failure and skips the rest of that lambda.
            QVERIFY(dostep && dostep->editableTextInterface());
            // Replacing from 0 to characterCount swaps the whole text without key events, which
            // bypasses the typed-key filtering.
            dostep->editableTextInterface()->replaceText(0, dostep->textInterface()->characterCount(),
                                                         pisany);
            // The field's text is read right after the replacement and before OK, so the
            // comparison sees what the mask made of it.
            widoczny = frmUstawienia->mskWysokosc->text();
            QTest::mouseClick(frmUstawienia->btnOK, Qt::LeftButton);
        });
        QCOMPARE(widoczny, pokazany);
        QCOMPARE(Komunikaty(), komunikaty);
        // When H is rejected, the "77" typed earlier was never accepted, so the calculator's
        // height stays 0.
        QCOMPARE(Stan().h, wysokosc);
    }
};

int main(int argc, char* argv[])
{
    // The application object must exist before the test object runs, since every slot opens real
    // windows.
    platforma::TAplikacja aplikacja(argc, argv);
    TestUstawienia test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_ustawienia.moc"
