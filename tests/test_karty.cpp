// The three antenna data sheets, driven on the offscreen platform. The controls they
// are built from have suites of their own (test_tmemo, test_tstringgrid).
#include "platform/czcionki.h"
#include "ui/formAltairMini.h"
#include "ui/formAltairXp.h"
#include "ui/formMirachXP.h"
#include "ui/kartaAnteny.h"
#include "platform/kontrolki.h"
#include "ui/mainForm.h"
#include "tests/piksele.h"
#include "tests/pomocnicy.h"
#include "platform/sygnal.h"
#include "platform/tekst.h"
#include "platform/tmemo.h"
#include "platform/tpagecontrol.h"
#include "platform/tstringgrid.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QtMath>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

using platforma::LinieTekstu;

namespace {

// Qt Test suite for three antenna data-sheet dialogs: each sheet is opened from its main-window
// menu action and checked for its layout, its parameter grid (contents, drawing, accessibility),
// its two memos (text, wrapping, scrolling, paste and drop), how it closes, its focus order, its
// page-switching keys, its tab drawing and its pictures. The helpers at the top map a TModel to
// its sheet and menu action, hold the expected grid and installation text, and build clipboard or
// drag data. init opens the windows before each test function and cleanup closes them after. Tests
// that need a shown sheet run their checks in a callback while the modal dialog is open, through
// WKarcie or WNotatce, and close it with reject().
enum class TModel { AltairXP, AltairMini, MirachXP };

// Maps a model to the global sheet object that its menu action shows. The null return is reached
// only for a value outside the three enumerators, for example one cast from an int column.
TKartaAnteny* Karta(TModel m)
{
    switch (m) {
    case TModel::AltairXP: return frmAltairXP;
    case TModel::AltairMini: return frmAltairMini;
    case TModel::MirachXP: return frmMirachXP;
    }
    return nullptr;
}

// The main form's menu action for each model. Triggering it is how WKarcie and zamykanie open the
// sheet, so the dialog is shown the same way the user opens it.
QAction* Pozycja(TModel m)
{
    switch (m) {
    case TModel::AltairXP: return frmMain->mnuAltairXP;
    case TModel::AltairMini: return frmMain->mnuAltairMini;
    case TModel::MirachXP: return frmMain->mnuMirachXP;
    }
    return nullptr;
}

// The parameter table of the three models, row by row: the name, then the value of
// the Altair XP, the Altair Mini and the Mirach XP (nullptr: as the Altair XP).
struct TWierszTabeli {
    const char* nazwa;
    const char* xp;
    const char* mini;
    const char* mirach;
};

// One entry per grid row, in grid order. tabela checks that RowCount is 13 and compares row by row
// against this order, and the many loops bounded by 13 in this file rely on that count.
const TWierszTabeli TabelaParametrow[13] = {
    {"  Zysk energetyczny", "  22 dBi", "  19 dBi", "  17 dBi"},
    {"  Częstotliwość pracy anteny", "  2400-2500 Mhz", nullptr, nullptr},
    {"  Kąt promieniowania w płaszczyźnie pionowej", "  6 stopni", "  9 stopni", "  15 stopni"},
    {"  Kąt promieniowania w płaszczyźnie poziomej", "  150 stopni", nullptr, "  110 stopni"},
    {"  Impedancja", "  50 Ohm", nullptr, nullptr},
    {"  VSWR", "  1,2", nullptr, nullptr},
    {"  Złącze", "  Gniazdo typu N (żeńskie)", nullptr, nullptr},
    {"  Wymiary", "  wysokość - 1450 mm, szerokość - 100 mm, grubość - 25mm",
     "  wysokość - 920 mm, szerokość - 100 mm, grubość - 25mm", "  310/100/25"},
    {"  Waga", "  2.7 kg", "  1.7 kg", "  0.6 kg"},
    {"  Promieniowanie wsteczne", "  -30 dBi", nullptr, "  -28 dBi"},
    {"  Polaryzacja", "  Pozioma", nullptr, nullptr},
    {"  Standard", "  Pełna zgodność ze standartem IEEE 802.11b ", nullptr, nullptr},
    {"  Zamocowanie",
     "  Uchwyt masztowy (cybant) na maszty od 1/2 do 7/4 cala (mocowanie pozwala na obtót o 360 stopni).",
     nullptr,
     "  Uchwyt masztowy (cybant) na rury od 1/2 do 7/4 cala (mocowanie pozwala na obrót o 360 stopni)"},
};

// The expected first grid column, which is the same for all three models.
QStringList Kolumna0()
{
    QStringList t;
    for (const auto& w : TabelaParametrow)
        t << QString::fromUtf8(w.nazwa);
    return t;
}

// The expected second grid column for one model, read from the model's own field of each row.
QStringList Kolumna1(TModel m)
{
    QStringList t;
    for (const auto& w : TabelaParametrow) {
        // The nested conditional picks the model's field. A null field falls back to the first
        // model's value on the next line: row 1 is null for both other models, so all three show
        // the same frequency, while row 3 is null only for the second model.
        const char* v = m == TModel::AltairMini ? w.mini : m == TModel::MirachXP ? w.mirach : w.xp;
        t << QString::fromUtf8(v ? v : w.xp);
    }
    return t;
}

// The expected installation memo of the first two models: 13 entries, the last one empty.
// nieZamyka and edycjaZostaje count on this size, and the empty last line is the line that typing
// at the end fills.
const QStringList InstalacjaAltairow = {
    "1. Zamocować antenę na maszt przy użyciu dołączonych ",
    "do anteny uchwytów (cybantu)",
    "",
    "2. Antenę wypionować przy użyciu poziomnicy. ",
    "",
    "3. Połączyć złącze N anteny ze złączem N (zalecamy ",
    "stosowanie złącz N kątowych, które zabezpieczają ",
    "antenę przed wyrwaniem złącza) na niskostratnym kablu ",
    "przedłużającym (H155, H1000)",
    "",
    "4. Miejsce połączenia złącz N zabezpieczyć \"koszulką\" ",
    "termokurczliwą, albo woskiem",
    "",
};

// The third model's installation memo: 15 entries, with no empty line at the end.
const QStringList InstalacjaMiracha = {
    "1. Zamocować antenę na maszt przy użyciu dołączonego ",
    "do anteny uchwytu (cybantu)",
    "",
    "2. Antenę wykierować w kierunku anteny bazowej tak, ",
    "by obie leżały w tej samej płaszczyznie ( zamocowanie ",
    "anteny MIRACH pozwala na ruch we wszystkich ",
    "płaszczyznach)",
    "",
    "3. Połączyć złącze N anteny ze złączem N (zalecamy ",
    "stosowanie złącz N kątowych, które zabezpieczają ",
    "antenę przed wyrwaniem złącza) na niskostratnym kablu ",
    "przedłużającym (H155, H1000)",
    "",
    "4. Miejsce połączenia złącz N zabezpieczyć \"koszulką\" ",
    "termokurczliwą, albo woskiem",
};

// A control's rectangle in its window's client coordinates.
QRect WOknie(const QWidget* w)
{
    // Mapping to the top-level window rather than to the parent makes rectangles of controls
    // nested in pages and group boxes comparable with the expected window coordinates. The size is
    // taken unchanged from the widget.
    return {w->mapTo(w->window(), QPoint(0, 0)), w->size()};
}

// Runs `akcja` inside the data sheet opened from its menu entry, once the window is
// active (its activation would otherwise move the focus under the action); true when
// the action closed it (otherwise it is closed here).
bool WKarcie(TModel m, const std::function<void(TKartaAnteny*)>& akcja)
{
    // Resolved before the call, so the same pointer both identifies the modal window to wait for
    // and is handed to the action.
    TKartaAnteny* karta = Karta(m);
    // m is captured by value for the trigger, and the action by reference, because it runs while
    // this call is still on the stack.
    return WOknieModalnym(karta, [m] { Pozycja(m)->trigger(); }, [&] { akcja(karta); });
}

// Runs `sprawdz` on the sheet's memo `notatka`, its page active and the sheet shown;
// true when every check passed and the sheet was closed.
bool WNotatce(TModel model, const QString& notatka, const std::function<void(platforma::TMemo*)>& sprawdz)
{
    // A QVERIFY inside a lambda returns only from that lambda. This flag is therefore how a
    // failure inside sprawdz reaches the caller: it stays false unless every check passed.
    bool sprawdzone = false;
    const bool zamknieta = WKarcie(model, [&](TKartaAnteny* k) {
        platforma::TMemo* m = k->findChild<platforma::TMemo*>(notatka);
        QVERIFY(m);
        // memOpis lives on page 0 and every other memo looked up here on page 1, so a pointer
        // comparison is enough to choose the page.
        k->PageControl1->SetActivePageIndex(m == k->memOpis ? 0 : 1);
        QVERIFY(QTest::qWaitForWindowExposed(k));
        sprawdz(m);
        // A failed check in sprawdz only leaves sprawdz. Returning here keeps the flag false and
        // leaves the sheet open for WKarcie to close.
        if (QTest::currentTestFailed())
            return;
        sprawdzone = true;
        k->reject();
    });
    return zamknieta && sprawdzone;
}

// How tall the memo's whole text is laid out, also the part below the view.
int WysokoscTekstu(platforma::TMemo* m)
{
    // Each block's height is truncated to int before it is added, so the sum can fall short of the
    // real layout by less than a pixel per block.
    int wysokosc = 0;
    for (QTextBlock b = m->document()->firstBlock(); b.isValid(); b = b.next())
        wysokosc += int(m->document()->documentLayout()->blockBoundingRect(b).height());
    return wysokosc;
}

using piksele::CosPoza;
using piksele::Obraz;
using piksele::Piksel;

QFont CzcionkaKomorek()
{
    // The grid's expected font is the platform's window font, so tekstyMieszczaSieWWierszach
    // measures text in exactly what the cells draw with.
    return platforma::CzcionkaOkna();
}

// What the clipboard or a drag holds.
enum class TZawartosc { Brak, BezFormatow, PustyTekst, Tekst, TylkoObraz, Duzy };

// Row labels for wklejanieDoNotatek_data, one for each TZawartosc value.
const char* NazwaZawartosci(TZawartosc z)
{
    switch (z) {
    case TZawartosc::Brak: return "nothing";
    case TZawartosc::BezFormatow: return "no format";
    case TZawartosc::PustyTekst: return "empty text";
    case TZawartosc::Tekst: return "text";
    case TZawartosc::TylkoObraz: return "only a picture";
    case TZawartosc::Duzy: return "10 MB";
    }
    return "";
}

// The text a paste of `z` puts in.
QString TekstZawartosci(TZawartosc z)
{
    switch (z) {
    case TZawartosc::Tekst: return QString::fromUtf8("wklejony tekst\nz dwóch linii");
    case TZawartosc::Duzy: return QString(10 * 1024 * 1024, QLatin1Char('7'));
    default: return {};
    }
}

// The caller owns the result. Brak gives null, BezFormatow gives an object with no format at all,
// and TylkoObraz gives an 8 by 8 red image with no text.
QMimeData* DaneZawartosci(TZawartosc z)
{
    if (z == TZawartosc::Brak)
        return nullptr;
    auto* dane = new QMimeData;
    // PustyTekst still sets a text format, with empty content, unlike BezFormatow, which sets
    // none.
    if (z == TZawartosc::PustyTekst || z == TZawartosc::Tekst || z == TZawartosc::Duzy)
        dane->setText(TekstZawartosci(z));
    if (z == TZawartosc::TylkoObraz) {
        QImage obraz(8, 8, QImage::Format_RGB32);
        obraz.fill(Qt::red);
        dane->setImageData(obraz);
    }
    return dane;
}

void UstawSchowek(TZawartosc z)
{
    // Brak is produced by clearing the clipboard, since there is no data object to set for it.
    if (z == TZawartosc::Brak)
        QGuiApplication::clipboard()->clear();
    else
        QGuiApplication::clipboard()->setMimeData(DaneZawartosci(z));
}

// Ctrl+Tab or Ctrl+Shift+Tab (Key_Backtab: the Tab key with Shift) to the focus widget.
// On X the keys are pressed on the server's keyboard, so they arrive through the real
// keyboard mapping, which offers a shortcut map more than one sequence for one press;
// elsewhere they are QTest events.
void NacisnijTab(QWidget* w, Qt::Key klawisz, Qt::KeyboardModifiers modyfikatory)
{
    // "xcb" is Qt's platform name for X. On every other platform the key goes through QTest
    // straight to the widget.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        QTest::keyClick(w, klawisz, modyfikatory);
        return;
    }
    QStringList klawisze;
    if (modyfikatory & Qt::ControlModifier)
        klawisze << QStringLiteral("ctrl");
    // Key_Backtab implies Shift even without the Shift flag, so Ctrl with Key_Backtab and
    // Ctrl+Shift with Key_Backtab both send ctrl+shift+Tab.
    if (modyfikatory & Qt::ShiftModifier || klawisz == Qt::Key_Backtab)
        klawisze << QStringLiteral("shift");
    klawisze << QStringLiteral("Tab");
    // QProcess::execute returns the exit code, or a negative value if the program cannot start or
    // crashes. Requiring 0 fails the test in those cases instead of waiting for a page change that
    // never comes.
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), klawisze.join(QLatin1Char('+'))}),
             0);
}

}   // namespace

