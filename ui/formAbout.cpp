/*
 * Builds the About window's controls and handles its interactions: clicking the address label
 * opens its text, the close label is highlighted under the pointer and closes the window when
 * clicked, and Escape closes the window. The constructor creates every control before it connects
 * any label signal, because the connections need the pointers that UtworzKontrolki fills. Each
 * label starts with a caption of its own, and anyone who sets the public labels' texts before
 * showing the window replaces it.
 */
#include "ui/formAbout.h"

#include "platform/adres.h"
#include "platform/czcionki.h"
#include "platform/kontrolki.h"

#include <QKeyEvent>

// Starts null; nothing in this file assigns it.
TfrmAbout* frmAbout = nullptr;

namespace {

// The close label's text colour while the pointer is over it. The next constant is its colour at
// rest, and the mouse enter and leave handlers switch between the two.
const QColor KolorNadZamknij(0, 0, 192);
const QColor KolorZamknij(0, 0, 0);

}   // namespace

// The base receives the object name, the caption, a client size of 343 x 160 and a position of
// 250, 160.
TfrmAbout::TfrmAbout(QWidget* rodzic)
    : platforma::TDialog(rodzic, QStringLiteral("frmAbout"), QStringLiteral("About"), {343, 160}, {250, 160})
{
    platforma::UstawTlo(this, Qt::white);
    UtworzKontrolki();
    // The connections come after UtworzKontrolki; before it runs, every label pointer is still
    // null.
    connect(lblUrl, &platforma::TLabel::OnClick, this, &TfrmAbout::lblUrlClick);
    connect(lblClose, &platforma::TLabel::OnMouseEnter, this, &TfrmAbout::lblCloseMouseEnter);
    connect(lblClose, &platforma::TLabel::OnMouseLeave, this, &TfrmAbout::lblCloseMouseLeave);
    connect(lblClose, &platforma::TLabel::OnClick, this, &TfrmAbout::lblCloseClick);
}

// Created bottom to top: the address and the version lie over the header band, the
// separator over the band's last row.
void TfrmAbout::UtworzKontrolki()
{
    using platforma::Czcionka;
    using platforma::TKroj;
    // Both title labels use bold 16-point MS Sans Serif.
    auto tytul = [this](const char* nazwa, QPoint pozycja, const char* tekst) {
        auto* e = new platforma::TLabel(this, QLatin1String(nazwa), pozycja, QLatin1String(tekst));
        e->setFont(Czcionka(TKroj::MsSansSerif, 16, true));
        return e;
    };
    auto obraz = [this](const char* nazwa, const QRect& obszar, const char* plik) {
        return new platforma::TImage(this, QLatin1String(nazwa), obszar, QLatin1String(plik));
    };

    lblClose = new platforma::TLabel(this, QStringLiteral("lblClose"), {272, 136}, QStringLiteral("Zamknij"));
    lblClose->setFont(Czcionka(TKroj::Verdana, 10));
    platforma::UstawKolorTekstu(lblClose, KolorZamknij);
    lblClose->setCursor(Qt::PointingHandCursor);
    lblClose->UstawOdnosnik();
    lblCopyright = new platforma::TLabel(this, QStringLiteral("lblCopyright"), {8, 144},
                                         QStringLiteral("Copyright"));
    lblTytul02 = tytul("lblTytul02", {144, 80}, "Tytul 02");
    Image1 = obraz("Image1", {0, 0, 345, 33}, ":/assets/about_naglowek.bmp");
    lblVersion = new platforma::TLabel(this, QStringLiteral("lblVersion"), {264, 8},
                                       QStringLiteral("version"));
    lblVersion->setFont(Czcionka(TKroj::MsSansSerif, 9, true));
    // White text, so the version can be read on the header band it lies over.
    platforma::UstawKolorTekstu(lblVersion, Qt::white);
    lblUrl = new platforma::TLabel(this, QStringLiteral("lblUrl"), {8, 8}, QStringLiteral("URL"));
    platforma::UstawKolorTekstu(lblUrl, Qt::blue);
    lblUrl->setCursor(Qt::PointingHandCursor);
    lblUrl->UstawOdnosnik();
    Image2 = obraz("Image2", {16, 56, 65, 65}, ":/assets/about_godlo.bmp");
    lblTytul01 = tytul("lblTytul01", {96, 56}, "Tytul01");
    Image3 = obraz("Image3", {0, 32, 345, 9}, ":/assets/about_separator.bmp");
}

void TfrmAbout::lblUrlClick()
{
    // Opens whatever text the label holds at the time of the click, so the address shown and the
    // address opened are always the same.
    platforma::OtworzAdres(lblUrl->text());
}

void TfrmAbout::lblCloseMouseEnter()
{
    // Copies the current font so that only its weight changes; the face and size set at creation
    // stay.
    QFont czcionka = lblClose->font();
    czcionka.setBold(true);
    lblClose->setFont(czcionka);
    platforma::UstawKolorTekstu(lblClose, KolorNadZamknij);
}

void TfrmAbout::lblCloseMouseLeave()
{
    // Undoes what mouse enter did: normal weight and the resting colour.
    QFont czcionka = lblClose->font();
    czcionka.setBold(false);
    lblClose->setFont(czcionka);
    platforma::UstawKolorTekstu(lblClose, KolorZamknij);
}

void TfrmAbout::lblCloseClick()
{
    close();
}

void TfrmAbout::keyPressEvent(QKeyEvent* zdarzenie)
{
    // Forwards every key press and never calls TDialog's own handler, so the base class's key
    // handling does not run in this window.
    FormKeyDown(zdarzenie);
}

// No control takes the focus, so every key comes here. Only Escape does anything;
// Return in particular does not close the window, as a dialog's default button would.
void TfrmAbout::FormKeyDown(QKeyEvent* zdarzenie)
{
    // Accepted whatever the key, so no key press propagates past this window.
    zdarzenie->accept();
    if (zdarzenie->key() == Qt::Key_Escape)
        close();
}
