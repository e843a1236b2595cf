#!/usr/bin/python3
"""Drives the real program with seeded random real input for a while, and fails at the
first sign of a fault a user could hit.

    losowo.py --program PATH --ziarno N (--epizody N | --czas SECONDS) --artefakty DIR
              --roboczy DIR --znacznik VAR=VALUE --czytnik FIFO

Run inside an X session with a window manager and an accessibility bus (losowo.sh
makes one). The input is X events through xdotool (XTEST): keys, the program's
shortcuts, left, middle and right clicks and drags inside its windows, context menu
entries, in episodes that each open one window (a data sheet, the settings dialog,
About, or just the main window), play with it and close it again; and drops from
another program (upusc.py). The X primary selection, the clipboard and the drops get
hostile contents: empty, text with letters, control characters or right-to-left marks,
bytes that are no UTF-8, only an image, 10 MB, or no owner at all (ours quits). The
selections are owned by processes of the clipboard tests' owner helper (wrogi_schowek,
named by BRENVIK_WROGI_SCHOWEK), started and ended here.

It fails when
  - the program ends other than by its own exit command (Ctrl+X, "Koniec", Alt+F4 or
    the close box, each given on purpose now and then: the program is then started
    again), or such a command does not end it with status 0;
  - a settings field shows anything but three digits or blanks (read over the
    accessibility bus);
  - after an episode, Escape and the close boxes do not bring the main window back as
    the active window within a bound;
  - the program takes more than ZAWIESZENIE seconds to answer the accessibility bus,
    or a drop gets no answer: a frozen window.

Every step goes to kroki.txt; the seed is printed at the start and with a failure, and
the same seed gives the same input again (timing aside).
"""
import argparse
import os
import random
import re
import select
import signal
import struct
import subprocess
import sys
import time
import zlib

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# The helper beside this file is imported, and nothing may be written into the sources.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_teksty  # noqa: E402
import upusc  # noqa: E402
from Xlib import X as Xlib_X, Xatom, display as Xlib_display, error as Xlib_error  # noqa: E402

GLOWNE = "Tellaris Quorva"
USTAWIENIA = "Ustawienie anteny"
BLAD_DANYCH = "Błąd wprowadzania danych"
RAPORT = "Brenvik"          # the application-wide error report's caption
ABOUT = "About"
KARTY = ["Altair XP", "Altair Mini", "Mirach XP"]
KOMUNIKATY = {BLAD_DANYCH, RAPORT}

# Bounds, in seconds.
START = 30          # the main window active after a start
ZAMKNIECIE = 10     # an episode's windows closed and the main window active again
KONIEC = 10         # the program gone after its own exit command
# The owner of the selections, ordinary and hostile: the clipboard tests' helper.
WROGI_SCHOWEK = os.environ.get("BRENVIK_WROGI_SCHOWEK", "")
ZAWIESZENIE = 10    # the longest the program may take to answer the accessibility bus


class Porazka(Exception):
    """A fault found: the message says what the user would see."""


# --- the record of steps -----------------------------------------------------------

class Dziennik:
    def __init__(self, plik):
        self.plik = open(plik, "w", encoding="utf-8")
        self.ostatnie = []
        self.t0 = time.monotonic()

    def __call__(self, tekst):
        linia = f"{time.monotonic() - self.t0:7.2f}  {tekst}"
        self.plik.write(linia + "\n")
        self.plik.flush()
        self.ostatnie = (self.ostatnie + [linia])[-30:]


# --- X input and windows -----------------------------------------------------------

def xdotool(*argumenty, sprawdz=False):
    wynik = subprocess.run(["xdotool", *argumenty], capture_output=True, text=True, timeout=20)
    if sprawdz and wynik.returncode != 0:
        raise Porazka(f"xdotool {' '.join(argumenty)} failed: {wynik.stderr.strip()}")
    return wynik.stdout.strip()


_POLACZENIE = []


def polaczenie():
    """This process's one X connection (the drops and the active window's reads), made
    at the first use."""
    if not _POLACZENIE:
        d = Xlib_display.Display()
        _POLACZENIE.extend([d, d.intern_atom("_NET_ACTIVE_WINDOW"), d.intern_atom("_NET_WM_NAME")])
    return _POLACZENIE[0]


def aktywne_okno():
    """(X window id, title) of the active window, or (None, ""), as xdotool's
    getactivewindow and getwindowname give them (the window manager's _NET_ACTIVE_WINDOW,
    the window's title in UTF-8), without a process for each."""
    d = polaczenie()
    try:
        p = d.screen().root.get_full_property(_POLACZENIE[1], Xlib_X.AnyPropertyType)
        wid = p.value[0] if p is not None and len(p.value) else 0
        if not wid:
            return None, ""
        okno = d.create_resource_object("window", wid)
        # The UTF-8 title; WM_NAME, in Latin-1 or compound text, only where there is none.
        n = okno.get_full_property(_POLACZENIE[2], Xlib_X.AnyPropertyType) or okno.get_full_property(
            Xatom.WM_NAME, Xatom.STRING)
    except Xlib_error.XError:
        # A window that closed meanwhile.
        return None, ""
    if n is None:
        return str(wid), ""
    tytul = n.value
    if isinstance(tytul, str):
        return str(wid), tytul
    return str(wid), tytul.decode("latin-1" if n.property_type == Xatom.STRING else "utf-8", "replace")


def ramka(wid):
    """The outer frame (x, y, width, height) of a managed window, from the client's
    position and the extents the window manager reports."""
    info = subprocess.run(["xwininfo", "-id", wid], capture_output=True, text=True, timeout=10).stdout
    pola = dict(re.findall(r"^\s*(Absolute upper-left X|Absolute upper-left Y|Width|Height):\s+(-?\d+)", info,
                           re.MULTILINE))
    rozsz = subprocess.run(["xprop", "-id", wid, "_NET_FRAME_EXTENTS"], capture_output=True, text=True,
                           timeout=10).stdout
    m = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", rozsz)
    if len(pola) < 4 or not m:
        return None
    l, r, g, d = map(int, m.groups())
    x, y = int(pola["Absolute upper-left X"]), int(pola["Absolute upper-left Y"])
    return x - l, y - g, int(pola["Width"]) + l + r, int(pola["Height"]) + g + d


