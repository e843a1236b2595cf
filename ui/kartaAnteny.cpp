/*
 * Builds an antenna data sheet from one model's sizes and content: four tab pages, each holding a
 * single frame, plus a close button. The pages carry the photo and description, the installation
 * memo, a two-column parameter table and two polar diagrams. The constructor creates the controls,
 * and FormCreate then fills the table and turns off its default drawing, so that
 * StringGrid1DrawCell draws its cells. The close button only hides the window through reject(),
 * and the event filter lets Enter press it only while it has the focus.
 */
#include "ui/kartaAnteny.h"

#include "platform/czcionki.h"
#include "platform/kontrolki.h"
#include "platform/tekst.h"
#include "platform/tmemo.h"
#include "platform/tpagecontrol.h"
#include "platform/tstringgrid.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>

// The base receives the object name, the caption, the model's client size and its screen position.
TKartaAnteny::TKartaAnteny(QWidget* rodzic, const char* nazwa, const QString& tytul, const TWymiary& w,
                           const TTrescKarty& t)
    : platforma::TDialog(rodzic, QLatin1String(nazwa), tytul, w.klient, w.pozycja)
{
    platforma::UstawTlo(this, palette().color(QPalette::Button));
    UtworzKontrolki(w, t);
    FormCreate(t.wartosci);
}

