#pragma once

#include "platform/klik.h"

#include <QGroupBox>
#include <QLabel>
#include <QPixmap>

namespace platforma {

// Labels and pictures as the windows use them: a label sizes itself to its text,
// both report a click (press and release inside) and the pointer entering and
// leaving them.
class TLabel : public QLabel {
    Q_OBJECT
    // Written by name, the text still sizes the label.
    Q_PROPERTY(QString text READ text WRITE SetCaption)
public:
    TLabel(QWidget* rodzic, const QString& nazwa, QPoint pozycja, const QString& tekst = {});

    // Sets the text and resizes the label to it: the one way to write a label's text.
    void SetCaption(const QString& tekst);

    // A label or picture that runs a command when clicked: assistive technology sees
    // a link (a picture: a graphic) named by its text or accessible name, that it can
    // press.
    void UstawOdnosnik();
    bool Odnosnik() const { return FOdnosnik; }

signals:
    void OnClick();
    void OnMouseEnter();
    void OnMouseLeave();

protected:
    void mousePressEvent(QMouseEvent* zdarzenie) override;
    void mouseReleaseEvent(QMouseEvent* zdarzenie) override;
    void enterEvent(QEnterEvent* zdarzenie) override;
    void leaveEvent(QEvent* zdarzenie) override;
    void changeEvent(QEvent* zdarzenie) override;

private slots:
    // QLabel's own writers of the text would leave the label at its old size. Hidden
    // here, so that code cannot call them, they answer a call or connection by name
    // through SetCaption.
    void setText(const QString& tekst) { SetCaption(tekst); }
    void setNum(int liczba) { SetCaption(QString::number(liczba)); }
    void setNum(double liczba) { SetCaption(QString::number(liczba)); }
    void clear() { SetCaption({}); }

private:
    void DopasujRozmiar();

    TKlik FKlik;
    bool FOdnosnik = false;
};

// A picture drawn at its natural size from the top-left corner of its area, read by
// assistive technology as an image named by its accessible name; what
// does not fit is cut at the right and lower edges. The file is decoded when the
// picture is first shown (or asked for), so a window kept hidden costs no picture
// memory, and again when the screen's pixel ratio changes, so a dense screen gets the
// double-resolution drawing.
class TImage : public TLabel {
    Q_OBJECT
public:
    TImage(QWidget* rodzic, const QString& nazwa, const QRect& obszar, const QString& plik);

    // The picture for the screen the window is on now, decoded if it is not yet.
    QPixmap Obraz();
    // Whether a picture has been decoded yet.
    bool Wczytany() const { return FGestosc > 0; }
    // The file named for the plain density.
    const QString& Plik() const { return FPlik; }

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    void paintEvent(QPaintEvent* zdarzenie) override;

private:
    void WczytajDlaEkranu();

    QString FPlik;
    qreal FGestosc = 0;   // the ratio the picture was decoded for; 0 before the first time
};

// A frame with an optional caption set into its top line, drawn as an etched line
// the same on every platform, inside a background of the frame's own colour.
class TGroupBox : public QGroupBox {
    Q_OBJECT
public:
    TGroupBox(QWidget* rodzic, const QString& nazwa, const QString& tytul, const QRect& obszar,
              const QColor& tlo = Qt::white);

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;
};

// Tells assistive technology that a control may have been covered or uncovered by
// another one shown or hidden over it (a label or picture under another control
// reads as absent).
void ZglosZakrycie(QWidget* kontrolka);

// Colour of a label's text.
void UstawKolorTekstu(QLabel* etykieta, const QColor& kolor);

// A label or other widget painting its own background in the given colour.
void UstawTlo(QWidget* kontrolka, const QColor& kolor);

}   // namespace platforma