def okna_programu(pid):
    """Titles of the program's showing windows; open menus count as "(menu)"."""
    wynik = []
    for wid in xdotool("search", "--onlyvisible", "--pid", str(pid)).split():
        typ = subprocess.run(["xprop", "-id", wid, "_NET_WM_WINDOW_TYPE"], capture_output=True, text=True,
                             timeout=10).stdout
        wynik.append("(menu)" if "MENU" in typ else xdotool("getwindowname", wid))
    return wynik


# --- the accessibility bus -----------------------------------------------------------

def kontrolki(pid, tytul):
    """The showing controls of the program's top-level window TITLE, as (role, name,
    x, y, width, height) in screen coordinates, the window itself first; [] when it
    is not there."""
    try:
        app = atspi_teksty.aplikacja(pid)
        if app is None:
            return []
        for okno in atspi_teksty.dzieci(app):
            if okno.get_name() != tytul or not atspi_teksty.widoczny(okno):
                continue
            wynik = []

            def przejdz(o):
                try:
                    if not atspi_teksty.widoczny(o):
                        return
                    e = o.get_extents(Atspi.CoordType.SCREEN)
                    wynik.append((o.get_role_name(), o.get_name() or "", e.x, e.y, e.width, e.height))
                except GLib.Error:
                    return
                for d in atspi_teksty.dzieci(o):
                    przejdz(d)

            przejdz(okno)
            return wynik
    except GLib.Error:
        pass
    return []


def pola_ustawien(pid):
    """{field name: text} of the settings dialog's fields, None when it is not showing."""
    try:
        app = atspi_teksty.aplikacja(pid)
        if app is None:
            return None
        for okno in atspi_teksty.dzieci(app):
            if okno.get_name() != USTAWIENIA or not atspi_teksty.widoczny(okno):
                continue
            wynik = []
            atspi_teksty.przejdz(okno, wynik, "pola")
            pola = {}
            for w in wynik:
                nazwa, _, reszta = w.partition("\t")
                pola[nazwa] = reszta.split("\t")[0]
            return pola
    except GLib.Error:
        pass
    return None


# --- the selections' contents ----------------------------------------------------------

def png(szer, wys):
    """A small valid PNG picture, grey stripes."""
    wiersze = b"".join(b"\0" + bytes((x * 40 + y * 7) & 0xFF for x in range(szer) for _ in range(3))
                       for y in range(wys))

    def kawalek(typ, dane):
        return (struct.pack(">I", len(dane)) + typ + dane +
                struct.pack(">I", zlib.crc32(typ + dane) & 0xFFFFFFFF))

    return (b"\x89PNG\r\n\x1a\n" + kawalek(b"IHDR", struct.pack(">IIBBBBB", szer, wys, 8, 2, 0, 0, 0)) +
            kawalek(b"IDAT", zlib.compress(wiersze)) + kawalek(b"IEND", b""))


DUZY = 10 * 1024 * 1024


