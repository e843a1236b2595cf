#!/usr/bin/python3
"""Drops data onto a point of a window from outside, as another program's drag does:
the source side of the X drag-and-drop protocol (XDND, version 5).

    upusc.py WINDOW X Y TYPE FILE

WINDOW is the top-level client window under the point (its XdndAware property is
checked), X and Y are screen coordinates, TYPE the one MIME type offered (text/plain,
image/png, ...; "-" offers none, as data without a single format does), FILE the bytes handed over when the target asks for them; more than
fits one X request go in the INCR way. Prints what the target answered: "dropped"
when it took the drop and said it had finished, "refused" when it would not take it.
Exits 1 when the target did not answer within a few seconds.

    upusc.py --serwer

stays connected and makes one drop a line of standard input, so that a session pays for
one interpreter and one connection instead of one per drop: the line holds the five
arguments above split by the unit separator (0x1f); the answer on standard output is
what the drop printed, then a line of 0x04 and the exit status. A script in Python
calls upusc() itself.
"""
import os
import sys
import time

from Xlib import X, Xatom, display, error
from Xlib.protocol import event

# How long the target may take to answer a drop: the end-to-end scripts' deadline for a
# wait (E2E_CZEKAJ, 45 s unless set), long enough for a loaded machine. A drop of 10 MB
# is forty transfers, each of which the program asks for once it has the one before.
CZEKAJ = float(os.environ.get("E2E_CZEKAJ") or 45)
ATOMY = ("XdndAware", "XdndSelection", "XdndEnter", "XdndPosition", "XdndStatus", "XdndDrop", "XdndLeave",
         "XdndFinished", "XdndActionCopy", "XdndTypeList", "INCR", "TARGETS")


def upusc(d, okno_id, x, y, typ, dane):
    """One drop of DANE (bytes) offered as TYPE onto the window OKNO_ID at the screen
    point (X, Y), over the connection D; (exit status, what the target answered)."""
    a = {n: d.intern_atom(n) for n in ATOMY}
    typy = [] if typ == "-" else [d.intern_atom(typ)]
    a[typ] = typy[0] if typy else X.NONE
    cel = d.create_resource_object("window", okno_id)
    aware = cel.get_full_property(a["XdndAware"], Xatom.ATOM)
    if aware is None:
        return 1, "the window is not XdndAware"
    wersja = min(5, aware.value[0])
    zrodlo = d.screen().root.create_window(-10, -10, 1, 1, 0, X.CopyFromParent,
                                           event_mask=X.PropertyChangeMask)
    try:
        return _przebieg(d, a, cel, zrodlo, wersja, x, y, typ, typy, dane)
    finally:
        zrodlo.destroy()
        d.flush()


def _przebieg(d, a, cel, zrodlo, wersja, x, y, typ, typy, dane):
    zrodlo.set_selection_owner(a["XdndSelection"], X.CurrentTime)

    def wyslij(typ_komunikatu, l1=0, l2=0, l3=0, l4=0):
        cel.send_event(event.ClientMessage(window=cel, client_type=typ_komunikatu,
                                           data=(32, [zrodlo.id, l1, l2, l3, l4])))
        d.flush()

    # The chunk that fits one request, with room for the request's own header.
    kawalek = d.display.info.max_request_length * 4 - 64
    przekazy = {}   # requestor window -> (property, bytes still to send) of INCR transfers

    def odpowiedz(e):
        """A SelectionRequest for the drop's data."""
        wlasciwosc = e.property or e.target
        if e.target == a["TARGETS"]:
            e.requestor.change_property(wlasciwosc, Xatom.ATOM, 32, [a["TARGETS"], *typy])
        elif typy and e.target == a[typ]:
            if len(dane) <= kawalek:
                e.requestor.change_property(wlasciwosc, a[typ], 8, dane)
            else:
                e.requestor.change_attributes(event_mask=X.PropertyChangeMask)
                e.requestor.change_property(wlasciwosc, a["INCR"], 32, [len(dane)])
                przekazy[e.requestor.id] = (e.requestor, wlasciwosc, dane)
        else:
            wlasciwosc = X.NONE
        e.requestor.send_event(event.SelectionNotify(time=e.time, requestor=e.requestor, selection=e.selection,
                                                     target=e.target, property=wlasciwosc))
        d.flush()

    def dalej_incr(e):
        """The requestor deleted the property: the next chunk, or the empty end."""
        p = przekazy.get(e.window.id)
        if p is None or e.atom != p[1] or e.state != X.PropertyDelete:
            return
        okno, wlasciwosc, reszta = p
        okno.change_property(wlasciwosc, a[typ], 8, reszta[:kawalek])
        if reszta:
            przekazy[e.window.id] = (okno, wlasciwosc, reszta[kawalek:])
        else:
            del przekazy[e.window.id]
        d.flush()

    wyslij(a["XdndEnter"], wersja << 24, *typy)
    wyslij(a["XdndPosition"], 0, (x << 16) | y, X.CurrentTime, a["XdndActionCopy"])
    stan = "enter"
    koniec = time.monotonic() + CZEKAJ
    while time.monotonic() < koniec:
        if not d.pending_events():
            time.sleep(0.01)
            continue
        e = d.next_event()
        # On a connection kept from drop to drop, only this drop's events count.
        if e.type == X.SelectionRequest and e.owner.id == zrodlo.id:
            odpowiedz(e)
        elif e.type == X.PropertyNotify:
            dalej_incr(e)
        elif e.type != X.ClientMessage or e.window.id != zrodlo.id:
            continue
        elif e.client_type == a["XdndStatus"] and stan == "enter":
            if e.data[1][1] & 1:
                wyslij(a["XdndDrop"], 0, X.CurrentTime)
                stan = "drop"
            else:
                wyslij(a["XdndLeave"])
                return 0, "refused"
        elif e.client_type == a["XdndFinished"]:
            return 0, "dropped"
    return 1, f"no answer from the target (state {stan})"


def z_pliku(d, okno, x, y, typ, plik):
    with open(plik, "rb") as f:
        dane = f.read()
    return upusc(d, int(okno, 0), int(x), int(y), typ, dane)


def serwer():
    d = display.Display()
    for linia in sys.stdin:
        pola = linia.rstrip("\n").split("\x1f")
        try:
            if len(pola) != 5:
                raise ValueError(f"a request of {len(pola)} fields, not 5: {linia!r}")
            kod, tekst = z_pliku(d, *pola)
        except (error.XError, OSError, ValueError) as e:
            kod, tekst = 1, f"upusc: {e}"
        sys.stdout.write(f"{tekst}\n\x04{kod}\n")
        sys.stdout.flush()
    return 0


def main():
    if sys.argv[1:] == ["--serwer"]:
        return serwer()
    kod, tekst = z_pliku(display.Display(), *sys.argv[1:6])
    print(tekst)
    return kod


if __name__ == "__main__":
    sys.exit(main())
