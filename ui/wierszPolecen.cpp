#include "wierszPolecen.h"

#include "region.h"
#include "ustawieniaBudowy.h"
#include "wiersz.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>

#include <cstdio>
#include <iostream>

namespace {

// Written out here rather than by the parser, whose headings are not Polish.
constexpr const char* Pomoc =
    "Użycie: brenvik [opcja]\n"
    "Bez opcji otwiera okno programu.\n"
    "\n"
    "  -h, --help            wyświetla tę pomoc\n"
    "  -v, --version         wyświetla wersję programu\n"
    "  --oblicz H P S        wypisuje zasięg wiązki wewnętrznej, centralnej\n"
    "                        i zewnętrznej dla wysokości H (metry), pochylenia P\n"
    "                        i kąta promieniowania w pionie S (stopnie), po jednym\n"
    "                        w wierszu, tak jak pokazuje je okno\n"
    "  --oblicz -            czyta wiersze \"H P S\" ze standardowego wejścia i dla\n"
    "                        każdego wypisuje wiersz: H, P, S i trzy zasięgi,\n"
    "                        rozdzielone tabulatorami\n"
    "\n"
    "H, P i S to liczby całkowite od 0 do 999, jak w oknie ustawień; P powyżej 90\n"
    "liczy się jako 90, S powyżej 180 jako 180. Przy złych danych program kończy\n"
    "się ze stanem 2.\n";

int Blad(const QString& tekst)
{
    std::cerr << "brenvik: " << tekst.toStdString() << "\n"
              << "Pomoc: brenvik --help\n";
    return WynikZleDane;
}

}   // namespace

int UruchomWierszPolecen(int argc, char* argv[])
{
    QCoreApplication aplikacja(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Brenvik"));
    QCoreApplication::setApplicationVersion(QLatin1String(budowa::Wersja));

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption pomoc({QStringLiteral("h"), QStringLiteral("help")}, {});
    const QCommandLineOption wersja({QStringLiteral("v"), QStringLiteral("version")}, {});
    const QCommandLineOption oblicz(QStringLiteral("oblicz"), {});
    parser.addOptions({pomoc, wersja, oblicz});
    parser.addPositionalArgument(QStringLiteral("ustawienia"), {});
    if (!parser.parse(QCoreApplication::arguments()))
        return Blad(parser.errorText());

    if (parser.isSet(pomoc)) {
        std::cout << Pomoc;
        return WynikDobry;
    }
    if (parser.isSet(wersja)) {
        std::cout << "Brenvik " << budowa::Wersja << "\n";
        return WynikDobry;
    }
    const QStringList argumenty = parser.positionalArguments();
    if (!parser.isSet(oblicz))
        return Blad(QStringLiteral("nieznane argumenty: %1").arg(argumenty.join(QLatin1Char(' '))));

    // The separator the window uses.
    const std::string separator = platforma::SeparatorDziesietny();

    if (argumenty == QStringList{QStringLiteral("-")}) {
        std::ios::sync_with_stdio(false);
        return ObliczStrumien(std::cin, separator, std::cout, std::cerr);
    }
    if (argumenty.size() != 3)
        return Blad(QStringLiteral("--oblicz oczekuje trzech liczb H P S albo znaku -"));
    return ObliczJedno(argumenty[0].toStdString(), argumenty[1].toStdString(), argumenty[2].toStdString(),
                       separator, std::cout, std::cerr);
}
