// The session's one X client for the end-to-end scripts' questions about windows, so that
// a poll is a line written and a line read instead of a program started (and an X
// connection set up) for every check:
//
//     okna_x11 QUESTIONS-FIFO ANSWERS-FIFO
//
// Reads questions, one a line, "TAG<US>QUESTION<US>TITLE" (US is the unit separator,
// 0x1f), and writes "TAG<US>ANSWER" for each, a line, to ANSWERS-FIFO:
//   id TITLE      the showing window with exactly this title: its id in decimal, else
//                 nothing; the first one found level by level from the root, in stacking
//                 order, as `xdotool search --onlyvisible` finds it
//   aktywne       the active window (_NET_ACTIVE_WINDOW): "1 TITLE" when it shows,
//                 "0 TITLE" when it is not mapped (yet), nothing when there is none
//   ramka TITLE   that window's client area and the frame the window manager reports:
//                 "x y width height left right top bottom", the corner in root
//                 coordinates as xwininfo gives it; nothing when there is no such window
//                 or it has no _NET_FRAME_EXTENTS
//   wm            "1" once a window manager has taken the screen (the root names its
//                 _NET_SUPPORTING_WM_CHECK window), else nothing
//   obraz FILE    the whole screen as it is now, written to FILE as a PPM (8 bits a
//                 colour), and the answer a checksum of its pixels (16 hex digits): the
//                 same picture gives the same checksum; nothing when it cannot be taken
//   wejscie ARGS  X input through the XTEST extension, as a user's keyboard and mouse
//                 give it: ARGS, split by the unit separator, are a chain of the
//                 xdotool commands the scripts send, with xdotool's meaning:
//                   mousemove [--sync] [--window ID] X Y   (ID's corner, else the root's)
//                   click B, mousedown B, mouseup B        (B a button, 1 to 5)
//                   key [--delay MS] KEY...                (KEY a keysym name, with
//                                                           ctrl+, shift+, alt+, super+)
//                   type [--delay MS] TEXT                 (each character a key)
//                   sleep SECONDS
//                 "ok" once the server has every event, else "blad: " and why
//                 (nothing of a chain is sent when any of it is wrong)
// A title is _NET_WM_NAME, or WM_NAME where that is empty. Ends when the questions end
// (no writer left) or the X server goes away (status 1).
#include "platform/xcb.h"

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using platforma::xcb::Atom;
using platforma::xcb::TOdpowiedz;

struct TOkna {
    xcb_connection_t* x = nullptr;
    xcb_window_t korzen = 0;
    xcb_atom_t netNazwa = 0, netAktywne = 0, netRamka = 0, netMenedzer = 0;
    const xcb_screen_t* ekran = nullptr;

    xcb_get_property_cookie_t Wlasciwosc(xcb_window_t w, xcb_atom_t a, uint32_t dlugosc = 1024)
    {
        return xcb_get_property(x, 0, w, a, XCB_GET_PROPERTY_TYPE_ANY, 0, dlugosc);
    }

    static std::string Tekst(xcb_get_property_reply_t* r)
    {
        if (!r || r->format != 8)
            return {};
        return std::string(static_cast<const char*>(xcb_get_property_value(r)),
                           size_t(xcb_get_property_value_length(r)));
    }

    // The titles of many windows at once: every question sent before the first answer
    // is read.
    std::vector<std::string> Tytuly(const std::vector<xcb_window_t>& okna)
    {
        std::vector<xcb_get_property_cookie_t> net, stare;
        for (xcb_window_t w : okna) {
            net.push_back(Wlasciwosc(w, netNazwa));
            stare.push_back(Wlasciwosc(w, XCB_ATOM_WM_NAME));
        }
        std::vector<std::string> tytuly;
        for (size_t i = 0; i < okna.size(); ++i) {
            TOdpowiedz<xcb_get_property_reply_t> n(xcb_get_property_reply(x, net[i], nullptr));
            TOdpowiedz<xcb_get_property_reply_t> s(xcb_get_property_reply(x, stare[i], nullptr));
            std::string t = Tekst(n.get());
            tytuly.push_back(t.empty() ? Tekst(s.get()) : t);
        }
        return tytuly;
    }

