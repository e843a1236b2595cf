// brenvik_genassets: draws every picture Brenvik shows and writes them into one folder.
//
// The pictures live in assets/ and are committed; the build compiles this tool but never
// runs it, so a build does not depend on fonts or on the image writers. After changing a
// drawing, regenerate from the top of the source tree and commit the pictures with it:
//
//     build/tools/brenvik_genassets assets
//
// The output is the same byte for byte on every run with the same Qt and fonts (no clocks,
// no random seeds, fixed JPEG quality), so an unchanged drawing gives no diff.
//
// Writes: splash.jpg, ustawienia.bmp, oblicz.bmp, diagram.bmp, brenvik.ico, brenvik.png.
// After writing, every file is read back and its size and colour depth checked, because the
// program and its tests rely on them (the diagram is 8-bit on purpose: the program paints its
// labels on fixed picture coordinates, see drawDiagram).

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QString>
#include <QTransform>
#include <QtMath>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------
// Helpers

QFont pixelFont(const QString& family, int px, bool bold = false)
{
    // Sizes are set in pixels rather than points, so glyph size in the image does not depend on
    // the screen's resolution. PreferAntialias asks for smoothed glyph edges.
    QFont f(family);
    f.setPixelSize(px);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// Angles are in degrees and grow clockwise on screen, because y grows downwards: 0 points right
// and 90 points straight down. For example, centre (0,0), radius 10 and 90 degrees give about
// (0,10). The diagram's downAngle and angleArc depend on this convention.
QPointF polar(QPointF centre, double radius, double degreesDown)
{
    const double a = qDegreesToRadians(degreesDown);
    return {centre.x() + radius * std::cos(a), centre.y() + radius * std::sin(a)};
}

// A filled arrowhead whose tip is at `tip`, pointing along `dir`.
void arrowHead(QPainter& p, QPointF tip, QPointF dir, double length, double halfWidth, const QColor& c)
{
    // The direction is normalised, so `length` and `halfWidth` are in pixels whatever the
    // magnitude of `dir`. A zero direction has no unit vector, so callers pass a non-zero one.
    const double n = std::hypot(dir.x(), dir.y());
    const QPointF d(dir.x() / n, dir.y() / n);
    // `side` is `d` turned a quarter turn, and `base` lies `length` back from the tip. The two
    // base corners sit `halfWidth` to either side of `base`.
    const QPointF side(-d.y(), d.x());
    const QPointF base = tip - d * length;
    const QPolygonF tri{tip, base + side * halfWidth, base - side * halfWidth};
    // save/restore keeps the caller's pen and brush. dimensionArrow and angleArc rely on this,
    // because they set their own pen before calling here.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(tri);
    p.restore();
}

// Straight dimension line with an arrowhead at each end.
void dimensionArrow(QPainter& p, QPointF a, QPointF b, const QColor& c)
{
    // The shaft is pulled in 4 px at each end, shorter than the 6 px heads, so the flat-capped
    // line ends under each head and never shows past a tip.
    p.setPen(QPen(c, 1.0, Qt::SolidLine, Qt::FlatCap));
    const QPointF d = b - a;
    const double n = std::hypot(d.x(), d.y());
    const QPointF u(d.x() / n, d.y() / n);
    p.drawLine(a + u * 4.0, b - u * 4.0);
    arrowHead(p, a, -u, 6.0, 2.5, c);
    arrowHead(p, b, u, 6.0, 2.5, c);
}

// Arc about `centre` from angle `from` to `to` (degrees, growing clockwise on screen) with an
// arrowhead at each end pointing outwards along the arc, as angle dimensions are drawn.
void angleArc(QPainter& p, QPointF centre, double radius, double from, double to, const QColor& c)
{
    // The arc is approximated by 48 straight segments (49 points). `from` may be larger than `to`,
    // and the interpolation walks either way.
    QPainterPath path;
    const int steps = 48;
    for (int i = 0; i <= steps; ++i) {
        const double a = from + (to - from) * i / steps;
        if (i == 0)
            path.moveTo(polar(centre, radius, a));
        else
            path.lineTo(polar(centre, radius, a));
    }
    p.setPen(QPen(c, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    // `tangent` is the derivative of polar's direction (cos a, sin a), which is (-sin a, cos a),
    // scaled by `sign` to choose which way along the arc it points.
    const auto tangent = [](double deg, double sign) {
        const double a = qDegreesToRadians(deg);
        return QPointF(-std::sin(a) * sign, std::cos(a) * sign);
    };
    // `s` is +1 when the arc runs clockwise. The head at `from` points along -s and the head at
    // `to` along +s, so both point away from the arc. For from=0 and to=30, the head at 0 points
    // up: (0,-1).
    const double s = to > from ? 1.0 : -1.0;
    arrowHead(p, polar(centre, radius, from), tangent(from, -s), 5.5, 2.3, c);
    arrowHead(p, polar(centre, radius, to), tangent(to, s), 5.5, 2.3, c);
}

// Three-pass box blur on a premultiplied image; close enough to a Gaussian for soft shadows.
void blur(QImage& img, int radius)
{
    // Averaging premultiplied channels keeps each colour no larger than its alpha, so soft edges
    // fade to transparent without a dark or bright fringe.
    Q_ASSERT(img.format() == QImage::Format_ARGB32_Premultiplied);
    if (radius < 1)
        return;
    const int w = img.width();
    const int h = img.height();
    // `line` holds a copy of the row or column, because each pass writes its results back into the
    // same pixels it still has to read.
    std::vector<QRgb> line;
    // A running sum over a window of 2*radius+1 samples, centred on each output pixel. Samples
    // beyond either end repeat the edge pixel through `at`.
    const auto pass = [&](QRgb* first, int n, int stride) {
        line.assign(n, 0);
        for (int i = 0; i < n; ++i)
            line[i] = first[i * stride];
        const int win = 2 * radius + 1;
        int s[4] = {0, 0, 0, 0};
        const auto at = [&](int i) { return line[std::clamp(i, 0, n - 1)]; };
        const auto add = [&](QRgb c, int sign) {
            s[0] += sign * qAlpha(c);
            s[1] += sign * qRed(c);
            s[2] += sign * qGreen(c);
            s[3] += sign * qBlue(c);
        };
        for (int i = -radius; i <= radius; ++i)
            add(at(i), 1);
        for (int i = 0; i < n; ++i) {
            // This rounds to the nearest integer. With radius 1 (win 3), a window holding 0, 0 and
            // 255 sums to 255 and gives (255+1)/3 = 85.
            const auto avg = [&](int v) { return (v + win / 2) / win; };
            first[i * stride] = qRgba(avg(s[1]), avg(s[2]), avg(s[3]), avg(s[0]));
            // After pixel i is written, the window slides by one: sample i+radius+1 joins and
            // sample i-radius leaves. The window is then centred on i+1.
            add(at(i + radius + 1), 1);
            add(at(i - radius), -1);
        }
    };
    // Each of the three rounds blurs every row and then every column. Repeating a box blur three
    // times is what brings it near a Gaussian.
    for (int k = 0; k < 3; ++k) {
        for (int y = 0; y < h; ++y)
            pass(reinterpret_cast<QRgb*>(img.scanLine(y)), w, 1);
        // The stride is counted in whole pixels. A 32-bit format's bytesPerLine is a multiple of
        // 4, so the division is exact.
        const int stride = int(img.bytesPerLine() / sizeof(QRgb));
        for (int x = 0; x < w; ++x)
            pass(reinterpret_cast<QRgb*>(img.bits()) + x, h, stride);
    }
}

QImage transparentLayer(QSize size)
{
    // A premultiplied, fully transparent canvas, which is the format blur asserts. Shadows and
    // clouds are drawn onto it before being composited.
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// Reduces a picture to at most 256 colours. Pictures with few colours keep them exactly;
// otherwise `keep` colours stay exact (the flat areas, above all the white background) and the
// rest is split by median cut. The table is always padded to 256 entries, because Qt's BMP
// writer drops to 4 bits per pixel for a table of 16 colours or fewer.
QImage toIndexed8(const QImage& source, const std::vector<QRgb>& keep)
{
    // Alpha is dropped here. Histogram keys, kept colours and palette entries all carry alpha
    // forced to 0xff, so lookups between them match.
    const QImage rgb = source.convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> histogram;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            ++histogram[row[x] | 0xff000000u];
    }

    QList<QRgb> palette;
    // With at most 256 distinct colours the palette is exactly those colours, in ascending QRgb
    // order because std::map is sorted, and `keep` is not used.
    if (histogram.size() <= 256) {
        for (const auto& [colour, count] : histogram)
            palette << colour;
    } else {
        std::set<QRgb> kept;
        // Kept colours take the first palette slots. The set skips duplicates in `keep`. A kept
        // colour that never occurs in the picture still takes a slot.
        for (QRgb k : keep) {
            if (kept.insert(k | 0xff000000u).second)
                palette << (k | 0xff000000u);
        }
        struct Entry {
            QRgb colour;
            int count;
        };
        // All colours not kept start in one box. Boxes are split until they fill the slots the
        // kept colours left free.
        std::vector<std::vector<Entry>> boxes(1);
        for (const auto& [colour, count] : histogram) {
            if (!kept.count(colour))
                boxes[0].push_back({colour, count});
        }
        const auto channel = [](QRgb c, int ch) {
            return ch == 0 ? qRed(c) : ch == 1 ? qGreen(c) : qBlue(c);
        };
        const size_t wanted = 256 - size_t(palette.size());
        // The loop also stops early when no box has two colours left to separate, leaving fewer
        // boxes than slots.
        while (boxes.size() < wanted) {
            int best = -1;
            int bestChannel = 0;
            double bestScore = 0.0;
            for (size_t i = 0; i < boxes.size(); ++i) {
                if (boxes[i].size() < 2)
                    continue;
                long total = 0;
                for (const Entry& e : boxes[i])
                    total += e.count;
                for (int ch = 0; ch < 3; ++ch) {
                    int lo = 255;
                    int hi = 0;
                    for (const Entry& e : boxes[i]) {
                        lo = std::min(lo, channel(e.colour, ch));
                        hi = std::max(hi, channel(e.colour, ch));
                    }
                    // The score is channel range squared times the square root of the box's pixel
                    // count. This favours wide boxes and gives a little weight to heavily used
                    // ones. The box and channel with the highest score are split next.
                    const double score = double(hi - lo) * double(hi - lo) * std::sqrt(double(total));
                    if (score > bestScore) {
                        bestScore = score;
                        best = int(i);
                        bestChannel = ch;
                    }
                }
            }
            if (best < 0)
                break;
            std::vector<Entry>& box = boxes[size_t(best)];
            // Ties on the channel are broken by the whole colour value. This makes the order, and
            // so the output file, the same on every run.
            std::sort(box.begin(), box.end(), [&](const Entry& a, const Entry& b) {
                const int ca = channel(a.colour, bestChannel);
                const int cb = channel(b.colour, bestChannel);
                return ca != cb ? ca < cb : a.colour < b.colour;
            });
            long total = 0;
            for (const Entry& e : box)
                total += e.count;
            // The cut falls at the first colour where the running pixel count reaches half the box
            // total, so it is a median by pixels, not by colours. For counts 1, 1 and 10 (total
            // 12), the cut comes after the third colour.
            long acc = 0;
            size_t cut = 1;
            for (size_t i = 0; i < box.size(); ++i) {
                acc += box[i].count;
                if (acc * 2 >= total) {
                    cut = i + 1;
                    break;
                }
            }
            // The clamp keeps both halves non-empty. In the 1, 1, 10 example the cut moves back to
            // 2, giving boxes {1,1} and {10}.
            cut = std::clamp<size_t>(cut, 1, box.size() - 1);
            std::vector<Entry> tail(box.begin() + long(cut), box.end());
            box.resize(cut);
            boxes.push_back(std::move(tail));
        }
        // Each box contributes the pixel-count-weighted mean of its colours. A box can be empty
        // only when every colour in the picture was kept.
        for (const auto& box : boxes) {
            if (box.empty())
                continue;
            double r = 0, g = 0, b = 0, n = 0;
            for (const Entry& e : box) {
                r += qRed(e.colour) * double(e.count);
                g += qGreen(e.colour) * double(e.count);
                b += qBlue(e.colour) * double(e.count);
                n += e.count;
            }
            palette << qRgb(qRound(r / n), qRound(g / n), qRound(b / n));
        }
    }

    // Each distinct colour maps to the nearest palette entry by squared RGB distance. Ties go to
    // the lower index. Kept colours and the exact-palette case find distance 0 at their own entry.
    std::map<QRgb, uchar> index;
    for (const auto& [colour, count] : histogram) {
        int best = 0;
        int bestDistance = INT_MAX;
        for (int i = 0; i < palette.size(); ++i) {
            const int dr = qRed(colour) - qRed(palette[i]);
            const int dg = qGreen(colour) - qGreen(palette[i]);
            const int db = qBlue(colour) - qBlue(palette[i]);
            const int d = dr * dr + dg * dg + db * db;
            if (d < bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
        index[colour] = uchar(best);
    }
    // Black padding is appended after the mapping, so no pixel ever points at a padding entry.
    while (palette.size() < 256)
        palette << qRgb(0, 0, 0);

    QImage out(rgb.size(), QImage::Format_Indexed8);
    out.setColorTable(palette);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* dst = out.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x)
            dst[x] = index[src[x] | 0xff000000u];
    }
    return out;
}

void put16(QByteArray& b, quint16 v)
{
    // Little-endian, low byte first. put32 builds on this: 0x12345678 is written as 78 56 34 12.
    b.append(char(v & 0xff));
    b.append(char(v >> 8));
}

void put32(QByteArray& b, quint32 v)
{
    put16(b, quint16(v & 0xffff));
    put16(b, quint16(v >> 16));
}

// An icon file whose entries are 8-bit indexed DIBs with a 1-bit transparency mask. Qt's own
// ICO writer stores 32-bit entries; the 256-colour ones are the classic kind every reader takes.
QByteArray icoFile(const std::vector<QImage>& images)
{
    std::vector<QByteArray> entries;
    for (const QImage& image : images) {
        // Alpha is turned into an on/off mask at 128. Pixels at or above it keep their colour,
        // made opaque. The others become black in the colour bitmap and are set in the mask.
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        const int w = argb.width();
        const int h = argb.height();
        QImage opaque(w, h, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const QRgb c = argb.pixel(x, y);
                opaque.setPixel(x, y, qAlpha(c) >= 128 ? (c | 0xff000000u) : qRgb(0, 0, 0));
            }
        }
        // No colours are kept, so at most 256 colours pass through exactly and more are cut down
        // by median cut.
        const QImage indexed = toIndexed8(opaque, {});
        // DIB rows are padded to 4 bytes: width 16 gives 16, width 30 gives 32. The mask has 1 bit
        // per pixel padded to 32 bits, so widths 16 and 32 both give 4-byte mask rows.
        const int colourRow = (w + 3) & ~3;
        const int maskRow = ((w + 31) / 32) * 4;
        QByteArray e;
        // This is a 40-byte bitmap info header. The values are width, doubled height, one plane, 8
        // bits, no compression, pixel data size, two zero resolutions, 256 colours used and 0
        // important.
        put32(e, 40);
        put32(e, quint32(w));
        put32(e, quint32(h * 2));   // colour bitmap and mask stacked
        put16(e, 1);
        put16(e, 8);
        put32(e, 0);
        put32(e, quint32((colourRow + maskRow) * h));
        put32(e, 0);
        put32(e, 0);
        put32(e, 256);
        put32(e, 0);
        // The colour table is stored blue, green, red, then a zero byte, for all 256 entries.
        // toIndexed8 always pads the table to that length.
        for (int i = 0; i < 256; ++i) {
            const QRgb c = indexed.color(i);
            e.append(char(qBlue(c)));
            e.append(char(qGreen(c)));
            e.append(char(qRed(c)));
            e.append(char(0));
        }
        // Bitmap rows are stored bottom row first. The same order is used for the mask that
        // follows.
        for (int y = h - 1; y >= 0; --y) {
            QByteArray row(colourRow, '\0');
            for (int x = 0; x < w; ++x)
                row[x] = char(indexed.pixelIndex(x, y));
            e.append(row);
        }
        for (int y = h - 1; y >= 0; --y) {
            QByteArray row(maskRow, '\0');
            for (int x = 0; x < w; ++x) {
                // A set mask bit marks a transparent pixel. The bits run from the most significant
                // bit of each byte, so x=0 is 0x80.
                if (qAlpha(argb.pixel(x, y)) < 128)
                    row[x / 8] = char(uchar(row[x / 8]) | (0x80u >> (x % 8)));
            }
            e.append(row);
        }
        entries.push_back(e);
    }

    QByteArray out;
    // The icon directory starts with reserved 0, type 1 (icon) and the entry count.
    put16(out, 0);
    put16(out, 1);
    put16(out, quint16(entries.size()));
    // Image data begins after the 6-byte header and one 16-byte directory record per entry. For
    // the 16 and 32 pixel icons the first offset is 38. The 16 pixel entry is 40+1024+(16+4)*16 =
    // 1384 bytes, so the second offset is 1422.
    quint32 offset = quint32(6 + 16 * entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const int w = images[i].width();
        const int h = images[i].height();
        // A dimension of 256 does not fit in a byte and is stored as 0.
        out.append(char(w >= 256 ? 0 : w));
        out.append(char(h >= 256 ? 0 : h));
        out.append(char(0));   // 0 means 256 colours
        out.append(char(0));
        // Planes and bit count repeat the values in the entry's own header.
        put16(out, 1);
        put16(out, 8);
        put32(out, quint32(entries[i].size()));
        put32(out, offset);
        offset += quint32(entries[i].size());
    }
    for (const QByteArray& e : entries)
        out.append(e);
    return out;
}

// ---------------------------------------------------------------------------------------
// Splash: the card shown while the program starts.

const QColor kTitleBlue(0x1b, 0x3a, 0x78);
// The card's outline colour, drawn last over everything on the card.
const QColor kCardBorder(0x8f, 0xa3, 0xb8);

// Shared by the card and the photo frame, so both use the same rounded-corner shape for clipping
// and stroking.
QPainterPath roundedRect(const QRectF& r, double radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

// The body spans 68 x 116 around the origin. drawSplash draws its shadow with the same rectangle
// and radius, so the two must change together.
void drawCalculator(QPainter& p)
{
    // Drawn upright about its own centre; the caller places and turns it.
    const QRectF body(-34, -58, 68, 116);
    const QColor green(0x2f, 0x9a, 0x45);

    QLinearGradient bodyFill(body.topLeft(), body.topRight());
    bodyFill.setColorAt(0.0, QColor(0x4c, 0xb8, 0x5c));
    bodyFill.setColorAt(0.55, green);
    bodyFill.setColorAt(1.0, QColor(0x1e, 0x70, 0x32));
    p.setPen(QPen(QColor(0x17, 0x55, 0x26), 1.2));
    p.setBrush(bodyFill);
    p.drawRoundedRect(body, 8, 8);
    // Bevel light along the upper left edge.
    p.setPen(QPen(QColor(255, 255, 255, 90), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(body.adjusted(1.5, 1.5, -1.5, -1.5), 7, 7);

    // Solar cell strip and display.
    p.setPen(Qt::NoPen);
    QLinearGradient cell(0, -52, 0, -46);
    cell.setColorAt(0, QColor(0x5a, 0x3a, 0x2a));
    cell.setColorAt(1, QColor(0x32, 0x20, 0x18));
    p.setBrush(cell);
    p.drawRoundedRect(QRectF(4, -52, 24, 6), 1.5, 1.5);
    p.setPen(QPen(QColor(0x80, 0x60, 0x4a), 0.6));
    // Three dividers at x = 10, 16 and 22 split the 24-wide strip into four 6-wide cells.
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(4 + 6 * i, -52), QPointF(4 + 6 * i, -46));

    const QRectF lcd(-27, -42, 54, 20);
    p.setPen(QPen(QColor(0x12, 0x40, 0x1c), 1.0));
    p.setBrush(QColor(0x1c, 0x52, 0x28));
    p.drawRoundedRect(lcd.adjusted(-2, -2, 2, 2), 3, 3);
    QLinearGradient lcdFill(lcd.topLeft(), lcd.bottomLeft());
    lcdFill.setColorAt(0, QColor(0xd4, 0xe0, 0xbc));
    lcdFill.setColorAt(1, QColor(0xb6, 0xc6, 0x9c));
    p.setPen(Qt::NoPen);
    p.setBrush(lcdFill);
    p.drawRoundedRect(lcd, 1.5, 1.5);
    p.setPen(QColor(0x26, 0x30, 0x22));
    p.setFont(pixelFont(QStringLiteral("DejaVu Sans Mono"), 14, true));
    p.drawText(lcd.adjusted(0, 0, -3, 0), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("2,4"));

    // Keys: four columns, five rows; the operator column in orange-grey, "=" tall.
    const double kw = 12, kh = 9, gx = 3.3, gy = 4.2;
    const double x0 = -27, y0 = -14;
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 4; ++col) {
            if (col == 3 && row == 4)
                continue;   // covered by the tall "=" key
            QRectF key(x0 + col * (kw + gx), y0 + row * (kh + gy), kw, kh);
            // Row 3 of the last column grows to 2*9+4.2 = 22.2. Starting at 25.6, it ends at 47.8,
            // exactly where row 4 would end, which is why row 4 is skipped there.
            if (col == 3 && row == 3)
                key.setHeight(kh * 2 + gy);
            QColor top(0xf4, 0xf6, 0xf2), bottom(0xc8, 0xcc, 0xc4);
            if (col == 3) {
                top = QColor(0xf5, 0xa8, 0x5a);
                bottom = QColor(0xd0, 0x70, 0x28);
            } else if (row == 0) {
                top = QColor(0x5c, 0x66, 0x60);
                bottom = QColor(0x38, 0x40, 0x3c);
            }
            p.setPen(Qt::NoPen);
            // A dark copy 1.2 px lower is drawn before each key, so it shows only as a shadow
            // under the key's bottom edge.
            p.setBrush(QColor(0, 0, 0, 70));
            p.drawRoundedRect(key.translated(0, 1.2), 2, 2);
            QLinearGradient kf(key.topLeft(), key.bottomLeft());
            kf.setColorAt(0, top);
            kf.setColorAt(1, bottom);
            p.setBrush(kf);
            p.drawRoundedRect(key, 2, 2);
        }
    }
}

// The photograph-like scene: a lattice mast with sector panels and a technician at work.
QImage drawMastScene(QSize size)
{
    // Everything is drawn at twice the size, then scaled down for soft edges. Coordinates below
    // stay in output pixels because the painter is scaled.
    const int ss = 2;   // drawn at twice the size, then scaled down for soft edges
    QImage img(size * ss, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(ss, ss);
    const double W = size.width();
    const double H = size.height();
    // The horizon sits at 83% of the height. The sky fill runs one unit past it, so no gap shows
    // above the hills.
    const double horizon = H * 0.83;

    // Sky, brighter towards the horizon and towards the sun at the upper left.
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0.0, QColor(0x24, 0x5e, 0xa8));
    sky.setColorAt(0.45, QColor(0x5a, 0x94, 0xd0));
    sky.setColorAt(1.0, QColor(0xd2, 0xe4, 0xf0));
    p.fillRect(QRectF(0, 0, W, horizon + 1), sky);
    QRadialGradient sun(QPointF(W * 0.12, H * 0.10), W * 0.75);
    sun.setColorAt(0.0, QColor(255, 252, 235, 150));
    sun.setColorAt(0.3, QColor(255, 248, 225, 50));
    sun.setColorAt(1.0, QColor(255, 248, 225, 0));
    p.fillRect(QRectF(0, 0, W, horizon), sun);

    // Clouds: soft blobs blurred on their own layer.
    {
        // Clouds get their own layer so only they are blurred. The layer is full supersampled
        // size, so a blur radius of 5*ss is 5 output pixels.
        QImage clouds = transparentLayer(img.size());
        QPainter c(&clouds);
        c.setRenderHint(QPainter::Antialiasing);
        c.scale(ss, ss);
        c.setPen(Qt::NoPen);
        struct Blob {
            double x, y, rx, ry, a;
        };
        const Blob blobs[] = {
            {18, 150, 30, 9, 150},  {42, 145, 24, 11, 140}, {64, 152, 22, 7, 120},
            {120, 118, 26, 8, 110}, {142, 112, 20, 9, 120}, {160, 120, 18, 6, 100},
            {30, 196, 40, 7, 130},  {120, 204, 46, 8, 140}, {8, 60, 18, 5, 70},
        };
        for (const Blob& b : blobs) {
            c.setBrush(QColor(255, 255, 255, int(b.a)));
            c.drawEllipse(QPointF(b.x, b.y), b.rx, b.ry);
            c.drawEllipse(QPointF(b.x + b.rx * 0.3, b.y - b.ry * 0.6), b.rx * 0.55, b.ry * 0.9);
        }
        c.end();
        blur(clouds, 5 * ss);
        // The layer is already at supersampled size. Drawing it with the scale active would
        // enlarge it twice, so the transform is cleared for the draw and the scale put back
        // afterwards.
        p.resetTransform();
        p.drawImage(0, 0, clouds);
        p.scale(ss, ss);
    }

    // Distant hills in haze, a tree line, then fields.
    {
        QPainterPath hills;
        hills.moveTo(0, horizon);
        for (int i = 0; i <= 40; ++i) {
            const double x = W * i / 40.0;
            // Two summed sines put the ridge between horizon-15 and horizon+1, ending below the
            // tree line and fields drawn over it.
            const double y = horizon - 7 - 5 * std::sin(i * 0.45) - 3 * std::sin(i * 1.3 + 1.0);
            hills.lineTo(x, y);
        }
        hills.lineTo(W, horizon + 2);
        hills.lineTo(0, horizon + 2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x98, 0xb4, 0xae));
        p.drawPath(hills);

        QPainterPath trees;
        trees.moveTo(0, horizon + 3);
        for (int i = 0; i <= 80; ++i) {
            const double x = W * i / 80.0;
            const double y = horizon - 1.5 - 2.2 * std::abs(std::sin(i * 0.9)) - 1.3 * std::sin(i * 2.7);
            trees.lineTo(x, y);
        }
        trees.lineTo(W, horizon + 4);
        p.setBrush(QColor(0x4a, 0x6c, 0x48));
        p.drawPath(trees);

        QLinearGradient field(0, horizon, 0, H);
        field.setColorAt(0.0, QColor(0x8c, 0xae, 0x5a));
        field.setColorAt(1.0, QColor(0x56, 0x82, 0x34));
        p.setBrush(field);
        p.drawRect(QRectF(0, horizon + 2, W, H - horizon));
        p.setPen(QPen(QColor(0xa6, 0xc2, 0x70, 120), 0.8));
        for (int i = 0; i < 6; ++i) {
            // Furrow spacing grows with i squared (0, 1.3, 5.2, 11.7, 20.8, 32.5 below the start),
            // so lines crowd near the horizon as in perspective.
            const double y = horizon + 5 + i * i * 1.3;
            p.drawLine(QPointF(0, y), QPointF(W, y + 1.5));
        }
    }

    // The mast, seen from below: legs converge upwards, sections get shorter. Laid out on a
    // 160-wide frame; centred on the actual one.
    p.translate((W - 160) / 2, 0);
    const double top = 46;
    // The legs run 24 units past the lower edge, so the mast seems to continue out of frame.
    const double bottom = H + 24;
    // Linear interpolation of a leg's x between its x at `top` and at `bottom`. The legs of this
    // mast spread apart towards the viewer below.
    const auto legX = [&](double xTop, double xBottom, double y) {
        return xTop + (xBottom - xTop) * (y - top) / (bottom - top);
    };
    const double lTop = 78, lBot = 46, rTop = 96, rBot = 128, bTop = 88, bBot = 90;
    std::vector<double> levels;
    // Section heights start at 15 and grow 16% each: levels 46, 61, 78.4, 98.6 and so on. `bottom`
    // is always appended, so the last section may be short.
    for (double y = top, step = 15; y < bottom; y += step, step *= 1.16)
        levels.push_back(y);
    levels.push_back(bottom);

    const QColor steel(0x7c, 0x86, 0x90);
    const QColor steelDark(0x56, 0x5e, 0x68);
    const QColor steelLight(0xe4, 0xe8, 0xec);
    // Each member is a dark stroke with a thin light line shifted left by a fifth of its width, as
    // if lit from the left.
    const auto member = [&](QPointF a, QPointF b, double width) {
        p.setPen(QPen(steelDark, width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(a, b);
        p.setPen(QPen(steelLight, width * 0.35, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(a + QPointF(-width * 0.2, 0), b + QPointF(-width * 0.2, 0));
    };

    // Back leg and its bracing first, lighter: it is further away and in haze.
    p.setPen(QPen(QColor(0x9a, 0xa4, 0xae), 1.2));
    p.drawLine(QPointF(bTop, top), QPointF(bBot, bottom));
    // Back-leg bracing runs from the front legs to the back leg. It is drawn before the front face
    // so the front members cover it.
    for (size_t i = 0; i + 1 < levels.size(); ++i) {
        const double y0 = levels[i], y1 = levels[i + 1];
        p.setPen(QPen(QColor(0xa8, 0xb0, 0xb8), 0.7));
        p.drawLine(QPointF(legX(lTop, lBot, y0), y0), QPointF(legX(bTop, bBot, y1), y1));
        p.drawLine(QPointF(legX(rTop, rBot, y0), y0), QPointF(legX(bTop, bBot, y1), y1));
    }
    // Front face bracing: horizontals and crosses.
    for (size_t i = 0; i + 1 < levels.size(); ++i) {
        const double y0 = levels[i], y1 = levels[i + 1];
        const QPointF l0(legX(lTop, lBot, y0), y0), r0(legX(rTop, rBot, y0), y0);
        const QPointF l1(legX(lTop, lBot, y1), y1), r1(legX(rTop, rBot, y1), y1);
        member(l0, r0, 1.3);
        member(l0, r1, 1.0);
        member(r0, l1, 1.0);
    }
    member(QPointF(lTop, top), QPointF(lBot, bottom), 2.6);
    member(QPointF(rTop, top), QPointF(rBot, bottom), 2.6);
    // Step bolts on the right leg, where the climber stands.
    for (double y = top + 8; y < bottom; y += 9) {
        const double x = legX(rTop, rBot, y);
        p.setPen(QPen(steelDark, 1.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, y), QPointF(x + 3.2, y));
    }

    // Head frame and antenna pipe.
    member(QPointF(lTop - 6, top), QPointF(rTop + 6, top), 1.8);
    member(QPointF(lTop - 4, top - 4), QPointF(rTop + 4, top - 4), 1.0);
    member(QPointF(bTop, top), QPointF(bTop, 10), 2.4);
    member(QPointF(lTop - 6, top), QPointF(lTop - 4, top - 4), 0.8);
    member(QPointF(rTop + 6, top), QPointF(rTop + 4, top - 4), 0.8);

    // Sector panels: radome with shading, end caps, clamps to the pipe; tilted down.
    const auto panel = [&](QPointF centre, double w, double h, double tilt, bool lit) {
        p.save();
        p.translate(centre);
        p.rotate(tilt);
        const QRectF r(-w / 2, -h / 2, w, h);
        // Clamp arms back to the pipe.
        p.setPen(QPen(steelDark, 1.4));
        const double towardsPipe = (bTop - centre.x()) > 0 ? 1 : -1;
        const double reach = std::abs(bTop - centre.x());
        p.drawLine(QPointF(0, -h * 0.32), QPointF(towardsPipe * reach, -h * 0.32 - tilt * 0.3));
        p.drawLine(QPointF(0, h * 0.30), QPointF(towardsPipe * reach, h * 0.30 - tilt * 0.3));
        QLinearGradient shade(r.topLeft(), r.topRight());
        if (lit) {
            shade.setColorAt(0.0, QColor(0xfa, 0xfa, 0xf8));
            shade.setColorAt(0.45, QColor(0xee, 0xef, 0xec));
            shade.setColorAt(1.0, QColor(0xb4, 0xb8, 0xbc));
        } else {
            shade.setColorAt(0.0, QColor(0xd8, 0xdc, 0xe0));
            shade.setColorAt(1.0, QColor(0x98, 0xa0, 0xa8));
        }
        p.setPen(QPen(QColor(0x70, 0x78, 0x80), 0.7));
        p.setBrush(shade);
        p.drawRoundedRect(r, w * 0.35, w * 0.35);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x60, 0x68, 0x70));
        p.drawRoundedRect(QRectF(-w / 2 + 0.5, -h / 2 - 1.2, w - 1, 2.4), 1, 1);
        p.drawRoundedRect(QRectF(-w / 2 + 0.5, h / 2 - 1.2, w - 1, 2.4), 1, 1);
        // Connectors and cables out of the bottom cap.
        p.setBrush(QColor(0x40, 0x44, 0x48));
        p.drawRect(QRectF(-w * 0.25, h / 2 + 1, 1.6, 2.6));
        p.drawRect(QRectF(w * 0.1, h / 2 + 1, 1.6, 2.6));
        p.restore();
    };
    // The left panel is narrow, tilted the other way and unlit, so it reads as seen more edge-on.
    // The right one is wider and lit.
    panel(QPointF(66, 44), 8, 50, -5, false);
    panel(QPointF(112, 44), 12, 58, 5, true);

    // Feeder cables down the pipe and the leg.
    p.setPen(QPen(QColor(0x22, 0x24, 0x26), 1.1));
    p.setBrush(Qt::NoBrush);
    {
        QPainterPath cable;
        cable.moveTo(110.5, 76);
        cable.cubicTo(109, 86, 92, 80, 90, 92);
        cable.lineTo(bBot - 0.5, bottom);
        p.drawPath(cable);
        QPainterPath cable2;
        cable2.moveTo(66.5, 72);
        cable2.cubicTo(68, 80, 86, 80, 87.5, 92);
        cable2.lineTo(bBot - 2, bottom);
        p.drawPath(cable2);
    }

    // The technician on the right leg, reaching up to the panel.
    {
        const QColor jacket(0xf0, 0x6a, 0x1a), jacketShade(0xc4, 0x4e, 0x10);
        const QColor trousers(0x22, 0x2e, 0x4a), trousersShade(0x18, 0x20, 0x36);
        const QColor skin(0xd8, 0xa0, 0x7a), glove(0x3a, 0x3a, 0x36), boot(0x3a, 0x2a, 0x1e);
        // `pts` must hold at least one point, since the path starts at its first point. Round caps
        // and joins give the limbs rounded ends.
        const auto limb = [&](const QList<QPointF>& pts, const QColor& c, double w) {
            QPainterPath path(pts.first());
            for (int i = 1; i < pts.size(); ++i)
                path.lineTo(pts[i]);
            p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
        };
        // Far arm and far leg first, darker.
        limb({{113.5, 104}, {107.5, 110}, {104.5, 109}}, jacketShade, 3.0);
        limb({{115.5, 123}, {109.5, 128}, {106.5, 134.5}}, trousersShade, 3.6);
        p.setPen(Qt::NoPen);
        p.setBrush(glove);
        p.drawEllipse(QPointF(104.3, 109), 1.8, 1.8);
        p.setBrush(boot);
        p.drawRoundedRect(QRectF(103.2, 134, 6.0, 2.8), 1.2, 1.2);

        // Torso leaning in towards the mast.
        QPainterPath torso;
        torso.moveTo(109.5, 100);
        torso.cubicTo(112, 97.5, 117, 98, 118.5, 101);
        torso.lineTo(119.5, 120);
        torso.cubicTo(117, 123, 114, 123, 112.5, 121);
        torso.closeSubpath();
        QLinearGradient jf(109, 0, 120, 0);
        jf.setColorAt(0, QColor(0xff, 0x8a, 0x36));
        jf.setColorAt(1, jacketShade);
        p.setBrush(jf);
        p.drawPath(torso);
        // Reflective bands and the harness.
        p.setPen(QPen(QColor(0xe8, 0xec, 0xe4), 1.1));
        p.drawLine(QPointF(111.3, 109), QPointF(118.9, 109.5));
        p.drawLine(QPointF(112.0, 115), QPointF(119.2, 115.4));
        p.setPen(QPen(QColor(0x1a, 0x1a, 0x1a), 0.8));
        p.drawLine(QPointF(112, 101), QPointF(114.5, 121));
        p.drawLine(QPointF(112.2, 119.5), QPointF(119.5, 119.5));
        // Lanyard clipped to the leg.
        QPainterPath lanyard;
        lanyard.moveTo(113, 119.5);
        lanyard.cubicTo(110, 124, 106, 121, 103.5, 116);
        p.setPen(QPen(QColor(0x20, 0x40, 0x90), 0.9));
        p.setBrush(Qt::NoBrush);
        p.drawPath(lanyard);
        p.setPen(QPen(QColor(0x90, 0x96, 0x9c), 0.9));
        p.drawEllipse(QPointF(103.2, 115.3), 1.1, 1.4);

        // Near leg on a lower step bolt.
        limb({{116.5, 121}, {120.5, 130}, {116.5, 140.5}}, trousers, 3.8);
        p.setPen(Qt::NoPen);
        p.setBrush(boot);
        p.drawRoundedRect(QRectF(112.0, 139.5, 6.4, 3.0), 1.2, 1.2);

        // Head, helmet.
        p.setBrush(skin);
        p.drawEllipse(QPointF(111.0, 94.0), 3.3, 3.9);
        p.drawRect(QRectF(111.0, 96.5, 2.6, 3.0));
        QPainterPath helmet;
        helmet.moveTo(106.0, 92.0);
        helmet.cubicTo(106.5, 85.0, 115.5, 85.0, 115.5, 91.5);
        helmet.lineTo(106.0, 92.0);
        QLinearGradient hf(106, 86, 115, 92);
        hf.setColorAt(0, QColor(0xff, 0xf0, 0x70));
        hf.setColorAt(1, QColor(0xe0, 0xa8, 0x00));
        p.setBrush(hf);
        p.setPen(QPen(QColor(0xa0, 0x78, 0x00), 0.5));
        p.drawPath(helmet);
        p.setPen(QPen(QColor(0xd8, 0x9c, 0x00), 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(104.3, 92.2), QPointF(115.8, 91.6));
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), 0.5));
        p.drawLine(QPointF(114.2, 92.0), QPointF(113.2, 97.0));   // chin strap

        // Near arm reaching up to the panel's lower clamp.
        limb({{111.5, 101.5}, {105.5, 93.5}, {107.0, 79.5}}, jacket, 3.2);
        p.setPen(Qt::NoPen);
        p.setBrush(glove);
        p.drawEllipse(QPointF(107.2, 78.6), 1.9, 1.9);
    }
    // The scene painter must end before another painter opens on the same image.
    p.end();

    // Camera touches: a faint vignette, then scale down, then a little grain.
    {
        QPainter v(&img);
        // The vignette is applied at supersampled size, so it is smoothed by the same downscale as
        // everything else.
        QRadialGradient vig(QPointF(img.width() / 2.0, img.height() / 2.0), img.height() * 0.72);
        vig.setColorAt(0.6, QColor(0, 0, 0, 0));
        vig.setColorAt(1.0, QColor(0, 10, 30, 70));
        v.fillRect(img.rect(), vig);
    }
    QImage out = img.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                     .convertToFormat(QImage::Format_RGB32);
    // A fixed seed and a linear congruential step make the grain identical on every run. This is
    // what keeps the JPEG byte-for-byte reproducible.
    quint32 seed = 0x2400u;
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            // The top byte mod 7, minus 3, gives an offset from -3 to 3. The same offset is added
            // to all three channels and clamped to 0..255, so the grain has no tint.
            const int n = int((seed >> 24) % 7) - 3;
            const QRgb c = row[x];
            row[x] = qRgb(std::clamp(qRed(c) + n, 0, 255), std::clamp(qGreen(c) + n, 0, 255),
                          std::clamp(qBlue(c) + n, 0, 255));
        }
    }
    return out;
}