// Registers TModel with the meta-type system, which QTest::addColumn and QFETCH need for a data
// column of this type.
Q_DECLARE_METATYPE(TModel)

class TestKarty : public QObject {
    Q_OBJECT
    std::vector<platforma::TKomunikat> FKomunikaty;

    // The shared data table for tests that vary only the model: one column, three rows, in
    // enumerator order.
    static void Modele()
    {
        QTest::addColumn<TModel>("model");
        QTest::newRow("Altair XP") << TModel::AltairXP;
        QTest::newRow("Altair Mini") << TModel::AltairMini;
        QTest::newRow("Mirach XP") << TModel::MirachXP;
    }

private slots:
    // Runs once before the first test function, before any window is opened.
    void initTestCase() { PrzygotujAplikacje(); }
    // init runs before every test function and cleanup after it, so each test starts from windows
    // opened afresh. A failed OtworzOkna fails that test before its body runs.
    void init() { QVERIFY(OtworzOkna(FKomunikaty)); }
    void cleanup() { ZamknijOkna(); }

    // --- the windows as built -------------------------------------------------------

    void okno_data()
    {
        // Expected geometry, one row per model. Rectangles of controls inside group boxes are
        // relative to the page's corner; okno adds the page offset before comparing.
        QTest::addColumn<TModel>("model");
        QTest::addColumn<QString>("tytul");
        QTest::addColumn<QSize>("klient");
        QTest::addColumn<int>("strony");   // PageControl1 height
        QTest::addColumn<QRect>("image1");
        QTest::addColumn<QSize>("zdjecie");
        QTest::addColumn<QRect>("memOpis");
        QTest::addColumn<int>("memo1");
        QTest::addColumn<QRect>("grid");
        QTest::addColumn<QRect>("image2");
        QTest::addColumn<QSize>("wykres");
        QTest::addColumn<QRect>("przycisk");
        // First model: a 498 by 464 window whose page control is 417 tall, so its group boxes are
        // 417 - 32 = 385 tall.
        QTest::newRow("Altair XP") << TModel::AltairXP << "Altair XP" << QSize(498, 464) << 417
                                   << QRect(184, 8, 65, 169) << QSize(65, 169) << QRect(16, 176, 465, 201)
                                   << 153 << QRect(8, 8, 470, 377) << QRect(16, 136, 217, 209)
                                   << QSize(211, 200) << QRect(352, 432, 137, 25);
        QTest::newRow("Altair Mini") << TModel::AltairMini << "Altair Mini" << QSize(502, 495) << 449
                                     << QRect(144, 32, 81, 137) << QSize(78, 132) << QRect(16, 200, 457, 201)
                                     << 153 << QRect(8, 16, 470, 377) << QRect(16, 144, 217, 201)
                                     << QSize(211, 200) << QRect(352, 464, 145, 25);
        QTest::newRow("Mirach XP") << TModel::MirachXP << "Mirach XP" << QSize(502, 495) << 449
                                   << QRect(144, 32, 201, 161) << QSize(170, 170) << QRect(16, 200, 457, 201)
                                   << 281 << QRect(8, 16, 470, 368) << QRect(16, 144, 217, 201)
                                   << QSize(222, 200) << QRect(352, 464, 145, 25);
    }

