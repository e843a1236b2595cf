// The configured web address through the program's own rule, when configuring:
//   sprawdz_adres FILE
// FILE holds the address, its bytes exactly. Status 0 when it passes; 1 with the
// message that says why on standard output when it does not; 2 when FILE cannot be read.
#include "platform/regula_adresu.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char** argv)
{
    using platforma::TWadaAdresu;
    if (argc != 2) {
        std::cerr << "usage: sprawdz_adres FILE\n";
        return 2;
    }
    std::ifstream plik(argv[1], std::ios::binary);
    if (!plik) {
        std::cerr << "sprawdz_adres: cannot read " << argv[1] << '\n';
        return 2;
    }
    const std::string adres{std::istreambuf_iterator<char>(plik), {}};
    const platforma::TOcenaAdresu ocena = platforma::OcenAdres(adres);
    const std::string cytat = " \"" + adres + '"';
    switch (ocena.Wada) {
    case TWadaAdresu::Brak: return 0;
    case TWadaAdresu::Pusty:
        std::cout << "BRENVIK_URL is empty: give the maker's web address, e.g. -DBRENVIK_URL=www.example.com";
        break;
    case TWadaAdresu::ZaDlugi:
        std::cout << "BRENVIK_URL is " << adres.size() << " characters long; at most " << platforma::NajdluzszyAdres
                  << " are allowed:" << cytat;
        break;
    case TWadaAdresu::ZnakSterujacy:
        std::cout << "BRENVIK_URL holds a control character (a tab, a line break or similar)";
        break;
    case TWadaAdresu::ZnakNiedozwolony:
        std::cout << "BRENVIK_URL holds a blank, a quote or a backslash:" << cytat;
        break;
    case TWadaAdresu::CzescUzytkownika:
        std::cout << "BRENVIK_URL holds a user part (\"" << ocena.Fragment << "\"); give the host alone:" << cytat;
        break;
    case TWadaAdresu::Schemat:
        std::cout << "BRENVIK_URL starts with a scheme (\"" << ocena.Fragment
                  << ":\"); give the address without it, e.g. www.example.com:" << cytat;
        break;
    }
    return 1;
}
