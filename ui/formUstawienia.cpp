/*
 * Builds the settings dialog, where height, tilt and vertical angle are typed into three masked
 * fields and written into the calculator given through UstawKalkulator. OK converts each field
 * with WartoscPola and reports each failure in its own message. Both buttons leave through
 * reject(), so exec()'s result carries nothing, and only Przyjete() tells the caller whether an OK
 * succeeded.
 */
#include "ui/formUstawienia.h"

#include "core/clsKalkulator.h"
#include "platform/komunikaty.h"
#include "platform/kontrolki.h"
#include "core/pola.h"
#include "platform/tmaskedit.h"

#include <QGroupBox>
#include <QPushButton>

TfrmUstawienia* frmUstawienia = nullptr;

namespace {

// A control's place in the dialog's client area.
struct TMiejsce {
    // x and y are always given. The sizes default to 0, which the labels can use because only
    // their top-left corner is taken.
    int x, y, szerokosc = 0, wysokosc = 0;
};

}   // namespace

TfrmUstawienia::TfrmUstawienia(QWidget* rodzic)
    : platforma::TDialog(rodzic, QStringLiteral("frmUstawienia"), QStringLiteral("Ustawienie anteny"),
                         {434, 349}, {211, 110})
{
    platforma::UstawTlo(this, palette().color(QPalette::Button));
    UtworzKontrolki();
    // Connected only after UtworzKontrolki, which creates both buttons.
    connect(btnOK, &QPushButton::clicked, this, &TfrmUstawienia::btnOKClick);
    connect(btnAnuluj, &QPushButton::clicked, this, &TfrmUstawienia::btnAnulujClick);
    // Wherever the user clicks in a field, the next digit goes into its first position.
    for (platforma::TMaskEdit* pole : {mskWysokosc, mskPochylenie, mskKatPionowy})
        connect(pole, &platforma::TMaskEdit::OnClick, pole, [pole] { pole->ZaznaczPierwsza(); });
}

void TfrmUstawienia::UtworzKontrolki()
{
    // The white frame reaches above the client area, so that its top line is not
    // seen; the rows and the picture it carries are placed in client coordinates.
    GroupBox2 = new platforma::TGroupBox(this, QStringLiteral("GroupBox2"), {}, {0, -8, 435, 317});
    // Maps a client point into GroupBox2's coordinates. The box sits at y -8, so client y 16
    // becomes 24 inside it.
    const auto wGrupie = [this](const TMiejsce& m) {
        return QRect(GroupBox2->mapFrom(this, QPoint(m.x, m.y)), QSize(m.szerokosc, m.wysokosc));
    };
    auto pole = [&](const char* nazwa, const TMiejsce& m) {
        auto* p = new platforma::TMaskEdit(GroupBox2);
        p->setObjectName(QLatin1String(nazwa));
        p->setGeometry(wGrupie(m));
        return p;
    };
    auto etykieta = [&](const char* nazwa, const TMiejsce& m, const char* tekst) {
        // A label uses only the mapped top-left corner; its size comes from the label itself.
        return new platforma::TLabel(GroupBox2, QLatin1String(nazwa), wGrupie(m).topLeft(),
                                     QString::fromUtf8(tekst));
    };
    Label12 = etykieta("Label12", {.x = 48, .y = 16}, "Wysokość umieszczenia: (H)");
    mskWysokosc = pole("mskWysokosc", {.x = 216, .y = 16, .szerokosc = 43, .wysokosc = 21});
    // Placed 4 pixels lower than the field beside it, as are the other unit labels.
    Label9 = etykieta("Label9", {.x = 280, .y = 20}, "metrów");
    Label11 = etykieta("Label11", {.x = 48, .y = 52}, "Pochylenie (P)");
    mskPochylenie = pole("mskPochylenie", {.x = 216, .y = 48, .szerokosc = 48, .wysokosc = 21});
    Label8 = etykieta("Label8", {.x = 280, .y = 52}, "stopni");
    Label10 = etykieta("Label10", {.x = 48, .y = 84}, "Kąt promieniowania w pionie (S)");
    mskKatPionowy = pole("mskKatPionowy", {.x = 216, .y = 80, .szerokosc = 49, .wysokosc = 21});
    Label7 = etykieta("Label7", {.x = 280, .y = 84}, "stopni");
    Image1 = new platforma::TImage(GroupBox2, QStringLiteral("Image1"),
                                   wGrupie({.x = 4, .y = 107, .szerokosc = 425, .wysokosc = 201}),
                                   QStringLiteral(":/assets/diagram_ustawien.bmp"));
    Image1->setAccessibleName(QStringLiteral("Schemat ustawienia anteny"));
    // Each field takes the text of the label to its left as its accessible name, so those labels
    // must already exist here.
    mskWysokosc->setAccessibleName(Label12->text());
    mskPochylenie->setAccessibleName(Label11->text());
    mskKatPionowy->setAccessibleName(Label10->text());

    auto przycisk = [this](const char* nazwa, const QString& tekst, const TMiejsce& m) {
        auto* p = new QPushButton(tekst, this);
        p->setObjectName(QLatin1String(nazwa));
        p->setGeometry(m.x, m.y, m.szerokosc, m.wysokosc);
        // With OK marked as the default button below, Enter pressed in a field triggers OK.
        p->setAutoDefault(true);
        return p;
    };
    btnOK = przycisk("btnOK", QStringLiteral("OK"), {.x = 248, .y = 320, .szerokosc = 83, .wysokosc = 25});
    btnOK->setDefault(true);
    btnAnuluj = przycisk("btnAnuluj", QStringLiteral("Anuluj"),
                         {.x = 344, .y = 320, .szerokosc = 83, .wysokosc = 25});

    // Tab goes from OK to Cancel and then through the fields from top to bottom.
    setTabOrder(btnOK, btnAnuluj);
    setTabOrder(btnAnuluj, mskWysokosc);
    setTabOrder(mskWysokosc, mskPochylenie);
    setTabOrder(mskPochylenie, mskKatPionowy);
    btnOK->setFocus(Qt::OtherFocusReason);   // the first opening starts on OK
}

