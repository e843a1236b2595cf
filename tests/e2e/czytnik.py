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
"""
import argparse
import subprocess
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def program(pid):
    pulpit = Atspi.get_desktop(0)
    for i in range(pulpit.get_child_count()):
        a = pulpit.get_child_at_index(i)
        if a is not None and a.get_process_id() == pid:
            return a
    sys.exit("czytnik: no application with pid %d on the bus" % pid)


def szukaj(wezel, warunek, glebokosc=0):
    if wezel is None or glebokosc > 30:
        return None
    if warunek(wezel):
        return wezel
    for i in range(wezel.get_child_count()):
        znaleziony = szukaj(wezel.get_child_at_index(i), warunek, glebokosc + 1)
        if znaleziony is not None:
            return znaleziony
    return None


def kontrolka(app, okno, nazwa):
    for i in range(app.get_child_count()):
        w = app.get_child_at_index(i)
        if w is not None and w.get_name() == okno:
            k = szukaj(w, lambda n: n.get_name() == nazwa and n.get_role() in (Atspi.Role.TEXT, Atspi.Role.ENTRY))
            if k is not None:
                return k
    sys.exit("czytnik: no text control %r in window %r" % (nazwa, okno))


def tekst(k):
    t = k.get_text_iface()
    return t.get_text(0, t.get_character_count())


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--pid", type=int, required=True)
    p.add_argument("--okno")
    p.add_argument("--nazwa")
    p.add_argument("polecenie")
    p.add_argument("tresc", nargs="?")
    a = p.parse_args()
    app = program(a.pid)
    if a.polecenie == "menu":
        znalezione = []

        def zdarzenie(z):
            n = z.source
            try:
                if n.get_process_id() != a.pid:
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
        for rodzaj in ("object:state-changed:showing", "object:state-changed:focused", "window:activate",
                       "object:state-changed:visible"):
            sluchacz.register(rodzaj)
        subprocess.run(["xdotool", "click", "3"], check=True)
        GLib.timeout_add(5000, lambda: Atspi.event_quit() or False)
        Atspi.event_main()
        if not znalezione:
            sys.exit("czytnik: no popup menu showed")
        menu = znalezione[0]
        for i in range(menu.get_child_count()):
            pozycja = menu.get_child_at_index(i)
            if pozycja.get_role() == Atspi.Role.SEPARATOR:
                continue
            stan = "" if pozycja.get_state_set().contains(Atspi.StateType.ENABLED) else "\t(nieczynna)"
            print(pozycja.get_name().split("\t")[0] + stan)
        return
    k = kontrolka(app, a.okno, a.nazwa)
    if a.polecenie == "tekst":
        print(tekst(k))
        return
    if a.polecenie == "dlugosc":
        print(k.get_text_iface().get_character_count())
        return
    nowy = "w" * 300000 if a.tresc == "slowo" else "a" + "\u0301" * 100000
    e = k.get_editable_text_iface()
    # The bus's own timeout is 25 s: long enough to see a freeze end.
    Atspi.set_timeout(60000, 60000)
    if a.polecenie == "zapisz":
        e.set_text_contents(nowy)
    else:
        e.insert_text(0, nowy, len(nowy.encode("utf-8")))
    print(k.get_text_iface().get_character_count())


if __name__ == "__main__":
    main()
