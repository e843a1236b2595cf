#pragma once

#include <QClipboard>
#include <QString>

#include <optional>

class QMimeData;

namespace platforma {

// The clipboard and the X primary selection as the memos and fields read them. Qt's
// X11 clipboard waits up to 5 s for each request to another program that owns it, and a
// paste makes two or three: a hung owner froze the window for seconds. Here a selection
// that another X client owns is read over a connection of our own, with one deadline
// for the whole read, whatever the owner does (answers nothing, never ends a transfer
// in parts, dies in the middle). What this program owns itself, and every other
// platform, goes through Qt.

// The most a read of another program's selection waits, in milliseconds.
inline constexpr int CzasSchowkaMs = 1500;

// The selection's text, at most `maks` UTF-16 units of it (a character is not split);
// nothing when it holds no text, nobody owns it or the owner did not answer in time.
std::optional<QString> TekstSchowka(QClipboard::Mode tryb, qsizetype maks);

// Whether the selection offers text; false also for an owner that does not answer in time.
bool SchowekMaTekst(QClipboard::Mode tryb);

// The mode whose system clipboard data `dane` is, when it is another program's data that
// only the functions above may read; nothing for any other data (a drop, our own).
std::optional<QClipboard::Mode> ObcySchowek(const QMimeData* dane);

}   // namespace platforma
