// The three-digit masked field as a widget: real key, mouse, focus and clipboard
// events in a small dialog, on Qt's offscreen platform.
#include "tests/klawisze.h"
#include "platform/aplikacja.h"
#include "platform/sygnal.h"
#include "platform/tmaskedit.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QImage>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QTest>

#include <memory>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// Counts calls to the listener that initTestCase installs. init sets it back to zero before every
// data row, so each row compares only the signals raised while it ran against its expected count.
int GSygnaly = 0;

// Two fields above a default button, as in the settings dialog.
struct TOkno {
    // The dialog is declared first because the fields below are built with it as parent. Members
    // are constructed in declaration order, so it exists before they do. It is destroyed after the
    // plain pointers and deletes the three child widgets itself.
    QDialog dialog;
    // The field nearly every test types into. pole2 gives Tab, Backtab and the "other field" rows
    // somewhere to go.
    platforma::TMaskEdit* pole1 = new platforma::TMaskEdit(&dialog);
    platforma::TMaskEdit* pole2 = new platforma::TMaskEdit(&dialog);
    // Made the default button in the constructor; the enter test counts its clicked signal to see
    // Return reach the dialog.
    QPushButton* przycisk = new QPushButton(QStringLiteral("OK"), &dialog);

    // Lays out the three widgets top to bottom in the order they were created, which is also the
    // order Tab moves through them.
    TOkno()
    {
        auto* uklad = new QVBoxLayout(&dialog);
        uklad->addWidget(pole1);
        uklad->addWidget(pole2);
        uklad->addWidget(przycisk);
        // With a default button, Return or keypad Enter pressed in either field clicks it. enter()
        // expects exactly one click and no change in the field.
        przycisk->setDefault(true);
        // Gives the fields a real size on the offscreen platform, so klik can turn fractions of a
        // field's size into pixel points inside it.
        dialog.resize(200, 150);
    }
};

// Shows the dialog and enters `pole` with a click, as a user starting to type would.
bool Otworz(TOkno& okno, platforma::TMaskEdit* pole)
{
    // Showing the dialog is not enough: keys go only to an active window, so a dialog that never
    // becomes active makes the caller's QVERIFY fail instead.
    okno.dialog.show();
    if (!QTest::qWaitForWindowActive(&okno.dialog))
        return false;
    // A click at the field's centre. Right after it, an untouched field shows its first position
    // selected, "[_]__".
    QTest::mouseClick(pole, Qt::LeftButton);
    // Reports whether the click really moved the focus, which callers check before sending any
    // keys.
    return pole->hasFocus();
}

// Positions with blanks as '_', the shown selection in brackets, '|' for a caret
// with nothing selected: "1[_]_", "[123]", "123|".
QString Stan(const QLineEdit* pole)
{
    // text() shows blank positions as spaces; writing them as '_' makes them visible, so "1 3"
    // reads "1_3".
    QString stan = pole->text().replace(QLatin1Char(' '), QLatin1Char('_'));
    const int od = pole->selectionStart();
    // A selectionStart of -1 means nothing is selected. The caret mark then goes at
    // cursorPosition, so "123" with the cursor at 3 gives "123|".
    if (od < 0)
        return stan.insert(pole->cursorPosition(), QLatin1Char('|'));
    // The closing bracket goes in first so that the start index stays valid. For "1_3" with start
    // 1 and length 1: ']' at 2 gives "1_]3", then '[' at 1 gives "1[_]3".
    stan.insert(od + pole->selectionLength(), QLatin1Char(']'));
    return stan.insert(od, QLatin1Char('['));
}

// A key script (klawisze.h) sent to the widget with the focus; <Klik1> and <Klik2>
// click a field of `okno`.
void Wyslij(const QString& klawisze, TOkno* okno = nullptr)
{
    // The callback claims only the words <Klik1> and <Klik2>, and only when a window is given. For
    // any other word it returns false.
    WyslijKlawisze(klawisze, [okno](const QString& slowo) {
        if (!okno || (slowo != QLatin1String("<Klik1>") && slowo != QLatin1String("<Klik2>")))
            return false;
        // A real click on the named field, so focus moves the way a mouse entry would move it. The
        // escape rows use this to enter pole1 again.
        QTest::mouseClick(slowo == QLatin1String("<Klik1>") ? okno->pole1 : okno->pole2, Qt::LeftButton);
        return true;
    });
}

}   // namespace

// Drives TMaskEdit through real input events in a TOkno dialog. Each test builds a fresh dialog,
// so nothing but the clipboard and the signal counter carries over between rows.
class TestTMaskEdit : public QObject {
    Q_OBJECT
private slots:
    // Every signal the platform layer raises bumps GSygnaly for the whole run. cleanupTestCase
    // removes the listener by passing an empty function.
    void initTestCase()
    {
        platforma::UstawSluchaczaSygnalu([] { ++GSygnaly; });
    }
    void cleanupTestCase() { platforma::UstawSluchaczaSygnalu({}); }
    void init() { GSygnaly = 0; }