    void okno()
    {
        QFETCH(TModel, model);
        QFETCH(QString, tytul);
        QFETCH(QSize, klient);
        QFETCH(int, strony);
        QFETCH(QRect, image1);
        QFETCH(QSize, zdjecie);
        QFETCH(QRect, memOpis);
        QFETCH(int, memo1);
        QFETCH(QRect, grid);
        QFETCH(QRect, image2);
        QFETCH(QSize, wykres);
        QFETCH(QRect, przycisk);
        TKartaAnteny* k = Karta(model);
        QCOMPARE(k->windowTitle(), tytul);
        // The size is compared as size(), the client area without the frame, which is why the
        // column is named klient.
        QCOMPARE(k->size(), klient);
        // Equal minimum and maximum sizes make the window fixed, so the user cannot resize it and
        // the fixed positions checked below always hold.
        QCOMPARE(k->minimumSize(), k->maximumSize());
        const Qt::WindowFlags f = k->windowFlags();
        QVERIFY(!(f & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(f & Qt::WindowMaximizeButtonHint));
        QVERIFY(f & Qt::WindowCloseButtonHint);
        // The window background must be the button face colour, which zakladkiPlaskie relies on
        // when it samples the margin around the pages.
        QCOMPARE(k->palette().color(QPalette::Window), k->palette().color(QPalette::Button));
        // The window font is pinned by family and by an 11 px pixel size. The close button and the
        // tab bar must carry the same font.
        QCOMPARE(k->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(k->font().pixelSize(), 11);
        QCOMPARE(k->btnClose->font(), k->font());
        QCOMPARE(k->PageControl1->Zakladki()->font(), k->font());

        // The page control starts 8 px down and spans 497 px, one less than the 498 px window
        // width of the first model.
        QCOMPARE(WOknie(k->PageControl1), QRect(0, 8, 497, strony));
        QCOMPARE(WOknie(k->btnClose), przycisk);
        QCOMPARE(k->btnClose->text(), QStringLiteral("Zamknij"));

        // The four pages in order; each group box fills its page, 489 wide and 32 px
        // shorter than the page control, inside it.
        const QStringList tytuly{"Opis", "Instalacja", "Parametry techniczne", "Polaryzacja"};
        // Pages in tab order, matched index by index with tytuly.
        QWidget* strona[] = {k->TabSheet1, k->TabSheet2, k->TabSheet3, k->TabSheet4};
        // Group boxes in page order, not in number order: GroupBox4 sits on the third page and
        // GroupBox3 on the fourth.
        platforma::TGroupBox* ramka[] = {k->GroupBox1, k->GroupBox2, k->GroupBox4, k->GroupBox3};
        QCOMPARE(k->PageControl1->PageCount(), 4);
        const QRect pc = WOknie(k->PageControl1);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(k->PageControl1->Zakladki()->tabText(i), tytuly[i]);
            // Pages(i) must return the very page widget the sheet holds, not merely one with the
            // same title.
            QCOMPARE(k->PageControl1->Pages(i), strona[i]);
            QCOMPARE(ramka[i]->parentWidget(), strona[i]);
            k->PageControl1->SetActivePageIndex(i);
            QCOMPARE(WOknie(ramka[i]), WOknie(strona[i]));
            // For example, a page control 417 tall gives group boxes 489 by 385.
            QCOMPARE(ramka[i]->size(), QSize(489, strony - 32));
            QVERIFY(pc.contains(WOknie(ramka[i])));
            QCOMPARE(ramka[i]->palette().color(QPalette::Window), QColor(Qt::white));
            QVERIFY(ramka[i]->title().isEmpty());
        }

        // Inside the group boxes, positions mapped to the window from the page's corner.
        const QPoint o = WOknie(k->TabSheet1).topLeft();
        QCOMPARE(WOknie(k->Image1), image1.translated(o));
        // deviceIndependentSize makes the comparison independent of the screen's pixel ratio. The
        // picture may differ from its area: 78 by 132 in an 81 by 137 area for the second model.
        QCOMPARE(k->Image1->Obraz().deviceIndependentSize().toSize(), zdjecie);
        QCOMPARE(WOknie(k->memOpis), memOpis.translated(o));
        QCOMPARE(WOknie(k->lblInstallOpis).topLeft(), QPoint(120, 56) + o);
        // Memo1 keeps x, y and width across models; only its height varies, 153 or 281.
        QCOMPARE(WOknie(k->Memo1), QRect(32, 96, 385, memo1).translated(o));
        QCOMPARE(WOknie(k->StringGrid1), grid.translated(o));
        QCOMPARE(WOknie(k->Label1).topLeft(), QPoint(160, 40) + o);
        QCOMPARE(WOknie(k->Label2).topLeft(), QPoint(48, 104) + o);
        QCOMPARE(WOknie(k->Label3).topLeft(), QPoint(288, 104) + o);
        QCOMPARE(WOknie(k->Image2), image2.translated(o));
        QCOMPARE(WOknie(k->Image3), QRect(256, 136, 217, 209).translated(o));
        QCOMPARE(k->Image2->Obraz().deviceIndependentSize().toSize(), wykres);
        QCOMPARE(k->Image3->Obraz().deviceIndependentSize().toSize(), wykres);

        // Texts and fonts of the labels; each label as large as its text.
        struct TEtykieta {
            platforma::TLabel* l;
            const char* tekst;
            int piksele;
            QColor kolor;
        };
        // Each entry holds a label, its expected text, pixel size and text colour; all four labels
        // share one family and bold.
        for (const TEtykieta& e :
             {TEtykieta{k->lblInstallOpis, "Procedura Instalacji anteny", 13, QColor(0, 0, 0xff)},
              TEtykieta{k->Label1, "Polaryzacja anteny:", 13, QColor(0, 0, 0x80)},
              TEtykieta{k->Label2, "Polaryzacja pozioma", 12, QColor(0, 0, 0x80)},
              TEtykieta{k->Label3, "Polaryzacja pionowa", 12, QColor(0, 0, 0x80)}}) {
            QCOMPARE(e.l->text(), QString::fromUtf8(e.tekst));
            QCOMPARE(e.l->font().family(), QStringLiteral("Verdana"));
            QCOMPARE(e.l->font().pixelSize(), e.piksele);
            QVERIFY(e.l->font().bold());
            QCOMPARE(e.l->palette().color(QPalette::WindowText), e.kolor);
            // A label narrower than its text's advance would clip it, so its width must be at
            // least that advance in its own font.
            QVERIFY(e.l->width() >= QFontMetrics(e.l->font()).horizontalAdvance(e.l->text()));
        }
        // Both memos share one font and frame setup and are left editable. tabChangesFocus makes
        // Tab move the focus instead of inserting a tab, which kolejnoscFokusu and
        // przelaczanieStron rely on.
        for (platforma::TMemo* m : {k->memOpis, k->Memo1}) {
            QCOMPARE(m->font().family(), QStringLiteral("Verdana"));
            QCOMPARE(m->font().pixelSize(), 13);
            QVERIFY(!m->font().bold());
            QCOMPARE(m->frameShape(), QFrame::NoFrame);
            // A zero document margin lets the text start at the memo's edge, which the fixed memo
            // rectangles were measured for.
            QCOMPARE(m->document()->documentMargin(), 0.0);
            QVERIFY(!m->isReadOnly());
            QVERIFY(m->tabChangesFocus());
            QCOMPARE(m->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        }
    }

    void tabela_data() { Modele(); }

    void tabela()
    {
        QFETCH(TModel, model);
        platforma::TStringGrid* g = Karta(model)->StringGrid1;
        // Two columns of 278 and 190 px, which put the vertical grid lines at x 278 and x 278 + 1
        // + 190 = 469 in tabelaObraz.
        QCOMPARE(g->ColCount(), 2);
        QCOMPARE(g->RowCount(), 13);
        QCOMPARE(g->ColWidths(0), 278);
        QCOMPARE(g->ColWidths(1), 190);
        // With DefaultDrawing off the grid paints its own cells, which tabelaObraz checks pixel by
        // pixel.
        QVERIFY(!g->DefaultDrawing());
        QCOMPARE(g->frameShape(), QFrame::NoFrame);
        // Row heights per row. The two lists differ only at row 7, 32 against 24, where the third
        // model's short value must fit one line (checked at the end of
        // tekstyMieszczaSieWWierszach).
        const QList<int> altair{24, 24, 24, 24, 24, 24, 24, 32, 25, 31, 24, 34, 43};
        const QList<int> mirach{24, 24, 24, 24, 24, 24, 24, 24, 25, 31, 24, 34, 43};
        const QList<int>& wysokosci = model == TModel::MirachXP ? mirach : altair;
        QStringList k0, k1;
        for (int r = 0; r < 13; ++r) {
            QCOMPARE(g->RowHeights(r), wysokosci[r]);
            // std::as_const selects the const overload of Cells for reading;
            // dlugaWartoscZostajeWKomorce assigns through the non-const one.
            k0 << std::as_const(*g).Cells(0, r);
            k1 << std::as_const(*g).Cells(1, r);
        }
        QCOMPARE(k0, Kolumna0());
        QCOMPARE(k1, Kolumna1(model));
        // Every cell, in both columns, starts with two spaces and has text after them, so no cell
        // is blank or missing its left indent.
        for (const QString& t : k0 + k1)
            QVERIFY2(t.startsWith(QLatin1String("  ")) && t.size() > 2, qPrintable(t));
    }

    // What the user sees of the table: the lines at x 278 and 469 and under each row, nothing of the
    // selection or the current cell, and every text inside its own row.
    void tabelaObraz_data() { Modele(); }

    void tabelaObraz()
    {
        QFETCH(TModel, model);
        bool sprawdzone = false;
        // The flag set at the end of the lambda shows that every check ran: a failed QVERIFY only
        // leaves the lambda, and WKarcie then closes the sheet.
        QVERIFY(WKarcie(model, [&](TKartaAnteny* k) {
            // Page 2 holds the grid; it must be current for the grid to be exposed and painted.
            k->PageControl1->SetActivePageIndex(2);
            platforma::TStringGrid* g = k->StringGrid1;
            QVERIFY(QTest::qWaitForWindowExposed(k));
            // With no scroll bar showing, the grabbed image covers all 13 rows, so the fixed pixel
            // positions below mean the same thing for every model.
            QVERIFY(!g->verticalScrollBar()->isVisible());
            QVERIFY(!g->horizontalScrollBar()->isVisible());
            const QImage przed = Obraz(g);
            const QRgb srebrny = qRgb(0xc0, 0xc0, 0xc0), bialy = qRgb(0xff, 0xff, 0xff);
            // The rows plus one line pixel under each. For the first two models: 357 + 13 = 370.
            // For the third: 349 + 13 = 362.
            int dol = 0;   // below the last row's line
            for (int r = 0; r < 13; ++r)
                dol += g->RowHeights(r) + 1;
            QCOMPARE(dol, model == TModel::MirachXP ? 362 : 370);
            // Both column lines must be unbroken silver from the top down to the last row's line.
            for (int y = 0; y < dol; ++y) {
                QCOMPARE(przed.pixel(278, y), srebrny);
                QCOMPARE(przed.pixel(469, y), srebrny);
            }
            // Below the last line the grid shows only white, with no further rows or lines.
            for (int y = dol; y < g->height(); ++y) {   // the empty strip below
                QVERIFY(!CosPoza(przed, QRect(0, y, g->width(), 1), bialy));
            }
            // y starts at -1 so that after row 0 it is 24, the pixel row just below row 0's 24
            // pixel rows; each later step adds that row's height plus its line.
            for (int r = 0, y = -1; r < 13; ++r) {
                y += g->RowHeights(r) + 1;
                // Each horizontal line spans the full 470 px width in silver only.
                QVERIFY(!CosPoza(przed, QRect(0, y, 470, 1), srebrny));
            }
            // The first pixel column of each cell in column 0 must be white, so no line is drawn
            // at the grid's left edge.
            for (int r = 0; r < 13; ++r) {   // no line along the left edge
                const QRect komorka = g->CellRect(0, r);
                QVERIFY(!CosPoza(przed, QRect(komorka.topLeft(), QSize(1, komorka.height())), bialy));
            }
            QVERIFY(!CosPoza(przed, QRect(0, 0, 278, 1), bialy));   // nor along the top
            // The top edge is checked in two pieces, skipping x 278, where the column line begins.
            QVERIFY(!CosPoza(przed, QRect(279, 0, 190, 1), bialy));

            // Clicks, a drag, arrow keys and typing change nothing that shows.
            const QStringList komorki = [&] {
                QStringList t;
                for (int r = 0; r < 13; ++r)
                    t << std::as_const(*g).Cells(0, r) << std::as_const(*g).Cells(1, r);
                return t;
            }();
            // The focus is given explicitly so that the key presses below reach the grid.
            g->setFocus(Qt::TabFocusReason);
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, QPoint(100, 40));
            // A press at one cell and a release far away form a drag that would select a range if
            // selection were shown.
            QTest::mousePress(g->viewport(), Qt::LeftButton, {}, QPoint(50, 10));
            QTest::mouseMove(g->viewport(), QPoint(300, 200));
            QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, QPoint(300, 200));
            for (Qt::Key klawisz : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up})
                QTest::keyClick(g, klawisz);
            // Ctrl+End, Shift+Down, typing, F2 and Delete would move, extend, start an edit or
            // clear a cell in an editable grid; none may alter the picture or the texts.
            QTest::keyClick(g, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClick(g, Qt::Key_Down, Qt::ShiftModifier);
            QTest::keyClicks(g, QStringLiteral("abc 12"));
            QTest::keyClick(g, Qt::Key_F2);
            QTest::keyClick(g, Qt::Key_Delete);
            QVERIFY(g->hasFocus());
            // The picture after all the input must match the one before pixel for pixel, so not
            // even the current cell shows.
            QCOMPARE(Obraz(g), przed);
            QStringList po;
            for (int r = 0; r < 13; ++r)
                po << std::as_const(*g).Cells(0, r) << std::as_const(*g).Cells(1, r);
            QCOMPARE(po, komorki);
            sprawdzone = true;
            k->reject();
        }));
        QVERIFY(sprawdzone);
    }

