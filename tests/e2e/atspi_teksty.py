#!/usr/bin/python3
"""Reads a running program's window texts from the accessibility bus.

    atspi_teksty.py --pid PID [--okno TYTUL] [--pola | --okna | --kontrolki | --wybrane
                    | --nacisnij NAZWA] [--ukryte]

Prints the names of the labels and links that are showing, one a line, in tree order.
--okno keeps to the top-level window of that title; --pola prints the entry
fields instead, as "name<TAB>text", with a trailing "<TAB>*" on the focused one;
--okna prints the titles of the showing top-level windows; --kontrolki prints every
control that shows text or acts, and every picture, as "role<TAB>name": those showing,
and the entries of the menu bar's menus, which show only while a menu is open;
--wybrane prints the names of the showing page tabs that are selected; --nacisnij
presses, as a reader would, the first link or picture of that name that offers a press,
showing or not, and exits 4 when there is none. --ukryte walks the hidden parts of the
window too (a page behind another, say), as a reader that keeps what it once read.

Exits 2 while the program is not (yet) on the bus, 3 when the window asked for
is not showing, so a caller can poll.

    atspi_teksty.py --serwer FIFO

stays on the bus and answers one query a line read from FIFO, so that a session pays
for one interpreter and one connection instead of one per read, whichever reader the
read is for: the line holds the fields, split by the unit separator (0x1f), of an
answer FIFO opened by the asker, the query's mark, the reader ("teksty" for this one,
"okna" for atspi_okna.py, "czytnik" for czytnik.py) and then that reader's arguments;
the output goes into the file named like the answer FIFO with ".txt" added, and then
the answer into the FIFO: a line of 0x02 and the mark, then a line of 0x04 and the exit
status (a shell reads a FIFO a byte a call, a file by the block). Nothing is kept from
one query to the next: within a query the library keeps what it read of an object, so
that a state or a role asked for twice costs one round trip, but a query reads every
object it meets afresh, the program as it is then, as a new reader would.
"""
import argparse
import errno
import fcntl
import io
import os
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

ETYKIETY = {Atspi.Role.LABEL, Atspi.Role.STATIC, Atspi.Role.LINK}
POLA = {Atspi.Role.ENTRY, Atspi.Role.TEXT, Atspi.Role.PASSWORD_TEXT, Atspi.Role.SPIN_BUTTON}
KONTROLKI = ETYKIETY | POLA | {
    Atspi.Role.PUSH_BUTTON, Atspi.Role.MENU, Atspi.Role.MENU_ITEM, Atspi.Role.PAGE_TAB,
    Atspi.Role.TABLE_CELL, Atspi.Role.COLUMN_HEADER, Atspi.Role.ROW_HEADER,
    Atspi.Role.CHECK_BOX, Atspi.Role.RADIO_BUTTON, Atspi.Role.IMAGE, Atspi.Role.COMBO_BOX}
NACISKANE = {Atspi.Role.LINK, Atspi.Role.IMAGE}
OKNA = {Atspi.Role.FRAME, Atspi.Role.DIALOG, Atspi.Role.WINDOW, Atspi.Role.ALERT,
        Atspi.Role.FILLER}


# The objects the current query has touched, in a server (None: a run on its own, or a
# caller that keeps the library's ways). The library keeps what it once read of an
# object, or was told of it (the program's list of its objects, its events), until told
# to forget it: an object is made to forget all that when a query first meets it, and
# keeps what it reads from then to the query's end.
_dotkniete = None


def zapamietaj(obiekt):
    if _dotkniete is not None and obiekt is not None and obiekt not in _dotkniete:
        obiekt.clear_cache()
        _dotkniete.add(obiekt)
    return obiekt


def widoczny(obiekt):
    stan = obiekt.get_state_set()
    return stan.contains(Atspi.StateType.SHOWING) and stan.contains(Atspi.StateType.VISIBLE)


def aplikacja(pid):
    for app in dzieci(Atspi.get_desktop(0)):
        try:
            if app.get_process_id() == pid:
                return app
        except GLib.Error:
            # An application that left the bus while we walked the desktop.
            continue
    return None