    // Columns: clipboard text before the keys, the key script, the expected shown state, the
    // expected Tekst(), the expected signal count, and the clipboard text afterwards.
    void klawisze_data()
    {
        QTest::addColumn<QString>("schowek");
        QTest::addColumn<QString>("klawisze");
        QTest::addColumn<QString>("stan");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("sygnaly");
        QTest::addColumn<QString>("schowekPo");
        // A clipboard holding "x" shows whether a row wrote to it. Every row that neither cuts nor
        // copies expects "x" to be still there.
        const QString x = QStringLiteral("x");

        QTest::newRow("untouched") << x << ""
                                   << "[_]__"
                                   << "" << 0 << x;
        QTest::newRow("digits") << x << "12"
                                << "12[_]"
                                << "12" << 0 << x;
        // A fourth digit with the caret past the last position is dropped without raising a
        // signal, so the count stays 0.
        QTest::newRow("fourth digit") << x << "1234"
                                      << "123|"
                                      << "123" << 0 << x;
        QTest::newRow("keypad digit") << x << "<KP5>"
                                      << "5[_]_"
                                      << "5" << 0 << x;
        // The letter raises one signal and leaves the selection on position 2. In the Polish row,
        // each of the two letters raises one, while the digit between them still lands.
        QTest::newRow("letter beeps") << x << "1x"
                                      << "1[_]_"
                                      << "1" << 1 << x;
        QTest::newRow("space beeps") << x << "<Spc>"
                                     << "[_]__"
                                     << "" << 1 << x;
        QTest::newRow("Polish letter beeps") << x << QString::fromUtf8("ą2ę") << "2[_]_"
                                             << "2" << 2 << x;
        // Digits overwrite rather than insert: after Home, 9 replaces the 1, and the selection
        // moves on to the 2.
        QTest::newRow("home then overwrite") << x << "123 <Home> 9"
                                             << "9[2]3"
                                             << "923" << 0 << x;
        QTest::newRow("left then delete") << x << "123 <Left> <Del>"
                                          << "12[_]"
                                          << "12" << 0 << x;
        // Backspace blanks the position before the selected one and selects it. Tekst() keeps the
        // inner blank as a space, "1 3", but the rows show trailing blanks dropped ("12 " gives
        // "12").
        QTest::newRow("backspace") << x << "123 <Left> <BS>"
                                   << "1[_]3"
                                   << "1 3" << 0 << x;
        QTest::newRow("end") << x << "1 <End>"
                             << "1__|"
                             << "1" << 0 << x;
        // Shift+Right selects "[12]3". A digit then fills the first selected position and blanks
        // the rest: "7[_]3".
        QTest::newRow("shift right then digit") << x << "123 <Home> <S-Right> 7"
                                                << "7[_]3"
                                                << "7 3" << 0 << x;
        QTest::newRow("shift left") << x << "123 <Left> <S-Left>"
                                    << "1[23]"
                                    << "123" << 0 << x;
        QTest::newRow("shift end") << x << "123 <Home> <S-End>"
                                   << "[123]"
                                   << "123" << 0 << x;
        QTest::newRow("shift home") << x << "12 <S-Home>"
                                    << "[12_]"
                                    << "12" << 0 << x;
        // With all three positions selected, 5 goes into the first, the others are blanked, and
        // the selection moves to position 2.
        QTest::newRow("ctrl+a then digit") << x << "123 ^A 5"
                                           << "5[_]_"
                                           << "5" << 0 << x;
        QTest::newRow("undo is not QLineEdit's") << x << "12 ^Z"
                                                 << "12[_]"
                                                 << "12" << 0 << x;
        // Escape brings back the text the field had when it was entered (empty here) and selects
        // all of it. The dialog stays open, which klawisze() checks.
        QTest::newRow("escape restores") << x << "12 <Esc>"
                                         << "[___]"
                                         << "" << 0 << x;

        // Cutting "[12]3" puts "12" on the clipboard and blanks both positions. Leading blanks
        // stay in Tekst(): "  3".
        QTest::newRow("cut ctrl+x") << x << "123 <Home> <S-Right> ^X"
                                    << "[_]_3"
                                    << "  3" << 0 << "12";
        QTest::newRow("cut shift+delete") << x << "123 <Left> <S-Del>"
                                          << "12[_]"
                                          << "12" << 0 << "3";
        // A copy of the whole field includes blank positions as spaces, so the clipboard holds
        // three characters, "12 ".
        QTest::newRow("copy ctrl+c") << x << "12 ^A ^C"
                                     << "[12_]"
                                     << "12" << 0 << "12 ";
        QTest::newRow("copy ctrl+insert") << x << "1 ^A <C-Ins>"
                                          << "[1__]"
                                          << "1" << 0 << "1  ";
        QTest::newRow("copy with nothing selected") << x << "123 ^C"
                                                    << "123|"
                                                    << "123" << 0 << x;
        // A pasted character that is not a digit fills its position with a blank and raises no
        // signal: "2,5" gives "2 5".
        QTest::newRow("paste ctrl+v") << "2,5"
                                      << "^V"
                                      << "2_5|"
                                      << "2 5" << 0 << "2,5";
        QTest::newRow("paste shift+insert") << "1234"
                                            << "<S-Ins>"
                                            << "123|"
                                            << "123" << 0 << "1234";
        // A paste fills positions from the selected one, and the selection then moves to the next
        // position: "1[2]3" with "9" gives "19[3]".
        QTest::newRow("paste into middle") << "9"
                                           << "123 <Home> <Right> ^V"
                                           << "19[3]"
                                           << "193" << 0 << "9";
        // The surrogate pair takes one position, as a blank. The 7 takes the next, and the third
        // is left selected.
        QTest::newRow("paste surrogate pair is one") << QString::fromUtf8("😀7") << "^V"
                                                     << "_7[_]"
                                                     << " 7" << 0 << QString::fromUtf8("😀7");
        // Only ASCII digits are kept; the two non-ASCII digits become blanks.
        QTest::newRow("paste arabic digits") << QString::fromUtf8("٣٤5") << "^V"
                                             << "__5|"
                                             << "  5" << 0 << QString::fromUtf8("٣٤5");
        QTest::newRow("paste long") << QString(5000, QLatin1Char('8')) << "^V"
                                    << "888|"
                                    << "888" << 0 << QString(5000, QLatin1Char('8'));
        // ^A ^X leaves "12 " on the clipboard and "[_]__" in the field. After Right the paste
        // starts at position 1. Two positions remain there, so it writes "12" and leaves out the
        // trailing space.
        QTest::newRow("cut then paste") << x << "12 ^A ^X <Right> ^V"
                                        << "_12|"
                                        << " 12" << 0 << "12 ";
    }