    // Every cell text fits its row in the cell font, and so the value of row 7 of the
    // Mirach stays on one line.
    void tekstyMieszczaSieWWierszach_data() { Modele(); }

    void tekstyMieszczaSieWWierszach()
    {
        QFETCH(TModel, model);
        platforma::TStringGrid* g = Karta(model)->StringGrid1;
        // Measured in the grid's own font, which the next line checks is the window font.
        const QFontMetrics miara(g->font());
        QCOMPARE(g->font(), CzcionkaKomorek());
        // Wraps one cell's text at word breaks to its column width and gives the lines it would be
        // drawn in.
        auto linie = [&](int k, int r) {
            return LinieTekstu(std::as_const(*g).Cells(k, r), g->ColWidths(k),
                               platforma::LamanieSlow | platforma::BezPrefiksu,
                               [&](const QString& t) { return miara.horizontalAdvance(t); });
        };
        // Lines times line height must fit the row height. For example, with a 15 px line height a
        // 43 px row holds two lines (30 px) but not three (45 px).
        for (int r = 0; r < 13; ++r)
            for (int k = 0; k < 2; ++k)
                QVERIFY2(int(linie(k, r).size()) * miara.height() <= g->RowHeights(r),
                         qPrintable(QStringLiteral("row %1, column %2").arg(r).arg(k)));
        if (model == TModel::MirachXP)
            QCOMPARE(linie(1, 7).size(), std::size_t(1));
    }

    // A value too long for its cell wraps inside it and leaves the row below alone.
    void dlugaWartoscZostajeWKomorce()
    {
        TKartaAnteny* k = frmAltairXP;
        platforma::TStringGrid* g = k->StringGrid1;
        // The grid is grabbed on its page; page 2 is made current first.
        k->PageControl1->SetActivePageIndex(2);
        const QImage przed = Obraz(g);
        // Row 4 is 24 px tall, room for about one line, so this value must wrap past the bottom of
        // its own cell.
        g->Cells(1, 4) = QStringLiteral("  bardzo długa wartość, która nie mieści się w jednej ani w dwóch "
                                        "liniach tej komórki");
        const QImage po = Obraz(g);
        const QRect w4 = g->CellRect(1, 4), w5 = g->CellRect(1, 5);
        const int wysokoscLinii = QFontMetrics(g->font()).height();
        // Ink on the second line of the cell: it wrapped.
        QVERIFY(CosPoza(po,
                        QRect(w4.left(), w4.top() + wysokoscLinii, w4.width(), w4.height() - wysokoscLinii),
                        qRgb(0xff, 0xff, 0xff)));
        // The row below, its line and the column left of it as before.
        QCOMPARE(po.copy(QRect(0, w5.top() - 1, g->width(), g->height() - w5.top() + 1)),
                 przed.copy(QRect(0, w5.top() - 1, g->width(), g->height() - w5.top() + 1)));
        // 279 px covers column 0 and the line at x 278, so the long value must not spread to the
        // left either.
        QCOMPARE(po.copy(QRect(0, 0, 279, g->height())), przed.copy(QRect(0, 0, 279, g->height())));
    }

    void dostepnoscTabeli()
    {
        // The grid must expose a table interface for accessibility, with a name and per-cell
        // texts.
        QAccessibleInterface* dostep = QAccessible::queryAccessibleInterface(frmMirachXP->StringGrid1);
        QVERIFY(dostep && dostep->tableInterface());
        // The grid's accessible name is the title of its page.
        QCOMPARE(dostep->text(QAccessible::Name), QStringLiteral("Parametry techniczne"));
        const QStringList k1 = Kolumna1(TModel::MirachXP);
        for (int r = 0; r < 13; ++r) {
            // cellAt takes the row first and the column second, the reverse of Cells(col, row).
            QCOMPARE(dostep->tableInterface()->cellAt(r, 0)->text(QAccessible::Name), Kolumna0()[r]);
            QCOMPARE(dostep->tableInterface()->cellAt(r, 1)->text(QAccessible::Name), k1[r]);
        }
    }

    // --- the two memos ---------------------------------------------------------------

    void instalacja_data()
    {
        QTest::addColumn<TModel>("model");
        QTest::addColumn<QStringList>("linie");
        // The first two models share one installation text; only the third has its own.
        QTest::newRow("Altair XP") << TModel::AltairXP << InstalacjaAltairow;
        QTest::newRow("Altair Mini") << TModel::AltairMini << InstalacjaAltairow;
        QTest::newRow("Mirach XP") << TModel::MirachXP << InstalacjaMiracha;
    }

    void instalacja()
    {
        QFETCH(TModel, model);
        QFETCH(QStringList, linie);
        // Lines() must give the stored text line by line, empty lines included.
        QCOMPARE(Karta(model)->Memo1->Lines(), linie);
    }

    void opis_data()
    {
        QTest::addColumn<TModel>("model");
        QTest::addColumn<int>("liczbaLinii");
        QTest::addColumn<QStringList>("nazwy");   // the model's names, in the order they appear
        // The second model's description has one line fewer (11) and names another model after its
        // own, which the ordered search below checks.
        QTest::newRow("Altair XP") << TModel::AltairXP << 12 << QStringList{"Altair XP"};
        QTest::newRow("Altair Mini") << TModel::AltairMini << 11 << QStringList{"ALTAIR MINI", "ALTAIR XP"};
        QTest::newRow("Mirach XP") << TModel::MirachXP << 12 << QStringList{"MIRACH XP", "Mirach XP"};
    }

    void opis()
    {
        QFETCH(TModel, model);
        QFETCH(int, liczbaLinii);
        QFETCH(QStringList, nazwy);
        const QStringList linie = Karta(model)->memOpis->Lines();
        QCOMPARE(linie.size(), liczbaLinii);
        for (int i = 0; i < linie.size(); ++i) {
            // 69 characters is the longest line the description may have.
            QVERIFY2(linie[i].size() <= 69, qPrintable(linie[i]));
            const bool ostatniaMini = model == TModel::AltairMini && i == linie.size() - 1;
            // Every line but the second model's last ends with a space, so joining the lines
            // without a separator below still leaves words apart.
            QCOMPARE(linie[i].endsWith(QLatin1Char(' ')), !ostatniaMini);
            QVERIFY(!linie[i].trimmed().isEmpty());
        }
        // The lines are joined without separators, so a name is found even when it would stand
        // across a line break.
        const QString tekst = linie.join(QString());
        qsizetype od = 0;
        for (const QString& nazwa : nazwy) {
            // The search starts past the previous match, so the names must appear in the listed
            // order. For the third model, the capitalised name must come before the mixed-case
            // one.
            const qsizetype i = tekst.indexOf(nazwa, od, Qt::CaseSensitive);
            QVERIFY2(i >= 0, qPrintable(nazwa));
            od = i + nazwa.size();
        }
        if (model == TModel::MirachXP) {   // capitals only at the start
            // The capitalised name appears once, before any mixed-case one.
            QCOMPARE(tekst.count(QStringLiteral("MIRACH XP")), 1);
            QVERIFY(tekst.indexOf(QStringLiteral("MIRACH XP")) < tekst.indexOf(QStringLiteral("Mirach XP")));
        }
    }

    // In the memo's own font and width every description line stands on one line, all
    // of them show without scrolling, and so no scroll bar shows.
    void opisMiesciSieBezZawijania_data() { Modele(); }

