// The core's cost for one setting: the three distances, and the six result texts (which
// work the distances out again), beside three bare extended-precision tangents, what a
// computation of the three distances from scratch pays; and the command line's stream,
// read, answered and written, per line.
#include "core/clsKalkulator.h"
#include "cli/polecenia.h"
#include "core/wyniki.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <sstream>
#include <string>

namespace {

// Settings cycled through so that neither the tangents nor the branches are always alike.
struct TUstawienia {
    int h = 0, p = 0, s = 0;
    void Nastepne()
    {
        h = (h + 37) % 1000;
        p = (p + 7) % 91;
        s = (s + 13) % 181;
    }
    // Into the calculator in the order the settings dialog writes them.
    void Wpisz(TKalkulator& k) const
    {
        k.SetWysokosc(h);
        k.SetKatPionowy(s);
        k.SetPochylenie(p);
    }
};

void TrzyTangensy(benchmark::State& stan)
{
    TUstawienia u;
    constexpr long double Stopien = 0.0174532925199432957692369076848861271344287188854172545609719144L;
    for (auto _ : stan) {
        const long double a = -(u.p + u.s / 2.0L), b = -u.p, c = -(u.p - u.s / 2.0L);
        benchmark::DoNotOptimize(std::tan(a * Stopien));
        benchmark::DoNotOptimize(std::tan(b * Stopien));
        benchmark::DoNotOptimize(std::tan(c * Stopien));
        u.Nastepne();
    }
}
BENCHMARK(TrzyTangensy);

void TrzyZasiegi(benchmark::State& stan)
{
    TUstawienia u;
    TKalkulator k;
    for (auto _ : stan) {
        u.Wpisz(k);
        benchmark::DoNotOptimize(k.ZasiegWewnetrzny());
        benchmark::DoNotOptimize(k.ZasiegCentralny());
        benchmark::DoNotOptimize(k.ZasiegZewnetrzny());
        u.Nastepne();
    }
}
BENCHMARK(TrzyZasiegi);

void Teksty(benchmark::State& stan)
{
    TUstawienia u;
    TKalkulator k;
    for (auto _ : stan) {
        u.Wpisz(k);
        benchmark::DoNotOptimize(TekstyWynikow(k, "."));
        u.Nastepne();
    }
}
BENCHMARK(Teksty);

// The stream over input already in memory, handed out in the blocks a pipe or a file
// gives, into an output that keeps only its size: what --oblicz - costs apart from the
// system calls.
class TWejscieWPamieci : public TZrodlo {
public:
    explicit TWejscieWPamieci(const std::string& tekst) : FTekst(tekst) {}
    std::size_t Czytaj(char* bufor, std::size_t ile, std::error_code&) override
    {
        const std::size_t n = std::min(ile, FTekst.size() - FPozycja);
        std::memcpy(bufor, FTekst.data() + FPozycja, n);
        FPozycja += n;
        return n;
    }

private:
    const std::string& FTekst;
    std::size_t FPozycja = 0;
};

class TWyjscieLiczace : public TUjscie {
public:
    std::size_t bajtow = 0;
    void Zapisz(std::string_view tekst, std::error_code&) override { bajtow += tekst.size(); }
};

void Strumien(benchmark::State& stan)
{
    constexpr int Wierszy = 100000;
    std::string wejscie;
    TUstawienia u;
    for (int i = 0; i < Wierszy; ++i, u.Nastepne())
        wejscie += std::to_string(u.h) + ' ' + std::to_string(u.p) + ' ' + std::to_string(u.s) + '\n';
    std::ostringstream bledy;
    for (auto _ : stan) {
        TWejscieWPamieci we(wejscie);
        TWyjscieLiczace wy;
        benchmark::DoNotOptimize(ObliczStrumien(we, ".", wy, bledy));
        benchmark::DoNotOptimize(wy.bajtow);
    }
    stan.SetItemsProcessed(stan.iterations() * Wierszy);
}
BENCHMARK(Strumien)->Unit(benchmark::kMillisecond);

}   // namespace

BENCHMARK_MAIN();
