/*
 * Supplies Polish text for a few strings of Qt's print dialog and properties sheet, matched by
 * exact context and source text. For any other language it holds nothing and translates nothing.
 * The language is fixed when the object is made.
 */
#include "platform/tlumaczenie.h"

#include <cstring>

namespace platforma {

namespace {

struct TWpis {
    const char* kontekst;
    const char* tekst;
    const char* polski;   // UTF-8
};

// Qt 6.4's print dialog: the duplex group of its options tab, the page range
// explanation; its properties sheet: the tab of the printer's own options and the
// warning under it.
constexpr TWpis Wpisy[] = {
    {"QPrintSettingsOutput", "Double Sided Printing", "Drukowanie dwustronne"},
    {"QPrintSettingsOutput", "Off", "Wyłączone"},
    {"QPrintSettingsOutput", "Long side binding", "Łączenie wzdłuż dłuższej krawędzi"},
    {"QPrintSettingsOutput", "Short side binding", "Łączenie wzdłuż krótszej krawędzi"},
    {"QPrintSettingsOutput", "Pages", "Strony"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a "
     "hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     "Podaj strony lub zakresy stron rozdzielone przecinkami. Zakres to dwie liczby rozdzielone "
     "łącznikiem, np. 3,5-7,9 drukuje strony 3, 5, 6, 7 i 9."},
    {"QPrintPropertiesWidget", "Advanced", "Zaawansowane"},
    {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.",
     "Niektóre opcje wykluczają się nawzajem. Popraw je."},
};

}   // namespace

TUzupelnienieTlumaczenia::TUzupelnienieTlumaczenia(const QLocale& jezyk, QObject* rodzic)
    : QTranslator(rodzic)
    , FPolski(jezyk.language() == QLocale::Polish)
{
}

// An empty result means "no translation here", so Qt asks the other installed translators or keeps
// the source text. The disambiguation and plural number are ignored, and both strings must match
// byte for byte.
QString TUzupelnienieTlumaczenia::translate(const char* kontekst, const char* tekst, const char*, int) const
{
    if (!FPolski || !kontekst || !tekst)
        return {};
    for (const TWpis& w : Wpisy)
        if (std::strcmp(w.kontekst, kontekst) == 0 && std::strcmp(w.tekst, tekst) == 0)
            return QString::fromUtf8(w.polski);
    return {};
}

// Reports empty exactly when translate can return nothing, which is for every non-Polish language.
bool TUzupelnienieTlumaczenia::isEmpty() const
{
    return !FPolski;
}

}   // namespace platforma