    void opisMiesciSieBezZawijania()
    {
        QFETCH(TModel, model);
        QVERIFY(WNotatce(model, QStringLiteral("memOpis"), [&](platforma::TMemo* m) {
            QVERIFY(!m->verticalScrollBar()->isVisible());
            // A viewport as wide as the memo means there is no frame and no vertical bar taking
            // width.
            QCOMPARE(m->viewport()->width(), m->width());
            for (QTextBlock b = m->document()->firstBlock(); b.isValid(); b = b.next()) {
                // The call forces layout of the block, so lineCount below reports its real line
                // count.
                m->document()->documentLayout()->blockBoundingRect(b);   // laid out
                QVERIFY2(b.layout()->lineCount() == 1, qPrintable(b.text()));
            }
            // The whole description must fit the viewport, so nothing is hidden below it.
            QVERIFY(WysokoscTekstu(m) <= m->viewport()->height());
        }));
    }

    // The installation text overflows the Altair memos; no scroll bar shows for it,
    // and every line can still be brought into view.
    void instalacjaPrzewijana_data() { Modele(); }

    void instalacjaPrzewijana()
    {
        QFETCH(TModel, model);
        QVERIFY(WNotatce(model, QStringLiteral("Memo1"), [&](platforma::TMemo* m) {
            const int wysokosc = WysokoscTekstu(m);
            QVERIFY(!m->verticalScrollBar()->isVisible());
            // The first two memos are 153 px tall. The third model's memo is 281 tall and may hold
            // all of its text.
            if (model != TModel::MirachXP)   // 13 lines in 153 px overflow in any font
                QVERIFY(wysokosc > m->viewport()->height());
            for (QTextBlock b = m->document()->firstBlock(); b.isValid(); b = b.next()) {
                // Both ends of every block must be reachable by ensureCursorVisible, so a long
                // line is shown at its start and at its end.
                for (auto ruch : {QTextCursor::StartOfBlock, QTextCursor::EndOfBlock}) {
                    QTextCursor c(b);
                    c.movePosition(ruch);
                    m->setTextCursor(c);
                    m->ensureCursorVisible();
                    QVERIFY2(m->viewport()->rect().contains(m->cursorRect()), qPrintable(b.text()));
                }
            }
            // Shortened or lengthened, still no bar.
            const QStringList tekst = m->Lines();
            // Three lines, then the text twice over (26 lines for the first two models): the bar
            // stays hidden for short and long text alike.
            m->SetLines(tekst.mid(0, 3));
            // processEvents lets any deferred scroll-bar update run before the check.
            QCoreApplication::processEvents();
            QVERIFY(!m->verticalScrollBar()->isVisible());
            m->SetLines(tekst + tekst);
            QCoreApplication::processEvents();
            QVERIFY(!m->verticalScrollBar()->isVisible());
            // Puts the original text back, so later checks see the memo as stored.
            m->SetLines(tekst);
        }));
    }

    // The six memos, each as stored and after the user's typing has made it overflow:
    // no scroll bar takes width from the text, so every stored line stands on one
    // line in the memo's full width.
    void notatkiBezZawijania_data()
    {
        QTest::addColumn<TModel>("model");
        QTest::addColumn<QString>("notatka");
        QTest::addColumn<bool>("wydluzona");
        // 3 models times 2 memos times 2 states give 12 rows.
        for (const auto& [model, nazwa] :
             {std::pair(TModel::AltairXP, "Altair XP"), std::pair(TModel::AltairMini, "Altair Mini"),
              std::pair(TModel::MirachXP, "Mirach XP")})
            for (const char* notatka : {"memOpis", "Memo1"})
                for (bool wydluzona : {false, true})
                    QTest::addRow("%s, %s, %s", nazwa, notatka, wydluzona ? "lengthened" : "as stored")
                        << model << QString::fromLatin1(notatka) << wydluzona;
    }

    void notatkiBezZawijania()
    {
        QFETCH(TModel, model);
        QFETCH(QString, notatka);
        QFETCH(bool, wydluzona);
        QVERIFY(WNotatce(model, notatka, [&](platforma::TMemo* m) {
            const QStringList zapisane = m->Lines();
            // Twenty Returns, each followed by a short line, add 20 lines at the end: enough to
            // overflow any of the six memos, which the next check requires.
            if (wydluzona) {
                m->setFocus(Qt::TabFocusReason);
                m->moveCursor(QTextCursor::End);
                for (int i = 0; i < 20; ++i) {
                    QTest::keyClick(m, Qt::Key_Return);
                    QTest::keyClicks(m, QStringLiteral("linia %1").arg(i));
                }
                QVERIFY(WysokoscTekstu(m) > m->viewport()->height());
            }
            // Lets a deferred layout or scroll-bar update run before the bars are checked.
            QCoreApplication::processEvents();
            QVERIFY(!m->verticalScrollBar()->isVisible());
            QVERIFY(!m->horizontalScrollBar()->isVisible());
            QCOMPARE(m->viewport()->width(), m->width());
            // The stored lines are compared block by block from the start; the typed lines come
            // after them and are not checked.
            QTextBlock b = m->document()->firstBlock();
            for (const QString& linia : zapisane) {
                QVERIFY(b.isValid());
                QCOMPARE(b.text(), linia);
                // Forces layout of blocks scrolled out of view, so lineCount reports their real
                // wrapping.
                m->document()->documentLayout()->blockBoundingRect(b);   // laid out, also below the view
                QVERIFY2(b.layout()->lineCount() == 1, qPrintable(linia));
                b = b.next();
            }
        }));
    }

    // Text below the lower edge is reached with the caret keys and with the wheel.
    void notatkaPrzewijana_data()
    {
        QTest::addColumn<TModel>("model");
        QTest::addColumn<QString>("notatka");
        QTest::addColumn<QString>("droga");
        // 3 ways of scrolling times 3 memos give 9 rows. The memos listed are those that overflow
        // once 21 lines are added.
        for (const char* droga : {"Ctrl+End", "Down", "wheel"}) {
            QTest::addRow("Altair XP, installation, %s", droga) << TModel::AltairXP << "Memo1" << droga;
            QTest::addRow("Mirach XP, description, %s", droga) << TModel::MirachXP << "memOpis" << droga;
            QTest::addRow("Altair Mini, description, %s", droga) << TModel::AltairMini << "memOpis" << droga;
        }
    }

