/*
 * Builds the contents of the three antenna data sheets. Each Tresc function returns a fresh
 * TTrescKarty on every call, filled by designated initializers with the description lines, the
 * installation lines, one value per parameter name, and Qt resource paths for the photo and the
 * horizontal and vertical diagrams. The values are matched to NazwyParametrow by position only, so
 * the two lists must keep the same order and length. The strings are the Polish text of the
 * sheets, kept as written.
 */
#include "ui/tresciKart.h"

// The names are the row labels, in the order every sheet's values follow: index 0 is the gain,
// index 5 the VSWR, index 12 the mounting. If fewer than LiczbaParametrow names are given, the
// remaining entries are null pointers; more than LiczbaParametrow fails to compile.
const std::array<const char*, LiczbaParametrow> NazwyParametrow = {
    "  Zysk energetyczny",
    "  Częstotliwość pracy anteny",
    "  Kąt promieniowania w płaszczyźnie pionowej",
    "  Kąt promieniowania w płaszczyźnie poziomej",
    "  Impedancja",
    "  VSWR",
    "  Złącze",
    "  Wymiary",
    "  Waga",
    "  Promieniowanie wsteczne",
    "  Polaryzacja",
    "  Standard",
    "  Zamocowanie",
};

namespace {

// The two Altair models are installed the same way.
QStringList InstalacjaAltair()
{
    // Each QString() is an empty line between numbered steps, and the list also ends with one. A
    // sentence is split over several entries, each usually ending in a space, so a step spans more
    // than one element.
    return {
        QStringLiteral("1. Zamocować antenę na maszt przy użyciu dołączonych "),
        QStringLiteral("do anteny uchwytów (cybantu)"),
        QString(),
        QStringLiteral("2. Antenę wypionować przy użyciu poziomnicy. "),
        QString(),
        QStringLiteral("3. Połączyć złącze N anteny ze złączem N (zalecamy "),
        QStringLiteral("stosowanie złącz N kątowych, które zabezpieczają "),
        QStringLiteral("antenę przed wyrwaniem złącza) na niskostratnym kablu "),
        QStringLiteral("przedłużającym (H155, H1000)"),
        QString(),
        QStringLiteral("4. Miejsce połączenia złącz N zabezpieczyć \"koszulką\" "),
        QStringLiteral("termokurczliwą, albo woskiem"),
        QString(),
    };
}

}   // namespace

// Altair XP's sheet has thirteen values: for example, value 0, "22 dBi", sits beside "Zysk
// energetyczny", and value 5, "1,2", beside "VSWR".
TTrescKarty TrescAltairXP()
{
    // The designated initializers must follow the order in which TTrescKarty declares its members
    // (opis, instalacja, wartosci, zdjecie, then the two diagrams); reordering them fails to
    // compile. The last value is two adjacent string literals, which the compiler joins into one
    // entry, so the count stays thirteen. The ":/" paths are looked up in the compiled-in Qt
    // resources when loaded, not at build time.
    return {
        .opis =
            {
                QStringLiteral("Antena Altair XP współpracuje z każdą inną anteną pracującą "),
                QStringLiteral("w polaryzacji liniowej poziomej lub liniowej pionowej. "),
                QStringLiteral("Doskonale sprawdza się wszędzie tam, gdzie potrzebne jest "),
                QStringLiteral("długie łącze o silnym i stabilnym sygnale, a także "),
                QStringLiteral("w miastach o gęstej zabudowie. W parze z inną anteną "),
                QStringLiteral("naszej produkcji bardzo dobrze służy jako antena abonencka, "),
                QStringLiteral("a z dwiema antenami kolejnego modelu z naszej oferty "),
                QStringLiteral("pozwala zbudować łącza o długości kilku kilometrów. "),
                QStringLiteral("Antena jest wykonana z materiałów wysokiej jakości, dzięki "),
                QStringLiteral("którym zachowuje wysokie parametry pracy nawet w trudnych "),
                QStringLiteral("warunkach atmosferycznych i przy skrajnych temperaturach, "),
                QStringLiteral("co jest dla użytkownika znaczną zaletą. "),
            },
        .instalacja = InstalacjaAltair(),
        .wartosci =
            {
                "  22 dBi",
                "  2400-2500 Mhz",
                "  6 stopni",
                "  150 stopni",
                "  50 Ohm",
                "  1,2",
                "  Gniazdo typu N (żeńskie)",
                "  wysokość - 1450 mm, szerokość - 100 mm, grubość - 25mm",
                "  2.7 kg",
                "  -30 dBi",
                "  Pozioma",
                "  Pełna zgodność ze standartem IEEE 802.11b ",
                "  Uchwyt masztowy (cybant) na maszty od 1/2 do 7/4 cala (mocowanie pozwala na obtót o 360 "
                "stopni).",
            },
        .zdjecie = ":/assets/altair_xp.jpg",
        .wykresPoziomy = ":/assets/altair_xp_pozioma.bmp",
        .wykresPionowy = ":/assets/altair_xp_pionowa.bmp",
    };
}

