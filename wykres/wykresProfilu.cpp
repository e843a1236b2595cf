/*
 * Draws a signal profile as an 800 x 500 picture, encodes it as PNG and writes it to a file.
 * RysujWykres reads the profile's samples to fix both axes' ranges. It then paints, in order, the
 * 3 dB and 10 dB bands, the grid, the level curve, the three rays' ground points, the strongest
 * point, the captions and the legend, so each later layer lies over the earlier ones. WykresPng
 * encodes that image into memory, and ZapiszWykres writes those bytes out, keeping the first
 * system error.
 */
#include "wykres/wykresProfilu.h"

#include "core/profil.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Fixed size: every coordinate below is in these pixels, whatever the display.
constexpr int Szerokosc = 800, Wysokosc = 500;
// The plot's frame inside the picture: room above for the title and the rays' captions,
// below for the distances, the axis's caption and the legend.
constexpr int Lewy = 64, Prawy = Szerokosc - 24, Gora = 92, Dol = Wysokosc - 86;

const QColor Tlo(255, 255, 255);
const QColor Siatka(225, 225, 225);
const QColor Tekst(20, 20, 20);
const QColor Krzywa(0, 70, 160);
const QColor Pas3(120, 200, 120, 120);
const QColor Pas10(190, 230, 190, 110);
const QColor Promien(200, 60, 30);

// The size is set in pixels rather than points, so the text's size in the picture does not depend
// on any screen's resolution.
QFont Czcionka(int piksele, bool pogrubiona = false)
{
    // The face the windows' Verdana stands in for; Qt falls back to any sans face without it.
    QFont czcionka(QStringLiteral("DejaVu Sans"));
    czcionka.setStyleHint(QFont::SansSerif);
    czcionka.setPixelSize(piksele);
    czcionka.setBold(pogrubiona);
    return czcionka;
}

// A tick step of 1, 2 or 5 times a power of ten, whole metres at least, giving at most
// `najwiecej` steps over `zakres`.
double Krok(double zakres, int najwiecej)
{
    // Tries 1, 2 and 5 times each power of ten in turn and returns the first that fits. For
    // example, zakres 2300 and najwiecej 10 reject 1 to 50 and 100 and 200, then return 500, since
    // 2300 / 500 = 4.6.
    double krok = 1.0;
    for (;;) {
        for (const double m : {1.0, 2.0, 5.0})
            if (zakres / (krok * m) <= najwiecej)
                return krok * m;
        krok *= 10.0;
    }
}

QString Metry(double odleglosc)
{
    // Rounds half away from zero, so 12.5 m reads "13 m".
    return QString::number(std::llround(odleglosc)) + QStringLiteral(" m");
}

QString Odcinek(const TOdcinek& o)
{
    // The unit is written once, after the end: "120–450 m".
    return QString::number(std::llround(o.od)) + QStringLiteral("–") + Metry(o.do_);
}

}   // namespace