QImage drawSplash()
{
    // The card is 496 wide from x=0.5, so its outline falls on pixel centres. The last columns
    // stay plain white.
    QImage img(500, 327, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    // The window shows only 497 columns: the card ends there.
    const QRectF card(0.5, 0.5, 496, 326);
    const QPainterPath cardPath = roundedRect(card, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(cardPath);

    // Top band.
    p.save();
    // The band is clipped to the card path, so the rounded top corners cut it. Without the clip
    // the band would fill the square corners.
    p.setClipPath(cardPath);
    QLinearGradient band(0, 0, 0, 26);
    band.setColorAt(0, QColor(0x9c, 0xa6, 0xb1));
    band.setColorAt(1, QColor(0x7d, 0x88, 0x95));
    p.fillRect(QRectF(0, 0, 497, 26), band);
    p.fillRect(QRectF(0, 26, 497, 1), QColor(0x6a, 0x76, 0x84));
    p.restore();
    p.setPen(Qt::white);
    p.setFont(pixelFont(QStringLiteral("Liberation Sans"), 12, true));
    p.drawText(QRectF(300, 0, 184, 26), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("version 1.0"));

    // Calculator with a soft shadow, turned a little for life.
    const QPointF calcCentre(58, 170);
    const double calcTurn = -8;
    {
        // The shadow is drawn on its own layer 4 right and 6 down, with the calculator's turn,
        // then blurred. It is composited before the calculator so the body covers it.
        QImage shadow = transparentLayer(img.size());
        QPainter s(&shadow);
        s.setRenderHint(QPainter::Antialiasing);
        s.translate(calcCentre + QPointF(4, 6));
        s.rotate(calcTurn);
        s.setPen(Qt::NoPen);
        s.setBrush(QColor(20, 30, 50, 110));
        s.drawRoundedRect(QRectF(-34, -58, 68, 116), 8, 8);
        s.end();
        blur(shadow, 4);
        p.drawImage(0, 0, shadow);
    }
    p.save();
    p.translate(calcCentre);
    p.rotate(calcTurn);
    drawCalculator(p);
    p.restore();

    // Brand line and title.
    const double textLeft = 108;
    const double textRight = 318;
    const double brandBaseline = 112;
    p.setPen(QColor(0x56, 0x6c, 0x86));
    p.setFont(pixelFont(QStringLiteral("Liberation Sans"), 12));
    p.drawText(QPointF(textLeft + 1, brandBaseline), QStringLiteral("Brenvik · anteny sektorowe 2,4 GHz"));

    const QStringList title{QStringLiteral("TELLARIS"), QStringLiteral("QUORVA"),
                            QStringLiteral("ZASIĘG ANTENY")};
    // Start at 40 px and shrink one pixel at a time until the widest of the three lines fits the
    // 210-pixel text column. The loop stops at 12 px even if nothing fits.
    int px = 40;
    QFont titleFont;
    for (;; --px) {
        titleFont = pixelFont(QStringLiteral("Liberation Sans"), px, true);
        const QFontMetricsF fm(titleFont);
        double widest = 0;
        for (const QString& line : title)
            widest = std::max(widest, fm.horizontalAdvance(line));
        if (widest <= textRight - textLeft || px <= 12)
            break;
    }
    const QFontMetricsF fm(titleFont);
    p.setFont(titleFont);
    p.setPen(kTitleBlue);
    // The first baseline sits one ascent below a point 8 px under the brand line. Later lines step
    // by 98% of the line height.
    double baseline = brandBaseline + 8 + fm.ascent();
    for (const QString& line : title) {
        p.drawText(QPointF(textLeft, baseline), line);
        baseline += fm.height() * 0.98;
    }
    // Accent rule under the title.
    const double ruleY = baseline - fm.height() + fm.descent() + 14;
    p.fillRect(QRectF(textLeft + 1, ruleY, 44, 3), QColor(0x2f, 0x9a, 0x45));
    p.fillRect(QRectF(textLeft + 47, ruleY + 1, textRight - textLeft - 47, 1), QColor(0xc4, 0xce, 0xda));
    p.setPen(QColor(0x56, 0x6c, 0x86));
    p.setFont(pixelFont(QStringLiteral("Liberation Sans"), 12));
    p.drawText(QPointF(textLeft + 1, ruleY + 22), QStringLiteral("Gdzie wiązka anteny dociera do ziemi"));

    // The illustration, framed like a print.
    const QRect photo(330, 38, 154, 276);
    const QImage scene = drawMastScene(photo.size());
    p.save();
    const QPainterPath photoPath = roundedRect(QRectF(photo), 4);
    p.setClipPath(photoPath);
    p.drawImage(photo.topLeft(), scene);
    p.restore();
    p.setPen(QPen(QColor(0x6e, 0x80, 0x94), 1.0));
    p.setBrush(Qt::NoBrush);
    // The frame is grown by half a pixel, with a matching radius, so its stroke lies just outside
    // the clipped picture rather than over its edge.
    p.drawPath(roundedRect(QRectF(photo).adjusted(-0.5, -0.5, 0.5, 0.5), 4.5));

    // Card border last so nothing covers it.
    p.setPen(QPen(kCardBorder, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cardPath);
    p.end();
    return img;
}

// ---------------------------------------------------------------------------------------
// Button icons.

QImage roundButton(const QColor& top, const QColor& bottom, const QColor& rim)
{
    // The white, alpha-free canvas saves as a 24-bit BMP, which main checks after writing.
    QImage img(48, 48, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(24, 24);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 28));
    p.drawEllipse(c + QPointF(0.6, 1.2), 22.6, 22.6);
    QLinearGradient fill(0, 2, 0, 46);
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.setPen(QPen(rim, 1.2));
    p.setBrush(fill);
    p.drawEllipse(c, 22.0, 22.0);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.0));
    p.setBrush(Qt::NoBrush);
    // Qt measures arc angles counterclockwise from 3 o'clock in sixteenths of a degree. This arc
    // starts at 30 degrees and spans 120, lighting the upper rim.
    p.drawArc(QRectF(3.5, 3.5, 41, 41), 30 * 16, 120 * 16);
    p.end();
    return img;
}

