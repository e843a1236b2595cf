// The cost of the planner's questions: one ring's tilt (91 tilts, each over the ring's
// extent), with the tilts' shapes for the beam worked out afresh or already kept as a
// stream keeps them, and one whole profile (its lines and its summary).
#include "core/profil.h"

#include <benchmark/benchmark.h>

namespace {

// Rings cycled through so that neither the beams nor the answers are always alike.
struct TRingi {
    int h = 30, s = 6, r1 = 200;
    void Nastepny()
    {
        h = 5 + (h + 37) % 995;
        s = 1 + (s + 13) % 180;
        r1 = (r1 + 71) % 2000;
    }
};

void PierscienOdNowa(benchmark::State& stan)
{
    TRingi r;
    for (auto _ : stan) {
        TKsztalty ksztalty;
        benchmark::DoNotOptimize(PochylenieDlaPierscienia(r.h, r.s, 0, r.r1, r.r1 + 300, ksztalty));
        r.Nastepny();
    }
}
BENCHMARK(PierscienOdNowa);

void PierscienZPamiecia(benchmark::State& stan)
{
    TRingi r;
    TKsztalty ksztalty;
    for (auto _ : stan) {
        benchmark::DoNotOptimize(PochylenieDlaPierscienia(r.h, r.s, 0, r.r1, r.r1 + 300, ksztalty));
        r.Nastepny();
    }
}
BENCHMARK(PierscienZPamiecia);

// brenvik --profil 30 10 6: the lines and the summary's five distances.
void Profil(benchmark::State& stan)
{
    for (auto _ : stan) {
        const TProfil profil(30, 10, 6, 0);
        benchmark::DoNotOptimize(profil.Probki());
        benchmark::DoNotOptimize(profil.Zakres(Margines3));
        benchmark::DoNotOptimize(profil.Zakres(Margines10));
        benchmark::DoNotOptimize(profil.ZakresPrzyMaszcie(Margines3));
        benchmark::DoNotOptimize(profil.ZakresPrzyMaszcie(Margines10));
    }
}
BENCHMARK(Profil);

}   // namespace

BENCHMARK_MAIN();
