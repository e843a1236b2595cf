#include "formAbout.h"

#include "czcionki.h"
#include "kontrolki.h"

TfrmAbout* frmAbout = nullptr;

TfrmAbout::TfrmAbout(QWidget* rodzic)
    : TDialog(rodzic, QStringLiteral("frmAbout"), QStringLiteral("About"), {343, 160}, {250, 160})
{
    using platforma::Czcionka;
    using platforma::TKroj;
    UstawTlo(this, Qt::white);

    lblClose = new TLabel(this, QStringLiteral("lblClose"), {272, 136}, QStringLiteral("Zamknij"));
    lblClose->setFont(Czcionka(TKroj::Verdana, 10));
    lblClose->setCursor(Qt::PointingHandCursor);
    connect(lblClose, &TLabel::clicked, this, &QDialog::reject);
    lblCopyright = new TLabel(this, QStringLiteral("lblCopyright"), {8, 144}, QStringLiteral("Copyright"));
    lblTytul02 = new TLabel(this, QStringLiteral("lblTytul02"), {144, 80}, QStringLiteral("Tytul 02"));
    lblTytul02->setFont(Czcionka(TKroj::MsSansSerif, 16, true));
    lblVersion = new TLabel(this, QStringLiteral("lblVersion"), {264, 8}, QStringLiteral("version"));
    lblVersion->setFont(Czcionka(TKroj::MsSansSerif, 9, true));
    lblUrl = new TLabel(this, QStringLiteral("lblUrl"), {8, 8}, QStringLiteral("URL"));
    UstawKolorTekstu(lblUrl, Qt::blue);
    lblUrl->setCursor(Qt::PointingHandCursor);
    lblTytul01 = new TLabel(this, QStringLiteral("lblTytul01"), {96, 56}, QStringLiteral("Tytul01"));
    lblTytul01->setFont(Czcionka(TKroj::MsSansSerif, 16, true));
}
