#include "ui/formAltairMini.h"

#include "ui/formAltairXp.h"

TfrmAltairMini* frmAltairMini = nullptr;

namespace {

const TKartaAnteny::Wymiary WymiaryAltairMini{
    .pozycja = {219, 64},
    .klient = {502, 495},
    .wysokoscStron = 449,
    .wysokoscRamek = 417,
    .zdjecie = {144, 32, 81, 137},
    .opis = {16, 200, 457, 201},
    .wysokoscInstalacji = 153,
    .gornaTabeli = 16,
    .wysokoscTabeli = 377,
    .gornaWykresu = 144,
    .wysokoscWykresu = 201,
    .gornaPrzycisku = 464,
    .szerokoscPrzycisku = 145,
    .wysokosciWierszy = {24, 24, 24, 24, 24, 24, 24, 32, 25, 31, 24, 34, 43},
};

TKartaAnteny::Tresc TrescAltairMini()
{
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

}   // namespace

TfrmAltairMini::TfrmAltairMini(QWidget* rodzic)
    : TKartaAnteny(rodzic, "frmAltairMini", QStringLiteral("Altair Mini"), WymiaryAltairMini,
                   TrescAltairMini())
{
}