    // The showing window titled exactly so below W: W's children first, then theirs.
    std::optional<xcb_window_t> Znajdz(xcb_window_t w, const std::string& tytul)
    {
        TOdpowiedz<xcb_query_tree_reply_t> drzewo(xcb_query_tree_reply(x, xcb_query_tree(x, w), nullptr));
        if (!drzewo)
            return std::nullopt;
        const xcb_window_t* d = xcb_query_tree_children(drzewo.get());
        std::vector<xcb_window_t> dzieci(d, d + xcb_query_tree_children_length(drzewo.get()));
        std::vector<xcb_get_window_attributes_cookie_t> atrybuty;
        for (xcb_window_t c : dzieci)
            atrybuty.push_back(xcb_get_window_attributes(x, c));
        const std::vector<std::string> tytuly = Tytuly(dzieci);
        std::optional<xcb_window_t> znalezione;
        for (size_t i = 0; i < dzieci.size(); ++i) {
            TOdpowiedz<xcb_get_window_attributes_reply_t> a(
                xcb_get_window_attributes_reply(x, atrybuty[i], nullptr));
            if (!znalezione && a && a->map_state == XCB_MAP_STATE_VIEWABLE && tytuly[i] == tytul)
                znalezione = dzieci[i];
        }
        if (znalezione)
            return znalezione;
        for (xcb_window_t c : dzieci)
            if (auto z = Znajdz(c, tytul))
                return z;
        return std::nullopt;
    }

    std::string Id(const std::string& tytul)
    {
        const auto w = Znajdz(korzen, tytul);
        return w ? std::to_string(*w) : std::string();
    }

    std::string Aktywne()
    {
        TOdpowiedz<xcb_get_property_reply_t> r(xcb_get_property_reply(x, Wlasciwosc(korzen, netAktywne, 1), nullptr));
        if (!r || r->format != 32 || xcb_get_property_value_length(r.get()) < 4)
            return {};
        const xcb_window_t w = *static_cast<const xcb_window_t*>(xcb_get_property_value(r.get()));
        if (!w)
            return {};
        const auto ka = xcb_get_window_attributes(x, w);
        const std::string tytul = Tytuly({w}).front();
        TOdpowiedz<xcb_get_window_attributes_reply_t> a(xcb_get_window_attributes_reply(x, ka, nullptr));
        if (!a)
            return {};
        return (a->map_state == XCB_MAP_STATE_VIEWABLE ? "1 " : "0 ") + tytul;
    }

