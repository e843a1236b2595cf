#pragma once

// What the platform's own X11 requests share (the window manager's frame, another
// program's clipboard): a reply freed with the connection's allocator, and an atom by
// its name. Only where the program is built with xcb (BRENVIK_XCB).

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace platforma::xcb {

struct TZwolnij {
    void operator()(void* wskaznik) const { std::free(wskaznik); }
};
template <typename T>
using TOdpowiedz = std::unique_ptr<T, TZwolnij>;

// XCB_ATOM_NONE when the server does not answer.
inline xcb_atom_t Atom(xcb_connection_t* polaczenie, const char* nazwa)
{
    const TOdpowiedz<xcb_intern_atom_reply_t> odpowiedz(xcb_intern_atom_reply(
        polaczenie, xcb_intern_atom(polaczenie, 0, uint16_t(std::strlen(nazwa)), nazwa), nullptr));
    return odpowiedz ? odpowiedz->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}   // namespace platforma::xcb
