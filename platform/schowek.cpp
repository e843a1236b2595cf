/*
 * Reads text from the clipboard or the primary selection, at most a given number of UTF-16 units,
 * and tells whether either of them holds text. On X11, when another client owns the selection,
 * TekstSchowka and SchowekMaTekst go around Qt. Obcy finds the owner over one connection kept for
 * the whole run. A TOdczyt per request then has the owner convert the selection onto a window of
 * its own and waits for the answer, a transfer in parts (INCR) included, until one deadline.
 * Elsewhere, or when this program owns the selection, Qt's clipboard is read, and Utnij cuts every
 * result at the limit.
 */
#include "platform/schowek.h"

#include <QGuiApplication>
#include <QMimeData>

#ifdef BRENVIK_XCB
#include "platform/xcb.h"

#include <poll.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#endif

namespace platforma {

namespace {

bool NaX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// Qt has the data itself when this program owns the selection, so only a foreign owner needs the
// X11 path.
bool Wlasny(QClipboard::Mode tryb)
{
    const QClipboard* schowek = QGuiApplication::clipboard();
    return tryb == QClipboard::Selection ? schowek->ownsSelection() : schowek->ownsClipboard();
}

QString Utnij(QString tekst, qsizetype maks)
{
    if (tekst.size() > maks) {
        qsizetype ile = maks;
        // A surrogate pair is never split: with maks 3 and "ab" followed by one pair (size 4),
        // units 2 and 3 are the pair, so the text is cut to "ab". With maks 0 the result is empty.
        if (ile > 0 && tekst.at(ile - 1).isHighSurrogate() && tekst.at(ile).isLowSurrogate())
            --ile;
        tekst.truncate(ile);
    }
    return tekst;
}

std::optional<QString> TekstQt(QClipboard::Mode tryb, qsizetype maks)
{
    const QMimeData* dane = QGuiApplication::clipboard()->mimeData(tryb);
    if (!dane || !dane->hasText())
        return std::nullopt;
    return Utnij(dane->text(), maks);
}

#ifdef BRENVIK_XCB

using TZegar = std::chrono::steady_clock;

using xcb::Atom;
using xcb::TOdpowiedz;

// One connection of our own for the whole run: another program's answers come to it,
// not to Qt's, so we can wait for them with our own deadline.
class TPolaczenie {
public:
    xcb_connection_t* Otworz()
    {
        // A connection that has failed stays failed, so it is dropped and a new one is opened on
        // the next call.
        if (FPolaczenie && xcb_connection_has_error(FPolaczenie))
            Zamknij();
        if (!FPolaczenie) {
            // The display comes from the environment (DISPLAY), as with any xcb client.
            xcb_connection_t* nowe = xcb_connect(nullptr, nullptr);
            if (xcb_connection_has_error(nowe)) {
                xcb_disconnect(nowe);
                return nullptr;
            }
            FPolaczenie = nowe;
            // The requestor windows are made on the first screen's root.
            FKorzen = xcb_setup_roots_iterator(xcb_get_setup(FPolaczenie)).data->root;
        }
        return FPolaczenie;
    }
    xcb_window_t Korzen() const { return FKorzen; }
    ~TPolaczenie() { Zamknij(); }

private:
    void Zamknij()
    {
        xcb_disconnect(FPolaczenie);
        FPolaczenie = nullptr;
    }
    xcb_connection_t* FPolaczenie = nullptr;
    xcb_window_t FKorzen = 0;
};

TPolaczenie& Polaczenie()
{
    static TPolaczenie polaczenie;
    return polaczenie;
}

// One read of a selection: a window of its own per read, so that a late answer to an
// earlier read (from an owner that woke up) is never taken for this one's.
class TOdczyt {
public:
    TOdczyt(xcb_connection_t* c, xcb_window_t korzen, xcb_atom_t zaznaczenie, xcb_window_t wlasciciel,
            TZegar::time_point termin)
        : FC(c), FZaznaczenie(zaznaczenie), FWlasciciel(wlasciciel), FTermin(termin)
    {
        // An owner that ends in the middle of a transfer is not waited for.
        const uint32_t struktura = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        // Event masks belong to each client, so this asks for the owner's DestroyNotify on this
        // connection only. Czekaj uses that event to stop waiting for an owner that goes away.
        xcb_change_window_attributes(c, wlasciciel, XCB_CW_EVENT_MASK, &struktura);
        FOkno = xcb_generate_id(c);
        const uint32_t maska = XCB_EVENT_MASK_PROPERTY_CHANGE;
        // The window has PropertyChange selected, so the parts of an INCR transfer arrive as
        // property notifications.
        xcb_create_window(c, XCB_COPY_FROM_PARENT, FOkno, korzen, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &maska);
        FWlasciwosc = Atom(c, "BRENVIK_SCHOWEK");
        FIncr = Atom(c, "INCR");
    }
    ~TOdczyt()
    {
        const uint32_t bez = 0;
        // Clears only this connection's interest in the owner window.
        xcb_change_window_attributes(FC, FWlasciciel, XCB_CW_EVENT_MASK, &bez);
        xcb_destroy_window(FC, FOkno);
        xcb_flush(FC);
    }
    TOdczyt(const TOdczyt&) = delete;
    TOdczyt& operator=(const TOdczyt&) = delete;