    std::string Ramka(const std::string& tytul)
    {
        const auto w = Znajdz(korzen, tytul);
        if (!w)
            return {};
        const auto kg = xcb_get_geometry(x, *w);
        const auto ke = Wlasciwosc(*w, netRamka, 4);
        TOdpowiedz<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(x, kg, nullptr));
        TOdpowiedz<xcb_get_property_reply_t> e(xcb_get_property_reply(x, ke, nullptr));
        if (!g || !e || e->format != 32 || xcb_get_property_value_length(e.get()) < 16)
            return {};
        const int16_t brzeg = -int16_t(g->border_width);
        TOdpowiedz<xcb_translate_coordinates_reply_t> t(
            xcb_translate_coordinates_reply(x, xcb_translate_coordinates(x, *w, korzen, brzeg, brzeg), nullptr));
        if (!t)
            return {};
        const uint32_t* r = static_cast<const uint32_t*>(xcb_get_property_value(e.get()));
        char linia[160];
        std::snprintf(linia, sizeof linia, "%d %d %u %u %u %u %u %u", t->dst_x, t->dst_y, unsigned(g->width),
                      unsigned(g->height), r[0], r[1], r[2], r[3]);
        return linia;
    }

    std::string Menedzer()
    {
        TOdpowiedz<xcb_get_property_reply_t> r(xcb_get_property_reply(x, Wlasciwosc(korzen, netMenedzer, 1), nullptr));
        return r && r->format == 32 && xcb_get_property_value_length(r.get()) >= 4 ? "1" : "";
    }

    // The root's colour masks, as the visual of the root says them.
    const xcb_visualtype_t* WidokKorzenia() const
    {
        for (auto g = xcb_screen_allowed_depths_iterator(ekran); g.rem; xcb_depth_next(&g))
            for (auto v = xcb_depth_visuals_iterator(g.data); v.rem; xcb_visualtype_next(&v))
                if (v.data->visual_id == ekran->root_visual)
                    return v.data;
        return nullptr;
    }

    // The screen into a PPM file; the checksum (FNV-1a over the RGB bytes) as the answer.
    std::string Obraz(const std::string& plik)
    {
        const xcb_visualtype_t* widok = WidokKorzenia();
        const uint16_t w = ekran->width_in_pixels, h = ekran->height_in_pixels;
        TOdpowiedz<xcb_get_image_reply_t> obraz(xcb_get_image_reply(
            x, xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, korzen, 0, 0, w, h, ~0u), nullptr));
        if (!widok || !obraz || obraz->depth != 24 || xcb_get_image_data_length(obraz.get()) < int(w) * h * 4) {
            std::fprintf(stderr, "okna_x11: the screen is not a 24-bit picture of 32-bit pixels\n");
            return {};
        }
        auto przesuniecie = [](uint32_t maska) {
            int n = 0;
            while (maska && !(maska & 1)) {
                maska >>= 1;
                ++n;
            }
            return n;
        };
        const int pr = przesuniecie(widok->red_mask), pg = przesuniecie(widok->green_mask),
                  pb = przesuniecie(widok->blue_mask);
        const uint8_t* dane = xcb_get_image_data(obraz.get());
        const bool odwrotnie = xcb_get_setup(x)->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST;
        std::vector<uint8_t> rgb(size_t(w) * h * 3);
        uint64_t suma = 14695981039346656037ull;
        for (size_t i = 0; i < size_t(w) * h; ++i) {
            const uint8_t* p = dane + i * 4;
            const uint32_t piksel = odwrotnie ? uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]
                                              : uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
            const uint8_t kolory[3] = {uint8_t(piksel >> pr), uint8_t(piksel >> pg), uint8_t(piksel >> pb)};
            for (int k = 0; k < 3; ++k) {
                rgb[i * 3 + k] = kolory[k];
                suma = (suma ^ kolory[k]) * 1099511628211ull;
            }
        }
        std::FILE* f = std::fopen(plik.c_str(), "wb");
        bool zapisane = f && std::fprintf(f, "P6\n%u %u\n255\n", unsigned(w), unsigned(h)) > 0 &&
                        std::fwrite(rgb.data(), 1, rgb.size(), f) == rgb.size();
        if (f && std::fclose(f) != 0)
            zapisane = false;
        if (!zapisane) {
            std::fprintf(stderr, "okna_x11: could not write %s\n", plik.c_str());
            return {};
        }
        char tekst[17];
        std::snprintf(tekst, sizeof tekst, "%016llx", static_cast<unsigned long long>(suma));
        return tekst;
    }
};


// --- X input ------------------------------------------------------------------------

// The keysyms of the key names the scripts use that are not a character of their own
// (X's own names and values).
struct TNazwaKlawisza {
    const char* nazwa;
    uint32_t keysym;
};
constexpr TNazwaKlawisza NazwyKlawiszy[] = {
    {"BackSpace", 0xff08}, {"Tab", 0xff09},       {"Return", 0xff0d},    {"Escape", 0xff1b},
    {"Home", 0xff50},      {"Left", 0xff51},      {"Up", 0xff52},        {"Right", 0xff53},
    {"Down", 0xff54},      {"Page_Up", 0xff55},   {"Prior", 0xff55},     {"Page_Down", 0xff56},
    {"Next", 0xff56},      {"End", 0xff57},       {"Insert", 0xff63},    {"Menu", 0xff67},
    {"Delete", 0xffff},    {"space", 0x20},       {"minus", 0x2d},       {"comma", 0x2c},
    {"period", 0x2e},      {"slash", 0x2f},       {"equal", 0x3d},       {"plus", 0x2b},
    {"F1", 0xffbe},        {"F2", 0xffbf},        {"F3", 0xffc0},        {"F4", 0xffc1},
    {"F5", 0xffc2},        {"F6", 0xffc3},        {"F7", 0xffc4},        {"F8", 0xffc5},
    {"F9", 0xffc6},        {"F10", 0xffc7},       {"F11", 0xffc8},       {"F12", 0xffc9},
    {"Shift_L", 0xffe1},   {"Control_L", 0xffe3}, {"Alt_L", 0xffe9},     {"Super_L", 0xffeb},
    {"ISO_Left_Tab", 0xfe20},
};
// The modifiers a key name can carry, as xdotool spells them.
constexpr TNazwaKlawisza Modyfikatory[] = {
    {"ctrl", 0xffe3}, {"control", 0xffe3}, {"shift", 0xffe1}, {"alt", 0xffe9}, {"super", 0xffeb},
};

