// Editing rules of the three-digit masked field, without Qt Widgets.
#include "platform/modelmaski.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>

namespace {

using TRuch = platforma::TMaskModel::TRuch;
using TWynikZnaku = platforma::TMaskModel::TWynikZnaku;

// A field with its own clipboard and a log of what the caller would see:
// '!' a beep, 'E' an Escape left to the dialog, "{...}" text cut or copied.
struct TPrzebieg {
    // The field under test. A freshly constructed model is expected to hold three blanks with the
    // first position selected, as the "untouched" row shows.
    platforma::TMaskModel model;
    // Clipboard as code points. ^V pastes it into the model, and ^C or ^X replace it with what the
    // model returned.
    std::u32string schowek;
    // Everything appended here is compared character for character with the "zdarzenia" column, so
    // the order of beeps, escapes and braces matters.
    QString zdarzenia;
};

// toUcs4 turns a UTF-16 surrogate pair into one code point, so a character outside the BMP reaches
// the model as a single value rather than two halves.
std::u32string Kody(const QString& tekst)
{
    const QList<uint> kody = tekst.toUcs4();
    return std::u32string(kody.begin(), kody.end());
}

// Widens each byte to one code point. It is used on the text returned by Kopiuj or Wytnij, which
// the rows expect to be digits and blanks only.
std::u32string Kody(std::string_view latin1)
{
    return std::u32string(latin1.begin(), latin1.end());
}

// Blanks become '_' so that leading, inner and trailing blanks are visible in expected strings and
// failure messages, e.g. " 5 " is shown as "_5_".
QString Widoczny(std::string_view tekst)
{
    QString wynik = QString::fromLatin1(tekst.data(), static_cast<qsizetype>(tekst.size()));
    return wynik.replace(QLatin1Char(' '), QLatin1Char('_'));
}

// The positions with blanks as '_', the selection in brackets, and '|' for a caret
// with nothing selected: "1[_]_", "[123]", "123|".
QString Stan(const platforma::TMaskModel& model)
{
    // Example: positions "1  " with selection 1+1 give od=1 and doPozycji=2, and the loop emits
    // "1", "[", "_", "]", "_", which is "1[_]_".
    const int od = model.PoczatekZaznaczenia();
    const int doPozycji = od + model.DlugoscZaznaczenia();
    const QString pozycje = Widoczny(model.Pozycje());
    QString stan;
    for (int i = 0; i <= pozycje.size(); ++i) {
        // The closing bracket is emitted before the character at doPozycji, so the bracket
        // encloses the positions od to doPozycji-1.
        if (od != doPozycji && i == doPozycji)
            stan += QLatin1Char(']');
        // The caret is drawn only when nothing is selected. With a selection, the brackets alone
        // show the state, e.g. "123|" has od = doPozycji = 3 and caret 3.
        if (od == doPozycji && i == model.Kursor())
            stan += QLatin1Char('|');
        if (i == pozycje.size())
            break;
        if (od != doPozycji && i == od)
            stan += QLatin1Char('[');
        stan += pozycje[i];
    }
    return stan;
}

// Cut and copy share this helper. Either way the returned text replaces the clipboard and is
// logged in braces, so a cut with nothing selected logs "{}".
void Wytnij(TPrzebieg& p, bool usun)
{
    const std::string tekst = usun ? p.model.Wytnij() : p.model.Kopiuj();
    p.schowek = Kody(tekst);
    p.zdarzenia += QLatin1Char('{') + Widoczny(tekst) + QLatin1Char('}');
}

// Keys separated by spaces: <Left> <Right> <Home> <End> (with S- for Shift), <Del>, <BS>,
// <Spc>, <Tab> (entering the field by Tab), <Klik>, <Esc>, ^A, ^C, ^X, ^V. Any
// other word types its characters one by one.
void Wykonaj(TPrzebieg& p, const QString& klawisze)
{
    using TAkcja = std::function<void(TPrzebieg&)>;
    // Built once on first use. Shifted moves pass true as the second argument of Przesun to extend
    // the selection, and keys missing from the map fall through to the typing branch below.
    static const std::map<QString, TAkcja> akcje = {
        {"<Left>", [](TPrzebieg& q) { q.model.Przesun(TRuch::Lewo); }},
        {"<Right>", [](TPrzebieg& q) { q.model.Przesun(TRuch::Prawo); }},
        {"<Home>", [](TPrzebieg& q) { q.model.Przesun(TRuch::Poczatek); }},
        {"<End>", [](TPrzebieg& q) { q.model.Przesun(TRuch::Koniec); }},
        {"<S-Left>", [](TPrzebieg& q) { q.model.Przesun(TRuch::Lewo, true); }},
        {"<S-Right>", [](TPrzebieg& q) { q.model.Przesun(TRuch::Prawo, true); }},
        {"<S-Home>", [](TPrzebieg& q) { q.model.Przesun(TRuch::Poczatek, true); }},
        {"<S-End>", [](TPrzebieg& q) { q.model.Przesun(TRuch::Koniec, true); }},
        {"<Del>", [](TPrzebieg& q) { q.model.Usun(); }},
        {"<BS>", [](TPrzebieg& q) { q.model.UsunWstecz(); }},
        {"<Tab>",
         [](TPrzebieg& q) {
             // The positions are recorded before selecting all, so a later <Esc> can bring back
             // exactly what the field held when it was entered.
             q.model.Zapamietaj();
             q.model.ZaznaczWszystko();
         }},
        {"<Klik>", [](TPrzebieg& q) { q.model.ZaznaczPierwsza(); }},
        {"<Esc>",
         [](TPrzebieg& q) {
             // An Escape is consumed by restoring only when the field was edited since the last
             // recording. Otherwise it is logged as 'E'. After a restore, Zmieniony is false
             // again, so a second Escape reaches the dialog, as the "escape after restore" row
             // expects.
             if (q.model.Zmieniony())
                 q.model.Przywroc();
             else
                 q.zdarzenia += QLatin1Char('E');
         }},
        {"^A", [](TPrzebieg& q) { q.model.ZaznaczWszystko(); }},
        {"^C", [](TPrzebieg& q) { Wytnij(q, false); }},
        {"^X", [](TPrzebieg& q) { Wytnij(q, true); }},
        {"^V", [](TPrzebieg& q) { q.model.Wklej(q.schowek); }},
    };
    // Only a Sygnal result is logged. A written digit and a digit left out are both silent, which
    // is how rows tell a beep apart from an ignored key.
    const auto znak = [&p](char32_t z) {
        if (p.model.Znak(z) == TWynikZnaku::Sygnal)
            p.zdarzenia += QLatin1Char('!');
    };
    // Splitting on single spaces with SkipEmptyParts makes an empty script perform no keys and
    // makes repeated spaces harmless. This is also why a typed space needs the <Spc> word.
    for (const QString& klawisz : klawisze.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (const auto akcja = akcje.find(klawisz); akcja != akcje.end()) {
            akcja->second(p);
        } else if (klawisz == QLatin1String("<Spc>")) {
            znak(U' ');
        } else {
            // This stops a misspelled bracketed key from silently being typed as letters. QVERIFY2
            // only returns from Wykonaj, so klawisze checks currentTestFailed afterwards.
            QVERIFY2(!klawisz.startsWith(QLatin1Char('<')), qPrintable("unknown key " + klawisz));
            // toUcs4 is used so that a character outside the BMP is typed as one code point.
            for (const char32_t z : klawisz.toUcs4())
                znak(z);
        }
    }
}

// What every state must satisfy; empty when it does.
QString Niezgodnosc(const platforma::TMaskModel& model)
{
    // The checks run in order, and the first violation found is returned as a message.
    const std::string_view pozycje = model.Pozycje();
    if (pozycje.size() != platforma::TMaskModel::Dlugosc)
        return QStringLiteral("%1 positions").arg(pozycje.size());
    for (const char z : pozycje)
        if (z != ' ' && (z < '0' || z > '9'))
            return QStringLiteral("position holds byte %1").arg(static_cast<unsigned char>(z));
    // Tekst must equal the positions with only trailing blanks dropped. For example, "1 3" stays
    // "1 3", " 5 " becomes " 5", and "   " becomes "".
    std::string oczekiwany(pozycje);
    while (!oczekiwany.empty() && oczekiwany.back() == ' ')
        oczekiwany.pop_back();
    const std::string tekst = model.Tekst();
    if (tekst != oczekiwany || tekst.size() > 3 || (!tekst.empty() && tekst.back() == ' '))
        return QStringLiteral("text '%1' of positions '%2'")
            .arg(QString::fromStdString(tekst), Widoczny(pozycje));
    const int kursor = model.Kursor();
    const int od = model.PoczatekZaznaczenia();
    const int dlugosc = model.DlugoscZaznaczenia();
    // The caret may sit on any of the three positions or just after the last one, and the
    // selection must lie inside the field.
    if (kursor < 0 || kursor > 3 || od < 0 || dlugosc < 0 || od + dlugosc > 3)
        return QStringLiteral("caret %1, selection %2+%3").arg(kursor).arg(od).arg(dlugosc);
    // The caret must lie at the start of the selection, inside it, or at its end.
    if (kursor < od || kursor > od + dlugosc)
        return QStringLiteral("caret %1 outside selection %2+%3").arg(kursor).arg(od).arg(dlugosc);
    // Nothing may be selected only when the caret is past the last position. For example, "123|"
    // is accepted, but a caret at 1 with an empty selection is reported.
    if (kursor < 3 && dlugosc == 0)
        return QStringLiteral("caret %1 with nothing selected").arg(kursor);
    // An empty QString means no violation, and the callers compare against exactly that.
    return {};
}

// Up to 40 code points mixing digits, ASCII, digits of other scripts, code points
// whose lowest byte is a digit's, surrogates and arbitrary 32-bit values.
std::u32string LosowySchowek(std::mt19937& los)
{
    // Code points that case 4 of the switch below picks from with equal chance.
    static constexpr std::array<char32_t, 8> wzory = {
        0x105, 0x20AC, 0x1F600, 0x663, 0xFF11, 0x131, 0xD800, 0x110030,
    };
    // The length is drawn from 0 to 40 inclusive, so an empty clipboard is among the cases.
    const std::size_t dlugosc = std::uniform_int_distribution<std::size_t>(0, 40)(los);
    std::u32string tekst;
    while (tekst.size() < dlugosc) {
        // Two of the five cases add an ASCII digit. The others add a printable ASCII character
        // (0x20 + 0..0x5E, up to 0x7E), an arbitrary 32-bit value, or an entry of wzory.
        switch (los() % 5) {
        case 0:
        case 1: tekst += static_cast<char32_t>(U'0' + los() % 10); break;
        case 2: tekst += static_cast<char32_t>(0x20 + los() % 0x5f); break;
        // A raw generator output can be a surrogate or lie far above U+10FFFF. Values like these
        // are the ones the model must treat as non-digits.
        case 3: tekst += static_cast<char32_t>(los()); break;
        default: tekst += wzory[los() % wzory.size()]; break;
        }
    }
    return tekst;
}

// Half of the characters are ASCII digits, a quarter are printable ASCII including the space, and
// a quarter are arbitrary 32-bit values. Each call consumes two generator outputs.
char32_t LosowyZnak(std::mt19937& los)
{
    switch (los() % 4) {
    case 0:
    case 1: return U'0' + los() % 10;
    case 2: return U' ' + los() % 0x5f;
    default: return static_cast<char32_t>(los());
    }
}

}   // namespace

