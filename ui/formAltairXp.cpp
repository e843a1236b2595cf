#include "ui/formAltairXp.h"

TfrmAltairXP* frmAltairXP = nullptr;

namespace {

const TKartaAnteny::Wymiary WymiaryAltairXP{
    .pozycja = {196, 83},
    .klient = {498, 464},
    .wysokoscStron = 417,
    .wysokoscRamek = 385,
    .zdjecie = {184, 8, 65, 169},
    .opis = {16, 176, 465, 201},
    .wysokoscInstalacji = 153,
    .gornaTabeli = 8,
    .wysokoscTabeli = 377,
    .gornaWykresu = 136,
    .wysokoscWykresu = 209,
    .gornaPrzycisku = 432,
    .szerokoscPrzycisku = 137,
    .wysokosciWierszy = {24, 24, 24, 24, 24, 24, 24, 32, 25, 31, 24, 34, 43},
};

TKartaAnteny::Tresc TrescAltairXP()
{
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

}   // namespace

QStringList InstalacjaAltair()
{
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

TfrmAltairXP::TfrmAltairXP(QWidget* rodzic)
    : TKartaAnteny(rodzic, "frmAltairXP", QStringLiteral("Altair XP"), WymiaryAltairXP, TrescAltairXP())
{
}