// The keysym of a character: Latin-1 is its own code, the rest of Unicode X's block
// for it; a control character none (0), but for the two a text may hold.
uint32_t KeysymZnaku(uint32_t znak)
{
    if (znak == '\t')
        return 0xff09;
    if (znak == '\n')
        return 0xff0d;
    if (znak < 0x20 || (znak >= 0x7f && znak < 0xa0))
        return 0;
    return znak <= 0xff ? znak : 0x01000000u | znak;
}

// The characters of UTF-8 text; false when it is not UTF-8.
bool ZnakiUtf8(const std::string& tekst, std::vector<uint32_t>& znaki)
{
    for (size_t i = 0; i < tekst.size();) {
        const auto b = uint8_t(tekst[i]);
        const int dlugosc = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (!dlugosc || i + size_t(dlugosc) > tekst.size())
            return false;
        uint32_t znak = dlugosc == 1 ? b : b & (0x7f >> dlugosc);
        for (int k = 1; k < dlugosc; ++k) {
            const auto c = uint8_t(tekst[i + size_t(k)]);
            if ((c >> 6) != 2)
                return false;
            znak = znak << 6 | (c & 0x3f);
        }
        znaki.push_back(znak);
        i += size_t(dlugosc);
    }
    return true;
}

// One key of the server's keyboard: its code and whether it takes Shift for the keysym.
struct TKlawisz {
    xcb_keycode_t kod = 0;
    bool zShiftem = false;
};

struct TWejscie {
    xcb_connection_t* x = nullptr;
    xcb_window_t korzen = 0;
    // The keyboard's keysyms, read afresh for every chain (a program may change them).
    xcb_keycode_t pierwszy = 0;
    int naKlawisz = 0;
    std::vector<xcb_keysym_t> mapa;

    // One event of the chain, or a pause (typ 0).
    struct TZdarzenie {
        uint8_t typ;
        uint8_t szczegol;
        int16_t x = 0, y = 0;
        uint32_t pauzaUs = 0;
        bool doSerwera = false;   // sent, then a round trip: the server has taken it
    };
    std::vector<TZdarzenie> zdarzenia;
    std::string blad;

    bool WczytajMape()
    {
        const xcb_setup_t* ustawienia = xcb_get_setup(x);
        pierwszy = ustawienia->min_keycode;
        const int ile = ustawienia->max_keycode - ustawienia->min_keycode + 1;
        TOdpowiedz<xcb_get_keyboard_mapping_reply_t> r(
            xcb_get_keyboard_mapping_reply(x, xcb_get_keyboard_mapping(x, pierwszy, uint8_t(ile)), nullptr));
        if (!r)
            return false;
        naKlawisz = r->keysyms_per_keycode;
        const xcb_keysym_t* k = xcb_get_keyboard_mapping_keysyms(r.get());
        mapa.assign(k, k + xcb_get_keyboard_mapping_keysyms_length(r.get()));
        return naKlawisz > 0;
    }

    // The key that gives KEYSYM: without Shift where one does, else with it.
    std::optional<TKlawisz> Klawisz(uint32_t keysym) const
    {
        for (int poziom = 0; poziom < 2 && poziom < naKlawisz; ++poziom)
            for (size_t i = 0; i * size_t(naKlawisz) < mapa.size(); ++i)
                if (mapa[i * size_t(naKlawisz) + size_t(poziom)] == keysym)
                    return TKlawisz{xcb_keycode_t(pierwszy + i), poziom == 1};
        return std::nullopt;
    }

    bool Zle(std::string powod)
    {
        blad = std::move(powod);
        return false;
    }

    void Pauza(uint32_t us)
    {
        if (us)
            zdarzenia.push_back({0, 0, 0, 0, us});
    }

