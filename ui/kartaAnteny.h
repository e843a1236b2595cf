#pragma once

#include "tdialog.h"

class QPushButton;
class QTabWidget;

// What the three antenna data sheets share: a fixed dialog with a screen position
// of its own, four tabs and a close button. Each model's window gives its own geometry.
class TKartaAnteny : public TDialog {
    Q_OBJECT
public:
    struct Wymiary {
        QPoint pozycja;           // on the screen
        QSize klient;             // client area
        int wysokoscStron;        // PageControl1
        int gornaPrzycisku;       // btnClose top
        int szerokoscPrzycisku;   // btnClose width
    };

    TKartaAnteny(QWidget* rodzic, const char* nazwa, const QString& tytul, const Wymiary& wymiary);

    QTabWidget* PageControl1 = nullptr;
    QPushButton* btnClose = nullptr;
};