def dzieci(obiekt):
    try:
        n = obiekt.get_child_count()
    except GLib.Error:
        return
    for i in range(n):
        try:
            d = obiekt.get_child_at_index(i)
        except GLib.Error:
            continue
        if d is not None:
            yield zapamietaj(d)


def przejdz(obiekt, wynik, tryb, w_menu=False, ukryte=False):
    """Depth first; a hidden container hides everything inside it, except in a menu."""
    try:
        # The states before anything else: until an object's states are kept, the
        # library asks for them again before every other question about it. The role
        # of a hidden object only where it decides whether the hidden part counts (a
        # menu bar's menus).
        widac = w_menu or ukryte or widoczny(obiekt)
        if not widac and tryb != "kontrolki":
            return
        rola = obiekt.get_role()
        w_menu = w_menu or (tryb == "kontrolki" and rola == Atspi.Role.MENU_BAR)
        if not w_menu and not widac:
            return
        if tryb == "kontrolki" and rola in KONTROLKI:
            wynik.append(obiekt.get_role_name() + "\t" + (obiekt.get_name() or ""))
        elif tryb == "etykiety" and rola in ETYKIETY:
            wynik.append(obiekt.get_name())
        elif tryb == "wybrane" and rola == Atspi.Role.PAGE_TAB:
            if obiekt.get_state_set().contains(Atspi.StateType.SELECTED):
                wynik.append(obiekt.get_name())
        elif tryb == "pola" and rola in POLA:
            tekst = Atspi.Text.get_text(obiekt, 0, Atspi.Text.get_character_count(obiekt))
            fokus = obiekt.get_state_set().contains(Atspi.StateType.FOCUSED)
            wynik.append(obiekt.get_name() + "\t" + tekst + ("\t*" if fokus else ""))
    except GLib.Error:
        # The object went away under us (a window closing); skip it.
        return
    for d in dzieci(obiekt):
        przejdz(d, wynik, tryb, w_menu, ukryte)


def nacisnij(obiekt, nazwa):
    """Depth first through everything, showing or not; True once pressed."""
    try:
        if obiekt.get_role() in NACISKANE and obiekt.get_name() == nazwa:
            akcje = obiekt.get_action_iface()
            if akcje is not None:
                for i in range(akcje.get_n_actions()):
                    if akcje.get_action_name(i).lower() in ("press", "click"):
                        return akcje.do_action(i)
    except GLib.Error:
        return False
    return any(nacisnij(d, nazwa) for d in dzieci(obiekt))


def parser():
    arg = argparse.ArgumentParser()
    arg.add_argument("--pid", type=int, required=True)
    arg.add_argument("--okno", help="title of one top-level window")
    tryb = arg.add_mutually_exclusive_group()
    tryb.add_argument("--pola", action="store_true")
    tryb.add_argument("--okna", action="store_true")
    tryb.add_argument("--kontrolki", action="store_true")
    tryb.add_argument("--wybrane", action="store_true")
    tryb.add_argument("--nacisnij", metavar="NAZWA")
    arg.add_argument("--ukryte", action="store_true")
    return arg


def zapytanie(a, wyjscie):
    """One query; what a run on its own would print goes to wyjscie, the status back."""
    app = aplikacja(a.pid)
    if app is None:
        print(f"atspi: no application with process id {a.pid} on the accessibility bus",
              file=sys.stderr)
        return 2

    okna = [o for o in dzieci(app) if widoczny(o) and o.get_role() in OKNA]
    if a.okna:
        for o in okna:
            print(o.get_name(), file=wyjscie)
        return 0
    if a.okno is not None:
        okna = [o for o in okna if o.get_name() == a.okno]
        if not okna:
            print(f"atspi: no showing window titled {a.okno!r}", file=sys.stderr)
            return 3

    if a.nacisnij is not None:
        if any(nacisnij(o, a.nacisnij) for o in okna):
            return 0
        print(f"atspi: nothing named {a.nacisnij!r} to press", file=sys.stderr)
        return 4

    wynik = []
    tryb = ("pola" if a.pola else "kontrolki" if a.kontrolki else "wybrane" if a.wybrane
            else "etykiety")
    for o in okna:
        przejdz(o, wynik, tryb, ukryte=a.ukryte)
    for w in wynik:
        print(w, file=wyjscie)
    return 0