    // Presses the modifiers and the key in that order and lets them go in the other.
    bool Nacisnij(const std::vector<uint32_t>& modyfikatory, uint32_t keysym, uint32_t pauzaUs,
                  const std::string& nazwa)
    {
        const auto klawisz = Klawisz(keysym);
        if (!klawisz)
            return Zle("no key of this keyboard gives " + nazwa);
        std::vector<xcb_keycode_t> wcisniete;
        std::vector<uint32_t> wszystkie = modyfikatory;
        if (klawisz->zShiftem)
            wszystkie.push_back(0xffe1);
        for (const uint32_t m : wszystkie) {
            const auto km = Klawisz(m);
            if (!km)
                return Zle("no key of this keyboard is the modifier of " + nazwa);
            if (std::find(wcisniete.begin(), wcisniete.end(), km->kod) == wcisniete.end())
                wcisniete.push_back(km->kod);
        }
        wcisniete.push_back(klawisz->kod);
        for (const xcb_keycode_t k : wcisniete)
            zdarzenia.push_back({XCB_KEY_PRESS, k});
        Pauza(pauzaUs / 2);
        for (auto k = wcisniete.rbegin(); k != wcisniete.rend(); ++k)
            zdarzenia.push_back({XCB_KEY_RELEASE, *k});
        Pauza(pauzaUs - pauzaUs / 2);
        return true;
    }

    bool Klucz(const std::string& opis, uint32_t pauzaUs)
    {
        std::vector<uint32_t> modyfikatory;
        size_t poczatek = 0;
        for (size_t plus; (plus = opis.find('+', poczatek)) != std::string::npos && plus + 1 < opis.size();
             poczatek = plus + 1) {
            const std::string m = opis.substr(poczatek, plus - poczatek);
            const TNazwaKlawisza* znaleziony = nullptr;
            for (const auto& n : Modyfikatory)
                if (m == n.nazwa)
                    znaleziony = &n;
            if (!znaleziony)
                return Zle("unknown modifier " + m + " in " + opis);
            modyfikatory.push_back(znaleziony->keysym);
        }
        const std::string nazwa = opis.substr(poczatek);
        uint32_t keysym = 0;
        for (const auto& n : NazwyKlawiszy)
            if (nazwa == n.nazwa)
                keysym = n.keysym;
        std::vector<uint32_t> znaki;
        if (!keysym && ZnakiUtf8(nazwa, znaki) && znaki.size() == 1)
            keysym = KeysymZnaku(znaki[0]);
        if (!keysym)
            return Zle("unknown key " + nazwa);
        return Nacisnij(modyfikatory, keysym, pauzaUs, opis);
    }

    static bool Liczba(const std::string& tekst, long dolna, long gorna, long& wynik)
    {
        char* koniec = nullptr;
        wynik = std::strtol(tekst.c_str(), &koniec, 10);
        return !tekst.empty() && *koniec == '\0' && wynik >= dolna && wynik <= gorna;
    }

    // "--delay MS" at ARGS[I], if it is there; 12 ms else, as xdotool.
    bool Opoznienie(const std::vector<std::string>& argumenty, size_t& i, uint32_t& us)
    {
        us = 12000;
        if (i < argumenty.size() && argumenty[i] == "--delay") {
            long ms = 0;
            if (i + 1 >= argumenty.size() || !Liczba(argumenty[i + 1], 0, 10000, ms))
                return Zle("--delay takes milliseconds");
            us = uint32_t(ms * 1000);
            i += 2;
        }
        return true;
    }

    bool Ruch(const std::vector<std::string>& argumenty, size_t& i)
    {
        bool czekaj = false;
        xcb_window_t okno = korzen;
        for (; i < argumenty.size() && argumenty[i].rfind("--", 0) == 0; ++i) {
            long id = 0;
            if (argumenty[i] == "--sync") {
                czekaj = true;
            } else if (argumenty[i] == "--window" && i + 1 < argumenty.size() &&
                       Liczba(argumenty[i + 1], 1, 0xffffffffL, id)) {
                okno = xcb_window_t(id);
                ++i;
            } else {
                return Zle("mousemove: " + argumenty[i] + " is not an option it takes");
            }
        }
        long px = 0, py = 0;
        if (i + 1 >= argumenty.size() || !Liczba(argumenty[i], -32768, 32767, px) ||
            !Liczba(argumenty[i + 1], -32768, 32767, py))
            return Zle("mousemove takes X and Y");
        i += 2;
        if (okno != korzen) {
            TOdpowiedz<xcb_translate_coordinates_reply_t> t(xcb_translate_coordinates_reply(
                x, xcb_translate_coordinates(x, okno, korzen, int16_t(px), int16_t(py)), nullptr));
            if (!t)
                return Zle("mousemove: no window " + std::to_string(okno));
            px = t->dst_x;
            py = t->dst_y;
        }
        TZdarzenie z{XCB_MOTION_NOTIFY, 0, int16_t(px), int16_t(py)};
        z.doSerwera = czekaj;
        zdarzenia.push_back(z);
        return true;
    }