QImage RysujWykres(const TProfil& profil, const TOpisWykresu& opis)
{
    QImage obraz(Szerokosc, Wysokosc, QImage::Format_RGB32);
    obraz.fill(Tlo);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);

    // back() below requires at least one sample.
    const std::vector<TProbka> probki = profil.Probki();
    // At least 1 m, so doX is never zero and x() never divides by zero.
    const double dalej = std::max(probki.back().odleglosc, 1.0);
    const double krokX = Krok(dalej, 10);
    // The axis ends on a whole tick: a 2300 m reach with a 500 m step gives 2500 m.
    const double doX = std::ceil(dalej / krokX) * krokX;
    // Starts at -30 so the axis always reaches 30 dB down, even when every sample lies higher.
    double najnizej = -30.0;
    for (const TProbka& t : probki)
        najnizej = std::min(najnizej, t.poziom);
    // Rounded down to a multiple of 5 but never below -40: -33.2 gives -35, and -52 gives -40.
    const double doY = std::max(std::floor(najnizej / 5.0) * 5.0, -40.0);
    const auto x = [&](double d) { return Lewy + (Prawy - Lewy) * d / doX; };
    // 0 dB lands on Gora and doY on Dol. Because doY is at most -30, the divisor is never zero.
    const auto y = [&](double db) { return Gora + (Dol - Gora) * (-db) / (-doY); };
    const QRectF ramka(QPointF(Lewy, Gora), QPointF(Prawy, Dol));

    // The stretches within 10 dB and 3 dB, across the whole height.
    const auto pas = [&](const TOdcinek& o, const QColor& kolor) {
        // At least one pixel wide, so a stretch of zero length still shows.
        p.fillRect(QRectF(QPointF(x(o.od), Gora), QPointF(std::max(x(o.do_), x(o.od) + 1.0), Dol)), kolor);
    };
    const TOdcinek z3 = profil.Zakres(Margines3), z10 = profil.Zakres(Margines10);
    const auto przy3 = profil.ZakresPrzyMaszcie(Margines3), przy10 = profil.ZakresPrzyMaszcie(Margines10);
    // The 10 dB bands are painted first so the narrower 3 dB bands lie over them.
    pas(z10, Pas10);
    if (przy10)
        pas(*przy10, Pas10);
    pas(z3, Pas3);
    if (przy3)
        pas(*przy3, Pas3);

    // The grid and the axes' numbers.
    p.setFont(Czcionka(12));
    const QFontMetrics miary(p.font());
    // The half-step slack keeps the last tick at doX from being lost to rounding in the summed
    // steps.
    for (double d = 0.0; d <= doX + krokX / 2; d += krokX) {
        p.setPen(Siatka);
        p.drawLine(QPointF(x(d), Gora), QPointF(x(d), Dol));
        p.setPen(Tekst);
        const QString t = QString::number(std::llround(d));
        p.drawText(QPointF(x(d) - miary.horizontalAdvance(t) / 2.0, Dol + 17), t);
    }
    // The -0.5 slack works the same way for the lowest 5 dB line.
    for (double db = 0.0; db >= doY - 0.5; db -= 5.0) {
        p.setPen(Siatka);
        p.drawLine(QPointF(Lewy, y(db)), QPointF(Prawy, y(db)));
        p.setPen(Tekst);
        const QString t = QString::number(std::lround(db));
        p.drawText(QPointF(Lewy - 8 - miary.horizontalAdvance(t), y(db) + miary.ascent() / 2.0 - 1), t);
    }
    p.setPen(QPen(Tekst, 1));
    p.drawRect(ramka);

    // The level at every pixel's distance, cut at the frame.
    QPainterPath krzywa;
    // Two points per pixel column, so the curve is drawn from 1425 points.
    for (int i = 0; i <= (Prawy - Lewy) * 2; ++i) {
        const double d = doX * i / ((Prawy - Lewy) * 2.0);
        // Levels below doY are held at the frame's bottom edge instead of running off it.
        const QPointF punkt(x(d), std::min(y(profil.Poziom(d)), double(Dol)));
        if (i == 0)
            krzywa.moveTo(punkt);
        else
            krzywa.lineTo(punkt);
    }
    // The clip is scoped by save and restore so that the captions drawn later outside the frame
    // are not cut.
    p.save();
    p.setClipRect(ramka);
    p.setPen(QPen(Krzywa, 2.2));
    p.drawPath(krzywa);
    p.restore();

    // The three rays' ground points, each caption on a row of its own so that none covers another.
    static const char* const Nazwy[3] = {"krawędź wewnętrzna", "oś wiązki", "krawędź zewnętrzna"};
    const auto promienie = profil.Promienie();
    p.setFont(Czcionka(12));
    for (int i = 0; i < 3; ++i) {
        // Rows at 44, 60 and 76 pixels, all above the frame's top at 92.
        const int wiersz = Gora - 48 + 16 * i;
        // A ray at or above the horizontal never comes down: the window's word for it.
        const QString podpis = QString::fromUtf8(Nazwy[i]) + QStringLiteral(": ")
                               + (!promienie[i]          ? QStringLiteral("bez zasięgu")
                                  : *promienie[i] <= doX ? Metry(*promienie[i])
                                                         : Metry(*promienie[i]) + QStringLiteral(", poza wykresem"));
        const double w = miary.horizontalAdvance(podpis);
        // Only a ray that lands within the axis gets a dashed line and a centred caption.
        // Otherwise its caption is right-aligned at the frame's edge.
        if (promienie[i] && *promienie[i] <= doX) {
            const double px = x(*promienie[i]);
            p.setPen(QPen(Promien, 1.4, Qt::DashLine));
            p.drawLine(QPointF(px, wiersz + 3), QPointF(px, Dol));
            p.setPen(Promien);
            // Keeps a caption centred on a ray near either edge inside the picture.
            const double lewo = std::clamp(px - w / 2.0, 2.0, Szerokosc - 2.0 - w);
            // A background patch behind the text, so another ray's dashed line does not cross it.
            p.fillRect(QRectF(lewo - 2, wiersz - miary.ascent(), w + 4, miary.height()), Tlo);
            p.drawText(QPointF(lewo, wiersz), podpis);
        } else {
            p.setPen(Promien);
            p.drawText(QPointF(Prawy - w, wiersz), podpis);
        }
    }

    // The strongest point.
    const double najsilniejszy = profil.Najsilniejszy();
    p.setPen(Qt::NoPen);
    p.setBrush(Krzywa);
    // Drawn at 0 dB, because every level is measured against this point.
    p.drawEllipse(QPointF(x(najsilniejszy), y(0.0)), 4.5, 4.5);

    // Title, the axes' captions and the legend.
    p.setPen(Tekst);
    p.setFont(Czcionka(15, true));
    p.drawText(QPointF(Lewy, 22),
               QStringLiteral("Poziom sygnału wzdłuż ziemi: H = %1 m, P = %2°, S = %3°, odbiornik %4 m")
                   .arg(opis.wysokosc)
                   .arg(opis.pochylenie)
                   .arg(opis.katPionowy)
                   .arg(opis.odbiornik));
    p.setFont(Czcionka(13));
    const QFontMetrics miary13(p.font());
    const QString osX = QStringLiteral("odległość od masztu [m]");
    p.drawText(QPointF((Lewy + Prawy - miary13.horizontalAdvance(osX)) / 2.0, Dol + 38), osX);
    p.save();
    // Rotated so the caption reads bottom to top, centred on the frame's height.
    p.translate(16, (Gora + Dol) / 2.0);
    p.rotate(-90);
    const QString osY = QStringLiteral("poziom względem najsilniejszego [dB]");
    p.drawText(QPointF(-miary13.horizontalAdvance(osY) / 2.0, 0), osY);
    p.restore();

    double lx = Lewy;
    const double ly = Wysokosc - 18;
    const auto legenda = [&](const QColor& kolor, bool kropka, const QString& tekst) {
        p.setPen(Qt::NoPen);
        p.setBrush(kolor);
        if (kropka)
            p.drawEllipse(QPointF(lx + 7, ly - 5), 4.5, 4.5);
        else
            p.drawRect(QRectF(lx, ly - 11, 14, 12));
        p.setPen(Tekst);
        p.drawText(QPointF(lx + 20, ly), tekst);
        // Each entry moves the next one right by the swatch, its text and a 22-pixel gap.
        lx += 20 + miary13.horizontalAdvance(tekst) + 22;
    };
    legenda(Krzywa, true, QStringLiteral("najsilniejszy: ") + Metry(najsilniejszy));
    legenda(QColor(120, 200, 120), false,
            QStringLiteral("do 3 dB: ") + Odcinek(z3) + (przy3 ? QStringLiteral(" i ") + Odcinek(*przy3) : QString()));
    legenda(QColor(190, 230, 190), false,
            QStringLiteral("do 10 dB: ") + Odcinek(z10)
                + (przy10 ? QStringLiteral(" i ") + Odcinek(*przy10) : QString()));
    // Ends painting before the image is returned.
    p.end();
    return obraz;
}

