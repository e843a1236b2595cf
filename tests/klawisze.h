#pragma once
// One notation for key scripts in every suite: words separated by spaces, each a
// named key or characters typed one by one.
//   <Left> <Right> <Home> <End>, with S- for Shift (<S-Left>), <Del>, <S-Del>,
//   <BS>, <S-Ins>, <C-Ins>, <Esc>, <Spc>, <KP5> (keypad 5), <Tab>, <BTab>,
//   ^A ^C ^V ^X ^Z (Ctrl with a letter).
// Suites add words of their own (a click on a field) through `inne`.

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <functional>
#include <map>

struct TKlawisz {
    Qt::Key klawisz;
    Qt::KeyboardModifiers modyfikatory;
};

inline const std::map<QString, TKlawisz>& NazwaneKlawisze()
{
    static const std::map<QString, TKlawisz> nazwane = {
        {"<Left>", {Qt::Key_Left, Qt::NoModifier}},         {"<Right>", {Qt::Key_Right, Qt::NoModifier}},
        {"<Home>", {Qt::Key_Home, Qt::NoModifier}},         {"<End>", {Qt::Key_End, Qt::NoModifier}},
        {"<S-Left>", {Qt::Key_Left, Qt::ShiftModifier}},    {"<S-Right>", {Qt::Key_Right, Qt::ShiftModifier}},
        {"<S-Home>", {Qt::Key_Home, Qt::ShiftModifier}},    {"<S-End>", {Qt::Key_End, Qt::ShiftModifier}},
        {"<Del>", {Qt::Key_Delete, Qt::NoModifier}},        {"<S-Del>", {Qt::Key_Delete, Qt::ShiftModifier}},
        {"<BS>", {Qt::Key_Backspace, Qt::NoModifier}},      {"<S-Ins>", {Qt::Key_Insert, Qt::ShiftModifier}},
        {"<C-Ins>", {Qt::Key_Insert, Qt::ControlModifier}}, {"<Esc>", {Qt::Key_Escape, Qt::NoModifier}},
        {"<Spc>", {Qt::Key_Space, Qt::NoModifier}},         {"<KP5>", {Qt::Key_5, Qt::KeypadModifier}},
        {"<Tab>", {Qt::Key_Tab, Qt::NoModifier}},           {"<BTab>", {Qt::Key_Backtab, Qt::ShiftModifier}},
        {"^A", {Qt::Key_A, Qt::ControlModifier}},           {"^C", {Qt::Key_C, Qt::ControlModifier}},
        {"^V", {Qt::Key_V, Qt::ControlModifier}},           {"^X", {Qt::Key_X, Qt::ControlModifier}},
        {"^Z", {Qt::Key_Z, Qt::ControlModifier}},
    };
    return nazwane;
}

// Sends the script to `cel`, or else to whichever widget has the focus at each
// word. `inne` gets each word first and returns true when it has handled it.
inline void WyslijKlawisze(const QString& skrypt, const std::function<bool(const QString&)>& inne = {},
                           QWidget* staly = nullptr)
{
    for (const QString& slowo : skrypt.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (inne && inne(slowo))
            continue;
        // Where a window just closed, the focus comes to the next one only once the
        // activation has gone round, later on a busy machine. A focus that never comes
        // is reported by the check below, with the key it was for.
        if (!staly)
            static_cast<void>(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 2000));
        QWidget* cel = staly ? staly : QApplication::focusWidget();
        QVERIFY2(cel, qPrintable("no focus for " + slowo));
        if (const auto k = NazwaneKlawisze().find(slowo); k != NazwaneKlawisze().end()) {
            QTest::keyClick(cel, k->second.klawisz, k->second.modyfikatory);
            continue;
        }
        QVERIFY2(!slowo.startsWith(QLatin1Char('<')), qPrintable("unknown key " + slowo));
        for (const QChar znak : slowo) {
            if (znak.unicode() < 0x80)
                QTest::keyClick(cel, znak.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, cel, Qt::Key_unknown, QString(znak), Qt::NoModifier);
        }
    }
}
