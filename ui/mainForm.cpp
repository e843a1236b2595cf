#include "mainForm.h"

#include "czcionki.h"
#include "druk.h"
#include "formAbout.h"
#include "formAltairMini.h"
#include "formAltairXp.h"
#include "formMirachXP.h"
#include "formUstawienia.h"
#include "klik.h"
#include "kontrolki.h"
#include "okna.h"
#include "ramka.h"
#include "ustawieniaBudowy.h"
#include "wyniki.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLocale>
#include <QMenuBar>
#include <QPrinter>
#include <QTabWidget>

TfrmMain* frmMain = nullptr;

namespace {

const QColor KolorNadLinkiem(0, 0, 192);
const QColor KolorLinku(0, 0, 0);

QGroupBox* Ramka(QWidget* rodzic, const char* nazwa, const QString& tytul, const QRect& obszar)
{
    return new platforma::TGroupBox(rodzic, QLatin1String(nazwa), tytul, obszar);
}

platforma::TLabel* Link(QWidget* rodzic, const char* nazwa, QPoint pozycja, const QString& tekst)
{
    auto* link = new platforma::TLabel(rodzic, QLatin1String(nazwa), pozycja);
    link->setFont(platforma::Czcionka(platforma::TKroj::Verdana, 10, true));
    link->setCursor(Qt::PointingHandCursor);
    link->setAccessibleName(tekst);   // named before its text appears at the first activation
    link->UstawOdnosnik();
    platforma::UstawKolorTekstu(link, KolorLinku);
    return link;
}

}   // namespace

// The client area. Only a click on its own background, the strip that no frame
// covers, reaches it: GroupBox1 keeps every click inside itself.
class TTloOkna : public QWidget {
public:
    using QWidget::QWidget;
    std::function<void()> FKlik;

protected:
    void mousePressEvent(QMouseEvent* z) override { FStan.Wcisniecie(z); }
    void mouseReleaseEvent(QMouseEvent* z) override
    {
        if (FStan.Zwolnienie(z, rect()) && FKlik)
            FKlik();
    }

private:
    platforma::TKlik FStan;
};

TfrmMain::TfrmMain(QWidget* rodzic)
    : QMainWindow(rodzic,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                      | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tellaris Quorva"));
    setFont(platforma::CzcionkaOkna());
    platforma::UstawTlo(this, Qt::white);
    UtworzMenu();
    UtworzKontrolki();
    PolaczZdarzenia();
    CzytajSeparator();
    FormResize();
}

TfrmMain::~TfrmMain()
{
    // The dialog works on the printer, which as a member goes before the children.
    delete PrintDialog;
}

