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
// A title is _NET_WM_NAME, or WM_NAME where that is empty. Ends when the questions end
// (no writer left) or the X server goes away (status 1).
#include "platform/xcb.h"

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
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