QImage drawSettingsIcon()
{
    QImage img = roundButton(QColor(0xfb, 0xfc, 0xfd), QColor(0xd6, 0xde, 0xe7), QColor(0x98, 0xa6, 0xb6));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(24, 24);
    const int teeth = 8;
    // With 8 teeth the half pitch is 22.5 degrees. The outer corners sit at 9.45 degrees either
    // side of each tooth's centre, the inner ones at 20.7.
    const double outer = 15.0, inner = 11.2;
    QPainterPath gear;
    for (int i = 0; i < teeth; ++i) {
        const double a = 360.0 * i / teeth;
        const double half = 360.0 / teeth / 2;
        const QPointF pts[] = {
            polar(c, inner, a - half * 0.92),
            polar(c, outer, a - half * 0.42),
            polar(c, outer, a + half * 0.42),
            polar(c, inner, a + half * 0.92),
        };
        if (i == 0)
            gear.moveTo(pts[0]);
        else
            gear.lineTo(pts[0]);
        for (int k = 1; k < 4; ++k)
            gear.lineTo(pts[k]);
    }
    gear.closeSubpath();
    // Under the odd-even rule the inner circle becomes a hole through the gear, not a second
    // filled shape.
    gear.addEllipse(c, 4.6, 4.6);
    gear.setFillRule(Qt::OddEvenFill);
    QLinearGradient gf(0, 9, 0, 39);
    gf.setColorAt(0, QColor(0x78, 0x90, 0xaa));
    gf.setColorAt(1, QColor(0x46, 0x5c, 0x76));
    p.setPen(QPen(QColor(0x36, 0x48, 0x5e), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(gf);
    p.drawPath(gear);
    p.setPen(QPen(QColor(255, 255, 255, 70), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 8.3, 8.3);
    p.end();
    return img;
}

QImage drawComputeIcon()
{
    QImage img = roundButton(QColor(0xea, 0xea, 0xea), QColor(0xb0, 0xb0, 0xb0), QColor(0x7a, 0x7a, 0x7a));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    // The arrow is symmetric about x=24: the shaft runs from 20 to 28, the head from 12.5 to 35.5,
    // and the tip is at (24,37).
    arrow.moveTo(20, 10);
    arrow.lineTo(28, 10);
    arrow.lineTo(28, 23);
    arrow.lineTo(35.5, 23);
    arrow.lineTo(24, 37);
    arrow.lineTo(12.5, 23);
    arrow.lineTo(20, 23);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(0x10, 0x10, 0x10), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(QColor(0x10, 0x10, 0x10));
    p.drawPath(arrow);
    p.end();
    return img;
}

// ---------------------------------------------------------------------------------------
// The beam diagram. Its coordinates are fixed: the program paints the entered and computed
// values at picture coordinates, and the settings dialog shows only its top-left 425 x 201.
// Label areas left clear: (120,32) tilt, (128,80) beam angle, (80,172), (120,203), (184,235)
// distances; each about 60 x 13.

namespace diag {
// The ground line's row. The distance arrows' ends, the angles and the covered-ground ellipse are
// all taken from it.
constexpr double ground = 165;
// The beam's origin, on the antenna panel's right face. All beam lines and angle arcs start here.
constexpr QPointF feed(62, 23);
// Where the inner edge, the axis and the outer edge meet the ground. outerX = 424 leaves room
// inside the 450 pixel width.
constexpr double innerX = 144, axisX = 269, outerX = 424;
// The rows of the three distance arrows. rowOuter plus the 4 px extension reaches row 253, the
// last row of the 254 high image.
constexpr double rowInner = 187, rowAxis = 218, rowOuter = 249;
}   // namespace diag

QImage drawDiagram()
{
    using namespace diag;
    const QColor black(0, 0, 0);
    const QColor blue(0x1f, 0x4f, 0xd0);
    const QColor red(0xd4, 0x22, 0x22);
    const QColor mastGrey(0x44, 0x4c, 0x56);
    const QColor panelYellow(0xff, 0xf2, 0xa0);
    const QColor panelEdge(0x8a, 0x78, 0x28);
    const QColor coverGreen(0xc4, 0xec, 0xb8);
    const QColor coverEdge(0x8e, 0xc8, 0x80);
    const QColor dotted(0x50, 0x50, 0x50);
    const QColor extension(0x70, 0x70, 0x70);

    QImage img(450, 254, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Pixel centres, so one-pixel lines land on whole rows and columns.
    const auto c = [](double x, double y) { return QPointF(x + 0.5, y + 0.5); };
    const QPointF f = c(feed.x(), feed.y());

    // Covered ground first, everything else is drawn over it.
    p.setPen(QPen(coverEdge, 1.0));
    p.setBrush(coverGreen);
    // The ellipse runs from 3 left of innerX to 14 right of outerX, marking the covered ground
    // between the two beam edges.
    p.drawEllipse(QRectF(innerX - 3, ground - 7.5, outerX - innerX + 17, 16));

    // Soil hatching under the mast and the ground line.
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), 1.0));
    for (double x = 10; x <= 68; x += 5)
        p.drawLine(c(x, ground + 1), c(x - 4, ground + 5));
    p.setPen(QPen(black, 1.0));
    p.drawLine(c(0, ground), c(449, ground));

    // Lattice mast: tapered legs, horizontals and cross bracing.
    {
        const double top = 15, bottom = ground;
        const double lTop = 30, lBot = 22, rTop = 50, rBot = 58;
        const auto lx = [&](double y) { return lTop + (lBot - lTop) * (y - top) / (bottom - top); };
        const auto rx = [&](double y) { return rTop + (rBot - rTop) * (y - top) / (bottom - top); };
        // Bracing levels every 25 units, from the mast top at 15 down to the ground at 165.
        const double levels[] = {15, 40, 65, 90, 115, 140, 165};
        p.setPen(QPen(mastGrey, 0.8));
        for (size_t i = 0; i + 1 < std::size(levels); ++i) {
            const double y0 = levels[i], y1 = levels[i + 1];
            p.drawLine(QPointF(lx(y0) + 0.5, y0 + 0.5), QPointF(rx(y1) + 0.5, y1 + 0.5));
            p.drawLine(QPointF(rx(y0) + 0.5, y0 + 0.5), QPointF(lx(y1) + 0.5, y1 + 0.5));
            p.drawLine(QPointF(lx(y0) + 0.5, y0 + 0.5), QPointF(rx(y0) + 0.5, y0 + 0.5));
        }
        p.setPen(QPen(mastGrey, 1.6, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(lTop + 0.5, top), QPointF(lBot + 0.5, bottom + 0.5));
        p.drawLine(QPointF(rTop + 0.5, top), QPointF(rBot + 0.5, bottom + 0.5));
        p.drawLine(QPointF(lTop - 1, top + 0.5), QPointF(rTop + 2, top + 0.5));
        // Footings.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x9a, 0x9a, 0x9a));
        p.drawRect(QRectF(lBot - 3, bottom - 3, 7, 3));
        p.drawRect(QRectF(rBot - 3, bottom - 3, 7, 3));
        // Brackets holding the panel.
        p.setPen(QPen(mastGrey, 1.4, Qt::SolidLine, Qt::FlatCap));
        // The brackets run from the right leg to x=53, the panel's left face.
        p.drawLine(QPointF(rx(19) + 0.5, 19.5), QPointF(53, 19.5));
        p.drawLine(QPointF(rx(41) + 0.5, 41.5), QPointF(53, 41.5));
    }

    // Antenna panel, its feed on the front face.
    p.setPen(QPen(panelEdge, 1.0));
    p.setBrush(panelYellow);
    p.drawRoundedRect(QRectF(52.5, 0.5, 10, 46), 2, 2);
    p.setPen(QPen(QColor(0xd8, 0xc0, 0x50), 1.0));
    for (double y = 6; y <= 42; y += 6)
        p.drawLine(QPointF(55, y + 0.5), QPointF(60, y + 0.5));

    // Reference line at the feed height.
    {
        // The dash pattern is 1 on and 2 off, in units of the pen width.
        QPen pen(dotted, 1.0, Qt::CustomDashLine, Qt::FlatCap);
        pen.setDashPattern({1.0, 2.0});
        p.setPen(pen);
        p.drawLine(f, c(403, feed.y()));
    }

    // The beam: its two edges and its axis.
    p.setPen(QPen(blue, 1.4));
    p.drawLine(f, c(innerX, ground));
    p.drawLine(f, c(outerX, ground));
    p.setPen(QPen(red, 1.4));
    p.drawLine(f, c(axisX, ground));
    p.setPen(Qt::NoPen);
    p.setBrush(black);
    p.drawEllipse(f, 1.8, 1.8);

    // atan2 of the drop against the run gives degrees below the horizontal, matching polar's
    // clockwise convention. The axis is atan(142/207), about 34.4 degrees. The inner edge is about
    // 60.0 and the outer edge about 21.4.
    const auto downAngle = [&](double x) {
        return qRadiansToDegrees(std::atan2(ground - feed.y(), x - feed.x()));
    };
    const double aInner = downAngle(innerX), aAxis = downAngle(axisX), aOuter = downAngle(outerX);

    // Tilt: from the reference line down to the axis, small, so its value fits at (120,32).
    angleArc(p, f, 46, 0, aAxis, black);
    // Beam angle: between the two edges, its value outside it at (128,80).
    angleArc(p, f, 76, aOuter, aInner, black);

    // Height of the feed above the ground.
    dimensionArrow(p, c(2, feed.y()), c(2, ground), black);
    p.setPen(QPen(black, 1.0));
    p.drawLine(c(0, feed.y()), c(8, feed.y()));

    // Distances along the ground, measured from under the feed.
    {
        // A dashed line marks the foot of the feed down to the ground. Solid extension lines below
        // the ground carry the three distances down to their arrow rows.
        QPen ext(extension, 1.0);
        p.setPen(ext);
        QPen dash(QColor(0xa8, 0xa8, 0xa8), 1.0, Qt::CustomDashLine, Qt::FlatCap);
        dash.setDashPattern({3.0, 3.0});
        p.setPen(dash);
        p.drawLine(c(feed.x(), 48), c(feed.x(), ground - 1));
        p.setPen(ext);
        p.drawLine(c(feed.x(), ground + 1), c(feed.x(), rowOuter + 4));
        p.drawLine(c(innerX, ground + 1), c(innerX, rowInner + 4));
        p.drawLine(c(axisX, ground + 1), c(axisX, rowAxis + 4));
        p.drawLine(c(outerX, ground + 1), c(outerX, rowOuter + 4));
        // Each arrow runs from one pixel after the feed's column to one pixel before its edge's
        // column, so the heads touch the extension lines without crossing them.
        dimensionArrow(p, c(feed.x() + 1, rowInner), c(innerX - 1, rowInner), blue);
        dimensionArrow(p, c(feed.x() + 1, rowAxis), c(axisX - 1, rowAxis), red);
        dimensionArrow(p, c(feed.x() + 1, rowOuter), c(outerX - 1, rowOuter), blue);
    }

    // Letters for the three inputs, clear of the value labels.
    p.setFont(pixelFont(QStringLiteral("Liberation Sans"), 12, true));
    // Each letter is centred in a 12 x 14 box around the given point.
    const auto letter = [&](QPointF centre, const QString& s, const QColor& col) {
        const QRectF box(centre.x() - 6, centre.y() - 7, 12, 14);
        p.setPen(col);
        p.drawText(box, Qt::AlignCenter, s);
    };
    letter(QPointF(11, 94), QStringLiteral("H"), black);
    // P sits halfway between the horizontal and the outer edge, about 10.7 degrees, at radius 34.
    // S sits between the axis and the inner edge, about 47 degrees, at radius 62.
    letter(polar(f, 34, aOuter * 0.5), QStringLiteral("P"), red);
    letter(polar(f, 62, (aAxis + aInner) * 0.5), QStringLiteral("S"), blue);
    p.end();

    // White and the line colours are kept exact. If antialiasing produces more than 256 colours,
    // only the blended edge colours are approximated, and the program's labels land on unchanged
    // flat areas.
    return toIndexed8(img,
                      {qRgb(255, 255, 255), black.rgb(), blue.rgb(), red.rgb(), mastGrey.rgb(),
                       panelYellow.rgb(), panelEdge.rgb(), coverGreen.rgb(), coverEdge.rgb(), dotted.rgb(),
                       extension.rgb()});
}

// ---------------------------------------------------------------------------------------
// Program icon: a monitor with a green handheld in front of it. Each size is drawn for its
// own grid rather than scaled, so the small one stays readable.

QImage drawProgramIcon(int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Everything is laid out on a 32-unit grid and scaled by size/32: 0.5 for the 16 pixel icon.
    const double k = size / 32.0;
    p.scale(k, k);
    // Below 24 px, outlines are 2 units wide so they stay one whole pixel after scaling. Detail
    // such as the translucent fan edge and the small panel is left out.
    const bool small = size < 24;

    // Monitor: bezel, screen with a beam fan, neck and foot.
    const QColor outline(0x3c, 0x44, 0x4c);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9a, 0xa2, 0xaa));
    p.drawRect(QRectF(11, 21.5, 6, 4));
    p.setPen(QPen(outline, small ? 2.0 : 1.0));
    p.setBrush(QColor(0xb8, 0xbe, 0xc4));
    p.drawRoundedRect(QRectF(6.5, 25.5, 15, 3), 1, 1);
    QLinearGradient bezel(0, 2, 0, 22);
    bezel.setColorAt(0, QColor(0xf0, 0xf2, 0xf4));
    bezel.setColorAt(1, QColor(0xc0, 0xc6, 0xcc));
    p.setBrush(bezel);
    p.drawRoundedRect(QRectF(0.5, 2.5, 27, 20), 2, 2);
    const QRectF screen = small ? QRectF(3, 5, 22, 15) : QRectF(3, 5, 22, 15);
    QLinearGradient sf(screen.topLeft(), screen.bottomLeft());
    sf.setColorAt(0, QColor(0x2a, 0x6c, 0xc8));
    sf.setColorAt(1, QColor(0x12, 0x3c, 0x86));
    p.setPen(Qt::NoPen);
    p.setBrush(sf);
    p.drawRect(screen);
    if (!small) {
        QPainterPath fan;
        fan.moveTo(5.5, 8);
        fan.lineTo(16, 19.8);
        fan.lineTo(24.8, 19.8);
        fan.lineTo(24.8, 14);
        fan.closeSubpath();
        p.setBrush(QColor(0x8c, 0xd0, 0xff, 150));
        p.drawPath(fan);
        p.setPen(QPen(QColor(0xff, 0xff, 0xff), 0.9));
        p.drawLine(QPointF(5.5, 8), QPointF(21, 19.5));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xff, 0xf0, 0x80));
        p.drawRect(QRectF(4.5, 6.5, 2, 3.5));
    } else {
        QPainterPath fan;
        fan.moveTo(5, 7);
        fan.lineTo(14, 20);
        fan.lineTo(25, 20);
        fan.lineTo(25, 13);
        fan.closeSubpath();
        p.setBrush(QColor(0x9c, 0xd8, 0xff));
        p.drawPath(fan);
    }

    // Handheld in front, at the lower right.
    const QRectF dev = small ? QRectF(17, 10, 14, 21.5) : QRectF(18.5, 11.5, 12.5, 19.5);
    QLinearGradient df(dev.topLeft(), dev.topRight());
    df.setColorAt(0, QColor(0x52, 0xc0, 0x5e));
    df.setColorAt(1, QColor(0x1e, 0x7a, 0x30));
    p.setPen(QPen(QColor(0x0e, 0x46, 0x18), small ? 2.0 : 1.0));
    p.setBrush(df);
    p.drawRoundedRect(dev, 2.2, 2.2);
    const QRectF lcd = small ? QRectF(dev.left() + 3, dev.top() + 3, dev.width() - 6, 6)
                             : QRectF(dev.left() + 2, dev.top() + 2, dev.width() - 4, 5.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd6, 0xe6, 0xc0));
    p.drawRect(lcd);
    if (!small) {
        p.setBrush(QColor(0xf4, 0xf6, 0xf2));
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                p.drawRect(QRectF(dev.left() + 2 + col * 3.0, dev.top() + 9.5 + row * 3.0, 2, 2));
    } else {
        p.setBrush(QColor(0xf4, 0xf6, 0xf2));
        // Two-by-two keys on a 4-unit pitch replace the three-by-three grid, which would blur at
        // 16 px.
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 2; ++col)
                p.drawRect(QRectF(dev.left() + 3 + col * 4.0, dev.top() + 12 + row * 4.0, 2, 2));
    }
    p.end();
    return img;
}