void TfrmMain::UtworzMenu()
{
    QMenuBar* pasek = menuBar();
    pasek->setObjectName(QStringLiteral("MainMenu"));
    pasek->setAccessibleName(QStringLiteral("Menu główne"));
    auto pozycja = [this](QMenu* menu, const char* nazwa, const QString& tekst, QKeySequence skrot) {
        QAction* a = menu->addAction(tekst);
        a->setObjectName(QLatin1String(nazwa));
        a->setShortcut(skrot);
        return a;
    };
    auto rozwijane = [pasek](const char* nazwa, const QString& tytul) {
        QMenu* menu = pasek->addMenu(tytul);
        menu->setObjectName(QLatin1String(nazwa));
        menu->menuAction()->setObjectName(QLatin1String(nazwa) + QLatin1String("Action"));
        menu->setAccessibleName(QString(tytul).remove(QLatin1Char('&')));
        return menu;
    };

    mnuPlik = rozwijane("mnuPlik", QStringLiteral("&Plik"));
    mnuDrukuj = pozycja(mnuPlik, "mnuDrukuj", QStringLiteral("&Drukuj"), QKeySequence(Qt::CTRL | Qt::Key_P));
    mnuDrukuj->setEnabled(false);
    N1 = mnuPlik->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    mnuKoniec = pozycja(mnuPlik, "mnuKoniec", QStringLiteral("Ko&niec"), QKeySequence(Qt::CTRL | Qt::Key_X));

    mnuKalkulator = rozwijane("mnuKalkulator", QStringLiteral("Kalkulator"));
    mnuUstawienia = pozycja(mnuKalkulator, "mnuUstawienia", QStringLiteral("Ustawienia"),
                            QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuOblicz = pozycja(mnuKalkulator, "mnuOblicz", QStringLiteral("Oblicz"),
                        QKeySequence(Qt::CTRL | Qt::Key_L));

    mnuAntenySektorowe = rozwijane("mnuAntenySektorowe", QStringLiteral("Anteny sektorowe"));
    mnuAltairXP = pozycja(mnuAntenySektorowe, "mnuAltairXP", QStringLiteral("Altair XP"), {});
    mnuAltairMini = pozycja(mnuAntenySektorowe, "mnuAltairMini", QStringLiteral("Altair Mini"), {});
    mnuMirachXP = pozycja(mnuAntenySektorowe, "mnuMirachXP", QStringLiteral("Mirach XP"), {});

    // A command on the menu bar itself, without a drop-down.
    mnuAbout = pasek->addAction(QStringLiteral("&About"));
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
}

void TfrmMain::UtworzKontrolki()
{
    FTlo = new TTloOkna(this);
    FTlo->setObjectName(QStringLiteral("Klient"));
    FTlo->setFixedSize(RozmiarKlienta);
    platforma::UstawTlo(FTlo, Qt::white);
    setCentralWidget(FTlo);

    GroupBox1 = Ramka(FTlo, "GroupBox1", {}, {0, -5, 561, 457});
    GroupBox1->setAttribute(Qt::WA_NoMousePropagation);

    imgLogo = new platforma::TImage(GroupBox1, QStringLiteral("imgLogo"), {25, 40, 497, 345},
                                    QStringLiteral(":/assets/splash.jpg"));
    imgOpcje = new platforma::TImage(GroupBox1, QStringLiteral("imgOpcje"), {48, 376, 49, 49},
                                     QStringLiteral(":/assets/ustawienia.bmp"));
    imgOpcje->setCursor(Qt::PointingHandCursor);
    imgOpcje->setAccessibleName(QStringLiteral("Ustawienia"));
    imgOpcje->UstawOdnosnik();
    lblOpcje = Link(GroupBox1, "lblOpcje", {96, 392}, QStringLiteral("Ustawienia"));
    imgOblicz = new platforma::TImage(GroupBox1, QStringLiteral("imgOblicz"), {256, 376, 49, 49},
                                      QStringLiteral(":/assets/oblicz.bmp"));
    imgOblicz->setAccessibleName(QStringLiteral("Oblicz"));
    imgOblicz->UstawOdnosnik();
    lblOblicz = Link(GroupBox1, "lblOblicz", {304, 392}, QStringLiteral("Oblicz"));

    GroupBox2 = Ramka(GroupBox1, "GroupBox2", QStringLiteral("Ustawienie anteny"), {8, 16, 268, 129});
    Label1 = new platforma::TLabel(GroupBox2, QStringLiteral("Label1"), {8, 32},
                                   QStringLiteral("Wysokość montażu:"));
    Label2 = new platforma::TLabel(GroupBox2, QStringLiteral("Label2"), {8, 56},
                                   QStringLiteral("Kąt pochylenia:"));
    Label3 = new platforma::TLabel(GroupBox2, QStringLiteral("Label3"), {8, 80},
                                   QStringLiteral("Kąt promieniowania w pionie"));
    lblWysokosc = new platforma::TLabel(GroupBox2, QStringLiteral("lblWysokosc"), {184, 32},
                                        QStringLiteral("0 m"));
    lblPochylenie = new platforma::TLabel(GroupBox2, QStringLiteral("lblPochylenie"), {184, 56},
                                          QStringLiteral("0 stopni"));
    lblKatPionowy = new platforma::TLabel(GroupBox2, QStringLiteral("lblKatPionowy"), {184, 80},
                                          QStringLiteral("0 stopni"));

    GroupBox3 = Ramka(GroupBox1, "GroupBox3", QStringLiteral("Obszar pokrycia"), {280, 16, 273, 129});
    Label4 = new platforma::TLabel(GroupBox3, QStringLiteral("Label4"), {48, 32},
                                   QStringLiteral("Wiązka wewnętrzna"));
    Label5 = new platforma::TLabel(GroupBox3, QStringLiteral("Label5"), {48, 56},
                                   QStringLiteral("Wiązka centralna"));
    Label6 = new platforma::TLabel(GroupBox3, QStringLiteral("Label6"), {48, 80},
                                   QStringLiteral("Wiązka zewnętrzna"));
    lblWewnetrzna = new platforma::TLabel(GroupBox3, QStringLiteral("lblWewnetrzna"), {192, 32},
                                          QStringLiteral("0 m"));
    lblCentralna = new platforma::TLabel(GroupBox3, QStringLiteral("lblCentralna"), {192, 56},
                                         QStringLiteral("0 m"));
    lblZewnetrzna = new platforma::TLabel(GroupBox3, QStringLiteral("lblZewnetrzna"), {192, 80},
                                          QStringLiteral("0 m"));

    GroupBox4 = Ramka(GroupBox1, "GroupBox4", {}, {8, 144, 545, 305});
    UtworzWidokWynikow(GroupBox4);

    // Frames lie above the labels and pictures of the same parent, in their order.
    for (QGroupBox* ramka : {GroupBox2, GroupBox3, GroupBox4}) {
        ramka->raise();
        ramka->hide();
    }
}

void TfrmMain::UtworzWidokWynikow(QWidget* rodzic)
{
    Image3 = new platforma::TImage(rodzic, QStringLiteral("Image3"), {40, 16, 473, 265},
                                   QStringLiteral(":/assets/diagram.bmp"));
    // The pictures that carry content are named; the logo and the frames' ornaments
    // stay unnamed graphics, which screen readers pass over.
    Image3->setAccessibleName(QStringLiteral("Schemat zasięgu anteny"));
    auto etykieta = [rodzic](const char* nazwa, QPoint pozycja, bool bialeTlo) {
        auto* e = new platforma::TLabel(rodzic, QLatin1String(nazwa), pozycja, QLatin1String(nazwa));
        if (bialeTlo)
            platforma::UstawTlo(e, Qt::white);
        return e;
    };
    Label7 = etykieta("Label7", {160, 48}, false);
    Label8 = etykieta("Label8", {168, 96}, false);
    Label9 = etykieta("Label9", {120, 188}, false);
    Label10 = etykieta("Label10", {160, 219}, true);
    Label11 = etykieta("Label11", {224, 251}, true);
    Label12 = etykieta("Label12", {8, 96}, true);
}

void TfrmMain::PolaczZdarzenia()
{
    // Both commands are reached from the menu, a link and the icon beside the link;
    // the compute icon has no action of its own, and a user clicking the arrow
    // expects it to compute.
    connect(mnuOblicz, &QAction::triggered, this, &TfrmMain::mnuObliczClick);
    connect(lblOblicz, &platforma::TLabel::clicked, this, &TfrmMain::mnuObliczClick);
    connect(imgOblicz, &platforma::TLabel::clicked, this, &TfrmMain::mnuObliczClick);
    connect(mnuUstawienia, &QAction::triggered, this, &TfrmMain::mnuUstawieniaClick);
    connect(imgOpcje, &platforma::TLabel::clicked, this, &TfrmMain::mnuUstawieniaClick);
    connect(lblOpcje, &platforma::TLabel::clicked, this, &TfrmMain::mnuUstawieniaClick);
    connect(mnuAltairXP, &QAction::triggered, this, [this] {
        UtworzPozostaleOkna();
        PokazKarte(frmAltairXP);
    });
    connect(mnuAltairMini, &QAction::triggered, this, [this] {
        UtworzPozostaleOkna();
        PokazKarte(frmAltairMini);
    });
    connect(mnuMirachXP, &QAction::triggered, this, [this] {
        UtworzPozostaleOkna();
        PokazKarte(frmMirachXP);
    });
    connect(mnuAbout, &QAction::triggered, this, &TfrmMain::mnuAboutClick);
    connect(mnuDrukuj, &QAction::triggered, this, &TfrmMain::mnuDrukujClick);
    connect(mnuKoniec, &QAction::triggered, this, &TfrmMain::mnuKoniecClick);
    for (platforma::TLabel* link : {lblOpcje, lblOblicz}) {
        connect(link, &platforma::TLabel::mouseEntered, link,
                [link] { platforma::UstawKolorTekstu(link, KolorNadLinkiem); });
        connect(link, &platforma::TLabel::mouseLeft, link,
                [link] { platforma::UstawKolorTekstu(link, KolorLinku); });
    }
    FTlo->FKlik = [this] { FormClick(); };
}

bool TfrmMain::event(QEvent* zdarzenie)
{
    // The first activation normally comes before the first paint; a window manager
    // that maps the window without activating it must not leave the links empty.
    if (zdarzenie->type() == QEvent::WindowActivate || zdarzenie->type() == QEvent::Paint)
        FormActivate();
    return QMainWindow::event(zdarzenie);
}

void TfrmMain::changeEvent(QEvent* zdarzenie)
{
    if (zdarzenie->type() == QEvent::LocaleChange)
        CzytajSeparator();
    QMainWindow::changeEvent(zdarzenie);
}

void TfrmMain::resizeEvent(QResizeEvent* zdarzenie)
{
    QMainWindow::resizeEvent(zdarzenie);
    FormResize();
}

void TfrmMain::showEvent(QShowEvent* zdarzenie)
{
    // Before the window is mapped: it appears in its place rather than jumping there.
    if (!FWysrodkowane) {
        FWysrodkowane = true;
        platforma::WysrodkujRamke(this);
    }
    QMainWindow::showEvent(zdarzenie);
}

void TfrmMain::CzytajSeparator()
{
    const QString separator = QLocale().decimalPoint();
    FSeparator = separator.isEmpty() ? std::string(".") : separator.toStdString();
}

// The first activation makes the run's one calculator and names the two links.
void TfrmMain::FormActivate()
{
    if (FKalkulator)
        return;
    FKalkulator = std::make_unique<TKalkulator>();
    lblOpcje->UstawTekst(QStringLiteral("Ustawienia"));
    lblOblicz->UstawTekst(QStringLiteral("Oblicz"));
}

TKalkulator& TfrmMain::Kalkulator()
{
    FormActivate();
    return *FKalkulator;
}

void TfrmMain::FormClick()
{
    PrzelaczWidok(false);
}

// The client area keeps its design size: the window cannot be resized.
void TfrmMain::FormResize()
{
    const QSize rozmiar(RozmiarKlienta.width(), RozmiarKlienta.height() + menuBar()->sizeHint().height());
    if (minimumSize() != rozmiar || maximumSize() != rozmiar)
        setFixedSize(rozmiar);
}

void TfrmMain::PrzelaczWidok(bool wyniki)
{
    imgLogo->setVisible(!wyniki);
    GroupBox2->setVisible(wyniki);
    GroupBox3->setVisible(wyniki);
    GroupBox4->setVisible(wyniki);
    // In the result view the diagram's frame lies over the links and their icons.
    for (QWidget* w : {static_cast<QWidget*>(imgOpcje), static_cast<QWidget*>(lblOpcje),
                       static_cast<QWidget*>(imgOblicz), static_cast<QWidget*>(lblOblicz)})
        platforma::ZglosZakrycie(w);
}

void TfrmMain::PokazWyniki()
{
    // All texts are worked out first, so a failure leaves every label as it was.
    const TTekstyWynikow t = TekstyWynikow(Kalkulator(), FSeparator);
    lblWysokosc->UstawTekst(QString::fromStdString(t.Wysokosc));
    lblPochylenie->UstawTekst(QString::fromStdString(t.Pochylenie));
    lblKatPionowy->UstawTekst(QString::fromStdString(t.KatPionowy));
    lblWewnetrzna->UstawTekst(QString::fromStdString(t.Wewnetrzna));
    lblCentralna->UstawTekst(QString::fromStdString(t.Centralna));
    lblZewnetrzna->UstawTekst(QString::fromStdString(t.Zewnetrzna));
    Label7->UstawTekst(QString::fromStdString(t.Pochylenie));
    Label8->UstawTekst(QString::fromStdString(t.KatPionowy));
    Label9->UstawTekst(QString::fromStdString(t.Wewnetrzna));
    Label10->UstawTekst(QString::fromStdString(t.Centralna));
    Label11->UstawTekst(QString::fromStdString(t.Zewnetrzna));
    Label12->UstawTekst(QString::fromStdString(t.Wysokosc));
}

void TfrmMain::mnuObliczClick()
{
    if (!FUstawieniaOK)
        return;
    PrzelaczWidok(true);
    PokazWyniki();
    mnuDrukuj->setEnabled(true);
}

void TfrmMain::mnuUstawieniaClick()
{
    UtworzPozostaleOkna();
    frmUstawienia->UstawKalkulator(Kalkulator());
    frmUstawienia->exec();   // its result says nothing: every way out is a cancel
    if (frmUstawienia->Przyjete())
        FUstawieniaOK = true;
}

void TfrmMain::PokazKarte(TKartaAnteny* karta)
{
    karta->PageControl1->setCurrentIndex(0);
    karta->exec();
}

void TfrmMain::mnuAboutClick()
{
    UtworzPozostaleOkna();
    PrzelaczWidok(false);
    mnuDrukuj->setEnabled(false);
    frmAbout->lblCopyright->UstawTekst(QString::fromUtf8(budowa::PrawaAutorskie));
    frmAbout->lblTytul01->UstawTekst(QStringLiteral("Tellaris"));
    frmAbout->lblTytul02->UstawTekst(QStringLiteral("Quorva"));
    frmAbout->lblVersion->UstawTekst(QStringLiteral("version 1.0"));
    frmAbout->lblUrl->UstawTekst(QString::fromUtf8(budowa::AdresWitryny));
    frmAbout->exec();
}

QPrinter& TfrmMain::Drukarka()
{
    if (!FDrukarka)
        FDrukarka = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *FDrukarka;
}

void TfrmMain::mnuDrukujClick()
{
    // A shortcut can still arrive from a queued key press after the item was
    // disabled; the item's state decides.
    if (!mnuDrukuj->isEnabled())
        return;
    QPrinter& drukarka = Drukarka();
    platforma::SprawdzDrukarki(drukarka);
    if (!PrintDialog) {
        PrintDialog = new platforma::TPrintDialog(&drukarka, this);
        PrintDialog->setObjectName(QStringLiteral("PrintDialog"));
    }
    if (PrintDialog->exec() != QDialog::Accepted)
        return;
    platforma::DrukujWidzet(centralWidget(), drukarka);
}

void TfrmMain::mnuKoniecClick()
{
    close();
}
