// Another X client for the paste tests, bare xcb so that it behaves exactly as told.
//
//     wrogi_schowek milczy|bez-konca|umiera|zawieszony|tekst [clipboard|primary]
//         owns the clipboard and the primary selection (or the one named) and, asked
//         for text:
//         milczy      answers TARGETS (text on offer) and never sends the text;
//         bez-konca   starts a transfer in parts, sends one part and never the end;
//         umiera      starts a transfer in parts, sends one part and dies;
//         zawieszony  answers nothing at all, as a hung program;
//         tekst       answers at once with "42".
//         Prints "gotowe" once it owns both, then runs until it is ended.
//     wrogi_schowek ping WINDOW SECONDS
//         sends the window _NET_WM_PING every 50 ms for SECONDS and prints the longest
//         wait for an answer in milliseconds (a wait still open at the end counts too).
#include <xcb/xcb.h>

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using TZegar = std::chrono::steady_clock;

xcb_atom_t Atom(xcb_connection_t* c, const char* nazwa)
{
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(nazwa), nazwa), nullptr);
    const xcb_atom_t a = r ? r->atom : 0;
    std::free(r);
    return a;
}

void Powiadom(xcb_connection_t* c, const xcb_selection_request_event_t* p, xcb_atom_t wlasciwosc)
{
    xcb_selection_notify_event_t z{};
    z.response_type = XCB_SELECTION_NOTIFY;
    z.time = p->time;
    z.requestor = p->requestor;
    z.selection = p->selection;
    z.target = p->target;
    z.property = wlasciwosc;
    xcb_send_event(c, 0, p->requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&z));
    xcb_flush(c);
}

int Wlasciciel(const std::string& rodzaj, const std::string& ktore)
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "wrogi_schowek: no X display\n");
        return 1;
    }
    const xcb_screen_t* ekran = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t okno = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, okno, ekran->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t schowek = Atom(c, "CLIPBOARD"), cele = Atom(c, "TARGETS"), utf8 = Atom(c, "UTF8_STRING"),
                     incr = Atom(c, "INCR");
    for (const xcb_atom_t zaznaczenie : {schowek, xcb_atom_t{XCB_ATOM_PRIMARY}})
        if (ktore.empty() || (ktore == "primary") == (zaznaczenie == XCB_ATOM_PRIMARY))
            xcb_set_selection_owner(c, okno, zaznaczenie, XCB_CURRENT_TIME);
    xcb_flush(c);
    std::printf("gotowe\n");
    std::fflush(stdout);
    if (rodzaj == "zawieszony") {
        for (;;)
            pause();
    }
    // The requestor and property of a transfer in parts under way.
    xcb_window_t odbiorca = 0;
    xcb_atom_t wlasciwosc = 0;
    while (xcb_generic_event_t* z = xcb_wait_for_event(c)) {
        const int typ = z->response_type & 0x7f;
        if (typ == XCB_SELECTION_REQUEST) {
            const auto* p = reinterpret_cast<xcb_selection_request_event_t*>(z);
            const xcb_atom_t cel = p->property ? p->property : p->target;
            if (p->target == cele) {
                const xcb_atom_t oferta[] = {cele, utf8, XCB_ATOM_STRING};
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, p->requestor, cel, XCB_ATOM_ATOM, 32, 3, oferta);
                Powiadom(c, p, cel);
            } else if (p->target == utf8 || p->target == XCB_ATOM_STRING) {
                if (rodzaj == "tekst") {
                    xcb_change_property(c, XCB_PROP_MODE_REPLACE, p->requestor, cel, p->target, 8, 2, "42");
                    Powiadom(c, p, cel);
                } else if (rodzaj == "bez-konca" || rodzaj == "umiera") {
                    const uint32_t rozmiar = 1 << 20;
                    const uint32_t maska = XCB_EVENT_MASK_PROPERTY_CHANGE;
                    xcb_change_window_attributes(c, p->requestor, XCB_CW_EVENT_MASK, &maska);
                    xcb_change_property(c, XCB_PROP_MODE_REPLACE, p->requestor, cel, incr, 32, 1, &rozmiar);
                    odbiorca = p->requestor;
                    wlasciwosc = cel;
                    Powiadom(c, p, cel);
                }
                // milczy: the request is left unanswered
            } else {
                Powiadom(c, p, XCB_ATOM_NONE);
            }
        } else if (typ == XCB_PROPERTY_NOTIFY) {
            const auto* w = reinterpret_cast<xcb_property_notify_event_t*>(z);
            if (w->window == odbiorca && w->atom == wlasciwosc && w->state == XCB_PROPERTY_DELETE) {
                // The requestor took the size: one part, then never the end (or death).
                const std::string czesc(4096, '7');
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, odbiorca, wlasciwosc, utf8, 8, czesc.size(),
                                    czesc.data());
                xcb_flush(c);
                odbiorca = 0;
                if (rodzaj == "umiera") {
                    std::free(z);
                    std::_Exit(0);
                }
            }
        }
        std::free(z);
    }
    return 0;
}