QByteArray WykresPng(const TProfil& profil, const TOpisWykresu& opis)
{
    QByteArray png;
    // The buffer writes straight into png.
    QBuffer bufor(&png);
    bufor.open(QIODevice::WriteOnly);
    RysujWykres(profil, opis).save(&bufor, "PNG");
    return png;
}

std::error_code ZapiszWykres(const TProfil& profil, const TOpisWykresu& opis, std::string_view plik)
{
    const QByteArray png = WykresPng(profil, opis);
    const std::string nazwa(plik);
    // O_TRUNC empties an existing file, and the 0666 mode is reduced by the process's umask.
    const int deskryptor = ::open(nazwa.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (deskryptor < 0)
        return std::error_code(errno, std::generic_category());
    std::error_code blad;
    const char* dane = png.constData();
    std::size_t zostalo = std::size_t(png.size());
    // A partial write advances the data pointer, and a write interrupted by a signal is retried.
    // Any other error stops the loop.
    while (zostalo > 0 && !blad) {
        const ssize_t n = ::write(deskryptor, dane, zostalo);
        if (n >= 0) {
            dane += n;
            zostalo -= std::size_t(n);
        } else if (errno != EINTR) {
            blad = std::error_code(errno, std::generic_category());
        }
    }
    // A failure on close is reported only when the writing itself succeeded, so the first error is
    // the one returned.
    if (::close(deskryptor) != 0 && !blad)
        blad = std::error_code(errno, std::generic_category());
    return blad;
}
