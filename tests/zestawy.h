#pragma once
// One program for several suites. Each suite keeps its own main(), renamed when the
// program is put together (tests/CMakeLists.txt), and the program runs the one its name
// says: the build gives it a link named after every suite in it (build/tests/test_karty
// runs the data sheets' suite, with QtTest's arguments as ever). A suite's name as the
// first argument does the same where there is no link.

#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace zestawy {

struct TZestaw {
    const char* nazwa;
    int (*uruchom)(int, char**);
};

// The file name of a path, without a Windows program's ".exe".
inline bool TaSamaNazwa(const char* sciezka, const char* nazwa)
{
    const char* plik = sciezka;
    for (const char* z = sciezka; *z; ++z)
        if (*z == '/' || *z == '\\')
            plik = z + 1;
    const std::size_t dlugosc = std::strlen(nazwa);
    if (std::strncmp(plik, nazwa, dlugosc) != 0)
        return false;
    return plik[dlugosc] == '\0' || std::strcmp(plik + dlugosc, ".exe") == 0;
}

inline int Uruchom(std::initializer_list<TZestaw> zestawy, int argc, char** argv)
{
    if (argc > 0)
        for (const TZestaw& z : zestawy)
            if (TaSamaNazwa(argv[0], z.nazwa))
                return z.uruchom(argc, argv);
    if (argc > 1)
        for (const TZestaw& z : zestawy)
            if (std::strcmp(argv[1], z.nazwa) == 0) {
                argv[1] = argv[0];
                return z.uruchom(argc - 1, argv + 1);
            }
    std::fprintf(stderr, "Which suite? Run this program by the name of one, or give it first:");
    for (const TZestaw& z : zestawy)
        std::fprintf(stderr, " %s", z.nazwa);
    std::fprintf(stderr, "\n");
    return 2;
}

}   // namespace zestawy