    void notatkaPrzewijana()
    {
        QFETCH(TModel, model);
        QFETCH(QString, notatka);
        QFETCH(QString, droga);
        QVERIFY(WNotatce(model, notatka, [&](platforma::TMemo* m) {
            QStringList linie = m->Lines();
            for (int i = 0; i < 20; ++i)
                linie << QStringLiteral("linia %1").arg(i);
            linie << QStringLiteral("ostatnia");
            // Adds 21 lines past the stored text, the last one named ostatnia, so the memo's last
            // block lies well below the view.
            m->SetLines(linie);
            m->setFocus(Qt::TabFocusReason);
            m->moveCursor(QTextCursor::Start);
            // Scrolls to the top, so the last block starts out of view, which the first check
            // confirms.
            m->ensureCursorVisible();
            const QTextBlock ostatnia = m->document()->lastBlock();
            // The last block counts as visible when its caret rectangle lies wholly inside the
            // viewport's height.
            auto widoczna = [&] {
                const QRect r = m->cursorRect(QTextCursor(ostatnia));
                return r.top() >= 0 && r.bottom() < m->viewport()->height();
            };
            QVERIFY(!widoczna());
            if (droga == QLatin1String("Ctrl+End")) {
                QTest::keyClick(m, Qt::Key_End, Qt::ControlModifier);
                QCOMPARE(m->textCursor().block(), ostatnia);
            } else if (droga == QLatin1String("Down")) {
                // blockCount + 10 presses are more than enough to reach the last block from the
                // first, even with a few presses lost to wrapped lines.
                for (int i = 0; i < m->document()->blockCount() + 10; ++i)
                    QTest::keyClick(m, Qt::Key_Down);
                QCOMPARE(m->textCursor().block(), ostatnia);
            } else {
                const QPointF punkt(10, 10);
                // At most one wheel step per block, stopping as soon as the last block shows; a
                // wheel that never scrolls ends the loop and fails the check below.
                for (int i = 0; i < m->document()->blockCount() && !widoczna(); ++i) {
                    // -120 is one standard wheel notch, turned toward the user, which scrolls
                    // down.
                    QWheelEvent kolko(punkt, m->viewport()->mapToGlobal(punkt), QPoint(), QPoint(0, -120),
                                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                    QApplication::sendEvent(m->viewport(), &kolko);
                }
                // The caret stays at 0, where moveCursor(Start) put it.
                QCOMPARE(m->textCursor().position(), 0);   // the wheel leaves the caret
            }
            QVERIFY(widoczna());
            // Scrolling works while the bar stays hidden, matching instalacjaPrzewijana.
            QVERIFY(!m->verticalScrollBar()->isVisible());
        }));
    }

    // Whatever the clipboard holds (nothing, data without a single format as from an X
    // selection nobody owns, an empty text, text, only a picture, 10 MB of one word),
    // a paste or a drop into any of the six memos puts in just its text, as far as
    // the memo's limit allows, and nothing else.
    void wklejanieDoNotatek_data()
    {
        QTest::addColumn<int>("zawartosc");
        QTest::addColumn<QString>("droga");
        for (const char* droga : {"Ctrl+V", "Shift+Insert", "drop"}) {
            // 6 contents times 3 ways, less Brak for a drop, give 17 rows.
            for (int z = 0; z <= int(TZawartosc::Duzy); ++z) {
                if (TZawartosc(z) == TZawartosc::Brak && droga == QLatin1String("drop"))
                    continue;   // a drop always carries data
                QTest::addRow("%s, %s", NazwaZawartosci(TZawartosc(z)), droga)
                    << z << QString::fromLatin1(droga);
            }
        }
    }

    void wklejanieDoNotatek()
    {
        QFETCH(int, zawartosc);
        QFETCH(QString, droga);
        const auto z = TZawartosc(zawartosc);
        const QString wklejany = TekstZawartosci(z);
        int sygnaly = 0;
        // Counts beeps through the platform's signal hook while this test runs.
        platforma::UstawSluchaczaSygnalu([&sygnaly] { ++sygnaly; });
        // The guard removes the hook on every way out, failed QVERIFY included, so no later beep
        // calls a lambda holding a reference to the gone local sygnaly.
        const auto bezSluchacza = qScopeGuard([] { platforma::UstawSluchaczaSygnalu({}); });
        int sprawdzone = 0;
        for (TModel model : {TModel::AltairXP, TModel::AltairMini, TModel::MirachXP}) {
            QVERIFY(WKarcie(model, [&](TKartaAnteny* k) {
                for (platforma::TMemo* m : {k->memOpis, k->Memo1}) {
                    k->PageControl1->SetActivePageIndex(m == k->memOpis ? 0 : 1);
                    QVERIFY(QTest::qWaitForWindowExposed(k));
                    m->setFocus(Qt::TabFocusReason);
                    // Puts the caret at the end of the first line, so the paste lands inside the
                    // stored text, not at its end.
                    QTextCursor c(m->document()->firstBlock());
                    c.movePosition(QTextCursor::EndOfBlock);
                    m->setTextCursor(c);
                    const QString przed = m->toPlainText();
                    int miejsce = c.position();
                    if (droga == QLatin1String("drop")) {
                        const QPoint punkt = m->cursorRect().center();
                        // A drop lands where the point maps, which can differ from the caret
                        // position set above, so the expected insertion point is taken from the
                        // point.
                        miejsce = m->cursorForPosition(punkt).position();
                        // A drag event does not own its data, so the data is held here for the
                        // three events.
                        const std::unique_ptr<QMimeData> dane(DaneZawartosci(z));
                        QDragEnterEvent wejscie(punkt, Qt::CopyAction, dane.get(), Qt::LeftButton, Qt::NoModifier);
                        QApplication::sendEvent(m->viewport(), &wejscie);
                        // Enter is refused when there is no text to insert and accepted when there
                        // is. An empty text is left unchecked.
                        if (z != TZawartosc::PustyTekst)
                            QCOMPARE(wejscie.isAccepted(), !wklejany.isEmpty());
                        QDragMoveEvent ruch(punkt, Qt::CopyAction, dane.get(), Qt::LeftButton, Qt::NoModifier);
                        QApplication::sendEvent(m->viewport(), &ruch);
                        QDropEvent upuszczenie(punkt, Qt::CopyAction, dane.get(), Qt::LeftButton, Qt::NoModifier);
                        QApplication::sendEvent(m->viewport(), &upuszczenie);
                    } else {
                        UstawSchowek(z);
                        if (droga == QLatin1String("Ctrl+V"))
                            QTest::keyClick(m, Qt::Key_V, Qt::ControlModifier);
                        else
                            QTest::keyClick(m, Qt::Key_Insert, Qt::ShiftModifier);
                    }
                    // The room left under the memo's length limit. left() returns the whole text
                    // when it is shorter than that, so only Duzy is cut.
                    const qsizetype miesci = platforma::TMemo::MaksDlugosc - przed.size();
                    QString po = przed;
                    po.insert(miejsce, wklejany.left(miesci));
                    QCOMPARE(m->toPlainText(), po);
                    // The caret ends just after the inserted text.
                    QCOMPARE(m->textCursor().position(), miejsce + int(wklejany.left(miesci).size()));
                    QVERIFY(m->viewport()->rect().contains(m->cursorRect()));
                    // Restores the memo to its text before the paste, so the page's other memo and
                    // later models start from the stored text.
                    m->SetLines(przed.split(QLatin1Char('\n')));
                    ++sprawdzone;
                }
                k->reject();
            }));
        }
        // 3 sheets times 2 memos: every memo must have been fully checked.
        QCOMPARE(sprawdzone, 6);
        // A paste cut at the limit beeps, as a full edit control does.
        QCOMPARE(sygnaly, z == TZawartosc::Duzy ? 6 : 0);
        // Clears the clipboard, so its contents, up to 10 MB of text, do not carry over to later
        // tests.
        QGuiApplication::clipboard()->clear();
    }

    // --- behaviour ----------------------------------------------------------------

    // Every way of closing; what is typed stays; the next opening starts on "Opis".
    void zamykanie_data()
    {
        QTest::addColumn<TModel>("model");
        QTest::addColumn<QString>("droga");
        // Six ways for each of two models, 12 rows.
        for (const char* droga : {"Zamknij", "Escape", "close box", "Enter on Zamknij", "Escape in the table",
                                  "Space on Zamknij"}) {
            QTest::addRow("Altair XP, %s", droga) << TModel::AltairXP << QString::fromLatin1(droga);
            QTest::addRow("Mirach XP, %s", droga) << TModel::MirachXP << QString::fromLatin1(droga);
        }
    }

    void zamykanie()
    {
        QFETCH(TModel, model);
        QFETCH(QString, droga);
        // -1 stays when the callback never saw the sheet closed, which fails the comparison below.
        int wynik = -1;
        TKartaAnteny* karta = Karta(model);
        // The callback runs once the modal sheet is shown, from inside the dialog's event loop
        // that the trigger below enters.
        PoPokazaniuModalnego([&](QWidget*) {
            // Page 3 is made current first, so reopening on page 0 later shows that the page was
            // reset, not merely left as it was.
            karta->PageControl1->SetActivePageIndex(3);
            if (droga == QLatin1String("Zamknij")) {
                QTest::mouseClick(karta->btnClose, Qt::LeftButton);
            } else if (droga == QLatin1String("Escape")) {
                // Escape is sent to the tab bar, which has no handler of its own for it, so the
                // dialog must act on it.
                QTest::keyClick(karta->PageControl1->Zakladki(), Qt::Key_Escape);
            } else if (droga == QLatin1String("close box")) {
                // close() is what the title-bar close box does, so this row needs no
                // window-manager click.
                karta->close();
            } else if (droga == QLatin1String("Enter on Zamknij")) {
                karta->btnClose->setFocus(Qt::TabFocusReason);
                QTest::keyClick(karta->btnClose, Qt::Key_Return);
            } else if (droga == QLatin1String("Space on Zamknij")) {
                karta->btnClose->setFocus(Qt::TabFocusReason);
                QTest::keyClick(karta->btnClose, Qt::Key_Space);
            } else {
                // The grid must not swallow Escape: the sheet closes from there too.
                karta->PageControl1->SetActivePageIndex(2);
                karta->StringGrid1->setFocus(Qt::TabFocusReason);
                QTest::keyClick(karta->StringGrid1, Qt::Key_Escape);
            }
            // If the sheet is still open, it is rejected so the modal loop returns; wynik then
            // stays -1 and the test fails.
            if (karta->isVisible())
                karta->reject();   // not closed: the check below fails
            else
                wynik = karta->result();
        });
        // Returns only after the modal sheet has closed.
        Pozycja(model)->trigger();
        QCOMPARE(wynik, int(QDialog::Rejected));
        QVERIFY(!karta->isVisible());
        QVERIFY(frmMain->isVisible());
        int strona = -1;
        // A second opening must start on page 0, whatever page was current when the sheet closed.
        QVERIFY(WKarcie(model, [&](TKartaAnteny* k) {
            strona = k->PageControl1->ActivePageIndex();
            k->reject();
        }));
        QCOMPARE(strona, 0);
    }

    // Keys that must not close the window: Escape inside a memo, Enter on the tabs,
    // in the table and in a memo (where it starts a new line).
    void nieZamyka_data()
    {
        QTest::addColumn<int>("strona");
        QTest::addColumn<QString>("kontrolka");
        QTest::addColumn<int>("klawisz");
        // Each row gives the page to show, the control to focus (tabs meaning the tab bar) and the
        // key to press.
        QTest::newRow("Escape in the description") << 0 << "memOpis" << int(Qt::Key_Escape);
        QTest::newRow("Escape in the installation") << 1 << "Memo1" << int(Qt::Key_Escape);
        QTest::newRow("Enter on the tabs") << 0 << "tabs" << int(Qt::Key_Return);
        QTest::newRow("keypad Enter on the tabs") << 3 << "tabs" << int(Qt::Key_Enter);
        QTest::newRow("Enter in the table") << 2 << "StringGrid1" << int(Qt::Key_Return);
        QTest::newRow("Enter in the installation") << 1 << "Memo1" << int(Qt::Key_Return);
    }

    void nieZamyka()
    {
        QFETCH(int, strona);
        QFETCH(QString, kontrolka);
        QFETCH(int, klawisz);
        bool otwarta = false;
        QString memo;
        // WKarcie returns false when the action did not close the sheet, which is what each of
        // these keys must do.
        QVERIFY(!WKarcie(TModel::AltairMini, [&](TKartaAnteny* k) {
            k->PageControl1->SetActivePageIndex(strona);
            QWidget* w = kontrolka == QLatin1String("tabs") ? k->PageControl1->Zakladki()
                                                            : k->findChild<QWidget*>(kontrolka);
            QVERIFY(w);
            w->setFocus(Qt::TabFocusReason);
            QTest::keyClick(w, Qt::Key(klawisz));
            otwarta = k->isVisible();
            memo = k->Memo1->toPlainText();
        }));
        QVERIFY(otwarta);
        if (kontrolka == QLatin1String("Memo1") && klawisz == Qt::Key_Return)
            QCOMPARE(memo.count(QLatin1Char('\n')), InstalacjaAltairow.size());   // one line more
    }

    // What the user typed stays until the program ends, in that window only.
    void edycjaZostaje()
    {
        // The sheet is closed with Escape, which only proves the edits survive if they are still
        // there when the sheet is opened again.
        QVERIFY(WKarcie(TModel::AltairXP, [](TKartaAnteny* k) {
            k->memOpis->setFocus(Qt::TabFocusReason);
            k->memOpis->moveCursor(QTextCursor::Start);
            QTest::keyClicks(k->memOpis, QStringLiteral("Moja notatka. "));
            k->PageControl1->SetActivePageIndex(1);
            k->Memo1->setFocus(Qt::TabFocusReason);
            k->Memo1->moveCursor(QTextCursor::End);
            QTest::keyClicks(k->Memo1, QStringLiteral("5. Sprawdzic"));
            // Escape is sent to the close button without focusing it; zamykanie shows that Escape
            // closes the sheet.
            QTest::keyClick(k->btnClose, Qt::Key_Escape);
        }));
        QStringList opis, instalacja;
        QVERIFY(WKarcie(TModel::AltairXP, [&](TKartaAnteny* k) {
            opis = k->memOpis->Lines();
            instalacja = k->Memo1->Lines();
            k->reject();
        }));
        // The typed text went in at the start of the first description line, ahead of its stored
        // opening word.
        QVERIFY(opis.value(0).startsWith(QStringLiteral("Moja notatka. Antena")));
        // Typing at the end fills the stored empty last line, so the line count stays 13.
        QCOMPARE(instalacja.size(), InstalacjaAltairow.size());
        QCOMPARE(instalacja.last(), QStringLiteral("5. Sprawdzic"));
        // The second model's sheet, never edited, still holds the stored installation text, so
        // edits stay in the window they were made in.
        QCOMPARE(frmAltairMini->Memo1->Lines(), InstalacjaAltairow);
    }

    // Tab goes from the tabs to the page's memo or table and on to "Zamknij".
    void kolejnoscFokusu_data()
    {
        QTest::addColumn<int>("strona");
        QTest::addColumn<QStringList>("kolejnosc");
        // Each row gives the page to show and the focus expected after each Tab press from the tab
        // bar. The fourth page has no memo or grid, so Tab goes straight to the close button.
        QTest::newRow("Opis") << 0 << QStringList{"memOpis", "btnClose", "tabs"};
        QTest::newRow("Instalacja") << 1 << QStringList{"Memo1", "btnClose", "tabs"};
        QTest::newRow("Parametry techniczne") << 2 << QStringList{"StringGrid1", "btnClose", "tabs"};
        QTest::newRow("Polaryzacja") << 3 << QStringList{"btnClose", "tabs"};
    }

    void kolejnoscFokusu()
    {
        QFETCH(int, strona);
        QFETCH(QStringList, kolejnosc);
        QStringList odwiedzone;
        QVERIFY(WKarcie(TModel::MirachXP, [&](TKartaAnteny* k) {
            k->PageControl1->SetActivePageIndex(strona);
            k->PageControl1->Zakladki()->setFocus(Qt::TabFocusReason);
            for (int i = 0; i < kolejnosc.size(); ++i) {
                // Every Tab goes to whatever holds the focus now, as a real key press would.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QWidget* f = QApplication::focusWidget();
                // Records "tabs" for the tab bar, the object name for any other widget, and "-"
                // when nothing holds the focus.
                odwiedzone << (f == k->PageControl1->Zakladki() ? QStringLiteral("tabs")
                                   : f                          ? f->objectName()
                                                                : "-");
            }
            k->reject();
        }));
        QCOMPARE(odwiedzone, kolejnosc);
    }

    // Ctrl+Tab and Ctrl+Shift+Tab from the tabs, from inside a memo and from the table.
    void przelaczanieStron_data()
    {
        QTest::addColumn<int>("strona");
        QTest::addColumn<QString>("kontrolka");
        QTest::addColumn<int>("modyfikatory");
        QTest::addColumn<int>("klawisz");
        QTest::addColumn<int>("po");
        // Modifiers are stored as ints in the data table and turned back into flags when the key
        // is pressed.
        const int ctrl = Qt::ControlModifier, ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
        QTest::newRow("tabs, Ctrl+Tab") << 0 << "tabs" << ctrl << int(Qt::Key_Tab) << 1;
        // From the last page, Ctrl+Tab goes to the first (3 to 0); Ctrl+Shift+Tab from the first
        // goes to the last.
        QTest::newRow("tabs, Ctrl+Tab wraps") << 3 << "tabs" << ctrl << int(Qt::Key_Tab) << 0;
        QTest::newRow("tabs, Ctrl+Shift+Tab wraps") << 0 << "tabs" << ctrlShift << int(Qt::Key_Tab) << 3;
        QTest::newRow("description, Ctrl+Tab") << 0 << "memOpis" << ctrl << int(Qt::Key_Tab) << 1;
        // Shift+Tab arrives as Key_Backtab; with Ctrl it must go back a page, from page 1 to page
        // 0.
        QTest::newRow("installation, Ctrl+Shift+Backtab")
            << 1 << "Memo1" << ctrlShift << int(Qt::Key_Backtab) << 0;
        // From inside the grid on page 2, Ctrl+Tab goes forward to 3 and Ctrl+Shift+Tab back to 1.
        QTest::newRow("table, Ctrl+Tab") << 2 << "StringGrid1" << ctrl << int(Qt::Key_Tab) << 3;
        QTest::newRow("table, Ctrl+Shift+Tab") << 2 << "StringGrid1" << ctrlShift << int(Qt::Key_Tab) << 1;
    }

    void przelaczanieStron()
    {
        QFETCH(int, strona);
        QFETCH(QString, kontrolka);
        QFETCH(int, modyfikatory);
        QFETCH(int, klawisz);
        QFETCH(int, po);
        int wynik = -1;
        QString memo;
        QVERIFY(WKarcie(TModel::AltairXP, [&](TKartaAnteny* k) {
            k->PageControl1->SetActivePageIndex(strona);
            QWidget* w = kontrolka == QLatin1String("tabs") ? k->PageControl1->Zakladki()
                                                            : k->findChild<QWidget*>(kontrolka);
            QVERIFY(w);
            w->setFocus(Qt::TabFocusReason);
            QVERIFY(w->hasFocus());
            QTest::keyClick(w, Qt::Key(klawisz), Qt::KeyboardModifiers(modyfikatory));
            wynik = k->PageControl1->ActivePageIndex();
            memo = k->memOpis->toPlainText() + k->Memo1->toPlainText();
            k->reject();
        }));
        QCOMPARE(wynik, po);
        // Neither memo may take Ctrl+Tab as a tab character.
        QVERIFY(!memo.contains(QLatin1Char('\t')));
    }

    // Both directions in every window, from the tabs and from inside each page; the
    // focus ends on the tabs and no memo takes the key as text.
    void stronyKlawiszami_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("kontrolka");
        QTest::addColumn<int>("strona");
        QTest::addColumn<int>("modyfikatory");
        QTest::addColumn<int>("klawisz");
        QTest::addColumn<int>("po");
        const int ctrl = Qt::ControlModifier, ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
        const struct {
            const char* nazwa;
            int modyfikatory, klawisz, krok;
        } klawisze[] = {{"Ctrl+Tab", ctrl, Qt::Key_Tab, 1},
                        {"Ctrl+Shift+Tab", ctrlShift, Qt::Key_Tab, -1},
                        {"Ctrl+Shift+Backtab", ctrlShift, Qt::Key_Backtab, -1}};
        const struct {
            const char* nazwa;
            int strona;
        } kontrolki[] = {{"tabs", 0}, {"memOpis", 0}, {"Memo1", 1}, {"StringGrid1", 2}, {"tabs", 3}};
        // Row names only; the index m is cast back to TModel in the test, in enumerator order.
        const char* modele[] = {"Altair XP", "Altair Mini", "Mirach XP"};
        // 3 models times 5 start points times 3 key forms give 45 rows.
        for (int m = 0; m < 3; ++m)
            for (const auto& k : kontrolki)
                for (const auto& kl : klawisze)
                    QTest::addRow("%s, %s on page %d, %s", modele[m], k.nazwa, k.strona, kl.nazwa)
                        << m << QString::fromLatin1(k.nazwa) << k.strona << kl.modyfikatory << kl.klawisz
                        << (k.strona + kl.krok + 4) % 4;
    }

