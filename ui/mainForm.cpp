#include "ui/mainForm.h"

#include "platform/aplikacja.h"
#include "platform/czcionki.h"
#include "platform/druk.h"
#include "ui/etykietyDiagramu.h"
#include "ui/formAbout.h"
#include "ui/formAltairMini.h"
#include "ui/formAltairXp.h"
#include "ui/formMirachXP.h"
#include "ui/formUstawienia.h"
#include "platform/klik.h"
#include "platform/komunikaty.h"
#include "platform/kontrolki.h"
#include "ui/oknaPodrzedne.h"
#include "platform/ramka.h"
#include "platform/region.h"
#include "ui/ustawieniaBudowy.h"
#include "core/wyniki.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QMenuBar>
#include <QPrinter>
#include <QTabWidget>

TfrmMain* frmMain = nullptr;

namespace {

const QColor KolorNadLinkiem(0, 0, 192);
const QColor KolorLinku(0, 0, 0);

TfrmMain::TPodgladPolecen& PodgladPolecen()
{
    static TfrmMain::TPodgladPolecen podglad;
    return podglad;
}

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
    Image3 = new platforma::TImage(rodzic, QStringLiteral("Image3"),
                                   {diagram::ObrazX, diagram::ObrazY, 473, 265},
                                   QStringLiteral(":/assets/diagram.bmp"));
    // The pictures that carry content are named; the logo and the frames' ornaments
    // stay unnamed graphics, which screen readers pass over.
    Image3->setAccessibleName(QStringLiteral("Schemat zasięgu anteny"));
    // Each where the picture leaves its place blank.
    auto etykieta = [rodzic](const diagram::TPoleEtykiety& pole, bool bialeTlo) {
        const QLatin1String nazwa(pole.etykieta);
        auto* e = new platforma::TLabel(rodzic, nazwa, {pole.x, pole.y}, nazwa);
        if (bialeTlo)
            platforma::UstawTlo(e, Qt::white);
        return e;
    };
    Label7 = etykieta(diagram::PoleEtykiety("Label7"), false);
    Label8 = etykieta(diagram::PoleEtykiety("Label8"), false);
    Label9 = etykieta(diagram::PoleEtykiety("Label9"), false);
    Label10 = etykieta(diagram::PoleEtykiety("Label10"), true);
    Label11 = etykieta(diagram::PoleEtykiety("Label11"), true);
    Label12 = etykieta(diagram::PoleEtykiety("Label12"), true);
}

// Every command of the window and where it comes from: a menu item (with its
// shortcut), a link, an icon or the window's own background. Both the compute and
// the settings command are reached from the menu, a link and the icon beside the
// link; the compute icon has no action of its own, and a user clicking the arrow
// expects it to compute.
void TfrmMain::PolaczZdarzenia()
{
    struct TZrodloPolecenia {
        QObject* zrodlo;
        const char* obsluga;
        void (TfrmMain::*polecenie)();
    };
    const TZrodloPolecenia polecenia[] = {
        {mnuDrukuj, "mnuDrukujClick", &TfrmMain::mnuDrukujClick},
        {mnuKoniec, "mnuKoniecClick", &TfrmMain::mnuKoniecClick},
        {mnuUstawienia, "mnuUstawieniaClick", &TfrmMain::mnuUstawieniaClick},
        {imgOpcje, "imgOpcjeClick", &TfrmMain::mnuUstawieniaClick},
        {lblOpcje, "lblOpcjeClick", &TfrmMain::mnuUstawieniaClick},
        {mnuOblicz, "mnuObliczClick", &TfrmMain::mnuObliczClick},
        {lblOblicz, "lblObliczClick", &TfrmMain::mnuObliczClick},
        {imgOblicz, "imgObliczClick", &TfrmMain::mnuObliczClick},
        {mnuAltairXP, "mnuAltairXPClick", &TfrmMain::mnuAltairXPClick},
        {mnuAltairMini, "mnuAltairMiniClick", &TfrmMain::mnuAltairMiniClick},
        {mnuMirachXP, "mnuMirachXPClick", &TfrmMain::mnuMirachXPClick},
        {mnuAbout, "mnuAboutClick", &TfrmMain::mnuAboutClick},
        {FTlo, "FormClick", &TfrmMain::FormClick},
    };
    for (const TZrodloPolecenia& p : polecenia) {
        if (auto* pozycja = qobject_cast<QAction*>(p.zrodlo))
            connect(pozycja, &QAction::triggered, this, Polecenie(p.obsluga, p.polecenie));
        else if (auto* link = qobject_cast<platforma::TLabel*>(p.zrodlo))
            connect(link, &platforma::TLabel::OnClick, this, Polecenie(p.obsluga, p.polecenie));
        else if (p.zrodlo == FTlo)
            FTlo->FKlik = Polecenie(p.obsluga, p.polecenie);
    }

    for (platforma::TLabel* link : {lblOpcje, lblOblicz}) {
        connect(link, &platforma::TLabel::OnMouseEnter, link,
                [link] { platforma::UstawKolorTekstu(link, KolorNadLinkiem); });
        connect(link, &platforma::TLabel::OnMouseLeave, link,
                [link] { platforma::UstawKolorTekstu(link, KolorLinku); });
    }
}