    // The data in `cel` format, at most `maksBajtow` of it; nothing when the owner refused
    // it or did not hand it over in time.
    std::optional<QByteArray> Pobierz(xcb_atom_t cel, int maksBajtow, xcb_atom_t* typ)
    {
        // The answer is delivered to FOkno in FWlasciwosc, and Czekaj below picks it out.
        xcb_convert_selection(FC, FOkno, FZaznaczenie, cel, FWlasciwosc, XCB_CURRENT_TIME);
        xcb_flush(FC);
        bool odpowiedzial = false;
        bool przyjete = false;
        Czekaj([&](xcb_generic_event_t* z) {
            // The high bit marks an event that came through SendEvent, and selection owners send
            // SelectionNotify that way.
            if ((z->response_type & 0x7f) != XCB_SELECTION_NOTIFY)
                return false;
            const auto* w = reinterpret_cast<xcb_selection_notify_event_t*>(z);
            // Answers to another window or another target are skipped, so a late reply to an
            // earlier request is never taken.
            if (w->requestor != FOkno || w->target != cel)
                return false;
            odpowiedzial = true;
            // An owner that refuses the conversion answers with the property None.
            przyjete = w->property != XCB_ATOM_NONE;
            return true;
        });
        if (!odpowiedzial || !przyjete)
            return std::nullopt;
        // The length is asked in 32-bit units: with 16 bytes allowed this is 5 words, or 20 bytes,
        // and Dane then cuts the result to 16.
        const uint32_t slowa = uint32_t(maksBajtow) / 4 + 1;
        TOdpowiedz<xcb_get_property_reply_t> wartosc(xcb_get_property_reply(
            FC, xcb_get_property(FC, 0, FOkno, FWlasciwosc, XCB_GET_PROPERTY_TYPE_ANY, 0, slowa), nullptr));
        xcb_delete_property(FC, FOkno, FWlasciwosc);   // for INCR: the owner's cue to go on
        xcb_flush(FC);
        if (!wartosc)
            return std::nullopt;
        *typ = wartosc->type;
        // The whole value is here unless its type is INCR, in which case the parts follow as new
        // values of the property.
        if (wartosc->type != FIncr)
            return Dane(wartosc.get(), maksBajtow);
        return Kawalki(maksBajtow);
    }

private:
    static QByteArray Dane(xcb_get_property_reply_t* wartosc, int maksBajtow)
    {
        const int dlugosc = xcb_get_property_value_length(wartosc);
        return QByteArray(static_cast<const char*>(xcb_get_property_value(wartosc)),
                          qMin(dlugosc, maksBajtow));
    }

