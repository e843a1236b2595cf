#!/usr/bin/python3
"""A screen reader's reads and writes over the accessibility bus, for wrogi_schowek.sh.

    czytnik.py --pid PID --okno TITLE --nazwa NAME tekst
        prints the text of the control NAME in window TITLE
    czytnik.py --pid PID --okno TITLE --nazwa NAME dlugosc
        prints how many characters it holds
    czytnik.py --pid PID --okno TITLE --nazwa NAME zapisz|wstaw slowo|akcenty
        writes 300,000 characters of one word, or a letter with 100,000 accents, as the
        whole text (set_text_contents) or at the start (insert_text); prints the
        characters the control holds afterwards
    czytnik.py --pid PID menu
        clicks the right button where the pointer is and prints the entries of the popup
        menu that shows, one a line, disabled ones marked (a popup menu is no child of
        the application on the bus: it is found from the events of its showing)

The session's one reader (atspi_teksty.py --serwer) answers these queries too.
"""
import argparse
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# Walking the tree as the text reader does (and, in its server, forgetting what was read).
from atspi_teksty import dzieci  # noqa: E402

# Two presses of a button closer together than the double-click interval (Qt's own is
# 400 ms, where no desktop settings say otherwise) are one double click, which closes
# the menu the first opened: a reader that stays clicks again only after this long.
ODSTEP_KLIKNIEC = 0.5
_ostatni_klik = None

ZDARZENIA_MENU = ("object:state-changed:showing", "object:state-changed:focused", "window:activate",
                  "object:state-changed:visible")


def program(pid):
    for a in dzieci(Atspi.get_desktop(0)):
        if a.get_process_id() == pid:
            return a
    sys.exit("czytnik: no application with pid %d on the bus" % pid)


def szukaj(wezel, warunek, glebokosc=0):
    if wezel is None or glebokosc > 30:
        return None
    if warunek(wezel):
        return wezel
    for d in dzieci(wezel):
        znaleziony = szukaj(d, warunek, glebokosc + 1)
        if znaleziony is not None:
            return znaleziony
    return None


def kontrolka(app, okno, nazwa):
    for w in dzieci(app):
        if w.get_name() == okno:
            k = szukaj(w, lambda n: n.get_name() == nazwa and n.get_role() in (Atspi.Role.TEXT, Atspi.Role.ENTRY))
            if k is not None:
                return k
    sys.exit("czytnik: no text control %r in window %r" % (nazwa, okno))


def tekst(k):
    t = k.get_text_iface()
    return t.get_text(0, t.get_character_count())


def menu(pid, wyjscie):
    global _ostatni_klik
    znalezione = []

    def zdarzenie(z):
        # As the event brought it: the library has just been told of it (and Qt does
        # not answer every question about a menu that is still opening).
        n = z.source
        try:
            if n.get_process_id() != pid:
                return
            if n.get_role() == Atspi.Role.MENU_ITEM:
                n = n.get_parent()
            if n is not None and n.get_role() == Atspi.Role.POPUP_MENU and n.get_child_count() > 0 \
                    and not znalezione:
                znalezione.append(n)
                Atspi.event_quit()
        except GLib.Error:
            pass

    sluchacz = Atspi.EventListener.new(zdarzenie)
    for rodzaj in ZDARZENIA_MENU:
        sluchacz.register(rodzaj)
    czeka = []

    def po_czasie():
        czeka.clear()
        Atspi.event_quit()
        return False

    try:
        if _ostatni_klik is not None:
            time.sleep(max(0.0, _ostatni_klik + ODSTEP_KLIKNIEC - time.monotonic()))
        _ostatni_klik = time.monotonic()
        subprocess.run(["xdotool", "click", "3"], check=True)
        czeka.append(GLib.timeout_add(5000, po_czasie))
        Atspi.event_main()
    finally:
        # In a reader that stays, neither the wait nor the listening outlives the query:
        # a program with a listener on the bus sends every change.
        for zrodlo in czeka:
            GLib.source_remove(zrodlo)
        for rodzaj in ZDARZENIA_MENU:
            sluchacz.deregister(rodzaj)
    if not znalezione:
        sys.exit("czytnik: no popup menu showed")
    for pozycja in dzieci(znalezione[0]):
        if pozycja.get_role() == Atspi.Role.SEPARATOR:
            continue
        stan = "" if pozycja.get_state_set().contains(Atspi.StateType.ENABLED) else "\t(nieczynna)"
        print(pozycja.get_name().split("\t")[0] + stan, file=wyjscie)
    return 0


def zapytanie(argumenty, wyjscie):
    """One query; what a run on its own would print goes to wyjscie, the status back."""
    p = argparse.ArgumentParser(prog="czytnik.py")
    p.add_argument("--pid", type=int, required=True)
    p.add_argument("--okno")
    p.add_argument("--nazwa")
    p.add_argument("polecenie")
    p.add_argument("tresc", nargs="?")
    a = p.parse_args(argumenty)
    app = program(a.pid)
    if a.polecenie == "menu":
        return menu(a.pid, wyjscie)
    k = kontrolka(app, a.okno, a.nazwa)
    if a.polecenie == "tekst":
        print(tekst(k), file=wyjscie)
        return 0
    if a.polecenie == "dlugosc":
        print(k.get_text_iface().get_character_count(), file=wyjscie)
        return 0
    nowy = "w" * 300000 if a.tresc == "slowo" else "a" + "\u0301" * 100000
    e = k.get_editable_text_iface()
    # The bus's own timeout is 25 s: long enough to see a freeze end.
    Atspi.set_timeout(60000, 60000)
    if a.polecenie == "zapisz":
        e.set_text_contents(nowy)
    else:
        e.insert_text(0, nowy, len(nowy.encode("utf-8")))
    print(k.get_text_iface().get_character_count(), file=wyjscie)
    return 0


if __name__ == "__main__":
    sys.exit(zapytanie(sys.argv[1:], sys.stdout))
