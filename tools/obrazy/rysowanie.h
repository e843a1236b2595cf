// Drawing helpers shared by the pictures of every window.

#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QRgb>
#include <QSize>
#include <QString>

#include <vector>

// A font sized in pixels, so a picture does not depend on the screen's resolution.
QFont CzcionkaPikselowa(const QString& rodzina, int piksele, bool pogrubiona = false);

// The point `promien` away from `srodek` at `stopnie` degrees, growing clockwise on screen.
QPointF PunktNaOkregu(QPointF srodek, double promien, double stopnie);

QPainterPath ZaokraglonyProstokat(const QRectF& prostokat, double promien);

// A filled arrowhead whose tip is at `czubek`, pointing along `kierunek`.
void GrotStrzalki(QPainter& p, QPointF czubek, QPointF kierunek, double dlugosc, double polSzerokosci,
                  const QColor& kolor);

// Straight dimension line with an arrowhead at each end.
void StrzalkaWymiarowa(QPainter& p, QPointF a, QPointF b, const QColor& kolor);

// Arc about `srodek` from angle `od` to `do_` (degrees, growing clockwise on screen) with an
// arrowhead at each end pointing outwards along the arc, as angle dimensions are drawn.
void LukKata(QPainter& p, QPointF srodek, double promien, double od, double do_, const QColor& kolor);

// A blank picture `rozmiar` pixels large as the window lays it out, holding `skala` x `skala`
// image pixels for each of them: a painter on it draws in the window's pixels, and at a
// scale of 2 every line, curve and letter gets twice the detail. The image's size is the
// stored file's.
QImage Plotno(QSize rozmiar, int skala, QImage::Format format = QImage::Format_RGB32,
              const QColor& tlo = Qt::white);

// Three-pass box blur on a premultiplied image; close enough to a Gaussian for soft shadows.
// The radius is in the picture's own pixels, so a double-density layer gets the same blur.
void Rozmyj(QImage& obraz, int promien);

// A transparent layer over a picture `rozmiar` large, at the same density as the picture.
QImage PrzezroczystaWarstwa(QSize rozmiar, int skala);

// Reduces a picture to at most 256 colours. Pictures with few colours keep them exactly;
// otherwise the colours of `zachowane` stay exact (the flat areas, above all the white
// background) and the rest is split by median cut. The table is always padded to 256 entries,
// because Qt's BMP writer drops to 4 bits per pixel for a table of 16 colours or fewer.
QImage Do256Kolorow(const QImage& zrodlo, const std::vector<QRgb>& zachowane);

// An icon file whose entries are 8-bit indexed DIBs with a 1-bit transparency mask. Qt's own
// ICO writer stores 32-bit entries; the 256-colour ones are the classic kind every reader takes.
QByteArray PlikIkony(const std::vector<QImage>& obrazy);