// ---------------------------------------------------------------------------------------

bool fail(const QString& message)
{
    // Returns false so callers can write `return fail(...)`. Every message carries the tool's
    // name.
    std::fprintf(stderr, "brenvik_genassets: %s\n", qPrintable(message));
    return false;
}

bool save(const QImage& image, const QString& path, const char* format, int quality = -1)
{
    // A quality of -1 leaves the writer's default. main passes a fixed 92 only for the JPEG.
    if (!image.save(path, format, quality))
        return fail(QStringLiteral("cannot write %1").arg(path));
    return true;
}

bool writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    // A short write counts as a failure, as does failing to open.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data) != data.size())
        return fail(QStringLiteral("cannot write %1").arg(path));
    return true;
}

// Reads every entry of a file back and checks its size and depth.
bool check(const QString& path, const QList<QSize>& sizes, int depth)
{
    QImageReader reader(path);
    // Entries are read in order. Moving to the next entry before each one after the first catches
    // an icon with fewer entries than expected. A depth of 0 skips the depth check.
    for (int i = 0; i < sizes.size(); ++i) {
        if (i > 0 && !reader.jumpToNextImage())
            return fail(QStringLiteral("%1: entry %2 missing").arg(path).arg(i + 1));
        const QImage img = reader.read();
        if (img.isNull())
            return fail(QStringLiteral("%1: unreadable (%2)").arg(path, reader.errorString()));
        if (img.size() != sizes[i])
            return fail(QStringLiteral("%1: %2 x %3").arg(path).arg(img.width()).arg(img.height()));
        if (depth > 0 && img.depth() != depth)
            return fail(QStringLiteral("%1: depth %2, wanted %3").arg(path).arg(img.depth()).arg(depth));
    }
    return true;
}

