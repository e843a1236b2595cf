#pragma once

#include "platform/tdialog.h"
#include "platform/tpagecontrol.h"
#include "ui/tresciKart.h"

#include <QStringList>

#include <array>

class QPainter;
class QPushButton;

namespace platforma {
class TGroupBox;
class TImage;
class TLabel;
class TMemo;
class TStringGrid;
struct TStanKomorki;
}   // namespace platforma

// What the three antenna data sheets share: a fixed dialog at a screen place of its own, with
// four tabs (description and photo, installation, technical parameters, polar diagrams)
// and a close button. Each model's window gives its sizes and its content.
class TKartaAnteny : public platforma::TDialog {
    Q_OBJECT
public:
    static constexpr int LiczbaParametrow = ::LiczbaParametrow;

    // The sizes in which the models' windows differ; positions relative to the parent.
    struct TWymiary {
        QPoint pozycja;                                       // the window's, on the screen
        QSize klient;                                         // client area
        int wysokoscStron;                                    // PageControl1
        int wysokoscRamek;                                    // GroupBox1 to GroupBox4
        QRect zdjecie;                                        // Image1
        QRect opis;                                           // memOpis
        int wysokoscInstalacji;                               // Memo1
        int gornaTabeli;                                      // StringGrid1
        int wysokoscTabeli;                                   // StringGrid1
        int gornaWykresu;                                     // Image2
        int wysokoscWykresu;                                  // Image2
        int gornaPrzycisku;                                   // btnClose
        int szerokoscPrzycisku;                               // btnClose
        std::array<int, LiczbaParametrow> wysokosciWierszy;   // StringGrid1, rows 0 to 12
    };

    TKartaAnteny(QWidget* rodzic, const char* nazwa, const QString& tytul, const TWymiary& wymiary,
                 const TTrescKarty& tresc);

    platforma::TPageControl* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    platforma::TGroupBox* GroupBox1 = nullptr;
    platforma::TImage* Image1 = nullptr;
    platforma::TMemo* memOpis = nullptr;
    QWidget* TabSheet2 = nullptr;
    platforma::TGroupBox* GroupBox2 = nullptr;
    platforma::TLabel* lblInstallOpis = nullptr;
    platforma::TMemo* Memo1 = nullptr;
    QWidget* TabSheet3 = nullptr;
    platforma::TGroupBox* GroupBox4 = nullptr;
    platforma::TStringGrid* StringGrid1 = nullptr;
    QWidget* TabSheet4 = nullptr;
    platforma::TGroupBox* GroupBox3 = nullptr;
    platforma::TLabel* Label1 = nullptr;
    platforma::TLabel* Label2 = nullptr;
    platforma::TLabel* Label3 = nullptr;
    platforma::TImage* Image2 = nullptr;
    platforma::TImage* Image3 = nullptr;
    QPushButton* btnClose = nullptr;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void UtworzKontrolki(const TWymiary& w, const TTrescKarty& t);
    void FormCreate(const std::array<const char*, LiczbaParametrow>& wartosci);
    void StringGrid1DrawCell(QPainter& Canvas, int ACol, int ARow, const QRect& Rect,
                             const platforma::TStanKomorki& State);
    void btnCloseClick();
};
