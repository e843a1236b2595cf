#!/usr/bin/python3
"""The running program's top-level windows as the accessibility bus shows them, and
presses on its controls, for a display that no X tool can look at (Wayland).

    atspi_okna.py --pid PID --okna
    atspi_okna.py --pid PID --nacisnij ROLE NAME
    atspi_okna.py --pid PID --skupione

--okna prints each showing top-level window as "title<TAB>WIDTHxHEIGHT<TAB>states", the
states being those of "active modal resizable" that it has, in that order. --nacisnij
does the press action of the first control with that role name ("menu item", "push
button", "link") and name in a showing window, the control showing or not (a menu's
entries show only while it is open). --skupione prints every node that says it has the
focus, as "window<TAB>role<TAB>name", hidden parts of the windows included, as a reader
that asks where the focus is may find them.

Exits 2 while the program is not (yet) on the bus, 4 when there is nothing to press.
The session's one reader (atspi_teksty.py --serwer) answers these queries too.
"""
import argparse
import sys
import warnings

import gi

# The older names of libatspi calls, which newer versions keep but warn about.
warnings.simplefilter("ignore", DeprecationWarning)
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# Finding the program on the bus and walking its tree, as the text reader does.
from atspi_teksty import OKNA, aplikacja, dzieci, widoczny  # noqa: E402

STANY = (("active", Atspi.StateType.ACTIVE), ("modal", Atspi.StateType.MODAL),
         ("resizable", Atspi.StateType.RESIZABLE))


def nacisnij(obiekt, rola, nazwa):
    try:
        if obiekt.get_role_name() == rola and obiekt.get_name() == nazwa:
            akcje = obiekt.get_action_iface()
            if akcje is not None:
                for i in range(akcje.get_n_actions()):
                    if akcje.get_action_name(i).lower() in ("press", "click"):
                        # Qt answers once the action has run, and an action that opens a
                        # modal window runs until the window closes: the press is made
                        # when the call goes out, whatever comes back.
                        Atspi.set_timeout(500, -1)
                        try:
                            akcje.do_action(i)
                        except GLib.Error:
                            pass
                        return True
    except GLib.Error:
        return False
    return any(nacisnij(d, rola, nazwa) for d in dzieci(obiekt))


def skupione(obiekt, okno, glebokosc, wyjscie):
    if glebokosc > 40:
        return
    try:
        if obiekt.get_state_set().contains(Atspi.StateType.FOCUSED):
            print(f"{okno}\t{obiekt.get_role_name()}\t{obiekt.get_name() or ''}", file=wyjscie)
    except GLib.Error:
        return
    for d in dzieci(obiekt):
        skupione(d, okno, glebokosc + 1, wyjscie)


def zapytanie(argumenty, wyjscie):
    """One query; what a run on its own would print goes to wyjscie, the status back."""
    arg = argparse.ArgumentParser(prog="atspi_okna.py")
    arg.add_argument("--pid", type=int, required=True)
    tryb = arg.add_mutually_exclusive_group(required=True)
    tryb.add_argument("--okna", action="store_true")
    tryb.add_argument("--nacisnij", nargs=2, metavar=("ROLE", "NAME"))
    tryb.add_argument("--skupione", action="store_true")
    a = arg.parse_args(argumenty)

    app = aplikacja(a.pid)
    if app is None:
        print(f"atspi: no application with process id {a.pid} on the accessibility bus",
              file=sys.stderr)
        return 2
    okna = []
    for o in dzieci(app):
        try:
            if o.get_role() in OKNA:
                okna.append(o)
        except GLib.Error:
            continue
    if a.nacisnij:
        # In the windows that show: the hidden ones have controls of the same names.
        if any(nacisnij(o, *a.nacisnij) for o in okna if widoczny(o)):
            return 0
        print(f"atspi: no {a.nacisnij[0]} {a.nacisnij[1]!r} to press", file=sys.stderr)
        return 4
    if a.skupione:
        for o in okna:
            skupione(o, o.get_name(), 0, wyjscie)
        return 0
    for o in okna:
        try:
            if not widoczny(o):
                continue
            rozmiar = Atspi.Component.get_size(o)
            stan = o.get_state_set()
            stany = " ".join(n for n, s in STANY if stan.contains(s))
            print(f"{o.get_name()}\t{rozmiar.x}x{rozmiar.y}\t{stany}", file=wyjscie)
        except GLib.Error:
            continue   # a window closing under us
    return 0


if __name__ == "__main__":
    sys.exit(zapytanie(sys.argv[1:], sys.stdout))