void TfrmMain::UstawPodgladPolecen(TPodgladPolecen podglad)
{
    PodgladPolecen() = std::move(podglad);
}

std::function<void()> TfrmMain::Polecenie(const char* obsluga, void (TfrmMain::*polecenie)())
{
    return [this, obsluga, polecenie] {
        platforma::WykonajPolecenie([&] {
            UtworzOknaPodrzedne(this);
            if (PodgladPolecen())
                PodgladPolecen()(obsluga);
            (this->*polecenie)();
        });
    };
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
        platforma::TrzymajNaEkranie(this);
    }
    QMainWindow::showEvent(zdarzenie);
}

void TfrmMain::CzytajSeparator()
{
    FSeparator = platforma::SeparatorDziesietny();
}

// The first activation makes the run's one calculator and names the two links.
void TfrmMain::FormActivate()
{
    if (FKalkulator)
        return;
    FKalkulator = std::make_unique<TKalkulator>();
    lblOpcje->SetCaption(QStringLiteral("Ustawienia"));
    lblOblicz->SetCaption(QStringLiteral("Oblicz"));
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
    lblWysokosc->SetCaption(QString::fromStdString(t.Wysokosc));
    lblPochylenie->SetCaption(QString::fromStdString(t.Pochylenie));
    lblKatPionowy->SetCaption(QString::fromStdString(t.KatPionowy));
    lblWewnetrzna->SetCaption(QString::fromStdString(t.Wewnetrzna));
    lblCentralna->SetCaption(QString::fromStdString(t.Centralna));
    lblZewnetrzna->SetCaption(QString::fromStdString(t.Zewnetrzna));
    Label7->SetCaption(QString::fromStdString(t.Pochylenie));
    Label8->SetCaption(QString::fromStdString(t.KatPionowy));
    Label9->SetCaption(QString::fromStdString(t.Wewnetrzna));
    Label10->SetCaption(QString::fromStdString(t.Centralna));
    Label11->SetCaption(QString::fromStdString(t.Zewnetrzna));
    Label12->SetCaption(QString::fromStdString(t.Wysokosc));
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
    TfrmUstawienia& ustawienia = OknoUstawien();
    ustawienia.UstawKalkulator(Kalkulator());
    ustawienia.exec();   // its result says nothing: every way out is a cancel
    if (ustawienia.Przyjete())
        FUstawieniaOK = true;
}

void TfrmMain::PokazKarte(TKartaAnteny& karta)
{
    karta.PageControl1->SetActivePageIndex(0);
    karta.exec();
}

void TfrmMain::mnuAltairXPClick()
{
    PokazKarte(OknoAltairXP());
}

void TfrmMain::mnuAltairMiniClick()
{
    PokazKarte(OknoAltairMini());
}

void TfrmMain::mnuMirachXPClick()
{
    PokazKarte(OknoMirachXP());
}

void TfrmMain::mnuAboutClick()
{
    TfrmAbout& about = OknoAbout();
    PrzelaczWidok(false);
    mnuDrukuj->setEnabled(false);
    about.lblCopyright->SetCaption(QString::fromUtf8(budowa::PrawaAutorskie));
    about.lblTytul01->SetCaption(QStringLiteral("Tellaris"));
    about.lblTytul02->SetCaption(QStringLiteral("Quorva"));
    about.lblVersion->SetCaption(QStringLiteral("version ") + QLatin1String(budowa::Wersja));
    about.lblUrl->SetCaption(QString::fromUtf8(budowa::AdresWitryny));
    about.exec();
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
    // The queues, read once for this print from a worker, before Qt's printer and
    // dialog ask the printing system on this thread; from here on, their waits are
    // bounded, and a stall is reported once Qt's call is back.
    const platforma::TDrukarki drukarki = platforma::SprawdzSystemDrukowania();
    platforma::TCzuwanieDruku czuwanie;
    QPrinter& drukarka = Drukarka();
    czuwanie.Sprawdz();
    platforma::SprawdzDrukarki(drukarka, drukarki);
    // A dialog offering printers that are no longer there, or missing new ones, is
    // made again; the printer keeps its choices, and the new dialog shows them.
    if (PrintDialog && !PrintDialog->OferujeAktualne(drukarki)) {
        delete PrintDialog;
        PrintDialog = nullptr;
    }
    if (!PrintDialog) {
        PrintDialog = new platforma::TPrintDialog(&drukarka, this, drukarki);
        PrintDialog->setObjectName(QStringLiteral("PrintDialog"));
    }
    czuwanie.Sprawdz();
    const int odpowiedz = PrintDialog->exec();
    czuwanie.Sprawdz();
    if (odpowiedz != QDialog::Accepted)
        return;
    platforma::SprawdzWybor(*PrintDialog, drukarka);
    const QString uwaga = platforma::DrukujWidzet(centralWidget(), drukarka);
    if (!uwaga.isEmpty())
        platforma::PokazKomunikat(this, QApplication::applicationName(), uwaga,
                                  platforma::TIkona::Informacja);
}

void TfrmMain::mnuKoniecClick()
{
    close();
}
