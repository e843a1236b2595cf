#include "kartaAnteny.h"

#include <QPushButton>
#include <QTabWidget>

TKartaAnteny::TKartaAnteny(QWidget* rodzic, const char* nazwa, const QString& tytul, const Wymiary& w)
    : TDialog(rodzic, QLatin1String(nazwa), tytul, w.klient, w.pozycja)
{
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setDocumentMode(true);
    PageControl1->setGeometry(0, 8, 497, w.wysokoscStron);
    const char* strony[][2] = {{"TabSheet1", "Opis"},
                               {"TabSheet2", "Instalacja"},
                               {"TabSheet3", "Parametry techniczne"},
                               {"TabSheet4", "Polaryzacja"}};
    for (const auto& strona : strony) {
        auto* s = new QWidget;
        s->setObjectName(QLatin1String(strona[0]));
        PageControl1->addTab(s, QString::fromUtf8(strona[1]));
    }

    btnClose = new QPushButton(QStringLiteral("Zamknij"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setGeometry(352, w.gornaPrzycisku, w.szerokoscPrzycisku, 25);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}
