#include "cli/opcje.h"

#include "cli/polecenia.h"
#include "core/pola.h"

#include <algorithm>
#include <optional>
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
    "H, P, S i HR to liczby całkowite od 0 do 999, jak w oknie ustawień; P powyżej\n"
    "90 liczy się jako 90, S powyżej 180 jako 180. ZASIEG, R1 i R2 to liczby\n"
    "całkowite metrów od 0 do 999999. Trzy słowa po --oblicz, --pochylenie\n"
    "i --profil to zawsze ich wartości; --odbiornik i --wykres stoją po wartościach.\n"
    "\n"
    "Model poziomu sygnału w odległości d od masztu: charakterystyka pionowa anteny\n"
    "sektorowej jak w raportach 3GPP TR 36.814 i TR 38.901 tłumi o min(12·((θ − P)\n"
    "/ S)², 30) dB kierunek θ = atan((H − HR) / d) stopni poniżej poziomu, wolna\n"
    "przestrzeń o 20·log10(√(d² + (H − HR)²)) dB; poziom to minus suma obu, w dB\n"
    "względem najsilniejszego punktu. Teren płaski, wolna przestrzeń, jeden przekrój\n"
    "pionowy wiązki, bez przeszkód. Przy S = 0 model dzieli przez zero: --profil\n"
    "i pierścień odpowiadają komunikatem. Dalej niż 100 × (H − HR) nie sięga żaden\n"
    "promień, jak w oknie.\n"
    "Wiersz dłuższy niż 4096 bajtów jest błędny; pierwszy błędny wiersz kończy\n"
    "pracę, a wiersze przed nim mają już odpowiedzi.\n"
    "\n"
    "Stan wyjścia:\n"
    "  0  wszystkie odpowiedzi zostały wypisane\n"
    "  1  okno nie może się otworzyć (brak ekranu)\n"
    "  2  zła wartość, zły wiersz, nieosiągalny ZASIEG (choćby w jednym wierszu),\n"
    "     odbiornik nie niżej niż antena, S = 0 w profilu lub pierścieniu, pierścień\n"
    "     poza wiązką albo R1 > R2, albo złe polecenie\n"
    "  3  nie można czytać ze standardowego wejścia, pisać na standardowe wyjście\n"
    "     albo zapisać wykresu\n";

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
    return ZapiszLubZglos(o.wyjscie, tekst, o.bledy);
}

// The words after a question: "-" alone or its values, then --odbiornik HR and, for a
// single profile, --wykres PLIK.
struct TPytanie {
    std::vector<std::string_view> wartosci;
    std::optional<std::string_view> odbiornik, wykres;
    std::optional<int> wysokoscOdbiornika;
    bool strumien() const { return wartosci.size() == 1; }
};

// The options from slowa[i] on; an empty text when they are right, else the usage
// message (`zlaLiczba` for a word that is no option).
std::string OpcjePytania(TWartosci slowa, std::size_t i, TPytanie& pytanie, std::string_view zlaLiczba)
{
    for (; i < slowa.size(); i += 2) {
        const std::string_view opcja = slowa[i];
        std::optional<std::string_view>* cel = opcja == "--odbiornik" ? &pytanie.odbiornik
                                             : opcja == "--wykres"    ? &pytanie.wykres
                                                                      : nullptr;
        if (!cel)
            return std::string(zlaLiczba);
        if (i + 1 == slowa.size())
            return "Opcja " + std::string(opcja)
                   + (cel == &pytanie.odbiornik ? " oczekuje wysokości HR" : " oczekuje nazwy pliku");
        if (*cel)
            return "Opcja " + std::string(opcja) + " podana dwa razy";
        *cel = slowa[i + 1];
    }
    return {};
}

// `slowa` as a question of `ile` values. Exactly `ile` words are the values whatever they
// look like, as they always were, unless they are "-" and options. Returns a status when
// the words are wrong (the message told), nothing when the question stands.
std::optional<int> Pytanie(TWartosci slowa, std::size_t ile, bool zWykresem, std::string_view zlaLiczba,
                           const TOtoczenie& o, TPytanie& pytanie)
{
    std::string blad;
    bool gotowe = false;
    if (!slowa.empty() && slowa[0] == "-") {
        TPytanie strumien;
        blad = OpcjePytania(slowa, 1, strumien, zlaLiczba);
        if (blad.empty() || slowa.size() != ile) {
            strumien.wartosci = {slowa[0]};
            pytanie = strumien;
            gotowe = true;
        }
    }
    if (!gotowe) {
        if (slowa.size() < ile) {
            blad = zlaLiczba;
        } else {
            pytanie.wartosci.assign(slowa.begin(), slowa.begin() + std::ptrdiff_t(ile));
            blad = OpcjePytania(slowa, ile, pytanie, zlaLiczba);
        }
    }
    if (!blad.empty())
        return BladPolecenia(blad, o.bledy);
    if (pytanie.wykres && (!zWykresem || pytanie.strumien()))
        return BladPolecenia("Opcja --wykres działa tylko z --profil H P S", o.bledy);
    if (pytanie.odbiornik) {
        pytanie.wysokoscOdbiornika = WartoscPola(BezKoncowychOdstepow(*pytanie.odbiornik));
        if (!pytanie.wysokoscOdbiornika) {
            o.bledy << Przedrostek << "Podałeś zły format wysokości odbiornika\n";
            return WynikZleDane;
        }
    }
    return std::nullopt;
}

constexpr std::string_view ObliczOczekuje = "Opcja --oblicz oczekuje trzech liczb H P S albo znaku -";
constexpr std::string_view PochylenieOczekuje = "Opcja --pochylenie oczekuje trzech liczb H S ZASIEG albo znaku -";
constexpr std::string_view PierscienOczekuje =
    "Opcja --pochylenie oczekuje liczb H S --od R1 --do R2 albo znaków - --od --do";
