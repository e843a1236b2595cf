// Whether a window's program keeps answering: sends the window manager's ping
// (_NET_WM_PING) to a window every 50 ms until the window is destroyed (its program
// closed it or ended) or this is told to stop (SIGTERM or SIGINT), and measures how
// long each answer takes; a program whose event loop is held answers late or never.
//
//     ping_x11 WINDOW-ID BOUND-MS READY-FILE LATE-FILE [SECONDS]
//
// With SECONDS it sends no ping after that long, and ends once the last one is answered or
// has waited longer than BOUND-MS.
// Creates READY-FILE once the first ping has been answered, and LATE-FILE as soon as a
// ping has waited BOUND-MS for its answer, so that a caller need not wait for the end to
// know. Prints "longest <ms> pings <sent> answered <answered>" at the end, and "closed"
// after it when the window was destroyed; a ping not answered by then counts as waiting
// until the end. Status 0 unless the display or the window cannot be reached.
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using TZegar = std::chrono::steady_clock;

xcb_atom_t Atom(xcb_connection_t* x, const char* nazwa)
{
    xcb_intern_atom_reply_t* r
        = xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, uint16_t(std::strlen(nazwa)), nazwa), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

long long Ms(TZegar::duration d)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
}

volatile sig_atomic_t GKoniec = 0;

void Zakoncz(int)
{
    GKoniec = 1;
}

void Utworz(const char* plik)
{
    if (std::FILE* f = std::fopen(plik, "w"))
        std::fclose(f);
}

}   // namespace

int main(int argc, char* argv[])
{
    if (argc != 5 && argc != 6) {
        std::fprintf(stderr, "usage: ping_x11 WINDOW-ID BOUND-MS READY-FILE LATE-FILE [SECONDS]\n");
        return 2;
    }
    const xcb_window_t okno = xcb_window_t(std::strtoul(argv[1], nullptr, 0));
    const long long granica = std::atoll(argv[2]);
    const char* gotowy = argv[3];
    const char* spozniony = argv[4];
    const bool naCzas = argc == 6;
    const TZegar::time_point ostatni =
        TZegar::now() + std::chrono::milliseconds(naCzas ? long(std::atof(argv[5]) * 1000) : 0);
    // Without SA_RESTART: the signal ends the wait in poll at once.
    struct sigaction akcja{};
    akcja.sa_handler = Zakoncz;
    sigemptyset(&akcja.sa_mask);
    sigaction(SIGTERM, &akcja, nullptr);
    sigaction(SIGINT, &akcja, nullptr);
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "ping_x11: no display\n");
        return 2;
    }
    const xcb_window_t korzen = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    // The answers go to the root window, to whoever selects substructure changes there.
    const uint32_t maska = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, korzen, XCB_CW_EVENT_MASK, &maska);
    const xcb_atom_t protokoly = Atom(x, "WM_PROTOCOLS"), ping = Atom(x, "_NET_WM_PING");
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(x, xcb_get_geometry(x, okno), nullptr);
    if (!g) {
        std::fprintf(stderr, "ping_x11: no window 0x%x\n", okno);
        return 2;
    }
    std::free(g);
    // Its destruction comes to this client too.
    const uint32_t maskaOkna = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, okno, XCB_CW_EVENT_MASK, &maskaOkna);

    uint32_t numer = 0;       // the ping waiting for its answer, 0 for none
    TZegar::time_point wyslany{};
    TZegar::time_point nastepny = TZegar::now();
    long long najdluzej = 0;
    int wyslane = 0, odebrane = 0;
    bool spoznienie = false, zamkniete = false;
    const int fd = xcb_get_file_descriptor(x);
    while (!GKoniec && !zamkniete) {
        const TZegar::time_point teraz = TZegar::now();
        if (naCzas && teraz >= ostatni && (!numer || Ms(teraz - wyslany) > granica))
            break;
        if (!numer && teraz >= nastepny && (!naCzas || teraz < ostatni)) {
            xcb_client_message_event_t z{};
            z.response_type = XCB_CLIENT_MESSAGE;
            z.format = 32;
            z.window = okno;
            z.type = protokoly;
            z.data.data32[0] = ping;
            z.data.data32[1] = numer = uint32_t(++wyslane);   // as the timestamp, to match the answer
            z.data.data32[2] = okno;
            xcb_send_event(x, 0, okno, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&z));
            xcb_flush(x);
            wyslany = teraz;
        }
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, 10);
        while (xcb_generic_event_t* e = xcb_poll_for_event(x)) {
            if ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                const auto* z = reinterpret_cast<xcb_client_message_event_t*>(e);
                if (z->type == protokoly && z->data.data32[0] == ping && numer && z->data.data32[1] == numer) {
                    const long long ms = Ms(TZegar::now() - wyslany);
                    if (ms > najdluzej)
                        najdluzej = ms;
                    if (++odebrane == 1)
                        Utworz(gotowy);
                    numer = 0;
                    nastepny = TZegar::now() + std::chrono::milliseconds(50);
                }
            } else if ((e->response_type & 0x7f) == XCB_DESTROY_NOTIFY
                       && reinterpret_cast<xcb_destroy_notify_event_t*>(e)->window == okno) {
                zamkniete = true;
            }
            std::free(e);
        }
        if (!spoznienie && numer && Ms(TZegar::now() - wyslany) >= granica) {
            spoznienie = true;
            Utworz(spozniony);
        }
        if (xcb_connection_has_error(x)) {
            std::fprintf(stderr, "ping_x11: the display went away\n");
            return 2;
        }
    }
    if (numer && Ms(TZegar::now() - wyslany) > najdluzej)
        najdluzej = Ms(TZegar::now() - wyslany);
    std::printf("longest %lld pings %d answered %d%s\n", najdluzej, wyslane, odebrane, zamkniete ? " closed" : "");
    xcb_disconnect(x);
    return 0;
}
