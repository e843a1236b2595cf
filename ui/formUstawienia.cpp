#include "formUstawienia.h"

#include "komunikaty.h"
#include "kontrolki.h"
#include "mainForm.h"
#include "tmaskedit.h"

#include <QGroupBox>
#include <QPushButton>

TfrmUstawienia* frmUstawienia = nullptr;

std::optional<int> WartoscPola(const QString& tekst)
{
    qsizetype i = 0;
    while (i < tekst.size() && tekst[i] == QLatin1Char(' '))
        ++i;
    const qsizetype cyfr = tekst.size() - i;
    if (cyfr < 1 || cyfr > 3)
        return std::nullopt;
    int wartosc = 0;
    for (; i < tekst.size(); ++i) {
        const QChar z = tekst[i];
        if (z < QLatin1Char('0') || z > QLatin1Char('9'))
            return std::nullopt;
        wartosc = wartosc * 10 + (z.unicode() - u'0');
    }
    return wartosc;
}

TfrmUstawienia::TfrmUstawienia(QWidget* rodzic)
    : TDialog(rodzic, QStringLiteral("frmUstawienia"), QStringLiteral("Ustawienie anteny"), {434, 349},
              {211, 110})
{
    UstawTlo(this, palette().color(QPalette::Button));
    UtworzKontrolki();
    connect(btnOK, &QPushButton::clicked, this, &TfrmUstawienia::btnOKClick);
    connect(btnAnuluj, &QPushButton::clicked, this, &TfrmUstawienia::btnAnulujClick);
    // mskWysokoscClick, mskPochylenieClick, mskKatPionowyClick: a click puts the caret
    // on the first position, whichever was clicked.
    for (TMaskEdit* pole : {mskWysokosc, mskPochylenie, mskKatPionowy})
        connect(pole, &TMaskEdit::clicked, pole, [pole] { pole->ZaznaczPierwsza(); });
}

void TfrmUstawienia::UtworzKontrolki()
{
    GroupBox2 = new TGroupBox(this, QStringLiteral("GroupBox2"), {}, {0, -8, 435, 317});

    auto pole = [this](const char* nazwa, const QRect& obszar) {
        auto* p = new TMaskEdit(GroupBox2);
        p->setObjectName(QLatin1String(nazwa));
        p->setGeometry(obszar);
        return p;
    };
    auto etykieta = [this](const char* nazwa, QPoint pozycja, const char* tekst) {
        return new TLabel(GroupBox2, QLatin1String(nazwa), pozycja, QString::fromUtf8(tekst));
    };
    Label12 = etykieta("Label12", {48, 16}, "Wysokość umieszczenia: (H)");
    mskWysokosc = pole("mskWysokosc", {216, 16, 43, 21});
    Label9 = etykieta("Label9", {280, 20}, "metrów");
    Label11 = etykieta("Label11", {48, 52}, "Pochylenie (P)");
    mskPochylenie = pole("mskPochylenie", {216, 48, 48, 21});
    Label8 = etykieta("Label8", {280, 52}, "stopni");
    Label10 = etykieta("Label10", {48, 84}, "Kąt promieniowania w pionie (S)");
    mskKatPionowy = pole("mskKatPionowy", {216, 80, 49, 21});
    Label7 = etykieta("Label7", {280, 84}, "stopni");
    Image1 = new TImage(GroupBox2, QStringLiteral("Image1"), {4, 107, 425, 201},
                        QPixmap(QStringLiteral(":/assets/diagram_ustawien.bmp")));
    mskWysokosc->setAccessibleName(Label12->text());
    mskPochylenie->setAccessibleName(Label11->text());
    mskKatPionowy->setAccessibleName(Label10->text());

    auto przycisk = [this](const char* nazwa, const QString& tekst, const QRect& obszar) {
        auto* p = new QPushButton(tekst, this);
        p->setObjectName(QLatin1String(nazwa));
        p->setGeometry(obszar);
        p->setAutoDefault(true);
        return p;
    };
    btnOK = przycisk("btnOK", QStringLiteral("OK"), {248, 320, 83, 25});
    btnOK->setDefault(true);
    btnAnuluj = przycisk("btnAnuluj", QStringLiteral("Anuluj"), {344, 320, 83, 25});

    setTabOrder(btnOK, btnAnuluj);
    setTabOrder(btnAnuluj, mskWysokosc);
    setTabOrder(mskWysokosc, mskPochylenie);
    setTabOrder(mskPochylenie, mskKatPionowy);
    btnOK->setFocus(Qt::OtherFocusReason);   // the first opening starts on OK
}

std::optional<int> TfrmUstawienia::Konwertuj(const TMaskEdit* pole, const char* komunikat)
{
    const std::optional<int> wartosc = WartoscPola(pole->Tekst());
    if (!wartosc)
        platforma::PokazKomunikat(this, QString::fromUtf8(TytulBledu), QString::fromUtf8(komunikat),
                                  platforma::Ikona::Informacja);
    return wartosc;
}

// Height, then vertical angle, then tilt: each value that converts is written at
// once, and only when all three did are the settings accepted.
void TfrmUstawienia::btnOKClick()
{
    TKalkulator& kalkulator = frmMain->Kalkulator();
    bool wszystkie = true;
    if (const auto h = Konwertuj(mskWysokosc, "Podałeś zły format wysokości"))
        kalkulator.SetWysokosc(*h);
    else
        wszystkie = false;
    if (const auto s = Konwertuj(mskKatPionowy, "Podałeś zły format kąta pionowego"))
        kalkulator.SetKatPionowy(*s);
    else
        wszystkie = false;
    if (const auto p = Konwertuj(mskPochylenie, "Podałeś zły format kąta pochylenia"))
        kalkulator.SetPochylenie(*p);
    else
        wszystkie = false;
    if (wszystkie) {
        frmMain->FUstawieniaOK = true;
        reject();   // every way out ends with the cancel result
    }
}

void TfrmUstawienia::btnAnulujClick()
{
    reject();
}
