#pragma once

// Reading a control's pixels: the suites that check what a grid or a data sheet draws.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>

namespace piksele {

// The control as it paints itself, in one pixel format whatever the screen's.
inline QImage Obraz(QWidget* w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline QColor Piksel(const QImage& obraz, int x, int y)
{
    return QColor(obraz.pixel(x, y));
}

// Whether any pixel of `obszar` differs from `kolor`.
inline bool CosPoza(const QImage& obraz, const QRect& obszar, QRgb kolor)
{
    for (int y = obszar.top(); y <= obszar.bottom(); ++y)
        for (int x = obszar.left(); x <= obszar.right(); ++x)
            if (obraz.pixel(x, y) != kolor)
                return true;
    return false;
}

}   // namespace piksele