// Qt reads 24-bit BMPs into 32-bit images, so read the header itself.
bool checkBmpBits(const QString& path, int bits)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1").arg(path));
    // 30 bytes cover the 14-byte file header and the info header up to the bits-per-pixel field.
    const QByteArray head = f.read(30);
    if (head.size() < 30 || !head.startsWith("BM"))
        return fail(QStringLiteral("%1: not a BMP").arg(path));
    // The bits per pixel is a little-endian 16-bit value 28 bytes into the file: 14 bytes of file
    // header, then the header size, width, height and planes.
    const int got = uchar(head[28]) | (uchar(head[29]) << 8);
    if (got != bits)
        return fail(QStringLiteral("%1: %2 bits per pixel, wanted %3").arg(path).arg(got).arg(bits));
    return true;
}

void warnOnMissingFonts()
{
    // QFontInfo reports the family actually matched. A different name means a substitute was used.
    // This only warns and does not stop the run.
    for (const char* family : {"Liberation Sans", "DejaVu Sans Mono"}) {
        const QFontInfo info(QFont(QString::fromLatin1(family)));
        if (info.family() != QLatin1String(family))
            std::fprintf(stderr, "brenvik_genassets: font %s not found, using %s; the pictures will differ\n",
                         family, qPrintable(info.family()));
    }
}

}   // namespace

