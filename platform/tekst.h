#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

class QPainter;

namespace platforma {

// How RysujTekst lays a text out. Without either flag a text keeps its own line breaks
// only, and an ampersand marks the letter after it for underlining ("&&" stands for one).
enum TFlagaTekstu : unsigned {
    LamanieSlow = 0x0010,   // break lines between words at the rectangle's right edge
    BezPrefiksu = 0x0800,   // an ampersand is an ampersand
};
using TFlagiTekstu = unsigned;

// One laid-out line: its text and, with prefix processing, the index of the character
// to underline (-1 for none).
struct TLiniaTekstu {
    QString tekst;
    int podkreslenie = -1;
    bool operator==(const TLiniaTekstu&) const = default;
};

// Splits `tekst` into the lines RysujTekst draws into a rectangle `szerokosc` pixels
// wide, with `miara` giving a piece of text's width. Lines end at the text's own line
// breaks (CR LF, LF or CR); with LamanieSlow also before a word that would pass the
// right edge. The blanks where a line is broken are dropped, those leading the text or
// following one of its line breaks are kept. A word wider than the whole rectangle
// stands on a line of its own, unsplit.
std::vector<TLiniaTekstu> LinieTekstu(const QString& tekst, int szerokosc, TFlagiTekstu flagi,
                                      const std::function<int(const QString&)>& miara);

// Draws `tekst` with the painter's font and pen from the top-left corner of `obszar`,
// no inset, one font height per line, clipped to `obszar`. With the painter in opaque
// background mode every line's text box is first filled with the painter's background.
// Returns the height of the lines laid out, drawn or cut.
int RysujTekst(QPainter& p, const QString& tekst, const QRect& obszar, TFlagiTekstu flagi);

}   // namespace platforma
