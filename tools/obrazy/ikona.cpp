// The program icon: a monitor with a green handheld in front of it. Each size is drawn for its
// own grid rather than scaled, so the small one stays readable.

#include "tools/obrazy/obrazy.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// A fan of beams on the screen; on the small grid one flat shape, as detail would blur.
void RysujEkran(QPainter& p, bool maly)
{
    const QRectF ekran(3, 5, 22, 15);
    QLinearGradient gradient(ekran.topLeft(), ekran.bottomLeft());
    gradient.setColorAt(0, QColor(0x2a, 0x6c, 0xc8));
    gradient.setColorAt(1, QColor(0x12, 0x3c, 0x86));
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawRect(ekran);
    QPainterPath wachlarz;
    if (maly) {
        wachlarz.moveTo(5, 7);
        wachlarz.lineTo(14, 20);
        wachlarz.lineTo(25, 20);
        wachlarz.lineTo(25, 13);
        wachlarz.closeSubpath();
        p.setBrush(QColor(0x9c, 0xd8, 0xff));
        p.drawPath(wachlarz);
        return;
    }
    wachlarz.moveTo(5.5, 8);
    wachlarz.lineTo(16, 19.8);
    wachlarz.lineTo(24.8, 19.8);
    wachlarz.lineTo(24.8, 14);
    wachlarz.closeSubpath();
    p.setBrush(QColor(0x8c, 0xd0, 0xff, 150));
    p.drawPath(wachlarz);
    p.setPen(QPen(QColor(0xff, 0xff, 0xff), 0.9));
    p.drawLine(QPointF(5.5, 8), QPointF(21, 19.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xf0, 0x80));
    p.drawRect(QRectF(4.5, 6.5, 2, 3.5));
}

// Bezel, neck and foot, then the screen.
void RysujMonitor(QPainter& p, bool maly)
{
    const QColor obrys(0x3c, 0x44, 0x4c);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9a, 0xa2, 0xaa));
    p.drawRect(QRectF(11, 21.5, 6, 4));
    p.setPen(QPen(obrys, maly ? 2.0 : 1.0));
    p.setBrush(QColor(0xb8, 0xbe, 0xc4));
    p.drawRoundedRect(QRectF(6.5, 25.5, 15, 3), 1, 1);
    QLinearGradient ramka(0, 2, 0, 22);
    ramka.setColorAt(0, QColor(0xf0, 0xf2, 0xf4));
    ramka.setColorAt(1, QColor(0xc0, 0xc6, 0xcc));
    p.setBrush(ramka);
    p.drawRoundedRect(QRectF(0.5, 2.5, 27, 20), 2, 2);
    RysujEkran(p, maly);
}

// The handheld at the lower right, with its display and keys.
void RysujUrzadzenie(QPainter& p, bool maly)
{
    const QRectF obudowa = maly ? QRectF(17, 10, 14, 21.5) : QRectF(18.5, 11.5, 12.5, 19.5);
    QLinearGradient gradient(obudowa.topLeft(), obudowa.topRight());
    gradient.setColorAt(0, QColor(0x52, 0xc0, 0x5e));
    gradient.setColorAt(1, QColor(0x1e, 0x7a, 0x30));
    p.setPen(QPen(QColor(0x0e, 0x46, 0x18), maly ? 2.0 : 1.0));
    p.setBrush(gradient);
    p.drawRoundedRect(obudowa, 2.2, 2.2);
    const QRectF wyswietlacz = maly ? QRectF(obudowa.left() + 3, obudowa.top() + 3, obudowa.width() - 6, 6)
                                    : QRectF(obudowa.left() + 2, obudowa.top() + 2, obudowa.width() - 4, 5.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd6, 0xe6, 0xc0));
    p.drawRect(wyswietlacz);
    p.setBrush(QColor(0xf4, 0xf6, 0xf2));
    const int rzedy = maly ? 2 : 3;
    for (int rzad = 0; rzad < rzedy; ++rzad) {
        for (int kolumna = 0; kolumna < rzedy; ++kolumna) {
            if (maly)
                p.drawRect(QRectF(obudowa.left() + 3 + kolumna * 4.0, obudowa.top() + 12 + rzad * 4.0, 2, 2));
            else
                p.drawRect(
                    QRectF(obudowa.left() + 2 + kolumna * 3.0, obudowa.top() + 9.5 + rzad * 3.0, 2, 2));
        }
    }
}

QImage IkonaProgramu(int rozmiar)
{
    QImage obraz(rozmiar, rozmiar, QImage::Format_ARGB32_Premultiplied);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    const double k = rozmiar / 32.0;
    p.scale(k, k);
    const bool maly = rozmiar < 24;
    RysujMonitor(p, maly);
    RysujUrzadzenie(p, maly);
    p.end();
    return obraz;
}

}   // namespace

std::vector<TObraz> ObrazyIkony()
{
    const QImage duza = IkonaProgramu(32);
    std::vector<TObraz> obrazy = {
        {QStringLiteral("brenvik.ico"), duza, {IkonaProgramu(16)}},
        {QStringLiteral("brenvik.png"), duza.convertToFormat(QImage::Format_ARGB32)},
    };
    // The desktop's icon theme: one file per size it looks for, installed, not compiled in.
    for (const int rozmiar : {16, 32, 48, 64, 128, 256})
        obrazy.push_back({QStringLiteral("ikony/brenvik-%1.png").arg(rozmiar),
                          IkonaProgramu(rozmiar).convertToFormat(QImage::Format_ARGB32)});
    return obrazy;
}