void TKartaAnteny::UtworzKontrolki(const TWymiary& w, const TTrescKarty& t)
{
    using platforma::Czcionka;
    using platforma::TKroj;
    // Navy is used for the polarization headings.
    const QColor granatowy(0x00, 0x00, 0x80);

    // The tabs are 497 wide and start 8 pixels down; only their height differs between models.
    PageControl1 = new platforma::TPageControl(this, QStringLiteral("PageControl1"),
                                               {0, 8, 497, w.wysokoscStron});
    auto strona = [this](const char* nazwa, const char* tytul) {
        auto* s = new QWidget;
        s->setObjectName(QLatin1String(nazwa));
        PageControl1->DodajStrone(s, QString::fromUtf8(tytul));
        return s;
    };
    auto ramka = [&w](QWidget* s, const char* nazwa) {
        // Every frame spans 489 pixels at its page's origin and takes the model's frame height.
        return new platforma::TGroupBox(s, QLatin1String(nazwa), {}, {0, 0, 489, w.wysokoscRamek});
    };
    auto memo = [](QWidget* rodzic, const char* nazwa, const QRect& obszar, const QStringList& linie) {
        auto* m = new platforma::TMemo(rodzic, QLatin1String(nazwa), obszar);
        m->setFont(Czcionka(TKroj::Verdana, 10));
        m->SetLines(linie);
        return m;
    };
    auto etykieta = [](QWidget* rodzic, const char* nazwa, QPoint pozycja, const char* tekst, int punkty,
                       const QColor& kolor) {
        auto* e = new platforma::TLabel(rodzic, QLatin1String(nazwa), pozycja, QString::fromUtf8(tekst));
        e->setFont(Czcionka(TKroj::Verdana, punkty, true));
        platforma::UstawKolorTekstu(e, kolor);
        return e;
    };
    auto obraz = [](QWidget* rodzic, const char* nazwa, const QRect& obszar, const char* plik) {
        return new platforma::TImage(rodzic, QLatin1String(nazwa), obszar, QLatin1String(plik));
    };

    TabSheet1 = strona("TabSheet1", "Opis");
    GroupBox1 = ramka(TabSheet1, "GroupBox1");
    Image1 = obraz(GroupBox1, "Image1", w.zdjecie, t.zdjecie);
    Image1->setAccessibleName(windowTitle());   // the photo of the model the window is about
    memOpis = memo(GroupBox1, "memOpis", w.opis, t.opis);
    memOpis->setAccessibleName(QStringLiteral("Opis"));

    TabSheet2 = strona("TabSheet2", "Instalacja");
    GroupBox2 = ramka(TabSheet2, "GroupBox2");
    lblInstallOpis = etykieta(GroupBox2, "lblInstallOpis", {120, 56}, "Procedura Instalacji anteny", 10,
                              Qt::blue);
    // The memo is fixed at 32, 96 and 385 wide; only its height differs, 153 on the Altair sheets
    // and 281 on Mirach XP.
    Memo1 = memo(GroupBox2, "Memo1", {32, 96, 385, w.wysokoscInstalacji}, t.instalacja);
    Memo1->setAccessibleName(lblInstallOpis->text());

    TabSheet3 = strona("TabSheet3", "Parametry techniczne");
    GroupBox4 = ramka(TabSheet3, "GroupBox4");
    // Two columns, and one row for each parameter. The column widths, 278 + 190 = 468, fit inside
    // the grid's 470.
    StringGrid1 = new platforma::TStringGrid(GroupBox4, QStringLiteral("StringGrid1"), 2, LiczbaParametrow);
    StringGrid1->setGeometry(8, w.gornaTabeli, 470, w.wysokoscTabeli);
    StringGrid1->SetColWidths(0, 278);
    StringGrid1->SetColWidths(1, 190);
    // wysokosciWierszy has exactly LiczbaParametrow entries, so every row gets a height and the
    // index stays inside the array.
    for (int r = 0; r < LiczbaParametrow; ++r)
        StringGrid1->SetRowHeights(r, w.wysokosciWierszy[r]);
    StringGrid1->setAccessibleName(QStringLiteral("Parametry techniczne"));
    // The callback captures this and forwards to the member, which does not use the cell state.
    StringGrid1->OnDrawCell = [this](QPainter& c, int kolumna, int wiersz, const QRect& r,
                                     platforma::TStanKomorki s) {
        StringGrid1DrawCell(c, kolumna, wiersz, r, s);
    };

    TabSheet4 = strona("TabSheet4", "Polaryzacja");
    GroupBox3 = ramka(TabSheet4, "GroupBox3");
    Label1 = etykieta(GroupBox3, "Label1", {160, 40}, "Polaryzacja anteny:", 10, granatowy);
    Label2 = etykieta(GroupBox3, "Label2", {48, 104}, "Polaryzacja pozioma", 9, granatowy);
    Label3 = etykieta(GroupBox3, "Label3", {288, 104}, "Polaryzacja pionowa", 9, granatowy);
    // The horizontal diagram's top and height come from the model; the vertical diagram at 256,
    // 136 is the same on every sheet.
    Image2 = obraz(GroupBox3, "Image2", {16, w.gornaWykresu, 217, w.wysokoscWykresu}, t.wykresPoziomy);
    Image3 = obraz(GroupBox3, "Image3", {256, 136, 217, 209}, t.wykresPionowy);
    Image2->setAccessibleName(Label2->text());
    Image3->setAccessibleName(Label3->text());

    btnClose = new QPushButton(QStringLiteral("Zamknij"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    // The button ends at the tabs' right edge on Mini and Mirach XP, 352 + 145 = 497, and at 352 +
    // 137 = 489 on Altair XP.
    btnClose->setGeometry(352, w.gornaPrzycisku, w.szerokoscPrzycisku, 25);
    // Not a default button: Enter closes the window only while the button has the
    // focus (see eventFilter), never from the tabs or the table.
    btnClose->setAutoDefault(false);
    // Installed so that eventFilter sees the key presses sent to the button.
    btnClose->installEventFilter(this);
    connect(btnClose, &QPushButton::clicked, this, &TKartaAnteny::btnCloseClick);

    // Tab starts at the tab bar, then goes through both memos and the table, and ends at the
    // button.
    setTabOrder(PageControl1->Zakladki(), memOpis);
    setTabOrder(memOpis, Memo1);
    setTabOrder(Memo1, StringGrid1);
    setTabOrder(StringGrid1, btnClose);
}

void TKartaAnteny::FormCreate(const std::array<const char*, LiczbaParametrow>& wartosci)
{
    // Row r pairs the r-th name, the same on every sheet, with the model's r-th value.
    for (int r = 0; r < LiczbaParametrow; ++r) {
        StringGrid1->Cells(0, r) = QString::fromUtf8(NazwyParametrow[r]);
        StringGrid1->Cells(1, r) = QString::fromUtf8(wartosci[r]);
    }
    // Turned off only after the cells are filled; from then on the table relies on OnDrawCell for
    // its cells.
    StringGrid1->SetDefaultDrawing(false);
}

void TKartaAnteny::StringGrid1DrawCell(QPainter& Canvas, int ACol, int ARow, const QRect& Rect,
                                       const platforma::TStanKomorki&)
{
    const QRect obszar = Rect;
    // std::as_const selects the const Cells overload, so the text is only read and not reached
    // through the assignable form that FormCreate uses.
    const QString tekst = std::as_const(*StringGrid1).Cells(ACol, ARow);
    // Selected and focused cells are drawn exactly like the others, into the cell's own rectangle.
    platforma::RysujTekst(Canvas, tekst, obszar, platforma::BezPrefiksu | platforma::LamanieSlow);
}

void TKartaAnteny::btnCloseClick()
{
    reject();   // hidden, not destroyed; always the cancel result
}

bool TKartaAnteny::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    // Only key presses sent to the button are handled here. Every other event, and every other
    // watched object, goes to TDialog.
    if (obiekt == btnClose && zdarzenie->type() == QEvent::KeyPress) {
        const auto* klawisz = static_cast<QKeyEvent*>(zdarzenie);
        // The keypad's Enter carries KeypadModifier, which is masked out. For example, plain or
        // keypad Enter passes, but Ctrl+Return or Shift+Enter falls through.
        if ((klawisz->key() == Qt::Key_Return || klawisz->key() == Qt::Key_Enter)
            && (klawisz->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            // click() emits clicked, so the key goes through btnCloseClick just as a mouse click
            // would. Returning true keeps the key from reaching the button or the dialog.
            btnClose->click();
            return true;
        }
    }
    return platforma::TDialog::eventFilter(obiekt, zdarzenie);
}