    bool Przycisk(const std::vector<std::string>& argumenty, size_t& i, const std::string& polecenie)
    {
        long przycisk = 0;
        if (i >= argumenty.size() || !Liczba(argumenty[i], 1, 5, przycisk))
            return Zle(polecenie + " takes a button, 1 to 5");
        ++i;
        if (polecenie != "mouseup")
            zdarzenia.push_back({XCB_BUTTON_PRESS, uint8_t(przycisk)});
        if (polecenie != "mousedown")
            zdarzenia.push_back({XCB_BUTTON_RELEASE, uint8_t(przycisk)});
        // Events the server takes in one go share its time, and after a button the
        // program can take them out of order: a spin box took a Ctrl+A before the
        // click that put the caret, a memo lost one of a middle click, Ctrl+V and
        // Shift+Insert. No hand is that quick: what follows a button is sent once the
        // server has taken the button, and its clock has moved on.
        zdarzenia.back().doSerwera = true;
        Pauza(5000);
        return true;
    }

    // The chain into events, every part checked before anything is sent.
    bool Rozbierz(const std::vector<std::string>& argumenty)
    {
        static const char* const polecenia[] = {"mousemove", "click", "mousedown", "mouseup", "key", "type", "sleep"};
        auto polecenie = [&](const std::string& a) {
            return std::find_if(std::begin(polecenia), std::end(polecenia), [&](const char* p) { return a == p; }) !=
                   std::end(polecenia);
        };
        for (size_t i = 0; i < argumenty.size();) {
            const std::string p = argumenty[i++];
            uint32_t us = 0;
            if (p == "mousemove") {
                if (!Ruch(argumenty, i))
                    return false;
            } else if (p == "click" || p == "mousedown" || p == "mouseup") {
                if (!Przycisk(argumenty, i, p))
                    return false;
            } else if (p == "key") {
                if (!Opoznienie(argumenty, i, us))
                    return false;
                const size_t przed = i;
                for (; i < argumenty.size() && !polecenie(argumenty[i]); ++i)
                    if (!Klucz(argumenty[i], us))
                        return false;
                if (i == przed)
                    return Zle("key takes a key");
            } else if (p == "type") {
                if (!Opoznienie(argumenty, i, us))
                    return false;
                std::vector<uint32_t> znaki;
                if (i >= argumenty.size() || !ZnakiUtf8(argumenty[i], znaki))
                    return Zle("type takes a text in UTF-8");
                for (const uint32_t znak : znaki) {
                    const uint32_t keysym = KeysymZnaku(znak);
                    if (!keysym)
                        return Zle("type: a control character in the text");
                    char nazwa[24];
                    std::snprintf(nazwa, sizeof nazwa, "the character U+%04X", unsigned(znak));
                    if (!Nacisnij({}, keysym, us, nazwa))
                        return false;
                }
                ++i;
            } else if (p == "sleep") {
                char* koniec = nullptr;
                const double s = i < argumenty.size() ? std::strtod(argumenty[i].c_str(), &koniec) : -1;
                if (i >= argumenty.size() || *koniec != '\0' || !(s >= 0 && s <= 60))
                    return Zle("sleep takes seconds, at most 60");
                Pauza(uint32_t(s * 1e6));
                ++i;
            } else {
                return Zle("unknown command " + p);
            }
        }
        return true;
    }

