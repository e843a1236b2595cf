// The other X client of the clipboard tests, bare xcb so that it behaves exactly as told:
// the one owner of the clipboard and the primary selection for every paste test.
//
//     wrogi_schowek milczy|bez-konca|umiera|zawieszony|tekst [clipboard|primary]
//         owns the clipboard and the primary selection (or the one named) and, asked
//         for text:
//         milczy      answers TARGETS (text on offer) and never sends the text;
//         bez-konca   starts a transfer in parts, sends one part and never the end;
//         umiera      starts a transfer in parts, sends one part and dies;
//         zawieszony  answers nothing at all, as a hung program;
//         tekst       answers at once with "42".
//     wrogi_schowek dane [clipboard|primary] [TARGET=FILE]...   (FILE is after the last "=")
//         owns them and offers each TARGET with the bytes of its FILE, those that do not
//         fit one request in parts (INCR), to any number of requestors at once; with no
//         TARGET it offers data without a single format (TARGETS lists only itself).
//         Both print "gotowe" once the server says they own what they took, then run
//         until they are ended.
//     wrogi_schowek wlasciciel clipboard|primary
//         prints the owner's window of that selection, 0 for nobody.
#include <xcb/xcb.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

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

// The selections a test names: both, or the one named.
std::vector<xcb_atom_t> Zaznaczenia(xcb_atom_t schowek, const std::string& ktore)
{
    std::vector<xcb_atom_t> wynik;
    for (const xcb_atom_t zaznaczenie : {schowek, xcb_atom_t{XCB_ATOM_PRIMARY}})
        if (ktore.empty() || (ktore == "primary") == (zaznaczenie == XCB_ATOM_PRIMARY))
            wynik.push_back(zaznaczenie);
    return wynik;
}

xcb_window_t WlascicielZaznaczenia(xcb_connection_t* c, xcb_atom_t zaznaczenie)
{
    xcb_get_selection_owner_reply_t* r =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, zaznaczenie), nullptr);
    const xcb_window_t w = r ? r->owner : xcb_window_t{XCB_WINDOW_NONE};
    std::free(r);
    return w;
}

// Takes the selections for `okno` and says "gotowe" once the server confirms it.
bool Przejmij(xcb_connection_t* c, xcb_window_t okno, const std::vector<xcb_atom_t>& zaznaczenia)
{
    for (const xcb_atom_t zaznaczenie : zaznaczenia)
        xcb_set_selection_owner(c, okno, zaznaczenie, XCB_CURRENT_TIME);
    for (const xcb_atom_t zaznaczenie : zaznaczenia)
        if (WlascicielZaznaczenia(c, zaznaczenie) != okno) {
            std::fprintf(stderr, "wrogi_schowek: the server did not give us the selection\n");
            return false;
        }
    std::printf("gotowe\n");
    std::fflush(stdout);
    return true;
}

xcb_window_t Okno(xcb_connection_t* c)
{
    const xcb_screen_t* ekran = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t okno = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, okno, ekran->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    return okno;
}

int Wlasciciel(const std::string& rodzaj, const std::string& ktore)
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "wrogi_schowek: no X display\n");
        return 1;
    }
    const xcb_window_t okno = Okno(c);
    const xcb_atom_t schowek = Atom(c, "CLIPBOARD"), cele = Atom(c, "TARGETS"), utf8 = Atom(c, "UTF8_STRING"),
                     incr = Atom(c, "INCR");
    if (!Przejmij(c, okno, Zaznaczenia(schowek, ktore)))
        return 1;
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