    void klawisze()
    {
        QFETCH(QString, schowek);
        QFETCH(QString, klawisze);
        QFETCH(QString, stan);
        QFETCH(QString, tekst);
        QFETCH(int, sygnaly);
        QFETCH(QString, schowekPo);

        // Set before the dialog exists, so the field's first paste already sees this text.
        QGuiApplication::clipboard()->setText(schowek);
        TOkno okno;
        QVERIFY(Otworz(okno, okno.pole1));
        Wyslij(klawisze);
        // If the script itself failed, the comparisons below would only add misleading failures.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(Stan(okno.pole1), stan);
        QCOMPARE(okno.pole1->Tekst(), tekst);
        QCOMPARE(GSygnaly, sygnaly);
        QCOMPARE(QGuiApplication::clipboard()->text(), schowekPo);
        // No key in any row, Escape included, may cancel the dialog.
        QVERIFY(okno.dialog.isVisible());
    }

    // Points as fractions of the field's size; (0.5, 4) lies below it.
    void klik_data()
    {
        QTest::addColumn<Qt::MouseButton>("przycisk");
        QTest::addColumn<QPointF>("wcisniecie");
        QTest::addColumn<QPointF>("zwolnienie");
        QTest::addColumn<bool>("klik");
        QTest::addColumn<QString>("stan");

        // Every left click that is pressed and released inside the field selects its first
        // position, wherever along the field it lands.
        QTest::newRow("left edge") << Qt::LeftButton << QPointF(0.05, 0.5) << QPointF(0.05, 0.5) << true
                                   << "[1]23";
        QTest::newRow("middle") << Qt::LeftButton << QPointF(0.5, 0.5) << QPointF(0.5, 0.5) << true
                                << "[1]23";
        QTest::newRow("right edge") << Qt::LeftButton << QPointF(0.95, 0.5) << QPointF(0.95, 0.5) << true
                                    << "[1]23";
        QTest::newRow("moved within")
            << Qt::LeftButton << QPointF(0.1, 0.5) << QPointF(0.9, 0.5) << true << "[1]23";
        // When the button is released outside the field, no OnClick is emitted and the caret stays
        // where typing left it.
        QTest::newRow("released outside")
            << Qt::LeftButton << QPointF(0.5, 0.5) << QPointF(0.5, 4) << false << "123|";
        QTest::newRow("right button")
            << Qt::RightButton << QPointF(0.5, 0.5) << QPointF(0.5, 0.5) << false << "123|";
        QTest::newRow("middle button")
            << Qt::MiddleButton << QPointF(0.5, 0.5) << QPointF(0.5, 0.5) << false << "123|";
    }

    void klik()
    {
        QFETCH(Qt::MouseButton, przycisk);
        QFETCH(QPointF, wcisniecie);
        QFETCH(QPointF, zwolnienie);
        QFETCH(bool, klik);
        QFETCH(QString, stan);

        // Where the platform has a selection clipboard, a middle click that pasted would show 9s.
        // Every row expects "123|" or "[1]23" instead.
        if (QGuiApplication::clipboard()->supportsSelection())
            QGuiApplication::clipboard()->setText(QStringLiteral("999"), QClipboard::Selection);
        TOkno okno;
        QVERIFY(Otworz(okno, okno.pole1));
        Wyslij(QStringLiteral("123"));
        QCOMPARE(Stan(okno.pole1), QStringLiteral("123|"));
        QSignalSpy klikniecia(okno.pole1, &platforma::TMaskEdit::OnClick);
        const QSize rozmiar = okno.pole1->size();
        // Fractions become pixels within the field. For a field 100 by 20, (0.05, 0.5) gives (5,
        // 10) and (0.5, 4) gives (50, 80), well below it.
        const auto punkt = [rozmiar](QPointF f) {
            return QPoint(int(f.x() * rozmiar.width()), int(f.y() * rozmiar.height()));
        };
        const Qt::MouseButton b = przycisk;
        // Press, move and release are sent apart so the pointer can leave the field between press
        // and release, as in the "released outside" row.
        QTest::mousePress(okno.pole1, b, {}, punkt(wcisniecie));
        QTest::mouseMove(okno.pole1, punkt(zwolnienie));
        QTest::mouseRelease(okno.pole1, b, {}, punkt(zwolnienie));
        QCOMPARE(klikniecia.count(), klik ? 1 : 0);
        QCOMPARE(Stan(okno.pole1), stan);
        // No popup, such as a context menu from the right button, may be left open.
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
    }

    // A paste reads no further into the clipboard's text than the field has positions:
    // past its first page the text cannot be read at all, and a field that looked at
    // it would fault.
    void wklejanieCzytaTylkoPoczatek_data()
    {
        QTest::addColumn<QString>("klawisze");
        QTest::addColumn<QString>("stan");
        QTest::newRow("whole field") << "12 ^A ^V" << "888|";
        // Home and Right select position 1, so the paste fills positions 1 and 2 with the page's
        // 8s: "188|".
        QTest::newRow("from the middle") << "12 <Home> <Right> <S-Ins>" << "188|";
        QTest::newRow("at the end") << "123 ^V" << "123|";
    }