    // The server has had everything sent so far (a round trip after the requests).
    bool Doszlo()
    {
        TOdpowiedz<xcb_get_input_focus_reply_t> r(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
        return bool(r);
    }

    std::string Wyslij(const std::vector<std::string>& argumenty)
    {
        zdarzenia.clear();
        if (!WczytajMape())
            return "blad: the keyboard's map could not be read";
        if (!Rozbierz(argumenty))
            return "blad: " + blad;
        for (const TZdarzenie& z : zdarzenia) {
            if (z.typ == 0) {
                xcb_flush(x);
                std::this_thread::sleep_for(std::chrono::microseconds(z.pauzaUs));
                continue;
            }
            xcb_test_fake_input(x, z.typ, z.szczegol, XCB_CURRENT_TIME, z.typ == XCB_MOTION_NOTIFY ? korzen : XCB_NONE,
                                z.x, z.y, 0);
            if (z.doSerwera && !Doszlo())
                return "blad: the X server went away";
        }
        return Doszlo() ? "ok" : "blad: the X server went away";
    }
};

}   // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: okna_x11 QUESTIONS-FIFO ANSWERS-FIFO\n");
        return 2;
    }
    TOkna okna;
    int ekran = 0;
    okna.x = xcb_connect(nullptr, &ekran);
    if (xcb_connection_has_error(okna.x)) {
        std::fprintf(stderr, "okna_x11: cannot open the display\n");
        return 1;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(okna.x));
    for (int i = 0; i < ekran && it.rem; ++i)
        xcb_screen_next(&it);
    okna.korzen = it.data->root;
    okna.ekran = it.data;
    okna.netNazwa = Atom(okna.x, "_NET_WM_NAME");
    okna.netAktywne = Atom(okna.x, "_NET_ACTIVE_WINDOW");
    okna.netRamka = Atom(okna.x, "_NET_FRAME_EXTENTS");
    okna.netMenedzer = Atom(okna.x, "_NET_SUPPORTING_WM_CHECK");
    const xcb_query_extension_reply_t* rozszerzenie = xcb_get_extension_data(okna.x, &xcb_test_id);
    const bool xtest = rozszerzenie && rozszerzenie->present;
    TWejscie wejscie;
    wejscie.x = okna.x;
    wejscie.korzen = okna.korzen;

    std::FILE* pytania = std::fopen(argv[1], "r");
    std::FILE* odpowiedzi = std::fopen(argv[2], "w");
    if (!pytania || !odpowiedzi) {
        std::fprintf(stderr, "okna_x11: cannot open %s or %s\n", argv[1], argv[2]);
        return 1;
    }
    std::string linia;
    char kawalek[4096];
    while (std::fgets(kawalek, sizeof kawalek, pytania)) {
        linia += kawalek;
        if (linia.empty() || linia.back() != '\n')
            continue;
        linia.pop_back();
        const size_t a = linia.find('\x1f');
        const size_t b = a == std::string::npos ? a : linia.find('\x1f', a + 1);
        std::string odp;
        if (b != std::string::npos) {
            const std::string pytanie = linia.substr(a + 1, b - a - 1), tytul = linia.substr(b + 1);
            if (pytanie == "id")
                odp = okna.Id(tytul);
            else if (pytanie == "aktywne")
                odp = okna.Aktywne();
            else if (pytanie == "ramka")
                odp = okna.Ramka(tytul);
            else if (pytanie == "wm")
                odp = okna.Menedzer();
            else if (pytanie == "obraz")
                odp = okna.Obraz(tytul);
            else if (pytanie == "wejscie") {
                if (!xtest) {
                    odp = "blad: the X server has no XTEST extension";
                } else {
                    std::vector<std::string> argumenty;
                    for (size_t p = 0, k;; p = k + 1) {
                        k = tytul.find('\x1f', p);
                        argumenty.push_back(tytul.substr(p, k == std::string::npos ? k : k - p));
                        if (k == std::string::npos)
                            break;
                    }
                    odp = wejscie.Wyslij(argumenty);
                }
            }
            else
                std::fprintf(stderr, "okna_x11: unknown question %s\n", pytanie.c_str());
        } else {
            std::fprintf(stderr, "okna_x11: not a question: %s\n", linia.c_str());
        }
        if (xcb_connection_has_error(okna.x)) {
            std::fprintf(stderr, "okna_x11: the X server went away\n");
            return 1;
        }
        for (char& c : odp)
            if (c == '\n')
                c = ' ';
        std::fprintf(odpowiedzi, "%s\x1f%s\n", linia.substr(0, a).c_str(), odp.c_str());
        std::fflush(odpowiedzi);
        linia.clear();
    }
    xcb_disconnect(okna.x);
    return 0;
}