def zawartosc(rodzaj, rng):
    """(bytes, X target) of one kind of hostile content."""
    tekst = "UTF8_STRING"
    if rodzaj == "pusty":
        return b"", tekst
    if rodzaj == "cyfry":
        return rng.choice(["123", "2,5", "1234", " 7", "0", "999", "4 2", "007"]).encode(), tekst
    if rodzaj == "litery":
        return rng.choice(["abc", "x9y", "ąęłńóśźż ĄĘŁ", "12a", "O0l1", "٣٤٥", "１２３", "-5", "1e3", "+7", " 12",
                           "1.5"]).encode(), tekst
    if rodzaj == "sterujace":
        return "1\t2\n3\r\x1b[2J\x07\x08\x7f4\x0c\x1f5\u0085\u2028".encode(), tekst
    if rodzaj == "rtl":
        return "\u202e12\u05d0\u05d1\u05d2 \u0627\u0644\u0639\u0631\u0628\u064a\u0629 3\u200f\u202c4\u200d".encode(), tekst
    if rodzaj == "binarne":
        return bytes(rng.randrange(1, 256) for _ in range(rng.randint(16, 4096))), rng.choice(
            [tekst, "STRING", "text/plain"])
    if rodzaj == "obraz":
        return png(rng.randint(1, 64), rng.randint(1, 64)), "image/png"
    if rodzaj == "obraz_zly":
        return bytes(rng.randrange(1, 256) for _ in range(rng.randint(8, 512))), rng.choice(
            ["image/png", "image/bmp", "image/jpeg"])
    if rodzaj == "sredni":
        # 100 kB in lines, digits among letters.
        return (("0123456789 abc ĄĘ " * 4 + "\n") * 1400).encode(), tekst
    if rodzaj == "duzy":
        linia = b"1234567890" * 7 + b"ab\n"
        return (linia * (DUZY // len(linia) + 1))[:DUZY], tekst
    raise ValueError(rodzaj)


class Schowki:
    """Owners of the primary selection and the clipboard: each a process of the owner
    helper, started and ended here."""

    def __init__(self, roboczy, srodowisko, log):
        self.roboczy = roboczy
        self.srodowisko = srodowisko
        self.log = log
        self.procesy = {}
        self.stan = {"primary": "bez właściciela", "clipboard": "bez właściciela"}

    def _wlasciciel_okno(self, wybor):
        """The selection's owner window as the server has it, 0 for nobody."""
        wynik = subprocess.run([WROGI_SCHOWEK, "wlasciciel", wybor], capture_output=True, timeout=10,
                               env=self.srodowisko)
        if wynik.returncode != 0:
            raise Porazka(f"could not ask the X server who owns the {wybor} selection")
        return int(wynik.stdout)

    def _zakoncz(self, wybor):
        p = self.procesy.pop(wybor, None)
        if p is not None:
            if p.poll() is None:
                p.terminate()
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()

    def wystaw(self, wybor, rodzaj, rng):
        """Gives the selection the content of this kind, or no owner at all."""
        self._zakoncz(wybor)
        if rodzaj == "bez właściciela":
            # An owner that takes the selection and quits: nobody owns it after.
            self._wlasciciel(wybor, b"x", "UTF8_STRING")
            self._zakoncz(wybor)
            koniec = time.monotonic() + 5
            while self._wlasciciel_okno(wybor) != 0:
                if time.monotonic() > koniec:
                    raise Porazka(f"the {wybor} selection still has an owner after ours quit")
                time.sleep(0.05)
        else:
            dane, cel = zawartosc(rodzaj, rng)
            self._wlasciciel(wybor, dane, cel)
        self.stan[wybor] = rodzaj

    def _uruchom(self, wybor, argumenty, opis):
        """Starts the helper for the selection and waits for its word that the server
        gave it the selection."""
        plik = os.path.join(self.roboczy, f"wlasciciel-{wybor}")
        with open(plik, "wb") as wyjscie:
            self.procesy[wybor] = subprocess.Popen([WROGI_SCHOWEK, *argumenty], stdin=subprocess.DEVNULL,
                                                   stdout=wyjscie, stderr=self.log, env=self.srodowisko)
        koniec = time.monotonic() + 10
        while True:
            with open(plik, "rb") as f:
                if b"gotowe" in f.read():
                    return
            if self.procesy[wybor].poll() is not None or time.monotonic() > koniec:
                raise Porazka(f"{opis} did not take the {wybor} selection")
            time.sleep(0.03)

    def _wlasciciel(self, wybor, dane, cel):
        plik = os.path.join(self.roboczy, f"schowek-{wybor}")
        with open(plik, "wb") as f:
            f.write(dane)
        self._uruchom(wybor, ["dane", wybor, f"{cel}={plik}"], "the owner helper")

    def zakoncz(self):
        for wybor in list(self.procesy):
            self._zakoncz(wybor)


# --- the fuzzer ------------------------------------------------------------------------

# Keys that do something in a text field or memo; the window manager's own bindings
# (desktops, lowering, the root menu) stay out, only Alt+F4 is sent on purpose.
KLAWISZE_EDYCJI = ["BackSpace", "Delete", "Left", "Right", "Home", "End", "shift+Left", "shift+Right",
                   "shift+Home", "shift+End", "ctrl+a", "ctrl+c", "ctrl+x", "ctrl+v", "shift+Insert",
                   "ctrl+Insert", "shift+Delete", "ctrl+z", "ctrl+y", "ctrl+shift+z", "Up", "Down", "Prior",
                   "Next", "ctrl+Home", "ctrl+End", "space", "Return", "KP_Enter", "Tab", "shift+Tab", "Escape",
                   "Menu", "F1", "F2", "Insert"]
ZNAKI = "0123456789" * 3 + "abzXQ ,.-+e/ąęł"
SKROTY = ["ctrl+l", "ctrl+o", "ctrl+p", "alt+a", "ctrl+Tab", "ctrl+shift+Tab", "ctrl+w", "ctrl+q", "F10"]


class Fuzzer:
    def __init__(self, a):
        self.a = a
        self.ziarno = a.ziarno
        self.plan = random.Random(a.ziarno)
        self.log_programu = open(os.path.join(a.artefakty, "brenvik.log"), "ab")
        self.log_pomocnikow = open(os.path.join(a.artefakty, "wlasciciele.log"), "ab")
        self.krok = Dziennik(os.path.join(a.artefakty, "kroki.txt"))
        zn, _, wart = a.znacznik.partition("=")
        self.srodowisko = dict(os.environ, **{zn: wart})
        # A browser that only writes down what it was asked to open, and a printing
        # system that is not there: the About link and Ctrl+P stay on this machine.
        bin_ = os.path.join(a.roboczy, "bin")
        os.makedirs(bin_, exist_ok=True)
        with open(os.path.join(bin_, "xdg-open"), "w") as f:
            f.write(f'#!/bin/sh\nprintf "%s\\n" "$*" >>"{a.roboczy}/otwarte.txt"\n')
        os.chmod(os.path.join(bin_, "xdg-open"), 0o755)
        self.srodowisko_programu = dict(
            self.srodowisko, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
            PATH=bin_ + ":" + os.environ["PATH"], CUPS_SERVER=os.path.join(a.roboczy, "brak-cups.sock"))
        for z in ("BROWSER", "DEFAULT_BROWSER"):
            self.srodowisko_programu.pop(z, None)
        self.schowki = Schowki(a.roboczy, self.srodowisko, self.log_pomocnikow)
        self.program = None
        self.starty = 0
        self.epizody = 0
        self.akcje = 0
        self.srodkowe_w_notatkach = 0
        self.ostatnie_pola = ""
        self.ostatnie_aktywne = ""
        self.koniec = time.monotonic() + a.czas

    # -- the program

    def start(self):
        self.krok("start the program")
        self.program = subprocess.Popen([self.a.program], cwd=self.a.roboczy, stdin=subprocess.DEVNULL,
                                        stdout=self.log_programu, stderr=self.log_programu,
                                        env=self.srodowisko_programu)
        self.starty += 1
        koniec = time.monotonic() + START
        # Started: the main window active and its links named, which happens at its
        # first activation; a user's first key comes no sooner.
        while self.aktywne()[1] != GLOWNE or not any(
                c[0] == "link" and c[1] == "Oblicz" for c in kontrolki(self.program.pid, GLOWNE)):
            self.zyje()
            if time.monotonic() > koniec:
                raise Porazka(f'"{GLOWNE}" did not become active with its links within {START} s of the start')
            time.sleep(0.1)

    def aktywne(self):
        """aktywne_okno(), with each change of the active window in the record."""
        wid, tytul = aktywne_okno()
        if tytul != self.ostatnie_aktywne:
            self.krok(f"active: {tytul!r}")
            self.ostatnie_aktywne = tytul
        return wid, tytul

    def czas_minal(self):
        """Only a run bounded by time ends in the middle of an episode; one of a number
        of episodes runs each to its end."""
        return not self.a.epizody and time.monotonic() > self.koniec

    def odpowiada(self):
        """Raises when the program takes longer than ZAWIESZENIE to answer the
        accessibility bus: its event loop is stuck, the window frozen."""
        t0 = time.monotonic()
        try:
            app = atspi_teksty.aplikacja(self.program.pid)
            if app is not None:
                app.get_child_count()
        except GLib.Error:
            pass
        czas = time.monotonic() - t0
        if czas > ZAWIESZENIE:
            self.zyje()
            raise Porazka(f"the program did not answer for {czas:.0f} s (frozen by the last step or the one before)")

    def zyje(self):
        """Raises when the program has ended when it should not have."""
        rc = self.program.poll()
        if rc is None:
            return True
        if rc < 0:
            try:
                jak = signal.Signals(-rc).name
            except ValueError:
                jak = f"signal {-rc}"
            raise Porazka(f"the program was killed by {jak}")
        raise Porazka(f"the program ended by itself with status {rc}, no exit command given")

    # -- input, each step recorded

    def klawisze(self, *klucze):
        self.krok("keys " + " ".join(klucze))
        xdotool("key", "--clearmodifiers", "--delay", "40", *klucze)
        self.akcje += 1

    def klawisze_w(self, tytul, *klucze):
        """The keys one by one, each only while the window TITLE is still the active one:
        a key that closed it must not send the rest to the main window, where Ctrl+X and
        Alt+F4 would end the program."""
        for klucz in klucze:
            if klucz in ("ctrl+x", "alt+F4"):
                time.sleep(0.3)
            if self.aktywne()[1] != tytul:
                self.krok(f'"{tytul}" is no longer active: {klucz} not sent')
                return
            self.klawisze(klucz)

    def pisz(self, tekst):
        self.krok(f"type {tekst!r}")
        xdotool("type", "--clearmodifiers", "--delay", "30", tekst)
        self.akcje += 1

    def klik(self, x, y, przycisk=1, ile=1, opis=""):
        self.krok(f"click {przycisk}{f' x{ile}' if ile > 1 else ''} at ({x}, {y}) {opis}")
        # No --sync: xdotool would wait for ever for a move to where the pointer already is;
        # the X server takes the motion and the buttons in order anyway.
        xdotool("mousemove", str(x), str(y), "sleep", "0.05", "click", "--repeat", str(ile), "--delay", "60",
                str(przycisk))
        self.akcje += 1

    def ciagnij(self, x0, y0, x1, y1, opis=""):
        self.krok(f"drag from ({x0}, {y0}) to ({x1}, {y1}) {opis}")
        xdotool("mousemove", str(x0), str(y0), "sleep", "0.05", "mousedown", "1", "sleep", "0.15",
                "mousemove", str((x0 + x1) // 2), str((y0 + y1) // 2), "sleep", "0.1",
                "mousemove", str(x1), str(y1), "sleep", "0.15", "mouseup", "1")
        self.akcje += 1

    def krzyzyk(self, wid, tytul):
        """A click on the close box at the title bar's right end."""
        r = ramka(wid)
        if r is None:
            return False
        x, y, w, _ = r
        self.klik(x + w - 11, y + 10, opis=f'on the close box of "{tytul}"')
        return True

    def na_wierzch(self):
        """A click on the title bar of the program's first showing window, left of its
        buttons."""
        for wid in xdotool("search", "--onlyvisible", "--pid", str(self.program.pid)).split():
            r = ramka(wid)
            if r is not None:
                x, y, w, _ = r
                self.klik(x + w // 3, y + 10, opis=f'on the title bar of "{xdotool("getwindowname", wid)}"')
                return

    @staticmethod
    def punkt(rng, k, margines=2):
        _, _, x, y, w, h = k
        return (x + rng.randint(min(margines, w // 2), max(w - 1 - margines, w // 2)),
                y + rng.randint(min(margines, h // 2), max(h - 1 - margines, h // 2)))

    # -- selections

    def schowki_losowo(self, rng, wybory=("primary", "clipboard"), bez_wlasciciela=4, zmien=0.6, tekst=0):
        """New contents for each of the selections, with the probability ZMIEN; TEKST
        adds that many more chances of a text that is not all digits."""
        rodzaje = ["bez właściciela"] * bez_wlasciciela + [
            "pusty", "cyfry", "cyfry", "litery", "sterujace", "rtl", "binarne", "obraz", "obraz_zly", "sredni",
            "duzy"] + ["litery", "litery", "binarne", "sterujace"] * tekst
        for wybor in wybory:
            zostaw = rng.random() >= zmien
            rodzaj = rng.choice(rodzaje)
            if zostaw:
                continue
            self.krok(f"{wybor} selection: {rodzaj}")
            self.schowki.wystaw(wybor, rodzaj, rng)

    # -- checks

    def sprawdz_pola(self):
        pola = pola_ustawien(self.program.pid)
        if not pola:
            return
        opis = ", ".join(f"{n.split()[-1]} {t!r}" for n, t in pola.items())
        if opis != self.ostatnie_pola:
            self.krok(f"fields: {opis}")
            self.ostatnie_pola = opis
        for nazwa, tekst in pola.items():
            if len(tekst) > 3 or re.search(r"[^0-9 ]", tekst):
                raise Porazka(f'the settings field "{nazwa}" shows {tekst!r}: only three digits or blanks belong there')

    def zamknij_wszystko(self):
        """Escape, Escape and then the close box on whatever window of the program is
        active, until the main window is active with nothing over it."""
        koniec = time.monotonic() + ZAMKNIECIE
        proby = 0
        while True:
            self.zyje()
            self.odpowiada()
            wid, tytul = self.aktywne()
            okna = okna_programu(self.program.pid)
            if tytul == GLOWNE and okna == [GLOWNE]:
                return
            if time.monotonic() > koniec:
                raise Porazka(f'{ZAMKNIECIE} s of Escape and close boxes did not bring "{GLOWNE}" back as the '
                              f'active window: active "{tytul}", showing {okna}')
            if tytul == USTAWIENIA:
                self.sprawdz_pola()
            if "(menu)" not in okna and (wid is None or tytul not in okna):
                # None of the program's windows is active (a click landed outside them):
                # a click on the title bar of one, as a user brings a window back; Escape
                # would go nowhere.
                self.na_wierzch()
            elif "(menu)" in okna or tytul != GLOWNE and proby % 3 != 2:
                self.klawisze("Escape")
            elif tytul != GLOWNE and wid is not None:
                self.krzyzyk(wid, tytul)
            proby += 1
            time.sleep(0.15)

    # -- the episodes

    def kontrolki(self, tytul):
        """The window's showing controls; fails when the program takes longer than
        ZAWIESZENIE to answer, as a frozen window does."""
        t0 = time.monotonic()
        k = kontrolki(self.program.pid, tytul)
        czas = time.monotonic() - t0
        if czas > ZAWIESZENIE:
            raise Porazka(f'the program did not answer for {czas:.0f} s (the last step is the one that froze it)')
        if not k:
            self.krok(f'"{tytul}" not on the accessibility bus (yet)')
        return k

    def glowne_kontrolki(self):
        koniec = time.monotonic() + 10
        while True:
            k = self.kontrolki(GLOWNE)
            if k:
                return k
            self.zyje()
            if time.monotonic() > koniec:
                raise Porazka(f'"{GLOWNE}" is active but not showing on the accessibility bus')
            time.sleep(0.2)

    def otworz(self, rng, tytul, sposoby):
        """Opens a window from the main window one of the ways given; True when it came up."""
        sposob = rng.choice(sposoby)
        sposob()
        koniec = time.monotonic() + 5
        while self.aktywne()[1] != tytul:
            self.zyje()
            if time.monotonic() > koniec:
                self.krok(f'"{tytul}" did not come up')
                return False
            time.sleep(0.05)
        return True

    def klik_kontrolki(self, rng, k, rola, nazwa, przycisk=1):
        cele = [c for c in k if c[0] == rola and c[1] == nazwa]
        if not cele:
            self.krok(f'no showing {rola} "{nazwa}" to click')
            return
        x, y = self.punkt(rng, cele[0])
        self.klik(x, y, przycisk, opis=f'on {rola} "{nazwa}"')

    def upusc(self, rng, c, wid):
        """Another program's drag dropped onto the control: one kind of hostile content
        under one MIME type, handed over through the drag-and-drop protocol."""
        rodzaj = rng.choice(["pusty", "cyfry", "cyfry", "litery", "sterujace", "rtl", "binarne", "obraz",
                             "obraz_zly", "sredni", "duzy"])
        dane, cel = zawartosc(rodzaj, rng)
        typ = cel if "/" in cel else rng.choice(["text/plain", "text/plain;charset=utf-8", "text/uri-list",
                                                 "text/html", "application/x-qt-richtext"])
        x, y = self.punkt(rng, c)
        self.krok(f"drop {rodzaj} as {typ} at ({x}, {y}) on {c[0]} {c[1]!r}")
        # The pointer goes there too, as under a real drag.
        xdotool("mousemove", str(x), str(y))
        # The suite's drag source, on this process's connection.
        try:
            kod, wynik = upusc.upusc(polaczenie(), int(wid), x, y, typ, dane)
        except Xlib_error.XError as e:
            kod, wynik = 1, f"upusc: {e}"
        self.akcje += 1
        self.zyje()
        if kod != 0:
            raise Porazka(f"a drop: {wynik}")
        self.krok(wynik)

    def menu_podreczne(self, rng, c):
        """The context menu of a memo or field, and one of its entries (Paste among them)
        or one of its submenu's, chosen with the keys."""
        x, y = self.punkt(rng, c)
        self.klik(x, y, 3, opis=f"in {c[0]} {c[1]!r}")
        time.sleep(0.2)
        klucze = ["Down"] * rng.randint(1, 9)
        if rng.random() < 0.25:
            klucze += ["Right"] + ["Down"] * rng.randint(0, 5)
        self.klawisze(*klucze, rng.choice(["Return", "Return", "space", "Escape"]))

    def epizod_glowne(self, rng):
        """Random keys, shortcuts and clicks on the main window alone."""
        for _ in range(rng.randint(3, 8)):
            if self.czas_minal():
                break
            if self.aktywne()[1] != GLOWNE:
                self.akcja_gdziekolwiek(rng)
                continue
            k = self.glowne_kontrolki()
            okno = k[0]
            los = rng.random()
            if los < 0.25:
                self.klawisze(rng.choice(SKROTY + ["ctrl+l", "ctrl+l"]))
            elif los < 0.35:
                self.klawisze(rng.choice(["alt+p", "alt+k", "alt+n", "F10"]), rng.choice(["Escape", "Left", "Right"]),
                              "Escape", "Escape")
            elif los < 0.75:
                # anywhere in the client area below the menu bar, or on a link or an icon
                cele = [c for c in k if c[0] in ("link", "image")] + [okno] * 2
                c = rng.choice(cele)
                x, y = self.punkt(rng, c)
                if c is okno:
                    y = max(y, okno[3] + 24)
                self.klik(x, y, rng.choice([1, 1, 1, 2]), rng.choice([1, 1, 2]), f"on {c[0]} {c[1]!r}")
            elif los < 0.85:
                # the one-pixel strip right of the frames: the window's own background
                self.klik(okno[2] + okno[4] - 1, okno[3] + rng.randint(30, okno[5] - 5), opis="on the background")
            else:
                self.pisz("".join(rng.choice(ZNAKI) for _ in range(rng.randint(1, 4))))
            self.zyje()
            time.sleep(0.05)

    def epizod_karta(self, rng):
        n = rng.randrange(3)
        tytul = KARTY[n]

        def z_menu():
            self.klawisze("alt+p", "Right", "Right", *(["Down"] * n), "Return")

        def myszka():
            k = self.glowne_kontrolki()
            self.klik_kontrolki(rng, k, "menu item", "Anteny sektorowe")
            time.sleep(0.3)
            self.klawisze(*(["Down"] * (n + 1)), "Return")

        if not self.otworz(rng, tytul, [z_menu, z_menu, myszka]):
            return
        for wid, k in self.kroki(rng, tytul, rng.randint(6, 16)):
            notatki = [c for c in k if c[0] == "text"]
            los = rng.random()
            if los < 0.4 and notatki:
                # the class of fault this test stands guard against: a middle click into a memo
                c = rng.choice(notatki)
                x, y = self.punkt(rng, c)
                if rng.random() < 0.6:
                    # most often the state the fault class needs: nobody owns it
                    self.schowki_losowo(rng, wybory=("primary",), bez_wlasciciela=16, zmien=1)
                self.klik(x, y, 2, opis=f"in memo {c[1]!r} (primary: {self.schowki.stan['primary']})")
                self.srodkowe_w_notatkach += 1
            elif los < 0.53 and notatki:
                c = rng.choice(notatki)
                x, y = self.punkt(rng, c)
                self.klik(x, y, 1, rng.choice([1, 1, 2, 3]), f"in memo {c[1]!r}")
                self.klawisze_w(tytul, *(rng.choice(KLAWISZE_EDYCJI[:20]) for _ in range(rng.randint(1, 3))))
            elif los < 0.58 and notatki:
                c = rng.choice(notatki)
                x0, y0 = self.punkt(rng, c)
                x1, y1 = self.punkt(rng, c)
                self.ciagnij(x0, y0, x1, y1, f"in memo {c[1]!r}")
                if rng.random() < 0.5:
                    # and the selection dragged elsewhere: drag and drop inside the memo
                    x2, y2 = self.punkt(rng, c)
                    self.ciagnij((x0 + x1) // 2, (y0 + y1) // 2, x2, y2, "the selection")
            elif los < 0.61 and notatki:
                self.menu_podreczne(rng, rng.choice(notatki))
            elif los < 0.66 and notatki:
                self.upusc(rng, rng.choice(notatki), wid)
            elif los < 0.74:
                zakladki = [c for c in k if c[0] == "page tab"]
                if zakladki and rng.random() < 0.6:
                    c = rng.choice(zakladki)
                    x, y = self.punkt(rng, c)
                    self.klik(x, y, rng.choice([1, 1, 2]), opis=f"on tab {c[1]!r}")
                else:
                    self.klawisze_w(tytul, rng.choice(["ctrl+Tab", "ctrl+shift+Tab", "Tab", "shift+Tab"]))
            elif los < 0.82:
                self.klawisze_w(tytul, *(rng.choice(KLAWISZE_EDYCJI + SKROTY) for _ in range(rng.randint(1, 3))))
            elif los < 0.89:
                self.pisz("".join(rng.choice(ZNAKI) for _ in range(rng.randint(1, 6))))
            elif los < 0.97:
                c = rng.choice(k)
                x, y = self.punkt(rng, c)
                self.klik(x, y, rng.choice([1, 2]), opis=f"on {c[0]} {c[1][:30]!r}")
            else:
                if rng.random() < 0.5:
                    self.klik_kontrolki(rng, k, "push button", "Zamknij")
                else:
                    self.krzyzyk(wid, tytul)

    def epizod_ustawienia(self, rng):
        def skrot():
            self.klawisze("ctrl+o")

        def z_menu():
            self.klawisze("alt+p", "Right", "Return")

        def link():
            k = self.glowne_kontrolki()
            cele = [c for c in k if c[1] == "Ustawienia" and c[0] in ("link", "image")]
            if not cele:
                # the result view covers the links
                self.klawisze("ctrl+o")
                return
            x, y = self.punkt(rng, rng.choice(cele))
            self.klik(x, y, opis='on "Ustawienia"')

        if not self.otworz(rng, USTAWIENIA, [skrot, z_menu, link]):
            return
        for wid, k in self.kroki(rng, USTAWIENIA, rng.randint(6, 16), przeczekaj=(BLAD_DANYCH,),
                                po_kroku=self.sprawdz_pola):
            pola = [c for c in k if c[0] == "text"]
            los = rng.random()
            if los < 0.2 and pola:
                c = rng.choice(pola)
                x, y = self.punkt(rng, c)
                if rng.random() < 0.4:
                    self.schowki_losowo(rng)
                self.klik(x, y, rng.choice([1, 2, 2]), rng.choice([1, 1, 2]), f"in field {c[1]!r}")
            elif los < 0.4:
                # a paste, most often into a field just clicked, as a user pastes
                if rng.random() < 0.7:
                    self.schowki_losowo(rng, wybory=("clipboard",), zmien=1, tekst=2)
                if pola and rng.random() < 0.6:
                    c = rng.choice(pola)
                    x, y = self.punkt(rng, c)
                    self.klik(x, y, opis=f"in field {c[1]!r}")
                self.klawisze_w(USTAWIENIA, rng.choice(["Tab", "shift+Tab", "Home", "End", "Right", "ctrl+a",
                                                        "Left"]), rng.choice(["ctrl+v", "shift+Insert"]))
            elif los < 0.55:
                self.pisz("".join(rng.choice(ZNAKI) for _ in range(rng.randint(1, 5))))
            elif los < 0.75:
                self.klawisze_w(USTAWIENIA, *(rng.choice(KLAWISZE_EDYCJI) for _ in range(rng.randint(1, 4))))
            elif los < 0.82 and pola:
                c = rng.choice(pola)
                x0, y0 = self.punkt(rng, c)
                x1, y1 = self.punkt(rng, c)
                self.ciagnij(x0, y0, x1, y1, f"in field {c[1]!r}")
            elif los < 0.86 and pola:
                if rng.random() < 0.4:
                    self.schowki_losowo(rng)
                self.menu_podreczne(rng, rng.choice(pola))
            elif los < 0.9 and pola:
                self.upusc(rng, rng.choice(pola), wid)
            elif los < 0.94:
                c = rng.choice(k)
                x, y = self.punkt(rng, c)
                self.klik(x, y, rng.choice([1, 1, 2]), opis=f"on {c[0]} {c[1]!r}")
            else:
                self.klawisze_w(USTAWIENIA, rng.choice(["Return", "Escape", "Escape", "alt+F4"]))

    def epizod_about(self, rng):
        if not self.otworz(rng, ABOUT, [lambda: self.klawisze("alt+a")]):
            return
        for wid, k in self.kroki(rng, ABOUT, rng.randint(2, 6), przeczekaj=None):
            los = rng.random()
            if los < 0.5:
                c = rng.choice(k)
                x, y = self.punkt(rng, c)
                self.klik(x, y, rng.choice([1, 1, 2]), opis=f"on {c[0]} {c[1]!r}")
            elif los < 0.85:
                self.klawisze_w(ABOUT, *(rng.choice(KLAWISZE_EDYCJI + SKROTY) for _ in range(rng.randint(1, 3))))
            else:
                self.krzyzyk(wid, ABOUT)

    def kroki(self, rng, tytul, ile, przeczekaj=(), po_kroku=None):
        """Up to ILE steps in the window TITLE, each given as (window id, its controls) and
        followed by a check that the program lives. While another window is on top, a step
        answers it instead, and the episode ends unless TITLE or one of PRZECZEKAJ is active
        after that; with PRZECZEKAJ None it ends at once. PO_KROKU, if given, runs after
        each step has settled while TITLE is still active."""
        for _ in range(ile):
            if self.czas_minal():
                return
            wid, aktywne = self.aktywne()
            if aktywne != tytul:
                if przeczekaj is None:
                    return
                self.akcja_gdziekolwiek(rng)
                if self.aktywne()[1] not in (tytul, *przeczekaj):
                    return
                continue
            k = self.kontrolki(tytul)
            if not k:
                continue
            yield wid, k
            self.zyje()
            time.sleep(0.05)
            if po_kroku and self.aktywne()[1] == tytul:
                po_kroku()

    def akcja_gdziekolwiek(self, rng):
        """One step on whatever window has come up: a message box, the print dialog."""
        wid, tytul = self.aktywne()
        if tytul in KOMUNIKATY:
            self.klawisze(rng.choice(["Return", "Escape", "space", "KP_Enter"]))
        elif tytul in (GLOWNE, "") or wid is None:
            time.sleep(0.1)
        elif tytul not in KARTY + [USTAWIENIA, ABOUT]:
            # a window the program does not draw itself (the print dialog): leave it
            self.klawisze("Escape")
        self.zyje()

    def epizod_koniec(self, rng):
        """The program's own exit command, one of its four ways; it must end with status 0."""
        sposob = rng.choice(["ctrl+x", "Koniec", "alt+F4", "krzyzyk"])
        wid, tytul = self.aktywne()
        if tytul != GLOWNE:
            return
        if sposob == "Koniec":
            k = self.glowne_kontrolki()
            self.klik_kontrolki(rng, k, "menu item", "Plik")
            time.sleep(0.3)
            koniec = [c for c in self.kontrolki(GLOWNE) if c[0] == "menu item" and c[1] == "Koniec"
                      and c[4] > 0]
            if koniec:
                x, y = self.punkt(rng, koniec[0])
                self.klik(x, y, opis='on "Koniec"')
            else:
                self.klawisze("n")
        elif sposob == "krzyzyk":
            self.krzyzyk(wid, GLOWNE)
        else:
            self.klawisze(sposob)
        try:
            self.program.wait(KONIEC)
        except subprocess.TimeoutExpired:
            raise Porazka(f"the program still runs {KONIEC} s after its exit command ({sposob})") from None
        if self.program.returncode != 0:
            raise Porazka(f"after its exit command ({sposob}) the program ended with status "
                          f"{self.program.returncode}")
        self.krok(f"the program ended by {sposob} with status 0")
        self.start()

    def biegnij(self):
        ile = f"{self.a.epizody} episodes" if self.a.epizody else f"{self.a.czas} s"
        print(f"losowo: seed {self.ziarno} (rerun with E2E_ZIARNO={self.ziarno}), {ile} of input", flush=True)
        self.koniec = time.monotonic() + self.a.czas
        self.start()
        rodzaje = [self.epizod_karta] * 5 + [self.epizod_ustawienia] * 4 + [self.epizod_glowne] * 2 + \
                  [self.epizod_about] + [self.epizod_koniec] * 1
        while (self.epizody < self.a.epizody) if self.a.epizody else not self.czas_minal():
            self.epizody += 1
            epizod = self.plan.choice(rodzaje)
            rng = random.Random(f"{self.ziarno}/{self.epizody}")
            self.krok(f"--- episode {self.epizody}: {epizod.__name__}")
            if rng.random() < 0.6:
                self.schowki_losowo(rng)
            epizod(rng)
            self.zamknij_wszystko()
        self.krok("--- the end: Ctrl+X")
        self.klawisze("ctrl+x")
        try:
            self.program.wait(KONIEC)
        except subprocess.TimeoutExpired:
            raise Porazka(f"the program still runs {KONIEC} s after Ctrl+X") from None
        if self.program.returncode != 0:
            raise Porazka(f"after Ctrl+X the program ended with status {self.program.returncode}")


def main():
    arg = argparse.ArgumentParser()
    arg.add_argument("--program", required=True)
    arg.add_argument("--ziarno", type=int, required=True)
    arg.add_argument("--czas", type=float, default=0, help="seconds of input, when not --epizody")
    arg.add_argument("--epizody", type=int, default=0, help="a number of episodes instead of a time")
    arg.add_argument("--artefakty", required=True)
    arg.add_argument("--roboczy", required=True)
    arg.add_argument("--znacznik", required=True)
    arg.add_argument("--czytnik", required=True, help="the session's accessibility reader's FIFO")
    a = arg.parse_args()
    # Longer than ZAWIESZENIE, so that a frozen program shows as one.
    Atspi.set_timeout(int(ZAWIESZENIE * 2000), int(ZAWIESZENIE * 2000))
    f = Fuzzer(a)
    try:
        f.biegnij()
        wynik = 0
    except Porazka as e:
        print(f"FAIL {e}")
        print(f"     seed {f.ziarno}: rerun with E2E_ZIARNO={f.ziarno}; the last steps:")
        for linia in f.krok.ostatnie[-15:]:
            print("       " + linia)
        subprocess.run(["import", "-window", "root", os.path.join(a.artefakty, "blad.png")],
                       capture_output=True, timeout=30)
        wynik = 1
    finally:
        if f.program is not None and f.program.poll() is None:
            f.program.terminate()
            try:
                f.program.wait(5)
            except subprocess.TimeoutExpired:
                f.program.kill()
        f.schowki.zakoncz()
    print(f"losowo: {f.epizody} episodes, {f.akcje} input steps, {f.srodkowe_w_notatkach} middle clicks "
          f"into memos, {f.starty} starts; seed {f.ziarno}")
    return wynik


# --- hostile clipboard owners and a screen reader's writes (wrogi_schowek.sh's) -----
# A new content for a selection is now and then an owner that never sends its text, never ends
# a transfer in parts, dies in one, or answers nothing; and an opened data sheet now and
# then gets a screen reader's write of 300,000 characters, or a letter with 100,000
# accents, into its description memo, which must leave at most 30,000 there and the
# program answering.
WROGIE = ["milczy", "bez-konca", "umiera", "zawieszony"]


def czytnik_sesji(a, argumenty, do):
    """A screen reader's query (czytnik.py's arguments) asked of the session's one reader
    (atspi_teksty.py --serwer, listening on a.czytnik): (status, output); status 124 when
    no answer came within DO seconds. Its complaints go to the session's atspi.log."""
    odp = os.path.join(a.roboczy, f"losowo-odp.{os.getpid()}")
    if not os.path.exists(odp):
        os.mkfifo(odp, 0o600)
    # Opened both ways: the reader's open never finds it without a reader, and an answer
    # that comes too late for an earlier query is told apart by its mark.
    fd = os.open(odp, os.O_RDWR | os.O_NONBLOCK)
    znak = f"losowo.{os.getpid()}.{time.monotonic_ns()}"
    try:
        zapytanie = "\x1f".join([odp, znak, "czytnik", *argumenty]).replace("\n", " ") + "\n"
        try:
            # Not blocking: a reader gone is an answer at once, not a hang.
            wfd = os.open(a.czytnik, os.O_WRONLY | os.O_NONBLOCK)
        except OSError as e:
            print(f"losowo: the session's reader does not listen on {a.czytnik}: {e}", file=sys.stderr)
            return 125, ""
        try:
            os.write(wfd, zapytanie.encode("utf-8"))
        finally:
            os.close(wfd)
        koniec = time.monotonic() + do
        bufor, moje = b"", False
        while True:
            while b"\n" in bufor:
                linia, bufor = bufor.split(b"\n", 1)
                linia = linia.decode("utf-8", "replace")
                if not moje:
                    moje = linia == "\x02" + znak
                elif linia.startswith("\x04"):
                    # the output is in the file beside the FIFO
                    with open(odp + ".txt", encoding="utf-8", errors="replace") as f:
                        return int(linia[1:]), f.read()
            zostalo = koniec - time.monotonic()
            if zostalo <= 0 or not select.select([fd], [], [], zostalo)[0]:
                return 124, ""
            bufor += os.read(fd, 65536)
    finally:
        os.close(fd)

_wystaw_zwykle = Schowki.wystaw
_otworz_zwykle = Fuzzer.otworz


def _wystaw_albo_wrogi(self, wybor, rodzaj, rng):
    if rng.random() >= 0.2:
        return _wystaw_zwykle(self, wybor, rodzaj, rng)
    rodzaj = rng.choice(WROGIE)
    self._zakoncz(wybor)
    self._uruchom(wybor, [rodzaj, wybor], f"the hostile owner {rodzaj}")
    self.stan[wybor] = "hostile owner " + rodzaj


def _otworz_i_czytnik(self, rng, tytul, sposoby):
    otwarte = _otworz_zwykle(self, rng, tytul, sposoby)
    if not (otwarte and tytul in KARTY) or rng.random() >= 0.25:
        return otwarte
    polecenie, tresc = rng.choice(["zapisz", "wstaw"]), rng.choice(["slowo", "akcenty"])
    self.krok(f"screen reader: {polecenie} {tresc} into memo 'Opis' of {tytul!r}")
    # Typing is not held to the limit of text from outside, so earlier steps may have
    # left more than 30,000 characters; a write from outside must not add to them.
    kontrolka = ["--pid", str(self.program.pid), "--okno", tytul, "--nazwa", "Opis"]
    kod, przed = czytnik_sesji(self.a, kontrolka + ["dlugosc"], 60)
    if kod != 0:
        raise Porazka(f"the screen reader could not read the memo of {tytul!r} (status {kod}, see atspi.log)")
    # A whole-text write replaces them all, so it never leaves more than 30,000.
    granica = 30000 if polecenie == "zapisz" else max(30000, int(przed))
    t0 = time.monotonic()
    kod, wynik = czytnik_sesji(self.a, kontrolka + [polecenie, tresc], 120)
    czas = time.monotonic() - t0
    self.zyje()
    if kod != 0:
        raise Porazka(f"the screen reader's {polecenie} into {tytul!r} failed (status {kod}, see atspi.log)")
    if czas > ZAWIESZENIE:
        raise Porazka(f"the screen reader's {polecenie} into {tytul!r} took {czas:.0f} s")
    if int(wynik) > granica:
        raise Porazka(f"after the screen reader's {polecenie} the memo of {tytul!r} holds {int(wynik)} "
                      f"characters, {int(przed)} before")
    self.odpowiada()
    return otwarte


Schowki.wystaw = _wystaw_albo_wrogi
Fuzzer.otworz = _otworz_i_czytnik


if __name__ == "__main__":
    sys.exit(main())