// Altair Mini's sheet shares its installation steps with the XP but has its own description and
// photo. Among the values, it differs from the XP only in gain, vertical angle, dimensions and
// weight.
TTrescKarty TrescAltairMini()
{
    // The values keep the parameter order, so "19 dBi" is the gain and "9 stopni" the vertical
    // angle.
    return {
        .opis =
            {
                QStringLiteral("ALTAIR MINI to szczelinowa antena sektorowa o wysokim zysku "),
                QStringLiteral("energetycznym 19 dBi. Ze względu na swoje wymiary jest "),
                QStringLiteral("zalecana tam, gdzie nie można zastosować anteny ALTAIR XP. "),
                QStringLiteral("Doskonale sprawdza się w mobilnych sieciach dostępowych "),
                QStringLiteral("i jest bardzo odporna na wiatr. Wykonano ją z materiałów "),
                QStringLiteral("najwyższej jakości i pokryto farbą proszkową chroniącą "),
                QStringLiteral("przed warunkami atmosferycznymi, co zapewnia doskonały "),
                QStringLiteral("sygnał przez wiele lat bez konieczności konserwacji. "),
                QStringLiteral("W połączeniu z inną anteną naszej produkcji pozwala budować "),
                QStringLiteral("rozległe sieci dostępowe. Testy przeprowadzone w terenie "),
                QStringLiteral("potwierdziły jej wysokie parametry."),
            },
        .instalacja = InstalacjaAltair(),
        .wartosci =
            {
                "  19 dBi",
                "  2400-2500 Mhz",
                "  9 stopni",
                "  150 stopni",
                "  50 Ohm",
                "  1,2",
                "  Gniazdo typu N (żeńskie)",
                "  wysokość - 920 mm, szerokość - 100 mm, grubość - 25mm",
                "  1.7 kg",
                "  -30 dBi",
                "  Pozioma",
                "  Pełna zgodność ze standartem IEEE 802.11b ",
                "  Uchwyt masztowy (cybant) na maszty od 1/2 do 7/4 cala (mocowanie pozwala na obtót o 360 "
                "stopni).",
            },
        .zdjecie = ":/assets/altair_mini.jpg",
        // The Mini's diagrams are the Altair XP's own files.
        .wykresPoziomy = ":/assets/altair_xp_pozioma.bmp",
        .wykresPionowy = ":/assets/altair_xp_pionowa.bmp",
    };
}

// Mirach XP's sheet is built entirely from its own lists and its own photo and diagram resources.
TTrescKarty TrescMirachXP()
{
    // Its installation list has an aiming step in place of levelling and, unlike the Altair list,
    // does not end with an empty line. Its dimensions value is given as "310/100/25", without
    // units, in the same position as the Altair dimensions.
    return {
        .opis =
            {
                QStringLiteral("Antena MIRACH XP została wykonana w technice falowodowej "),
                QStringLiteral("i zaprojektowana jako antena kliencka o wysokim zysku. "),
                QStringLiteral("Pracuje w polaryzacji poziomej, co zapewnia doskonałe "),
                QStringLiteral("warunki transmisji we współpracy z antenami sektorowymi "),
                QStringLiteral("stacji bazowych. Wykonano ją z materiałów najwyższej "),
                QStringLiteral("jakości, dzięki czemu parametry łącza pozostają stabilne "),
                QStringLiteral("niezależnie od temperatury. Antena jest bardzo odporna "),
                QStringLiteral("na wiatr, a jej system mocowania jest bardzo prosty, "),
                QStringLiteral("co znacznie ułatwia montaż. Mirach XP może również służyć "),
                QStringLiteral("jako antena stacji bazowej tam, gdzie nie można zastosować "),
                QStringLiteral("anten sektorowych. Ze względu na swoje wymiary jest polecana "),
                QStringLiteral("do budowy mobilnych sieci dostępowych. "),
            },
        .instalacja =
            {
                QStringLiteral("1. Zamocować antenę na maszt przy użyciu dołączonego "),
                QStringLiteral("do anteny uchwytu (cybantu)"),
                QString(),
                QStringLiteral("2. Antenę wykierować w kierunku anteny bazowej tak, "),
                QStringLiteral("by obie leżały w tej samej płaszczyznie ( zamocowanie "),
                QStringLiteral("anteny MIRACH pozwala na ruch we wszystkich "),
                QStringLiteral("płaszczyznach)"),
                QString(),
                QStringLiteral("3. Połączyć złącze N anteny ze złączem N (zalecamy "),
                QStringLiteral("stosowanie złącz N kątowych, które zabezpieczają "),
                QStringLiteral("antenę przed wyrwaniem złącza) na niskostratnym kablu "),
                QStringLiteral("przedłużającym (H155, H1000)"),
                QString(),
                QStringLiteral("4. Miejsce połączenia złącz N zabezpieczyć \"koszulką\" "),
                QStringLiteral("termokurczliwą, albo woskiem"),
            },
        .wartosci =
            {
                "  17 dBi",
                "  2400-2500 Mhz",
                "  15 stopni",
                "  110 stopni",
                "  50 Ohm",
                "  1,2",
                "  Gniazdo typu N (żeńskie)",
                "  310/100/25",
                "  0.6 kg",
                "  -28 dBi",
                "  Pozioma",
                "  Pełna zgodność ze standartem IEEE 802.11b ",
                "  Uchwyt masztowy (cybant) na rury od 1/2 do 7/4 cala (mocowanie pozwala na obrót o 360 "
                "stopni)",
            },
        .zdjecie = ":/assets/mirach_xp.jpg",
        .wykresPoziomy = ":/assets/mirach_xp_pozioma.bmp",
        .wykresPionowy = ":/assets/mirach_xp_pionowa.bmp",
    };
}
