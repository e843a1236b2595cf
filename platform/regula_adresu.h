#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platforma {

// The rule for the maker's web address, in plain C++: the build checks the configured
// address with it (cmake/sprawdz_adres.cpp, run when configuring), and the About window
// checks with it what it hands to the browser (adres.cpp). Texts are UTF-8.

// The longest address, in bytes; a longer text is refused rather than cut, since a
// shortened address can lead somewhere else.
constexpr std::size_t NajdluzszyAdres = 79;

enum class TWadaAdresu {
    Brak,               // none of the faults below
    Pusty,              // no text at all
    ZaDlugi,            // more than NajdluzszyAdres bytes
    ZnakSterujacy,      // a control character: U+0001..U+001F, U+007F
    ZnakNiedozwolony,   // a blank (any Unicode space too), a quote or a backslash
    CzescUzytkownika,   // "name@" before the host
    Schemat,            // a scheme of its own, "file:" or "http://"
};

struct TOcenaAdresu {
    TWadaAdresu Wada = TWadaAdresu::Brak;
    // With CzescUzytkownika the user part with its "@", with Schemat the scheme's name
    // without its ":".
    std::string Fragment;
};

// The first fault of an address given without a scheme, in the order above. "host:port"
// has no scheme: digits alone from the first colon up to the first slash are a port.
TOcenaAdresu OcenAdres(std::string_view adres);

}   // namespace platforma