int main(int argc, char** argv)
{
    // No display needed, and the same rendering wherever it runs.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable is set before the application is built, because the platform is chosen
    // during construction. The application object is needed for fonts and text drawing.
    QGuiApplication app(argc, argv);

    // Arguments are counted after the application has removed the Qt options it recognises, so
    // only the output folder remains.
    if (argc != 2) {
        std::fprintf(stderr, "usage: brenvik_genassets <output-dir>\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        fail(QStringLiteral("cannot create %1").arg(dir.path()));
        return 1;
    }
    warnOnMissingFonts();
    // Every output path is a file name inside the chosen folder.
    const auto at = [&](const char* name) { return dir.filePath(QString::fromLatin1(name)); };

    // Each icon size is drawn once and used for both the PNG and the ICO, so the two files show
    // the same 32 pixel picture.
    const QImage icon32 = drawProgramIcon(32);
    const QImage icon16 = drawProgramIcon(16);

    // The chain stops at the first failure. All files are written first and then each is read
    // back. Both BMP icons must be 24 bits, and the diagram 8-bit with an indexed depth of 8.
    const bool ok = save(drawSplash(), at("splash.jpg"), "JPG", 92)
        && save(drawSettingsIcon(), at("ustawienia.bmp"), "BMP")
        && save(drawComputeIcon(), at("oblicz.bmp"), "BMP") && save(drawDiagram(), at("diagram.bmp"), "BMP")
        && save(icon32.convertToFormat(QImage::Format_ARGB32), at("brenvik.png"), "PNG")
        && writeFile(at("brenvik.ico"), icoFile({icon16, icon32}))
        && check(at("splash.jpg"), {QSize(500, 327)}, 0) && check(at("ustawienia.bmp"), {QSize(48, 48)}, 0)
        && checkBmpBits(at("ustawienia.bmp"), 24) && check(at("oblicz.bmp"), {QSize(48, 48)}, 0)
        && checkBmpBits(at("oblicz.bmp"), 24) && check(at("diagram.bmp"), {QSize(450, 254)}, 8)
        && checkBmpBits(at("diagram.bmp"), 8) && check(at("brenvik.png"), {QSize(32, 32)}, 0)
        && check(at("brenvik.ico"), {QSize(16, 16), QSize(32, 32)}, 0);
    // Exit code 1 means a write or check failed. Code 2 is the usage error above.
    return ok ? 0 : 1;
}