    void wklejanieCzytaTylkoPoczatek()
    {
        QFETCH(QString, klawisze);
        QFETCH(QString, stan);
        // Page size in bytes, as the system reports it.
        const std::size_t strona = std::size_t(sysconf(_SC_PAGESIZE));
        // Ten mebi-characters of QChar, two bytes each.
        const std::size_t rozmiar = 10 * 1024 * 1024 * sizeof(QChar);
        // One readable page followed by the large area that is protected below, in a single
        // private anonymous mapping.
        void* pamiec = mmap(nullptr, strona + rozmiar, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        QVERIFY(pamiec != MAP_FAILED);
        // Unmaps on every way out, a failed QVERIFY return included.
        const auto zwolnij = qScopeGuard([&] { munmap(pamiec, strona + rozmiar); });
        auto* znaki = static_cast<QChar*>(pamiec);
        // Only the first page is filled: with 4096-byte pages that is 2048 '8's.
        for (std::size_t i = 0; i < strona / sizeof(QChar); ++i)
            znaki[i] = QLatin1Char('8');
        // Any read past the first page now faults, so a field that scans the whole clipboard text
        // crashes the test.
        QCOMPARE(mprotect(static_cast<char*>(pamiec) + strona, rozmiar, PROT_NONE), 0);

        // Text data that is only ever handed on, never copied.
        class TPulapka : public QMimeData {
        public:
            // Wraps the mapping; retrieveData returns it as a QVariant for text/plain and returns
            // nothing for every other type.
            QString tekst;
            // Text/plain is the only format offered, so the clipboard's text lookup finds this
            // string.
            QStringList formats() const override { return {QStringLiteral("text/plain")}; }
            bool hasFormat(const QString& typ) const override { return typ == QLatin1String("text/plain"); }

        protected:
            QVariant retrieveData(const QString& typ, QMetaType) const override
            {
                return typ == QLatin1String("text/plain") ? QVariant(tekst) : QVariant();
            }
        };
        // After setMimeData the clipboard owns this object.
        auto* dane = new TPulapka;
        // fromRawData does not copy. The string's length covers the readable page and the
        // protected area, (strona + rozmiar) / 2 characters, of which only the first page's
        // characters can be read.
        dane->tekst = QString::fromRawData(znaki, qsizetype((strona + rozmiar) / sizeof(QChar)));
        QClipboard* schowek = QGuiApplication::clipboard();
        schowek->setMimeData(dane);
        // Declared after zwolnij, so it runs first: the clipboard drops the string before the
        // mapping it points into goes away.
        const auto wyczysc = qScopeGuard([schowek] { schowek->clear(); });

        TOkno okno;
        QVERIFY(Otworz(okno, okno.pole1));
        Wyslij(klawisze);
        QCOMPARE(Stan(okno.pole1), stan);
    }

    // Whatever the clipboard holds, Ctrl+V and Shift+Insert follow the paste rule with
    // its text (none from nothing, data without a format or only a picture: the
    // selection is blanked), however much of it there is; the middle button pastes
    // nothing.
    void schowekKazdejZawartosci_data()
    {
        QTest::addColumn<QString>("zawartosc");
        QTest::addColumn<QString>("klawisze");
        QTest::addColumn<QString>("stan");
        QTest::addColumn<QString>("tekst");
        // Plain C strings keep the table short; the loop turns them into columns.
        struct TWiersz {
            const char* zawartosc;
            const char* klawisze;
            const char* stan;
            const char* tekst;
        };
        for (const TWiersz& w :
             {TWiersz{"nothing", "12 ^A ^V", "[_]__", ""}, TWiersz{"no format", "12 ^A ^V", "[_]__", ""},
              TWiersz{"empty text", "12 ^A ^V", "[_]__", ""},
              TWiersz{"only a picture", "12 ^A ^V", "[_]__", ""}, TWiersz{"text", "12 ^A ^V", "4_6|", "4 6"},
              TWiersz{"10 MB", "12 ^A ^V", "888|", "888"},
              TWiersz{"10 MB", "12 <Home> <Right> ^V", "188|", "188"},
              TWiersz{"10 MB", "123 ^V", "123|", "123"}, TWiersz{"10 MB behind a pair", "^V", "_88|", " 88"},
              TWiersz{"10 MB", "12 ^A middle", "[12_]", "12"}, TWiersz{"text", "12 middle", "12[_]", "12"}}) {
            // Each row is added twice: once with ^V and once with ^V changed to Shift+Insert.
            for (const char* klawisz : {"^V", "<S-Ins>"}) {
                QString klawisze = QString::fromLatin1(w.klawisze);
                // Rows that paste by middle click have no ^V, so only the ^V pass adds them.
                if (!klawisze.contains(QLatin1String("^V")) && QLatin1String(klawisz) != QLatin1String("^V"))
                    continue;   // nothing pasted by a key: once is enough
                klawisze.replace(QLatin1String("^V"), QLatin1String(klawisz));
                // Row names join the content and the final script, for example "text, 12 ^A
                // <S-Ins>". Each row's content and script together differ from every other row's.
                QTest::addRow("%s, %s", w.zawartosc, qPrintable(klawisze))
                    << QString::fromLatin1(w.zawartosc) << klawisze << QString::fromLatin1(w.stan)
                    << QString::fromLatin1(w.tekst);
            }
        }
    }

    void schowekKazdejZawartosci()
    {
        QFETCH(QString, zawartosc);
        QFETCH(QString, klawisze);
        QFETCH(QString, stan);
        QFETCH(QString, tekst);

        QClipboard* schowek = QGuiApplication::clipboard();
        const qsizetype duzy = 10 * 1024 * 1024;
        // "no format" matches none of the branches below and stays an empty QMimeData.
        auto* dane = new QMimeData;
        if (zawartosc == QLatin1String("empty text"))
            dane->setText(QString());
        else if (zawartosc == QLatin1String("only a picture"))
            dane->setImageData(QImage(4, 4, QImage::Format_RGB32));
        else if (zawartosc == QLatin1String("text"))
            dane->setText(QStringLiteral("4x6"));
        else if (zawartosc == QLatin1String("10 MB"))
            dane->setText(QString(duzy, QLatin1Char('8')));
        else if (zawartosc == QLatin1String("10 MB behind a pair"))
            dane->setText(QString::fromUtf8("😀") + QString(duzy, QLatin1Char('8')));
        // This object was never given to the clipboard, so it is deleted here and the clipboard is
        // cleared instead.
        if (zawartosc == QLatin1String("nothing")) {
            delete dane;
            schowek->clear();
        } else {
            schowek->setMimeData(dane);
        }
        // A middle click that pasted would bring in these 9s, which no row expects.
        if (schowek->supportsSelection())
            schowek->setText(QStringLiteral("999"), QClipboard::Selection);
        TOkno okno;
        QVERIFY(Otworz(okno, okno.pole1));
        // Only the word "middle" is handled here, as a middle click on pole1.
        WyslijKlawisze(klawisze, [&okno](const QString& slowo) {
            if (slowo != QLatin1String("middle"))
                return false;
            QTest::mouseClick(okno.pole1, Qt::MiddleButton);
            return true;
        });
        QCOMPARE(Stan(okno.pole1), stan);
        QCOMPARE(okno.pole1->Tekst(), tekst);
        // Neither a picture, empty data nor ten megabytes may raise a signal.
        QCOMPARE(GSygnaly, 0);
        // Clears the large text so it does not stay on the clipboard for the next rows.
        schowek->clear();
    }

    // Entering a field from the keyboard selects all of it, the first digit replaces
    // it, and the field left keeps its text.
    void tabulacja_data()
    {
        QTest::addColumn<bool>("wstecz");
        QTest::addColumn<QString>("klawisz");
        QTest::newRow("tab") << false << "<Tab>";
        QTest::newRow("backtab") << true << "<BTab>";
    }

    void tabulacja()
    {
        QFETCH(bool, wstecz);
        QFETCH(QString, klawisz);

        TOkno okno;
        // z is the field that is left and na the one entered from the keyboard. Backtab goes from
        // pole2 back to pole1, Tab from pole1 to pole2.
        platforma::TMaskEdit* z = wstecz ? okno.pole2 : okno.pole1;
        platforma::TMaskEdit* na = wstecz ? okno.pole1 : okno.pole2;
        // na is given "45" first, so there is text for the whole-field selection to cover when it
        // is entered again.
        QVERIFY(Otworz(okno, na));
        Wyslij(QStringLiteral("45"));
        QTest::mouseClick(z, Qt::LeftButton);
        QVERIFY(z->hasFocus());
        Wyslij(QStringLiteral("12"));
        Wyslij(klawisz);
        QVERIFY(na->hasFocus());
        // Entered by Tab or Backtab, the whole field is selected, trailing blank included.
        QCOMPARE(Stan(na), QStringLiteral("[45_]"));
        // The field that was left keeps its text; its blank shows as a space but is not part of
        // Tekst().
        QCOMPARE(z->text(), QStringLiteral("12 "));
        QCOMPARE(z->Tekst(), QStringLiteral("12"));
        Wyslij(QStringLiteral("7"));
        QCOMPARE(Stan(na), QStringLiteral("7[_]_"));
        QCOMPARE(na->Tekst(), QStringLiteral("7"));
    }

    // Escape undoes the edits made since the field was entered; with none it is the
    // dialog's and cancels it.
    void escape_data()
    {
        // eskejpy is how many Escapes it takes until the dialog is cancelled. tekst is the focused
        // field's Tekst() after all but the last of them.
        QTest::addColumn<QString>("klawisze");
        QTest::addColumn<int>("eskejpy");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("untouched") << "" << 1 << "";
        QTest::newRow("edited") << "12" << 2 << "";
        // Entering the field again makes its current text the one Escape goes back to. With no
        // edits since, the first Escape already cancels.
        QTest::newRow("entered again by tab") << "12 <Tab> <BTab>" << 1 << "12";
        QTest::newRow("edited after entering again") << "12 <Tab> <BTab> 3" << 2 << "12";
        // Focus ends in pole2, where "3" was typed. One Escape blanks it there, the second
        // cancels.
        QTest::newRow("other field edited") << "12 <Tab> 3" << 2 << "";
        QTest::newRow("entered again by mouse") << "12 <Tab> <Klik1>" << 1 << "12";
        QTest::newRow("edited after mouse entry") << "12 <Tab> <Klik1> 3" << 2 << "12";
    }

    void escape()
    {
        QFETCH(QString, klawisze);
        QFETCH(int, eskejpy);
        QFETCH(QString, tekst);

        TOkno okno;
        QVERIFY(Otworz(okno, okno.pole1));
        Wyslij(klawisze, &okno);
        // The field that has focus after the script, which is pole2 in the "other field edited"
        // row.
        auto* pole = qobject_cast<platforma::TMaskEdit*>(QApplication::focusWidget());
        QVERIFY(pole);
        QSignalSpy anulowania(&okno.dialog, &QDialog::rejected);
        // Every Escape before the last must leave the dialog open and emit no rejected signal.
        for (int i = 1; i < eskejpy; ++i) {
            Wyslij(QStringLiteral("<Esc>"));
            QCOMPARE(anulowania.count(), 0);
            QVERIFY(okno.dialog.isVisible());
        }
        QCOMPARE(pole->Tekst(), tekst);
        // The last Escape finds nothing to undo, so it cancels and hides the dialog.
        Wyslij(QStringLiteral("<Esc>"));
        QCOMPARE(anulowania.count(), 1);
        QVERIFY(!okno.dialog.isVisible());
    }

    // With the text a keyboard gives them, which is not a character to type.
    void enter_data()
    {
        QTest::addColumn<Qt::Key>("klawisz");
        QTest::addColumn<Qt::KeyboardModifiers>("modyfikatory");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("return") << Qt::Key_Return << Qt::KeyboardModifiers(Qt::NoModifier) << "\r";
        QTest::newRow("keypad enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier) << "\r";
        // Return with no text at all must also reach the default button.
        QTest::newRow("return without text") << Qt::Key_Return << Qt::KeyboardModifiers(Qt::NoModifier) << "";
    }

    void enter()
    {
        QFETCH(Qt::Key, klawisz);
        QFETCH(Qt::KeyboardModifiers, modyfikatory);
        QFETCH(QString, tekst);

        TOkno okno;
        QVERIFY(Otworz(okno, okno.pole1));
        Wyslij(QStringLiteral("12"));
        QSignalSpy nacisniecia(okno.przycisk, &QPushButton::clicked);
        // Press and release carrying the given text, just as a keyboard would send it.
        QTest::sendKeyEvent(QTest::Click, okno.pole1, klawisz, tekst, modyfikatory);
        QCOMPARE(nacisniecia.count(), 1);
        // "\r" is not taken as a character to type: the state does not change and no signal is
        // raised.
        QCOMPARE(Stan(okno.pole1), QStringLiteral("12[_]"));
        QCOMPARE(GSygnaly, 0);
    }

    // A right click shows the edit menu without touching the field; its entries stand
    // in Qt's order, with Qt's texts and mnemonics in the desktop's language.
    void menuKontekstowe_data()
    {
        QTest::addColumn<QString>("jezyk");
        // Expected entry texts in menu order; an empty string stands for a separator.
        QTest::addColumn<QStringList>("pozycje");
        QTest::newRow("Polish") << "pl"
                                << QStringList{"&Cofnij", "", "W&ytnij", "S&kopiuj", "&Wklej", "Usuń", "",
                                               "Zaznacz wszystko"};
        QTest::newRow("English") << "en"
                                 << QStringList{"&Undo", "", "Cu&t", "&Copy", "&Paste", "Delete", "", "Select All"};
    }

    void menuKontekstowe()
    {
        QFETCH(QString, jezyk);
        QFETCH(QStringList, pozycje);
        const bool polski = jezyk == QLatin1String("pl");
        // Loads Qt's translations for the given language and reports whether they loaded.
        const bool wczytane = platforma::WczytajTlumaczenieQt(QLocale(polski ? QLocale::Polish : QLocale::English));
        // Only the Polish load has to succeed; Qt's own texts are already English.
        QVERIFY2(wczytane || !polski, "Qt's Polish translation (qtbase_pl) is missing");
        // Switches back to English when the test ends, however it ends.
        const auto poPolsku = qScopeGuard([] { platforma::WczytajTlumaczenieQt(QLocale(QLocale::English)); });
        TOkno okno;
        QVERIFY(Otworz(okno, okno.pole1));
        Wyslij(QStringLiteral("12"));
        const QPoint punkt(5, 5);
        // A context menu request from the mouse at (5, 5) inside the field, with the matching
        // global position.
        QContextMenuEvent zdarzenie(QContextMenuEvent::Mouse, punkt, okno.pole1->mapToGlobal(punkt));
        QApplication::sendEvent(okno.pole1, &zdarzenie);
        // The menu must still be open as the active popup once sendEvent has returned.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY2(menu, "no menu after a right click");
        QStringList napisy;
        for (const QAction* akcja : menu->actions())
            napisy << akcja->text().section(QLatin1Char('\t'), 0, 0);
        // Closed before comparing, so a failed compare leaves no popup open for the next row.
        menu->close();
        QCOMPARE(napisy, pozycje);
        QCOMPARE(Stan(okno.pole1), QStringLiteral("12[_]"));
        QCOMPARE(GSygnaly, 0);
    }

    // Each entry in each state of the field: whether it can act, and what it does. The
    // clipboard holds `schowek` ("<brak>": nothing, "<obraz>": a picture only).
    void pozycjeMenu_data()
    {
        QTest::addColumn<QString>("klawisze");
        QTest::addColumn<QString>("schowek");
        // The object name of the entry to find in the menu.
        QTest::addColumn<QString>("pozycja");
        QTest::addColumn<bool>("czynna");
        QTest::addColumn<QString>("stan");
        QTest::addColumn<QString>("schowekPo");
        const QString x = QStringLiteral("x");

        QTest::newRow("undo untouched") << "" << x << "edit-undo" << false << "[_]__" << x;
        // Undo goes back to the text the field had when entered and selects all of it.
        QTest::newRow("undo after digits") << "12" << x << "edit-undo" << true << "[___]" << x;
        QTest::newRow("undo after a blanked position") << "<Del>" << x << "edit-undo" << true << "[___]" << x;
        // "12 <Left>" selects position 1, "1[2]_". Cut puts "2" on the clipboard, blanks the
        // position and keeps it selected.
        QTest::newRow("cut one position") << "12 <Left>" << x << "edit-cut" << true << "1[_]_" << "2";
        QTest::newRow("cut all") << "123 <S-Home>" << x << "edit-cut" << true << "[_]__" << "123";
        // With only a caret past the last position there is nothing to cut, so the entry is
        // disabled.
        QTest::newRow("cut at the end") << "123" << x << "edit-cut" << false << "123|" << x;
        QTest::newRow("copy one position") << "12 <Left>" << x << "edit-copy" << true << "1[2]_" << "2";
        // A selected blank is copied as a single space.
        QTest::newRow("copy a blank") << "1" << x << "edit-copy" << true << "1[_]_" << " ";
        QTest::newRow("copy at the end") << "123" << x << "edit-copy" << false << "123|" << x;
        QTest::newRow("paste digits") << "1" << "45" << "edit-paste" << true << "145|" << "45";
        QTest::newRow("paste over a selection") << "123 <S-Home>" << "7" << "edit-paste" << true << "7[_]_"
                                                << "7";
        QTest::newRow("paste with a comma") << "" << "2,5" << "edit-paste" << true << "2_5|" << "2,5";
        QTest::newRow("paste too long") << "" << "1234" << "edit-paste" << true << "123|" << "1234";
        QTest::newRow("paste at the end") << "123" << "4" << "edit-paste" << false << "123|" << "4";
        // With nothing on the clipboard, Paste is disabled and the clipboard text reads as empty.
        QTest::newRow("paste no clipboard") << "" << "<brak>" << "edit-paste" << false << "[_]__" << "";
        QTest::newRow("paste a picture") << "" << "<obraz>" << "edit-paste" << false << "[_]__" << "";
        QTest::newRow("delete one position") << "12 <Left>" << x << "edit-delete" << true << "1[_]_" << x;
        QTest::newRow("delete all") << "123 <S-Home>" << x << "edit-delete" << true << "[_]__" << x;
        QTest::newRow("delete at the end") << "123" << x << "edit-delete" << false << "123|" << x;
        QTest::newRow("select all") << "12" << x << "select-all" << true << "[12_]" << x;
        // Select All is disabled once the whole field is already selected.
        QTest::newRow("select all when all is") << "123 <S-Home>" << x << "select-all" << false << "[123]" << x;
    }

    void pozycjeMenu()
    {
        QFETCH(QString, klawisze);
        QFETCH(QString, schowek);
        QFETCH(QString, pozycja);
        QFETCH(bool, czynna);
        QFETCH(QString, stan);
        QFETCH(QString, schowekPo);

        QClipboard* s = QGuiApplication::clipboard();
        if (schowek == QLatin1String("<brak>")) {
            s->clear();
        } else if (schowek == QLatin1String("<obraz>")) {
            // Filled so the picture has defined pixels.
            QImage obraz(4, 4, QImage::Format_RGB32);
            obraz.fill(Qt::red);
            s->setImage(obraz);
        } else {
            s->setText(schowek);
        }
        TOkno okno;
        QVERIFY(Otworz(okno, okno.pole1));
        Wyslij(klawisze);
        const QString przed = Stan(okno.pole1);
        // The caller owns the menu MenuEdycji returns; the unique_ptr deletes it at the end.
        const std::unique_ptr<QMenu> menu(okno.pole1->MenuEdycji());
        QAction* akcja = menu->findChild<QAction*>(pozycja);
        // The entry has to be one of the menu's own actions, not just any child object that has
        // this name.
        QVERIFY2(akcja && menu->actions().contains(akcja), qPrintable("no entry " + pozycja));
        QCOMPARE(akcja->isEnabled(), czynna);
        if (czynna)
            akcja->trigger();
        else
            QCOMPARE(przed, stan);   // a disabled entry: the state it was shown in
        QCOMPARE(Stan(okno.pole1), stan);
        // The clipboard text after the entry acted: cut and copy replace it, paste only reads it.
        QCOMPARE(s->text(), schowekPo);
        QCOMPARE(GSygnaly, 0);
    }

    void upuszczenieNieWpisuje()
    {
        TOkno okno;
        QVERIFY(Otworz(okno, okno.pole1));
        Wyslij(QStringLiteral("12"));
        QMimeData dane;
        dane.setText(QStringLiteral("999"));
        // A drag carrying digits is not accepted on entering the field.
        QDragEnterEvent wejscie(QPoint(5, 5), Qt::CopyAction, &dane, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(okno.pole1, &wejscie);
        QVERIFY(!wejscie.isAccepted());
        // A drop is sent even though it was refused, and still writes nothing: the state stays
        // "12[_]".
        QDropEvent upuszczenie(QPointF(5, 5), Qt::CopyAction, &dane, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(okno.pole1, &upuszczenie);
        QCOMPARE(Stan(okno.pole1), QStringLiteral("12[_]"));
    }

    // Text an input method commits is pasted, not inserted.
    void metodaWprowadzania_data()
    {
        QTest::addColumn<QString>("klawisze");
        QTest::addColumn<QString>("zatwierdzony");
        QTest::addColumn<QString>("stan");
        QTest::newRow("digit") << ""
                               << "7"
                               << "7[_]_";
        // The letter takes the second position as a blank, and the selection moves on to the
        // third: "7_[_]".
        QTest::newRow("digit and letter") << ""
                                          << "7x"
                                          << "7_[_]";
        // Positions 1 and 2 take 4 and 5; the other digits have no position to go to.
        QTest::newRow("over the middle") << "123 <Home> <Right>"
                                         << "45678"
                                         << "145|";
        QTest::newRow("10 MB committed") << "1"
                                         << QString(10 * 1024 * 1024, QLatin1Char('8'))
                                         << "188|";
        // With only text being composed and nothing committed, the field does not change.
        QTest::newRow("composing only") << "12"
                                        << ""
                                        << "12[_]";
    }

    void metodaWprowadzania()
    {
        QFETCH(QString, klawisze);
        QFETCH(QString, zatwierdzony);
        QFETCH(QString, stan);

        TOkno okno;
        QVERIFY(Otworz(okno, okno.pole1));
        Wyslij(klawisze);
        // "99" is sent only as text being composed; the commit string set below is what reaches
        // the field.
        QInputMethodEvent zdarzenie(QStringLiteral("99"), {});
        zdarzenie.setCommitString(zatwierdzony);
        QApplication::sendEvent(okno.pole1, &zdarzenie);
        QCOMPARE(Stan(okno.pole1), stan);
        QCOMPARE(GSygnaly, 0);
    }

    // Text written from outside the keyboard, as a screen reader or a test tool
    // does through the accessibility interface, or through QLineEdit's own slots:
    // it goes over the field by the paste rules, so what shows is what Tekst()
    // gives and no letter ever shows.
    void tekstZZewnatrz_data()
    {
        QTest::addColumn<QString>("klawisze");
        // A command word and its arguments, split on spaces below.
        QTest::addColumn<QString>("zapis");
        QTest::addColumn<QString>("pokazany");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("set value") << "77"
                                   << "value 030"
                                   << "030"
                                   << "030";
        // Letters become blanks, and the whole value replaces the "77" typed earlier.
        QTest::newRow("set value with letters") << "77"
                                                << "value abc"
                                                << "   "
                                                << "";
        QTest::newRow("set value mixed") << ""
                                         << "value 1x2"
                                         << "1 2"
                                         << "1 2";
        QTest::newRow("replace all") << "123"
                                     << "replace 0 3 9"
                                     << "9  "
                                     << "9";
        QTest::newRow("replace all with letters") << "123"
                                                  << "replace 0 3 zz"
                                                  << "   "
                                                  << "";
        // The result reads "912": the typed digits end up after the 9, and the trailing blank is
        // gone.
        QTest::newRow("insert at start") << "12"
                                         << "insert 0 9"
                                         << "912"
                                         << "912";
        QTest::newRow("insert letter") << "12"
                                       << "insert 1 q"
                                       << "1 2"
                                       << "1 2";
        // Deleting position 0 of "123" moves the rest left and leaves a blank at the end: "23 ".
        QTest::newRow("delete first") << "123"
                                      << "delete 0 1"
                                      << "23 "
                                      << "23";
        QTest::newRow("delete all") << "123"
                                    << "delete 0 3"
                                    << "   "
                                    << "";
        // However long a screen reader's text, the field reads only its beginning.
        QTest::newRow("set value of 300,000 digits") << "12" << "value " + QString(300000, QLatin1Char('4'))
                                                     << "444"
                                                     << "444";
        // The accents add no digits; only the 7 lands.
        QTest::newRow("insert 100,000 accents") << "12" << "insert 0 7" + QString(100000, QChar(0x0301))
                                                << "7  "
                                                << "7";
        // Even QLineEdit's own setText keeps only digits: "4a" shows as "4" and two blanks.
        QTest::newRow("QLineEdit setText") << "12"
                                           << "setText 4a"
                                           << "4  "
                                           << "4";
        QTest::newRow("QLineEdit clear") << "12"
                                         << "clear"
                                         << "   "
                                         << "";
    }

    void tekstZZewnatrz()
    {
        QFETCH(QString, klawisze);
        QFETCH(QString, zapis);
        QFETCH(QString, pokazany);
        QFETCH(QString, tekst);

        TOkno okno;
        QVERIFY(Otworz(okno, okno.pole1));
        Wyslij(klawisze);
        // The accessible interface for the field, as a screen reader would get it.
        QAccessibleInterface* dostep = QAccessible::queryAccessibleInterface(okno.pole1);
        QVERIFY(dostep);
        QAccessibleEditableTextInterface* edycja = dostep->editableTextInterface();
        QVERIFY(edycja);
        // s.value(n) gives an empty string when a command has no nth word, as a bare "value"
        // would.
        const QStringList s = zapis.split(QLatin1Char(' '));
        const QString& co = s[0];
        if (co == QLatin1String("value"))
            dostep->setText(QAccessible::Value, s.value(1));
        else if (co == QLatin1String("replace"))
            edycja->replaceText(s[1].toInt(), s[2].toInt(), s.value(3));
        else if (co == QLatin1String("insert"))
            edycja->insertText(s[1].toInt(), s[2]);
        else if (co == QLatin1String("delete"))
            edycja->deleteText(s[1].toInt(), s[2].toInt());
        else if (co == QLatin1String("setText"))
            okno.pole1->setText(s[1]);
        else if (co == QLatin1String("clear"))
            okno.pole1->clear();
        else
            QFAIL(qPrintable("unknown write " + zapis));
        QCOMPARE(okno.pole1->text(), pokazany);
        QCOMPARE(okno.pole1->Tekst(), tekst);
        // What the accessibility layer reports is exactly what is shown.
        QCOMPARE(dostep->text(QAccessible::Value), pokazany);
        // The next digit typed goes where the field shows its selection.
        const int od = okno.pole1->selectionStart() >= 0 ? okno.pole1->selectionStart()
                                                         : okno.pole1->cursorPosition();
        Wyslij(QStringLiteral("5"));
        // Positions 0 to 2 are in the field, so 5 should replace that one: od 1 on "1 2" gives
        // "152". At 3 the caret is past the last position and the digit is dropped.
        if (od < 3) {
            QString oczekiwany = pokazany;
            oczekiwany[od] = QLatin1Char('5');
            QCOMPARE(okno.pole1->text(), oczekiwany);
        } else {
            QCOMPARE(okno.pole1->text(), pokazany);
        }
        QCOMPARE(GSygnaly, 0);
    }
};

// QTEST_MAIN supplies main, which creates the application object and runs every test function of
// the class.
QTEST_MAIN(TestTMaskEdit)
#include "test_tmaskedit.moc"