int Ping(xcb_window_t cel, double sekundy)
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        return 1;
    const xcb_window_t korzen = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    // Qt sends its answer to the root window for clients selecting its structure events.
    const uint32_t maska = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, korzen, XCB_CW_EVENT_MASK, &maska);
    const xcb_atom_t protokoly = Atom(c, "WM_PROTOCOLS"), ping = Atom(c, "_NET_WM_PING");
    const auto koniec = TZegar::now() + std::chrono::milliseconds(long(sekundy * 1000));
    long long najdluzej = 0;
    for (uint32_t numer = 1; TZegar::now() < koniec; ++numer) {
        xcb_client_message_event_t z{};
        z.response_type = XCB_CLIENT_MESSAGE;
        z.format = 32;
        z.window = cel;
        z.type = protokoly;
        z.data.data32[0] = ping;
        z.data.data32[1] = numer;
        z.data.data32[2] = cel;
        xcb_send_event(c, 0, cel, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&z));
        xcb_flush(c);
        const auto wyslany = TZegar::now();
        bool odpowiedz = false;
        // A window that never answers is waited for up to 30 s.
        while (!odpowiedz && TZegar::now() < wyslany + std::chrono::seconds(30)) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
                const auto* w = reinterpret_cast<xcb_client_message_event_t*>(e);
                odpowiedz = odpowiedz || ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE && w->type == protokoly
                                          && w->data.data32[0] == ping && w->data.data32[1] == numer);
                std::free(e);
            }
            if (xcb_connection_has_error(c))
                return 1;
            if (!odpowiedz) {
                pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
                poll(&p, 1, 20);
            }
        }
        const long long ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(TZegar::now() - wyslany).count();
        najdluzej = ms > najdluzej ? ms : najdluzej;
        usleep(50000);
    }
    std::printf("%lld\n", najdluzej);
    return 0;
}

}   // namespace

int main(int argc, char** argv)
{
    const std::string rodzaj = argc > 1 ? argv[1] : "";
    if (rodzaj == "ping" && argc == 4)
        return Ping(xcb_window_t(std::strtoul(argv[2], nullptr, 0)), std::atof(argv[3]));
    const std::string ktore = argc == 3 ? argv[2] : "";
    if ((argc == 2 || (argc == 3 && (ktore == "clipboard" || ktore == "primary")))
        && (rodzaj == "milczy" || rodzaj == "bez-konca" || rodzaj == "umiera" || rodzaj == "zawieszony"
            || rodzaj == "tekst"))
        return Wlasciciel(rodzaj, ktore);
    std::fprintf(stderr,
                 "usage: %s milczy|bez-konca|umiera|zawieszony|tekst [clipboard|primary] | ping WINDOW SECONDS\n",
                 argv[0]);
    return 2;
}
