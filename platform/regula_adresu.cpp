#include "platform/regula_adresu.h"

#include <algorithm>

namespace platforma {

namespace {

bool LiteraAscii(char z) { return (z >= 'a' && z <= 'z') || (z >= 'A' && z <= 'Z'); }
bool CyfraAscii(char z) { return z >= '0' && z <= '9'; }

// The next code point of UTF-8 text from `i` on, `i` moved past it; a byte that starts
// no valid sequence counts as U+FFFD alone.
char32_t NastepnyZnak(std::string_view t, std::size_t& i)
{
    const auto b = static_cast<unsigned char>(t[i++]);
    if (b < 0x80)
        return b;
    const int dalszych = b >= 0xf0 && b < 0xf5 ? 3 : b >= 0xe0 ? 2 : b >= 0xc2 && b < 0xe0 ? 1 : -1;
    if (dalszych < 0 || b >= 0xf5 || i + dalszych > t.size())
        return U'\uFFFD';
    char32_t z = b & (0x3f >> dalszych);
    for (int k = 0; k < dalszych; ++k) {
        const auto c = static_cast<unsigned char>(t[i + k]);
        if ((c & 0xc0) != 0x80)
            return U'\uFFFD';
        z = (z << 6) | (c & 0x3f);
    }
    i += dalszych;
    return z;
}

bool Sterujacy(char32_t z) { return (z >= 0x01 && z < 0x20) || z == 0x7f; }

// Blanks of every kind (Unicode's space, line and paragraph separators, and the next-line
// control), quotes and the backslash: characters that end an address in a text or a URL.
bool Niedozwolony(char32_t z)
{
    return z == U' ' || z == U'"' || z == U'\'' || z == U'\\' || z == 0x85 || z == 0xa0 || z == 0x1680
        || (z >= 0x2000 && z <= 0x200a) || z == 0x2028 || z == 0x2029 || z == 0x202f || z == 0x205f
        || z == 0x3000;
}

}   // namespace

TOcenaAdresu OcenAdres(std::string_view adres)
{
    if (adres.empty())
        return {TWadaAdresu::Pusty, {}};
    if (adres.size() > NajdluzszyAdres)
        return {TWadaAdresu::ZaDlugi, {}};
    bool niedozwolony = false;
    for (std::size_t i = 0; i < adres.size();) {
        const char32_t z = NastepnyZnak(adres, i);
        if (Sterujacy(z))
            return {TWadaAdresu::ZnakSterujacy, {}};
        niedozwolony = niedozwolony || Niedozwolony(z);
    }
    if (niedozwolony)
        return {TWadaAdresu::ZnakNiedozwolony, {}};

    // The user part ends at the last "@" before the path, query or fragment begins.
    const std::size_t koniecHosta = std::min(adres.find_first_of("/?#"), adres.size());
    const std::size_t malpa = adres.substr(0, koniecHosta).rfind('@');
    if (malpa != std::string_view::npos)
        return {TWadaAdresu::CzescUzytkownika, std::string(adres.substr(0, malpa + 1))};

    const std::size_t dwukropek = adres.find(':');
    if (dwukropek == std::string_view::npos || dwukropek == 0 || !LiteraAscii(adres[0]))
        return {};
    const std::string_view schemat = adres.substr(0, dwukropek);
    if (!std::all_of(schemat.begin(), schemat.end(),
                     [](char z) { return LiteraAscii(z) || CyfraAscii(z) || z == '+' || z == '-' || z == '.'; }))
        return {};
    const std::string_view port = adres.substr(dwukropek + 1, adres.find('/', dwukropek + 1) - dwukropek - 1);
    if (!port.empty() && std::all_of(port.begin(), port.end(), CyfraAscii))
        return {};
    return {TWadaAdresu::Schemat, std::string(schemat)};
}

}   // namespace platforma
