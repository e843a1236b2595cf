// Throughput of the calculator and the result texts over every setting the
// settings dialog admits (H 0..999 in steps, P 0..90, S 0..180).
#include "clsKalkulator.h"
#include "wyniki.h"

#include <chrono>
#include <cstdio>

int main()
{
    using Zegar = std::chrono::steady_clock;
    TKalkulator k;
    double suma = 0;
    long ile = 0;
    const auto start = Zegar::now();
    for (int h = 0; h <= 999; h += 37) {
        k.SetWysokosc(h);
        for (int p = 0; p <= 90; ++p) {
            k.SetPochylenie(p);
            for (int s = 0; s <= 180; ++s) {
                k.SetKatPionowy(s);
                suma += k.ZasiegWewnetrzny() + k.ZasiegCentralny() + k.ZasiegZewnetrzny();
                ++ile;
            }
        }
    }
    const auto srodek = Zegar::now();
    std::size_t dlugosc = 0;
    long teksty = 0;
    for (int h = 0; h <= 999; h += 111) {
        k.SetWysokosc(h);
        for (int p = 0; p <= 90; ++p) {
            k.SetPochylenie(p);
            for (int s = 0; s <= 180; ++s) {
                k.SetKatPionowy(s);
                dlugosc += TekstyWynikow(k, ".").Wewnetrzna.size();
                ++teksty;
            }
        }
    }
    const auto koniec = Zegar::now();
    const double ns1 = std::chrono::duration<double, std::nano>(srodek - start).count() / (3.0 * ile);
    const double ns2 = std::chrono::duration<double, std::nano>(koniec - srodek).count() / teksty;
    std::printf("distance: %.1f ns each (%ld settings, checksum %g)\n", ns1, ile, suma);
    std::printf("result texts: %.1f ns per setting (%ld settings, %zu)\n", ns2, teksty, dlugosc);
}
