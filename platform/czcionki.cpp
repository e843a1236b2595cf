#include "platform/czcionki.h"

#include <QFontDatabase>
#include <QStringList>

namespace platforma {

QString NazwaKroju(TKroj kroj)
{
    return kroj == TKroj::Verdana ? QStringLiteral("Verdana") : QStringLiteral("MS Sans Serif");
}

void ZastapBrakujaceCzcionki()
{
    struct TZastepstwo {
        TKroj kroj;
        const char* zastepczy;
    };
    static constexpr TZastepstwo zastepstwa[] = {
        {TKroj::MsSansSerif, "Liberation Sans"},
        {TKroj::Verdana, "DejaVu Sans"},
    };
    const QStringList rodziny = QFontDatabase::families();
    for (const auto& z : zastepstwa) {
        const QString nazwa = NazwaKroju(z.kroj);
        if (!rodziny.contains(nazwa, Qt::CaseInsensitive))
            QFont::insertSubstitution(nazwa, QLatin1String(z.zastepczy));
    }
}

QFont Czcionka(TKroj kroj, int punkty, bool pogrubiona)
{
    QFont czcionka(NazwaKroju(kroj));
    // For example 12 points gives (1152 + 36) / 72 = 16 pixels.
    czcionka.setPixelSize(PikseleZPunktow(punkty));
    czcionka.setBold(pogrubiona);
    return czcionka;
}

QFont CzcionkaOkna()
{
    return Czcionka(TKroj::MsSansSerif, 8);
}

}   // namespace platforma
