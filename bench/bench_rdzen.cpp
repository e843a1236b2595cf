// The core's cost for one setting: the three distances, and the six result texts (which
// work the distances out again), beside three bare extended-precision tangents, the floor
// any computation of the three distances pays.
#include "clsKalkulator.h"
#include "wyniki.h"

#include <benchmark/benchmark.h>

#include <cmath>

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

}   // namespace

BENCHMARK_MAIN();