// An offer of data: each target with its bytes, large ones in parts.
int Dane(const std::string& ktore, const std::vector<std::pair<std::string, std::string>>& oferta)
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "wrogi_schowek: no X display\n");
        return 1;
    }
    const xcb_atom_t cele = Atom(c, "TARGETS"), incr = Atom(c, "INCR");
    std::map<xcb_atom_t, std::string> dane;
    for (const auto& [cel, plik] : oferta) {
        std::ifstream wejscie(plik, std::ios::binary);
        if (!wejscie) {
            std::fprintf(stderr, "wrogi_schowek: cannot read %s\n", plik.c_str());
            return 1;
        }
        dane[Atom(c, cel.c_str())] = std::string(std::istreambuf_iterator<char>(wejscie), {});
    }
    // A part well under the server's request limit, so that no request of ours is ever
    // near it.
    const size_t kawalek = std::min<size_t>(size_t(xcb_get_maximum_request_length(c)) * 4 - 64, 256 * 1024);
    const xcb_window_t okno = Okno(c);
    if (!Przejmij(c, okno, Zaznaczenia(Atom(c, "CLIPBOARD"), ktore)))
        return 1;
    struct TPrzekaz {
        xcb_atom_t typ;
        const std::string* dane;
        size_t wyslane;
    };
    // Transfers in parts under way, by requestor and property.
    std::map<std::pair<xcb_window_t, xcb_atom_t>, TPrzekaz> przekazy;
    while (xcb_generic_event_t* z = xcb_wait_for_event(c)) {
        const int typ = z->response_type & 0x7f;
        if (typ == XCB_SELECTION_REQUEST) {
            const auto* p = reinterpret_cast<xcb_selection_request_event_t*>(z);
            const xcb_atom_t cel = p->property ? p->property : p->target;
            const auto jest = dane.find(p->target);
            if (p->target == cele) {
                std::vector<xcb_atom_t> lista{cele};
                for (const auto& [atom, bajty] : dane)
                    lista.push_back(atom);
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, p->requestor, cel, XCB_ATOM_ATOM, 32,
                                    uint32_t(lista.size()), lista.data());
                Powiadom(c, p, cel);
            } else if (jest == dane.end()) {
                Powiadom(c, p, XCB_ATOM_NONE);
            } else if (jest->second.size() <= kawalek) {
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, p->requestor, cel, p->target, 8,
                                    uint32_t(jest->second.size()), jest->second.data());
                Powiadom(c, p, cel);
            } else {
                const uint32_t maska = XCB_EVENT_MASK_PROPERTY_CHANGE;
                const uint32_t rozmiar = uint32_t(jest->second.size());
                xcb_change_window_attributes(c, p->requestor, XCB_CW_EVENT_MASK, &maska);
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, p->requestor, cel, incr, 32, 1, &rozmiar);
                przekazy[{p->requestor, cel}] = TPrzekaz{p->target, &jest->second, 0};
                Powiadom(c, p, cel);
            }
        } else if (typ == XCB_PROPERTY_NOTIFY) {
            const auto* w = reinterpret_cast<xcb_property_notify_event_t*>(z);
            const auto p = przekazy.find({w->window, w->atom});
            if (p != przekazy.end() && w->state == XCB_PROPERTY_DELETE) {
                // The requestor took a part: the next, or the empty one that ends it.
                TPrzekaz& t = p->second;
                const size_t ile = std::min(kawalek, t.dane->size() - t.wyslane);
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, w->window, w->atom, t.typ, 8, uint32_t(ile),
                                    t.dane->data() + t.wyslane);
                t.wyslane += ile;
                if (ile == 0) {
                    const uint32_t bez = 0;
                    xcb_change_window_attributes(c, w->window, XCB_CW_EVENT_MASK, &bez);
                    przekazy.erase(p);
                }
                xcb_flush(c);
            }
        } else if (typ == 0) {
            // A requestor that went away in the middle (BadWindow): its transfer ends.
            const auto* b = reinterpret_cast<xcb_generic_error_t*>(z);
            for (auto p = przekazy.begin(); p != przekazy.end();)
                p = p->first.first == b->resource_id ? przekazy.erase(p) : std::next(p);
        }
        std::free(z);
    }
    return 0;
}

}   // namespace

int main(int argc, char** argv)
{
    const std::string rodzaj = argc > 1 ? argv[1] : "";
    if (rodzaj == "wlasciciel" && argc == 3 && (std::string(argv[2]) == "clipboard" || std::string(argv[2]) == "primary")) {
        xcb_connection_t* c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c))
            return 1;
        std::printf("%u\n", WlascicielZaznaczenia(c, std::string(argv[2]) == "primary" ? xcb_atom_t{XCB_ATOM_PRIMARY}
                                                                                        : Atom(c, "CLIPBOARD")));
        return 0;
    }
    if (rodzaj == "dane") {
        int i = 2;
        std::string ktore;
        if (i < argc && (std::string(argv[i]) == "clipboard" || std::string(argv[i]) == "primary"))
            ktore = argv[i++];
        std::vector<std::pair<std::string, std::string>> oferta;
        for (; i < argc; ++i) {
            const std::string para = argv[i];
            const size_t rowna = para.rfind('=');
            if (rowna == std::string::npos || rowna == 0)
                break;
            oferta.emplace_back(para.substr(0, rowna), para.substr(rowna + 1));
        }
        if (i == argc)
            return Dane(ktore, oferta);
    }
    const std::string ktore = argc == 3 ? argv[2] : "";
    if ((argc == 2 || (argc == 3 && (ktore == "clipboard" || ktore == "primary")))
        && (rodzaj == "milczy" || rodzaj == "bez-konca" || rodzaj == "umiera" || rodzaj == "zawieszony"
            || rodzaj == "tekst"))
        return Wlasciciel(rodzaj, ktore);
    std::fprintf(stderr,
                 "usage: %s milczy|bez-konca|umiera|zawieszony|tekst [clipboard|primary]\n"
                 "       %s dane [clipboard|primary] [TARGET=FILE]...\n"
                 "       %s wlasciciel clipboard|primary\n",
                 argv[0], argv[0], argv[0]);
    return 2;
}