std::optional<int> TfrmUstawienia::Konwertuj(const platforma::TMaskEdit* pole, std::string_view komunikat)
{
    // The field's text is converted to UTF-32 first. An empty result means WartoscPola rejected
    // it.
    const std::optional<int> wartosc = WartoscPola(pole->Tekst().toStdU32String());
    if (!wartosc)
        platforma::PokazKomunikat(this, QString::fromUtf8(TytulBledu),
                                  QString::fromUtf8(komunikat.data(), qsizetype(komunikat.size())),
                                  platforma::TIkona::Informacja);
    return wartosc;
}

// Height, then vertical angle, then tilt: each value that converts is written at
// once, and only when all three did are the settings accepted.
void TfrmUstawienia::btnOKClick()
{
    // Q_ASSERT works only in debug builds. The check below keeps a release build from
    // dereferencing null when UstawKalkulator was never called.
    Q_ASSERT(FKalkulator);
    if (!FKalkulator)
        return;
    TKalkulator& kalkulator = *FKalkulator;
    bool wszystkie = true;
    // Each conversion runs whatever happened before, so one OK can show up to three messages, one
    // for each bad field.
    if (const auto h = Konwertuj(mskWysokosc, ZlaWysokosc))
        kalkulator.SetWysokosc(*h);
    else
        wszystkie = false;
    if (const auto s = Konwertuj(mskKatPionowy, ZlyKatPionowy))
        kalkulator.SetKatPionowy(*s);
    else
        wszystkie = false;
    if (const auto p = Konwertuj(mskPochylenie, ZlePochylenie))
        kalkulator.SetPochylenie(*p);
    else
        wszystkie = false;
    // After any failure the dialog stays open for correction. Values that did convert remain
    // written in the calculator.
    if (wszystkie) {
        FPrzyjete = true;
        reject();   // every way out ends with the cancel result
    }
}

void TfrmUstawienia::btnAnulujClick()
{
    // Gives the same dialog result as a successful OK; only FPrzyjete tells the two apart.
    reject();
}