// Three slots: a table of key scripts with exact expected states, direct pastes of code points
// that QString cannot carry, and a long random run checked against invariants.
class TestModelMaski : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a key script, the starting clipboard, the expected rendering by Stan, the
    // expected Tekst, and the expected event log.
    void klawisze_data()
    {
        QTest::addColumn<QString>("klawisze");
        QTest::addColumn<QString>("schowek");
        QTest::addColumn<QString>("stan");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("zdarzenia");
        // Used as the clipboard in rows that never paste.
        const QString pusty;

        QTest::newRow("untouched") << "" << pusty << "[_]__"
                                   << ""
                                   << "";
        QTest::newRow("one digit") << "1" << pusty << "1[_]_"
                                   << "1"
                                   << "";
        // After the third digit the caret passes the end and nothing stays selected.
        QTest::newRow("three digits") << "123" << pusty << "123|"
                                      << "123"
                                      << "";
        // A digit typed with nothing selected is left out without a beep.
        QTest::newRow("fourth digit changes nothing") << "1234" << pusty << "123|"
                                                      << "123"
                                                      << "";
        // <Home> selects position 0. The digit overwrites it and the selection advances to
        // position 1.
        QTest::newRow("home then overwrite") << "123 <Home> 9" << pusty << "9[2]3"
                                             << "923"
                                             << "";
        QTest::newRow("left then overwrite") << "123 <Left> <Left> 0" << pusty << "10[3]"
                                             << "103"
                                             << "";
        QTest::newRow("left stops at start") << "<Left> 5" << pusty << "5[_]_"
                                             << "5"
                                             << "";
        // Moving right leaves a blank, which remains in Tekst as a leading space: " 5".
        QTest::newRow("right over a blank") << "<Right> 5" << pusty << "_5[_]"
                                            << " 5"
                                            << "";
        // The caret stops at 3, and the digit typed there is ignored.
        QTest::newRow("right stops at end") << "<Right> <Right> <Right> <Right> 5" << pusty << "___|"
                                            << ""
                                            << "";
        QTest::newRow("blank between digits") << "1 <End> <Left> 7" << pusty << "1_7|"
                                              << "1 7"
                                              << "";

        QTest::newRow("tab selects all") << "123 <Tab>" << pusty << "[123]"
                                         << "123"
                                         << "";
        // The digit goes into the first selected position, the rest of the selection is blanked,
        // and the next position is selected.
        QTest::newRow("digit replaces all") << "123 <Tab> 4" << pusty << "4[_]_"
                                            << "4"
                                            << "";
        // Left from a select-all leaves only the last position selected.
        QTest::newRow("left after tab") << "123 <Tab> <Left>" << pusty << "12[3]"
                                        << "123"
                                        << "";
        QTest::newRow("shift right") << "123 <Home> <S-Right>" << pusty << "[12]3"
                                     << "123"
                                     << "";
        // Shift+Left grows the selection leftwards while keeping position 2 inside it.
        QTest::newRow("shift left") << "123 <Left> <S-Left>" << pusty << "1[23]"
                                    << "123"
                                    << "";
        QTest::newRow("shift home from end") << "123 <S-Home>" << pusty << "[123]"
                                             << "123"
                                             << "";
        QTest::newRow("shift end") << "123 <Home> <Right> <S-End>" << pusty << "1[23]"
                                   << "123"
                                   << "";
        // The digit is written at position 1, position 2 is blanked and then selected, so Tekst
        // drops to "19".
        QTest::newRow("digit replaces part") << "123 <Left> <S-Left> 9" << pusty << "19[_]"
                                             << "19"
                                             << "";
        QTest::newRow("click selects first") << "123 <Klik>" << pusty << "[1]23"
                                             << "123"
                                             << "";

        // Delete blanks the selected position without shifting the others left.
        QTest::newRow("delete current") << "123 <Home> <Del>" << pusty << "[_]23"
                                        << " 23"
                                        << "";
        QTest::newRow("delete keeps the rest") << "123 <Home> <Right> <Del>" << pusty << "1[_]3"
                                               << "1 3"
                                               << "";
        QTest::newRow("delete at end") << "123 <Del>" << pusty << "123|"
                                       << "123"
                                       << "";
        // Deleting a selection blanks all of it and selects its first position.
        QTest::newRow("delete selection") << "123 <Home> <S-Right> <Del>" << pusty << "[_]_3"
                                          << "  3"
                                          << "";
        // From the caret at 3, Backspace blanks position 2 and selects it.
        QTest::newRow("backspace") << "123 <BS>" << pusty << "12[_]"
                                   << "12"
                                   << "";
        QTest::newRow("backspace keeps the rest") << "123 <Left> <BS>" << pusty << "1[_]3"
                                                  << "1 3"
                                                  << "";
        // At position 0 Backspace has nothing before it, so the field is unchanged.
        QTest::newRow("backspace at start") << "1 <Home> <BS>" << pusty << "[1]__"
                                            << "1"
                                            << "";
        QTest::newRow("backspace selection") << "123 <Home> <S-Right> <BS>" << pusty << "[_]_3"
                                             << "  3"
                                             << "";
        QTest::newRow("backspace all") << "123 <Tab> <BS>" << pusty << "[_]__"
                                       << ""
                                       << "";

        // A cut blanks the same positions Delete would, and also logs the removed text.
        QTest::newRow("cut selection") << "123 <Home> <S-Right> ^X" << pusty << "[_]_3"
                                       << "  3"
                                       << "{12}";
        QTest::newRow("cut current") << "123 <Left> ^X" << pusty << "12[_]"
                                     << "12"
                                     << "{3}";
        QTest::newRow("cut at end") << "123 ^X" << pusty << "123|"
                                    << "123"
                                    << "{}";
        // Keys "1 <Right> 3" give "1 3". The cut keeps the inner blank as '_', and the field ends
        // fully blank.
        QTest::newRow("cut keeps blanks") << "1 <Right> 3 <Tab> ^X" << pusty << "[_]__"
                                          << ""
                                          << "{1_3}";
        // A copy includes the trailing blank even though Tekst drops it.
        QTest::newRow("copy") << "12 <Tab> ^C" << pusty << "[12_]"
                              << "12"
                              << "{12_}";
        // The cut text "12 " is pasted from position 1. '1' and '2' fill positions 1 and 2, the
        // blank has no room left, and the caret ends at 3.
        QTest::newRow("cut then paste") << "12 <Tab> ^X <Right> ^V" << pusty << "_12|"
                                        << " 12"
                                        << "{12_}";

        // Each non-digit code point takes one position as a blank, so "2,5" becomes "2 5".
        QTest::newRow("paste 2,5") << "^V"
                                   << "2,5"
                                   << "2_5|"
                                   << "2 5"
                                   << "";
        QTest::newRow("paste 1234") << "^V"
                                    << "1234"
                                    << "123|"
                                    << "123"
                                    << "";
        // Pasting one digit overwrites only the selected position and selects the next one.
        QTest::newRow("paste into middle") << "123 <Home> <Right> ^V"
                                           << "9"
                                           << "19[3]"
                                           << "193"
                                           << "";
        QTest::newRow("paste over all") << "123 <Tab> ^V"
                                        << "7"
                                        << "7[_]_"
                                        << "7"
                                        << "";
        QTest::newRow("paste over part") << "123 <Home> <S-Right> ^V"
                                         << "4"
                                         << "4[_]3"
                                         << "4 3"
                                         << "";
        // Pasting an empty clipboard still blanks the selected position.
        QTest::newRow("paste nothing") << "123 <Home> ^V" << pusty << "[_]23"
                                       << " 23"
                                       << "";
        QTest::newRow("paste at end") << "123 ^V"
                                      << "45"
                                      << "123|"
                                      << "123"
                                      << "";
        // The trailing blank takes position 1, so the caret lands on position 2, while Tekst drops
        // the blank.
        QTest::newRow("paste trailing blank") << "^V"
                                              << "1 "
                                              << "1_[_]"
                                              << "1"
                                              << "";
        // Letters become blanks but still take positions, so '3' at position 2 survives and is
        // selected.
        QTest::newRow("paste letters") << "123 <Home> ^V"
                                       << "ab"
                                       << "__[3]"
                                       << "  3"
                                       << "";
        // Only the first three code points of a long clipboard can land.
        QTest::newRow("paste long") << "^V" << QString(100000, QLatin1Char('7')) << "777|"
                                    << "777"
                                    << "";
        // NUL is a non-digit taking one position, so it does not end the pasted text.
        QTest::newRow("paste NUL") << "^V" << QString(QChar(0)) + QLatin1Char('7') << "_7[_]"
                                   << " 7"
                                   << "";
        // The rows from here to "fullwidth digit" check that each code point takes exactly one
        // position however many UTF-8 or UTF-16 units it has, and that only ASCII digits are
        // written.
        QTest::newRow("paste 2-byte") << "^V" << QString::fromUtf8("é1") << "_1[_]"
                                      << " 1"
                                      << "";
        QTest::newRow("paste 3-byte") << "^V" << QString::fromUtf8("€12") << "_12|"
                                      << " 12"
                                      << "";
        QTest::newRow("paste surrogate pair") << "^V" << QString::fromUtf8("😀12") << "_12|"
                                              << " 12"
                                              << "";
        QTest::newRow("paste U+10FFFF") << "^V" << QString::fromUcs4(U"\U0010FFFF12") << "_12|"
                                        << " 12"
                                        << "";
        QTest::newRow("paste arabic digit") << "^V" << QString::fromUtf8("٣4") << "_4[_]"
                                            << " 4"
                                            << "";
        QTest::newRow("paste fullwidth digit") << "^V" << QString::fromUtf8("１2") << "_2[_]"
                                               << " 2"
                                               << "";
        // U+0131 and U+0231 end in the byte of '1': only the whole code point counts.
        QTest::newRow("paste code point ending like a digit") << "^V" << QString::fromUtf8("ıȱ3") << "__3|"
                                                              << "  3"
                                                              << "";
        QTest::newRow("letter beeps") << "a" << pusty << "[_]__"
                                      << ""
                                      << "!";
        QTest::newRow("space beeps") << "1 <Spc>" << pusty << "1[_]_"
                                     << "1"
                                     << "!";
        QTest::newRow("arabic digit beeps") << QString::fromUtf8("\u0663") << pusty << "[_]__"
                                            << ""
                                            << "!";
        // A refused character beeps and leaves the whole selection as it was.
        QTest::newRow("beep keeps selection") << "123 <Tab> x" << pusty << "[123]"
                                              << "123"
                                              << "!";
        QTest::newRow("beep at end") << "123 ." << pusty << "123|"
                                     << "123"
                                     << "!";
        // The three non-digits beep once each, and the digits between them are still typed.
        QTest::newRow("beeps counted") << "1a2b-" << pusty << "12[_]"
                                       << "12"
                                       << "!!!";

        QTest::newRow("escape unedited") << "<Esc>" << pusty << "[_]__"
                                         << ""
                                         << "E";
        // <Tab> recorded three blanks, so Escape restores them with everything selected.
        QTest::newRow("escape restores") << "<Tab> 12 <Esc>" << pusty << "[___]"
                                         << ""
                                         << "";
        QTest::newRow("escape after restore") << "<Tab> 12 <Esc> <Esc>" << pusty << "[___]"
                                              << ""
                                              << "E";
        // Escape returns to the text recorded at <Tab>, not to an empty field.
        QTest::newRow("escape to recorded text") << "12 <Tab> 3 <Esc>" << pusty << "[12_]"
                                                 << "12"
                                                 << "";
        QTest::newRow("escape after delete") << "12 <Tab> <End> <BS> <Esc>" << pusty << "[12_]"
                                             << "12"
                                             << "";
        QTest::newRow("escape after paste") << "<Tab> ^V <Esc>"
                                            << "9"
                                            << "[___]"
                                            << ""
                                            << "";
        // Retyping the digit already there still counts as an edit, so Escape restores instead of
        // reaching the dialog.
        QTest::newRow("same digit is an edit") << "1 <Tab> <Home> 1 <Esc>" << pusty << "[1__]"
                                               << "1"
                                               << "";
        QTest::newRow("moving is no edit") << "1 <Tab> <Left> <Esc>" << pusty << "1_[_]"
                                           << "1"
                                           << "E";
        // A digit that is left out is no edit, so Escape reaches the dialog.
        QTest::newRow("digit at end is no edit") << "123 <Tab> <End> 4 <Esc>" << pusty << "123|"
                                                 << "123"
                                                 << "E";
        // The beep from 'x' comes before the 'E' in the log because keys are processed in order.
        QTest::newRow("refused key is no edit") << "<Tab> x <Esc>" << pusty << "[___]"
                                                << ""
                                                << "!E";
        QTest::newRow("backspace at start is no edit") << "<Tab> <Home> <BS> <Esc>" << pusty << "[_]__"
                                                       << ""
                                                       << "E";
        QTest::newRow("delete at end is no edit") << "<Tab> <End> <Del> <Esc>" << pusty << "___|"
                                                  << ""
                                                  << "E";
    }

    void klawisze()
    {
        QFETCH(QString, klawisze);
        QFETCH(QString, schowek);
        QFETCH(QString, stan);
        QFETCH(QString, tekst);
        QFETCH(QString, zdarzenia);

        TPrzebieg p;
        // The clipboard is filled before any key runs, so a ^V in the script pastes the row's
        // "schowek" column.
        p.schowek = Kody(schowek);
        Wykonaj(p, klawisze);
        // A failed QVERIFY2 inside Wykonaj only returns from Wykonaj, so this return keeps the
        // comparisons below from running on a half-typed state.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(Stan(p.model), stan);
        QCOMPARE(QString::fromStdString(p.model.Tekst()), tekst);
        QCOMPARE(p.zdarzenia, zdarzenia);
        // Every row must also satisfy the invariants, not just match its expected values.
        QCOMPARE(Niezgodnosc(p.model), QString());
    }

    // Code points no QString holds reach the model as blanks too, and only the
    // text it is given is read, not what follows it in memory.
    void wklejanieKodow_data()
    {
        // A QList<uint> can carry lone surrogates and values above U+10FFFF, which no valid
        // QString holds.
        QTest::addColumn<QList<uint>>("kody");
        // This is the length of the view handed to Wklej, which can be shorter than kody.
        QTest::addColumn<int>("dlugosc");
        QTest::addColumn<QString>("stan");
        QTest::newRow("lone surrogate") << QList<uint>{0xD800, '1'} << 2 << "_1[_]";
        QTest::newRow("past U+10FFFF") << QList<uint>{0x110031, '2'} << 2 << "_2[_]";
        QTest::newRow("all bits set") << QList<uint>{0xFFFFFFFF, '3'} << 2 << "_3[_]";
        // The view ends after two code points, so the '3' in the buffer must not be pasted.
        QTest::newRow("digits cut by the length") << QList<uint>{'1', '2', '3'} << 2 << "12[_]";
        // An empty view pastes nothing, and position 0 stays selected.
        QTest::newRow("nothing of it") << QList<uint>{'1', '2'} << 0 << "[_]__";
    }

    void wklejanieKodow()
    {
        QFETCH(QList<uint>, kody);
        QFETCH(int, dlugosc);
        QFETCH(QString, stan);
        const std::u32string tekst(kody.begin(), kody.end());
        platforma::TMaskModel model;
        // substr is given a length no larger than the buffer, so the view stops exactly at dlugosc
        // code points.
        model.Wklej(std::u32string_view(tekst).substr(0, static_cast<std::size_t>(dlugosc)));
        QCOMPARE(Stan(model), stan);
    }

    // A million random operations with random clipboard bytes, the invariants checked
    // after each one, plus what each kind of operation must leave alone.
    void losowe()
    {
        // The fixed seed makes the sequence repeatable, so a reported step number can be
        // reproduced.
        std::mt19937 los(2004u);
        platforma::TMaskModel model;
        std::u32string schowek;
        // This tracks what Przywroc is expected to bring back. Before any Zapamietaj, that is the
        // fresh model's positions.
        std::string zapamietane(model.Pozycje());
        for (int krok = 0; krok < 1'000'000; ++krok) {
            const std::string przed(model.Pozycje());
            const int od = model.PoczatekZaznaczenia();
            const int dlugosc = model.DlugoscZaznaczenia();
            const int kursor = model.Kursor();
            // This substring is valid because the previous step's invariants guarantee od +
            // dlugosc ≤ 3.
            const std::string zaznaczone = przed.substr(static_cast<std::size_t>(od),
                                                        static_cast<std::size_t>(dlugosc));
            // Positions outside [poza, pozaDo) must come out unchanged.
            int poza = 0, pozaDo = 3;
            // Holds the first problem found in this step, and stays empty when there is none.
            QString blad;
            // Out of 20 values: 5 type, 4 move, 2 delete, 1 copy, 1 cut, 4 paste, 1 selects all, 1
            // selects the first position, and 1 records or restores.
            const unsigned operacja = los() % 20;
            switch (operacja) {
            case 0:
            case 1:
            case 2:
            case 3:
            case 4: {
                const char32_t znak = LosowyZnak(los);
                const TWynikZnaku wynik = model.Znak(znak);
                // Only ASCII digits count here, so digits of other scripts must be refused too.
                const bool cyfra = znak >= U'0' && znak <= U'9';
                // A refused character must beep and keep caret and selection, and pozaDo = 0 lets
                // no position change.
                if (!cyfra) {
                    pozaDo = 0;
                    if (wynik != TWynikZnaku::Sygnal || model.Kursor() != kursor
                        || model.PoczatekZaznaczenia() != od || model.DlugoscZaznaczenia() != dlugosc)
                        blad = QStringLiteral("refused character changed the field");
                } else if (dlugosc == 0) {
                    pozaDo = 0;
                    if (wynik != TWynikZnaku::BezZmian)
                        blad = QStringLiteral("digit at the end not left out");
                } else if (wynik != TWynikZnaku::Wpisany || model.Kursor() != od + 1
                           || model.Pozycje()[static_cast<std::size_t>(od)] != static_cast<char>(znak)) {
                    blad = QStringLiteral("digit not written at the selection");
                } else {
                    // Only the old selection may change. For example, with selection 0+3 and a
                    // typed '4', positions 0 to 2 may differ.
                    poza = od;
                    pozaDo = od + dlugosc;
                }
                break;
            }
            case 5:
            case 6:
            case 7:
            case 8:
                // The random direction comes from los() % 4 cast to TRuch, and a random second
                // draw decides whether Shift is held.
                model.Przesun(static_cast<TRuch>(los() % 4), los() % 2 == 0);
                pozaDo = 0;
                break;
            case 9:
            case 10:
                if (operacja == 9)
                    model.Usun();
                else
                    model.UsunWstecz();
                // Backspace can reach the position before the caret. For example, at the caret 3
                // with nothing selected, poza = min(3, 2) = 2 and pozaDo = 3.
                poza = std::min(od, std::max(kursor - 1, 0));
                pozaDo = od + dlugosc;
                break;
            case 11:
                // A copy must return exactly the selection, and pozaDo = 0 forbids any change.
                if (model.Kopiuj() != zaznaczone)
                    blad = QStringLiteral("copy is not the selection");
                pozaDo = 0;
                break;
            case 12: {
                // The cut text becomes the clipboard that operation 16 pastes back later.
                const std::string wyciete = model.Wytnij();
                schowek = Kody(wyciete);
                if (wyciete != zaznaczone
                    || model.Pozycje().substr(static_cast<std::size_t>(od), zaznaczone.size())
                        != std::string(zaznaczone.size(), ' '))
                    blad = QStringLiteral("cut did not take and blank the selection");
                poza = od;
                pozaDo = od + dlugosc;
                break;
            }
            case 13:
            case 14:
            case 15:
            case 16: {
                // In a buffer of its exact size, so that the sanitizer sees any read past it.
                const std::u32string wzor = operacja == 16 ? schowek : LosowySchowek(los);
                // make_unique with size 0 is valid, so an empty clipboard still gives an
                // exact-size buffer.
                const auto bufor = std::make_unique<char32_t[]>(wzor.size());
                std::copy(wzor.begin(), wzor.end(), bufor.get());
                model.Wklej(std::u32string_view(bufor.get(), wzor.size()));
                // A paste fills forward from the selection start, so positions from od to the end
                // may change but none before it.
                if (model.Kursor() < od)
                    blad = QStringLiteral("paste moved the caret before the selection");
                poza = od;
                break;
            }
            case 17:
                model.ZaznaczWszystko();
                pozaDo = 0;
                // Select-all must give selection 0+3 whatever it was before.
                if (model.PoczatekZaznaczenia() != 0 || model.DlugoscZaznaczenia() != 3)
                    blad = QStringLiteral("select all");
                break;
            case 18:
                model.ZaznaczPierwsza();
                pozaDo = 0;
                if (model.PoczatekZaznaczenia() != 0 || model.DlugoscZaznaczenia() != 1)
                    blad = QStringLiteral("select first");
                break;
            default:
                if (los() % 2 == 0) {
                    model.Zapamietaj();
                    // The model records its current positions, which are the snapshot taken before
                    // this operation.
                    zapamietane = przed;
                    pozaDo = 0;
                } else {
                    model.Przywroc();
                    // A restore may change every position, but the result must equal the last
                    // recording.
                    pozaDo = 3;
                    if (model.Pozycje() != zapamietane)
                        blad = QStringLiteral("restore");
                }
                // Both recording and restoring must leave the model unedited, which the <Esc>
                // handling above relies on.
                if (model.Zmieniony())
                    blad = QStringLiteral("still edited after recording or restoring");
                break;
            }
            const std::string_view po = model.Pozycje();
            // The size check keeps this loop from indexing a wrong-sized result. Niezgodnosc then
            // reports that case.
            for (std::size_t i = 0; blad.isEmpty() && i < 3 && po.size() == 3; ++i) {
                const bool wolno = int(i) >= poza && int(i) < pozaDo;
                if (!wolno && po[i] != przed[i])
                    blad = QStringLiteral("position %1 changed").arg(i);
            }
            // The invariants are checked only when the operation-specific checks found nothing, so
            // one message is reported per step.
            if (blad.isEmpty())
                blad = Niezgodnosc(model);
            // QFAIL returns from losowe, so the run stops at the first failing step and reports
            // the state before that step.
            if (!blad.isEmpty())
                QFAIL(qPrintable(QStringLiteral("step %1, operation %2 on '%3' (selection %4+%5): %6")
                                     .arg(krok)
                                     .arg(operacja)
                                     .arg(Widoczny(przed))
                                     .arg(od)
                                     .arg(dlugosc)
                                     .arg(blad)));
        }
    }
};

// The test runs without a QApplication, as nothing here needs widgets.
QTEST_APPLESS_MAIN(TestModelMaski)
#include "test_modelmaski.moc"
