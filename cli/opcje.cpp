#include "cli/opcje.h"

#include "cli/polecenia.h"

#include <ostream>
#include <span>

namespace {

using TWartosci = std::span<const std::string_view>;

// The options, one row each, in the order --help lists them. A row gives the option's
// names (the long one, and a short one or nothing), its lines of --help, and what it
// does with every word that follows it, as typed: the words are its values, whatever
// they look like, so an option that qualifies another (a range after a target, say)
// is read by the row of the option it follows, not by a row of its own. The rows'
// work is done by the helpers below: BezWartosci for an option that takes none,
// TrzyAlboStrumien for three values or "-" for a stream of lines. To add an option:
// its command in cli/polecenia.h, a row here, and its values' rules in the text of
// Zasady if they are new.
struct TOpcja {
    std::string_view nazwa;
    std::string_view krotkaNazwa;
    std::string_view pomoc;
    // `podana` is the name as the user typed it; `wartosci` all the words after it.
    int (*wykonaj)(std::string_view podana, TWartosci wartosci, const TOtoczenie& o);
};

// Written out here rather than by a parser, whose headings are not Polish.
constexpr std::string_view Uzycie =
    "Użycie: brenvik [opcja]\n"
    "Bez opcji otwiera okno programu.\n"
    "\n";

constexpr std::string_view Zasady =
    "\n"
    "H, P i S to liczby całkowite od 0 do 999, jak w oknie ustawień; P powyżej 90\n"
    "liczy się jako 90, S powyżej 180 jako 180. ZASIEG to liczba całkowita metrów\n"
    "od 0 do 999999. Wszystko po --oblicz i --pochylenie to ich wartości.\n"
    "Wiersz dłuższy niż 4096 bajtów jest błędny; pierwszy błędny wiersz kończy\n"
    "pracę, a wiersze przed nim mają już odpowiedzi.\n"
    "\n"
    "Stan wyjścia:\n"
    "  0  wszystkie odpowiedzi zostały wypisane\n"
    "  1  okno nie może się otworzyć (brak ekranu)\n"
    "  2  zła wartość, zły wiersz, nieosiągalny ZASIEG (choćby w jednym wierszu)\n"
    "     albo złe polecenie\n"
    "  3  nie można czytać ze standardowego wejścia albo pisać na standardowe wyjście\n";

int BladPolecenia(std::string_view tekst, std::ostream& bledy)
{
    bledy << Przedrostek << tekst << "\nPomoc: brenvik --help\n";
    return WynikZleDane;
}

// An option that takes no values: any word after it is refused, else `tekst` is written.
int BezWartosci(std::string_view podana, TWartosci wartosci, const TOtoczenie& o, std::string_view tekst)
{
    if (!wartosci.empty())
        return BladPolecenia("Nieoczekiwany argument po " + std::string(podana) + ": " + std::string(wartosci[0]),
                             o.bledy);
    return Zapisz(o.wyjscie, tekst, o.bledy);
}

using TJedno = int (*)(std::string_view, std::string_view, std::string_view, std::string_view, TUjscie&,
                       std::ostream&);
using TStrumien = int (*)(TZrodlo&, std::string_view, TUjscie&, std::ostream&);

// An option that takes three values for `jedno`, or "-" for `strumien`, lines of three
// from standard input; `oczekiwane` is what a wrong number of values is told.
template <TJedno jedno, TStrumien strumien, const std::string_view& oczekiwane>
int TrzyAlboStrumien(std::string_view, TWartosci wartosci, const TOtoczenie& o)
{
    if (wartosci.size() == 1 && wartosci[0] == "-")
        return strumien(o.wejscie, o.separator, o.wyjscie, o.bledy);
    if (wartosci.size() != 3)
        return BladPolecenia(oczekiwane, o.bledy);
    return jedno(wartosci[0], wartosci[1], wartosci[2], o.separator, o.wyjscie, o.bledy);
}

constexpr std::string_view ObliczOczekuje = "Opcja --oblicz oczekuje trzech liczb H P S albo znaku -";
constexpr std::string_view PochylenieOczekuje = "Opcja --pochylenie oczekuje trzech liczb H S ZASIEG albo znaku -";

constexpr TOpcja Opcje[] = {
    {"--help", "-h", "  -h, --help            wyświetla tę pomoc\n",
     [](std::string_view podana, TWartosci wartosci, const TOtoczenie& o) {
         return BezWartosci(podana, wartosci, o, TekstPomocy());
     }},
    {"--version", "-v", "  -v, --version         wyświetla wersję programu\n",
     [](std::string_view podana, TWartosci wartosci, const TOtoczenie& o) {
         return BezWartosci(podana, wartosci, o, o.wersja);
     }},
    {"--oblicz", "",
     "  --oblicz H P S        wypisuje zasięg wiązki wewnętrznej, centralnej\n"
     "                        i zewnętrznej dla wysokości H (metry), pochylenia P\n"
     "                        i kąta promieniowania w pionie S (stopnie), po jednym\n"
     "                        w wierszu, tak jak pokazuje je okno\n"
     "  --oblicz -            czyta wiersze \"H P S\" ze standardowego wejścia i dla\n"
     "                        każdego wypisuje wiersz: H, P, S i trzy zasięgi,\n"
     "                        rozdzielone tabulatorami\n",
     TrzyAlboStrumien<ObliczJedno, ObliczStrumien, ObliczOczekuje>},
    {"--pochylenie", "",
     "  --pochylenie H S ZASIEG\n"
     "                        wypisuje najmniejsze pochylenie P (0 do 90 stopni), przy\n"
     "                        którym okno pokazuje zasięg krawędzi zewnętrznej nie\n"
     "                        większy niż ZASIEG metrów (nigdy \"brak zasiegu\"), a pod\n"
     "                        nim trzy zasięgi jak --oblicz; przy S = 0 krawędź\n"
     "                        zewnętrzna jest osią, okno nie pokazuje jej zasięgu\n"
     "                        i żadne pochylenie nie odpowiada\n"
     "  --pochylenie -        czyta wiersze \"H S ZASIEG\" ze standardowego wejścia\n"
     "                        i dla każdego wypisuje wiersz: H, S, ZASIEG, P i trzy\n"
     "                        zasięgi, rozdzielone tabulatorami; gdy żadne pochylenie\n"
     "                        nie odpowiada, zamiast P i zasięgów stoją cztery znaki -\n"
     "                        (komunikat idzie na standardowe wyjście błędów), a praca\n"
     "                        trwa dalej\n",
     TrzyAlboStrumien<PochylenieJedno, PochylenieStrumien, PochylenieOczekuje>},
};

const TOpcja* Opcja(std::string_view podana)
{
    for (const TOpcja& opcja : Opcje) {
        if (podana == opcja.nazwa || (!opcja.krotkaNazwa.empty() && podana == opcja.krotkaNazwa))
            return &opcja;
    }
    return nullptr;
}

}   // namespace

std::string TekstPomocy()
{
    std::string tekst(Uzycie);
    for (const TOpcja& opcja : Opcje)
        tekst += opcja.pomoc;
    tekst += Zasady;
    return tekst;
}

int WykonajArgumenty(const std::vector<std::string_view>& argumenty, const TOtoczenie& o)
{
    if (argumenty.empty())
        return BladPolecenia("Nie podano polecenia", o.bledy);
    const std::string_view podana = argumenty[0];
    if (const TOpcja* opcja = Opcja(podana))
        return opcja->wykonaj(podana, TWartosci(argumenty).subspan(1), o);
    if (podana.size() > 1 && podana[0] == '-')
        return BladPolecenia("Nieznana opcja: " + std::string(podana), o.bledy);
    return BladPolecenia("Nieoczekiwany argument: " + std::string(podana), o.bledy);
}
