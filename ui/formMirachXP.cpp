#include "ui/formMirachXP.h"

TfrmMirachXP* frmMirachXP = nullptr;

namespace {

const TKartaAnteny::Wymiary WymiaryMirachXP{
    .pozycja = {189, 89},
    .klient = {502, 495},
    .wysokoscStron = 449,
    .wysokoscRamek = 417,
    .zdjecie = {144, 32, 201, 161},
    .opis = {16, 200, 457, 201},
    .wysokoscInstalacji = 281,
    .gornaTabeli = 16,
    .wysokoscTabeli = 368,
    .gornaWykresu = 144,
    .wysokoscWykresu = 201,
    .gornaPrzycisku = 464,
    .szerokoscPrzycisku = 145,
    .wysokosciWierszy = {24, 24, 24, 24, 24, 24, 24, 24, 25, 31, 24, 34, 43},
};

TKartaAnteny::Tresc TrescMirachXP()
{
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

}   // namespace

TfrmMirachXP::TfrmMirachXP(QWidget* rodzic)
    : TKartaAnteny(rodzic, "frmMirachXP", QStringLiteral("Mirach XP"), WymiaryMirachXP, TrescMirachXP())
{
}