    void stronyKlawiszami()
    {
        QFETCH(int, model);
        QFETCH(QString, kontrolka);
        QFETCH(int, strona);
        QFETCH(int, modyfikatory);
        QFETCH(int, klawisz);
        QFETCH(int, po);
        QVERIFY(WKarcie(TModel(model), [&](TKartaAnteny* k) {
            k->PageControl1->SetActivePageIndex(strona);
            QTabBar* zakladki = k->PageControl1->Zakladki();
            QWidget* w = kontrolka == QLatin1String("tabs") ? zakladki : k->findChild<QWidget*>(kontrolka);
            QVERIFY(w);
            w->setFocus(Qt::TabFocusReason);
            // Polls until the focus has really arrived, since on X the key goes to whatever holds
            // the focus when it is pressed.
            QTRY_VERIFY(w->hasFocus());
            // The memos' text before the key, to show afterwards that no memo took the key as
            // text.
            const QString memo = k->memOpis->toPlainText() + k->Memo1->toPlainText();
            NacisnijTab(w, Qt::Key(klawisz), Qt::KeyboardModifiers(modyfikatory));
            // Up to 2000 ms, since on X the key arrives from a separate process through the
            // server.
            QTRY_COMPARE_WITH_TIMEOUT(k->PageControl1->ActivePageIndex(), po, 2000);
            QCOMPARE(k->PageControl1->ActivePage(), k->PageControl1->Pages(po));
            QVERIFY(k->PageControl1->ActivePage()->isVisible());
            // After a page switch the focus is on the tab bar, even when the key came from a memo
            // or the grid.
            QCOMPARE(QApplication::focusWidget(), zakladki);
            QCOMPARE(k->memOpis->toPlainText() + k->Memo1->toPlainText(), memo);
            k->reject();
        }));
    }