    // The transfer in parts: each part is a new value of the property, an empty one ends it.
    std::optional<QByteArray> Kawalki(int maksBajtow)
    {
        QByteArray dane;
        for (;;) {
            const bool jest = Czekaj([&](xcb_generic_event_t* z) {
                if ((z->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
                    return false;
                const auto* w = reinterpret_cast<xcb_property_notify_event_t*>(z);
                // Only a new value counts, since the deletions this code makes also notify.
                return w->window == FOkno && w->atom == FWlasciwosc && w->state == XCB_PROPERTY_NEW_VALUE;
            });
            if (!jest)
                return std::nullopt;
            TOdpowiedz<xcb_get_property_reply_t> czesc(xcb_get_property_reply(
                FC,
                xcb_get_property(FC, 0, FOkno, FWlasciwosc, XCB_GET_PROPERTY_TYPE_ANY, 0,
                                 uint32_t(maksBajtow - dane.size()) / 4 + 1),
                nullptr));
            // Deleting the property is the owner's cue to send the next part.
            xcb_delete_property(FC, FOkno, FWlasciwosc);
            xcb_flush(FC);
            if (!czesc)
                return std::nullopt;
            const int dlugosc = xcb_get_property_value_length(czesc.get());
            if (dlugosc == 0)
                return dane;
            // With 34 bytes allowed and 30 already held, at most 4 bytes of this part are kept.
            dane += Dane(czesc.get(), maksBajtow - int(dane.size()));
            if (dane.size() >= maksBajtow)
                return dane;   // enough for the caller; the rest is left unread
        }
    }

    // Runs the events that come until `szukane` takes one, or until the deadline.
    template <typename F>
    bool Czekaj(F szukane)
    {
        for (;;) {
            while (xcb_generic_event_t* zdarzenie = xcb_poll_for_event(FC)) {
                // Each event is checked before it is freed, so `szukane` must not keep the
                // pointer.
                const bool to = szukane(zdarzenie);
                const bool koniecWlasciciela =
                    (zdarzenie->response_type & 0x7f) == XCB_DESTROY_NOTIFY
                    && reinterpret_cast<xcb_destroy_notify_event_t*>(zdarzenie)->window == FWlasciciel;
                std::free(zdarzenie);
                if (to)
                    return true;
                if (koniecWlasciciela)
                    return false;
            }
            if (xcb_connection_has_error(FC))
                return false;
            const auto zostalo =
                std::chrono::duration_cast<std::chrono::milliseconds>(FTermin - TZegar::now()).count();
            if (zostalo <= 0)
                return false;
            // The wait is in slices of at most 100 ms, and the deadline is checked again after
            // each one.
            pollfd czytanie{xcb_get_file_descriptor(FC), POLLIN, 0};
            ::poll(&czytanie, 1, int(qMin<long long>(zostalo, 100)));
        }
    }

    xcb_connection_t* FC;
    xcb_atom_t FZaznaczenie;
    xcb_window_t FWlasciciel;
    // A single deadline for the whole TOdczyt, so all the targets tried in one read share the same
    // time.
    TZegar::time_point FTermin;
    xcb_window_t FOkno = 0;
    xcb_atom_t FWlasciwosc = XCB_ATOM_NONE;
    xcb_atom_t FIncr = XCB_ATOM_NONE;
};

struct TObcy {
    xcb_connection_t* c = nullptr;
    xcb_window_t korzen = 0;
    xcb_atom_t zaznaczenie = XCB_ATOM_NONE;
    xcb_window_t wlasciciel = XCB_WINDOW_NONE;
};

// The connection and the selection's atom when another client owns the selection.
std::optional<TObcy> Obcy(QClipboard::Mode tryb)
{
    TObcy obcy;
    obcy.c = Polaczenie().Otworz();
    if (!obcy.c)
        return std::nullopt;
    obcy.korzen = Polaczenie().Korzen();
    // Selection mode reads PRIMARY, and every other mode reads CLIPBOARD.
    obcy.zaznaczenie = tryb == QClipboard::Selection ? xcb_atom_t{XCB_ATOM_PRIMARY} : Atom(obcy.c, "CLIPBOARD");
    const TOdpowiedz<xcb_get_selection_owner_reply_t> wlasciciel(
        xcb_get_selection_owner_reply(obcy.c, xcb_get_selection_owner(obcy.c, obcy.zaznaczenie), nullptr));
    if (!wlasciciel || wlasciciel->owner == XCB_WINDOW_NONE)
        return std::nullopt;
    obcy.wlasciciel = wlasciciel->owner;
    return obcy;
}

TZegar::time_point Termin()
{
    return TZegar::now() + std::chrono::milliseconds(CzasSchowkaMs);
}

std::optional<QString> TekstX11(QClipboard::Mode tryb, qsizetype maks)
{
    const std::optional<TObcy> obcy = Obcy(tryb);
    if (!obcy)
        return std::nullopt;
    // One TOdczyt serves all three targets, so together they take no longer than one deadline.
    TOdczyt odczyt(obcy->c, obcy->korzen, obcy->zaznaczenie, obcy->wlasciciel, Termin());
    // A UTF-16 unit takes at most three bytes of UTF-8; a few more finish the last character.
    const int maksBajtow = int(qMin<qsizetype>(maks, 1 << 24)) * 3 + 4;
    const xcb_atom_t utf8 = Atom(obcy->c, "UTF8_STRING");
    // UTF-8 targets are asked first, and STRING, decoded as Latin-1, only when both are refused.
    const xcb_atom_t cele[] = {utf8, Atom(obcy->c, "text/plain;charset=utf-8"), XCB_ATOM_STRING};
    for (const xcb_atom_t cel : cele) {
        xcb_atom_t typ = XCB_ATOM_NONE;
        std::optional<QByteArray> dane = odczyt.Pobierz(cel, maksBajtow, &typ);
        if (!dane)
            continue;
        // A trailing NUL that an owner put into the data is not text.
        if (dane->endsWith('\0'))
            dane->chop(1);
        const QString tekst =
            cel == XCB_ATOM_STRING ? QString::fromLatin1(*dane) : QString::fromUtf8(*dane);
        return Utnij(tekst, maks);
    }
    return std::nullopt;
}

bool MaTekstX11(QClipboard::Mode tryb)
{
    const std::optional<TObcy> obcy = Obcy(tryb);
    if (!obcy)
        return false;
    TOdczyt odczyt(obcy->c, obcy->korzen, obcy->zaznaczenie, obcy->wlasciciel, Termin());
    xcb_atom_t typ = XCB_ATOM_NONE;
    // TARGETS is a list of 4-byte atoms, so 16384 bytes take up to 4096 of them. A reply of any
    // type other than ATOM is not a list.
    const std::optional<QByteArray> dane = odczyt.Pobierz(Atom(obcy->c, "TARGETS"), 4096 * 4, &typ);
    if (!dane || typ != XCB_ATOM_ATOM)
        return false;
    const std::vector<xcb_atom_t> tekstowe{Atom(obcy->c, "UTF8_STRING"), Atom(obcy->c, "text/plain;charset=utf-8"),
                                           Atom(obcy->c, "text/plain"), Atom(obcy->c, "TEXT"),
                                           xcb_atom_t{XCB_ATOM_STRING}};
    const auto* atomy = reinterpret_cast<const xcb_atom_t*>(dane->constData());
    for (qsizetype i = 0; i < dane->size() / qsizetype(sizeof(xcb_atom_t)); ++i)
        for (const xcb_atom_t t : tekstowe)
            if (atomy[i] == t && t != XCB_ATOM_NONE)
                return true;
    return false;
}

#endif

}   // namespace

std::optional<QString> TekstSchowka(QClipboard::Mode tryb, qsizetype maks)
{
#ifdef BRENVIK_XCB
    // Only on X11 and only for a foreign owner, where Qt's own read has no deadline of this code's
    // choosing.
    if (NaX11() && !Wlasny(tryb))
        return TekstX11(tryb, maks);
#endif
    return TekstQt(tryb, maks);
}

bool SchowekMaTekst(QClipboard::Mode tryb)
{
#ifdef BRENVIK_XCB
    if (NaX11() && !Wlasny(tryb))
        return MaTekstX11(tryb);
#endif
    const QMimeData* dane = QGuiApplication::clipboard()->mimeData(tryb);
    return dane && dane->hasText();
}

// Tells which mode's data `dane` is by pointer identity, checking Clipboard before Selection. Only
// data from another client on X11 counts.
std::optional<QClipboard::Mode> ObcySchowek(const QMimeData* dane)
{
    if (!dane || !NaX11())
        return std::nullopt;
    const QClipboard* schowek = QGuiApplication::clipboard();
    for (const QClipboard::Mode tryb : {QClipboard::Clipboard, QClipboard::Selection})
        if (!Wlasny(tryb) && schowek->mimeData(tryb) == dane)
            return tryb;
    return std::nullopt;
}

}   // namespace platforma