constexpr std::string_view ProfilOczekuje = "Opcja --profil oczekuje trzech liczb H P S albo znaku -";

int Oblicz(std::string_view, TWartosci slowa, const TOtoczenie& o)
{
    TPytanie p;
    if (const auto status = Pytanie(slowa, 3, false, ObliczOczekuje, o, p))
        return *status;
    const auto& w = p.wartosci;
    return p.strumien() ? ObliczStrumien(o.wejscie, o.separator, o.wyjscie, o.bledy, p.wysokoscOdbiornika)
                        : ObliczJedno(w[0], w[1], w[2], o.separator, o.wyjscie, o.bledy, p.wysokoscOdbiornika);
}

// The tilt for a target, or (with --od and --do after H and S) for a ring.
int Pochylenie(std::string_view, TWartosci slowa, const TOtoczenie& o)
{
    const bool pierscien = (slowa.size() >= 3 && slowa[0] == "-" && slowa[1] == "--od" && slowa[2] == "--do")
                           || (slowa.size() >= 6 && slowa[2] == "--od" && slowa[4] == "--do");
    if (!pierscien) {
        const bool zOd = std::find(slowa.begin(), slowa.end(), "--od") != slowa.end()
                         || std::find(slowa.begin(), slowa.end(), "--do") != slowa.end();
        TPytanie p;
        if (const auto status = Pytanie(slowa, 3, false, zOd ? PierscienOczekuje : PochylenieOczekuje, o, p))
            return *status;
        const auto& w = p.wartosci;
        return p.strumien()
                   ? PochylenieStrumien(o.wejscie, o.separator, o.wyjscie, o.bledy, p.wysokoscOdbiornika)
                   : PochylenieJedno(w[0], w[1], w[2], o.separator, o.wyjscie, o.bledy, p.wysokoscOdbiornika);
    }
    // The ring's words without --od and --do: "-" or H S R1 R2, then the options.
    std::vector<std::string_view> bez;
    if (slowa[0] == "-") {
        bez.push_back(slowa[0]);
        bez.insert(bez.end(), slowa.begin() + 3, slowa.end());
    } else {
        bez = {slowa[0], slowa[1], slowa[3], slowa[5]};
        bez.insert(bez.end(), slowa.begin() + 6, slowa.end());
    }
    TPytanie p;
    if (const auto status = Pytanie(bez, 4, false, PierscienOczekuje, o, p))
        return *status;
    const auto& w = p.wartosci;
    const int odbiornik = p.wysokoscOdbiornika.value_or(0);
    return p.strumien() ? PierscienStrumien(o.wejscie, o.separator, o.wyjscie, o.bledy, odbiornik)
                        : PierscienJedno(w[0], w[1], w[2], w[3], o.separator, o.wyjscie, o.bledy, odbiornik);
}

int Profil(std::string_view, TWartosci slowa, const TOtoczenie& o)
{
    TPytanie p;
    if (const auto status = Pytanie(slowa, 3, true, ProfilOczekuje, o, p))
        return *status;
    const auto& w = p.wartosci;
    const int odbiornik = p.wysokoscOdbiornika.value_or(0);
    if (p.strumien())
        return ProfilStrumien(o.wejscie, o.separator, o.wyjscie, o.bledy, odbiornik);
    const TWykres wykres{p.wykres.value_or(std::string_view()), o.rysujWykres};
    return ProfilJedno(w[0], w[1], w[2], o.separator, o.wyjscie, o.bledy, odbiornik, p.wykres ? &wykres : nullptr);
}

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
     Oblicz},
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
     "                        trwa dalej\n"
     "  --pochylenie H S --od R1 --do R2\n"
     "                        wypisuje pochylenie P (0 do 90 stopni), przy którym\n"
     "                        najsłabszy sygnał między R1 a R2 metrów od masztu jest\n"
     "                        najsilniejszy (z równych mniejsze P), a pod nim poziom\n"
     "                        na R1, na R2 i najsłabszy (z miejscem), w dB względem\n"
     "                        najsilniejszego punktu przy tym pochyleniu\n"
     "  --pochylenie - --od --do\n"
     "                        czyta wiersze \"H S R1 R2\" i dla każdego wypisuje\n"
     "                        wiersz: H, S, R1, R2, P, poziom na R1, na R2, najsłabszy\n"
     "                        i jego odległość\n",
     Pochylenie},
    {"--profil", "",
     "  --profil H P S        wypisuje poziom sygnału (dB względem najsilniejszego\n"
     "                        punktu) w odległościach od masztu: co metr do krawędzi\n"
     "                        wewnętrznej (najwyżej do 100 m), dalej co najwyżej 5%\n"
     "                        odległości i 0,5 dB na wiersz, aż do 30 dB poniżej\n"
     "                        najsilniejszego; potem odległość najsilniejszego\n"
     "                        sygnału i odcinki w granicach 3 dB i 10 dB od niego\n"
     "  --profil -            czyta wiersze \"H P S\" i dla każdego wypisuje wiersz:\n"
     "                        H, P, S, najsilniejszy sygnał, początek i koniec odcinka\n"
     "                        3 dB, początek i koniec odcinka 10 dB (metry)\n"
     "  --wykres PLIK         po --profil H P S: rysuje profil do pliku PNG 800 x 500;\n"
     "                        nie potrzebuje ekranu\n"
     "  --odbiornik HR        po wartościach --oblicz, --pochylenie i --profil: antena\n"
     "                        odbiornika na wysokości HR metrów (mniej niż H); zasięgi\n"
     "                        liczy się do płaszczyzny na tej wysokości\n",
     Profil},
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