    // The tabs are flat buttons: between them and around the pages the window's face
    // shows, the current one is drawn pressed in.
    void zakladkiPlaskie()
    {
        QVERIFY(WKarcie(TModel::AltairXP, [](TKartaAnteny* k) {
            QVERIFY(QTest::qWaitForWindowExposed(k));
            QTabBar* zakladki = k->PageControl1->Zakladki();
            // Page 1 is made current, so the second tab is the pressed one and the third is an
            // unpressed one next to it.
            k->PageControl1->SetActivePageIndex(1);
            const QImage obraz = Obraz(k);
            const QColor twarz = k->palette().color(QPalette::Button);
            const QRect druga = zakladki->tabRect(1).translated(WOknie(zakladki).topLeft());
            const QRect trzecia = zakladki->tabRect(2).translated(WOknie(zakladki).topLeft());
            // An unpressed tab has no frame of its own: its corner is the face colour.
            QCOMPARE(Piksel(obraz, trzecia.left(), trzecia.top()), twarz);
            QVERIFY(Piksel(obraz, druga.left(), druga.top()) != twarz);
            // A margin of the face around the page area: left, right and below.
            const QRect pc = WOknie(k->PageControl1);
            // Points one pixel inside the left, right and bottom edges of the page control must
            // show the face colour.
            for (const QPoint& pt :
                 {QPoint(pc.left() + 1, pc.center().y()), QPoint(pc.right() - 1, pc.center().y()),
                  QPoint(pc.center().x(), pc.bottom() - 1)})
                QCOMPARE(Piksel(obraz, pt.x(), pt.y()), twarz);
            // A click on a tab shows its page.
            QTest::mouseClick(zakladki, Qt::LeftButton, {}, zakladki->tabRect(3).center());
            QCOMPARE(k->PageControl1->ActivePageIndex(), 3);
            QVERIFY(k->GroupBox3->isVisible());
            QVERIFY(!k->GroupBox2->isVisible());
            k->reject();
        }));
    }

    // The Altair Mini shows the Altair XP's own diagrams.
    void miniMaWykresyAltairaXP()
    {
        QImage xp[2], mini[2];
        for (TModel m : {TModel::AltairXP, TModel::AltairMini}) {
            QVERIFY(WKarcie(m, [&](TKartaAnteny* k) {
                k->PageControl1->SetActivePageIndex(3);
                QVERIFY(QTest::qWaitForWindowExposed(k));
                QImage* cel = m == TModel::AltairXP ? xp : mini;
                // Only the top 200 rows and 217 columns are compared; both diagrams are 200 tall,
                // while the two models' picture areas differ in height below them.
                cel[0] = Obraz(k->Image2).copy(0, 0, 217, 200);
                cel[1] = Obraz(k->Image3).copy(0, 0, 217, 200);
                k->reject();
            }));
        }
        QCOMPARE(mini[0], xp[0]);
        QCOMPARE(mini[1], xp[1]);
        // The two diagrams differ from each other, so the equality checks above do not pass merely
        // because one picture is shown twice.
        QVERIFY(xp[0] != xp[1]);
    }

    // A picture larger than its area is cut at the right and lower edges; a smaller
    // one leaves the white panel showing.
    void obrazyWObszarach()
    {
        // The third model's photo, 170 by 170 in a 201 by 161 area.
        const QImage mirach = Obraz(frmMirachXP->Image1);
        QCOMPARE(mirach.size(), QSize(201, 161));
        const QImage zdjecie = frmMirachXP->Image1->Obraz().toImage().convertToFormat(QImage::Format_RGB32);
        // The first 161 rows match the photo, so it is cut at the lower edge.
        QCOMPARE(mirach.copy(0, 0, 170, 161), zdjecie.copy(0, 0, 170, 161));
        // The 31 columns right of the photo show only the white panel.
        QVERIFY(!CosPoza(mirach, QRect(170, 0, 31, 161), qRgb(255, 255, 255)));
        const QImage mini = Obraz(frmAltairMini->Image1);
        // The second model's 78 by 132 picture in an 81 by 137 area leaves 3 white columns at the
        // right and 5 white rows at the bottom.
        QVERIFY(!CosPoza(mini, QRect(78, 0, 3, 137), qRgb(255, 255, 255)));
        QVERIFY(!CosPoza(mini, QRect(0, 132, 81, 5), qRgb(255, 255, 255)));
        const QImage wykres = Obraz(frmMirachXP->Image2);
        // The diagram is 222 wide in a 217 by 201 area, so it is cut at the right edge, and its
        // first 200 rows match the picture.
        QCOMPARE(wykres.size(), QSize(217, 201));
        QCOMPARE(wykres.copy(0, 0, 217, 200),
                 frmMirachXP->Image2->Obraz()
                     .toImage()
                     .convertToFormat(QImage::Format_RGB32)
                     .copy(0, 0, 217, 200));
    }

    // The thick red ring at -3 dB crosses each lobe at half its beam width: just
    // outside the ring (-1 dB) the lobe is narrower than the beam, just inside it
    // (-5 dB) wider. The grid: centre, 0 dB ring of radius 80, 20 px to each of the
    // rings 0, -10, -30 and -50 dB.
    void plataZSzerokosciWiazki_data()
    {
        QTest::addColumn<QString>("plik");
        QTest::addColumn<double>("srodekX");
        QTest::addColumn<double>("wiazka");
        // Each row gives the resource file, the x of the plot's centre and the beam width in
        // degrees; the centre's y is 100.5 for all four.
        QTest::newRow("Altair horizontal") << ":/assets/altair_xp_pozioma.bmp" << 105.5 << 150.0;
        QTest::newRow("Altair vertical") << ":/assets/altair_xp_pionowa.bmp" << 105.5 << 6.0;
        QTest::newRow("Mirach horizontal") << ":/assets/mirach_xp_pozioma.bmp" << 108.5 << 110.0;
        QTest::newRow("Mirach vertical") << ":/assets/mirach_xp_pionowa.bmp" << 108.5 << 15.0;
    }

    void plataZSzerokosciWiazki()
    {
        QFETCH(QString, plik);
        QFETCH(double, srodekX);
        QFETCH(double, wiazka);
        const QImage obraz(plik);
        // The images are expected with an 8-bit palette, so pixel() returns the palette colours
        // compared below.
        QCOMPARE(obraz.format(), QImage::Format_Indexed8);
        const QPointF srodek(srodekX, 100.5);
        // At -3 dB the radius is 80 + 2 * -3 = 74 px; the pixel straight above the centre on that
        // ring must be red. For the first model that is (105, 26).
        const QColor czerwony = QColor(obraz.pixel(qFloor(srodek.x()), qFloor(srodek.y() - 74)));
        QVERIFY2(czerwony.red() > 200 && czerwony.green() < 60, "no red ring at -3 dB");
        // How far from 180 degrees the lobe reaches on the circle of the given level.
        auto zasieg = [&](double db) {
            // 0 dB lies at 80 px and every 10 dB moves 20 px toward the centre: -1 dB gives 78 px
            // and -5 dB gives 70 px.
            const double r = 80 + 2 * db;   // 20 px per 10 dB in the outer band
            double kat = 0;
            // Samples every 0.25 degrees, starting straight below the centre (a = 0) and turning
            // toward smaller x.
            for (double a = 0; a < 180; a += 0.25) {
                const double rad = qDegreesToRadians(180.0 + a);
                const QPoint p(qFloor(srodek.x() + r * std::sin(rad)),
                               qFloor(srodek.y() - r * std::cos(rad)));
                // The first white pixel ends the lobe. The angle returned is the last non-white
                // sample, 0 if the first one is white, and at most 179.75.
                if (obraz.pixel(p) == qRgb(255, 255, 255))
                    break;
                kat = a;
            }
            return kat;
        };
        // Half the beam width: for example, 75 degrees for a 150 degree beam. The lobe must be
        // narrower than that at -1 dB and wider at -5 dB.
        QVERIFY2(zasieg(-1) < wiazka / 2, qPrintable(QString::number(zasieg(-1))));
        QVERIFY2(zasieg(-5) > wiazka / 2, qPrintable(QString::number(zasieg(-5))));
    }
};

// QTEST_MAIN creates the application object and runs every private slot, each with its data rows.
// The moc include below is needed because TestKarty declares Q_OBJECT inside this .cpp file.
QTEST_MAIN(TestKarty)
#include "test_karty.moc"