def swiezy_stan():
    """What the bus said since the last query (applications come and go), and no answer
    kept from before (see zapamietaj)."""
    global _dotkniete
    kontekst = GLib.MainContext.default()
    while kontekst.pending():
        kontekst.iteration(False)
    _dotkniete = set()
    pulpit = Atspi.get_desktop(0)
    pulpit.clear_cache()
    for app in dzieci(pulpit):
        try:
            app.set_cache_mask(Atspi.Cache.DEFAULT)
            app.clear_cache()
        except GLib.Error:
            continue
    # A reader's own waits as a new one starts with them (a press or a write may have
    # stretched them).
    Atspi.set_timeout(800, 15000)


def czytelnik(nazwa):
    """The query function of the reader of that name: (arguments, output) -> status."""
    if nazwa == "teksty":
        return lambda argumenty, wyjscie: zapytanie(parser().parse_args(argumenty), wyjscie)
    if nazwa in ("okna", "czytnik"):
        modul = __import__("atspi_okna" if nazwa == "okna" else "czytnik")
        return modul.zapytanie
    return None


def odpowiedz(sciezka, znak, tekst, kod):
    """Writes the output into the asker's file and the answer to its FIFO, unless the
    asker has gone (given up). One query at a time: an answer that comes too late for
    an asker's earlier query is all written before the next query's output."""
    try:
        with open(sciezka + ".txt", "w", encoding="utf-8", errors="replace") as f:
            f.write(tekst)
    except OSError as e:
        print(f"atspi: the output could not be written beside {sciezka}: {e}", file=sys.stderr)
        return
    try:
        fd = os.open(sciezka, os.O_WRONLY | os.O_NONBLOCK)
    except OSError as e:
        if e.errno in (errno.ENXIO, errno.ENOENT):
            print(f"atspi: the asker left before the answer ({sciezka})", file=sys.stderr)
            return
        raise
    fcntl.fcntl(fd, fcntl.F_SETFL, fcntl.fcntl(fd, fcntl.F_GETFL) & ~os.O_NONBLOCK)
    try:
        with os.fdopen(fd, "w", encoding="utf-8", errors="replace") as f:
            f.write(f"\x02{znak}\n\x04{kod}\n")
    except BrokenPipeError:
        print(f"atspi: the asker left during the answer ({sciezka})", file=sys.stderr)


def serwer(fifo):
    # Opened for reading and writing, so that no asker closing it ends the loop.
    wejscie = open(os.open(fifo, os.O_RDWR), "r", encoding="utf-8", errors="replace")
    for linia in wejscie:
        pola = linia.rstrip("\n").split("\x1f")
        if len(pola) < 3:
            print(f"atspi: a query without an answer FIFO, a mark and a reader: {linia!r}",
                  file=sys.stderr)
            continue
        wyjscie = io.StringIO()
        funkcja = czytelnik(pola[2])
        try:
            if funkcja is None:
                print(f"atspi: no reader {pola[2]!r}", file=sys.stderr)
                kod = 2
            else:
                swiezy_stan()
                kod = funkcja(pola[3:], wyjscie)
        except SystemExit as e:
            # What a run on its own would exit with: argparse's 2, or 1 with a message.
            if e.code is None or isinstance(e.code, int):
                kod = e.code or 0
            else:
                print(e.code, file=sys.stderr)
                kod = 1
        except GLib.Error as e:
            print(f"atspi: {e}", file=sys.stderr)
            kod = 5
        odpowiedz(pola[0], pola[1], wyjscie.getvalue(), kod)
        sys.stderr.flush()
    return 0


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--serwer":
        # As the module the other readers import, so that there is one list of what the
        # query touched, not one of this script's and one of theirs.
        import atspi_teksty
        return atspi_teksty.serwer(sys.argv[2])
    return zapytanie(parser().parse_args(), sys.stdout)


if __name__ == "__main__":
    sys.exit(main())
