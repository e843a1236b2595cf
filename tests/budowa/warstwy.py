#!/usr/bin/env python3
"""The include arrows of the tree: no cycle between units, and no arrow running up.

A unit is a header and its source of the same name (ui/mainForm.h and ui/mainForm.cpp);
unit A points at unit B when a file of A includes a header of B with #include "...".
Every project header is included from the tree's root, so an include names its folder.

    warstwy.py TREE             the faults of TREE, one a line; status 1 if there are any
    warstwy.py --przypadki DIR  each folder of DIR is a small tree whose faults must be
                                exactly those its file oczekiwane.txt lists

A folder holding oczekiwane.txt is such a case, not part of the tree around it.
"""
import os
import re
import sys

# What each layer of the program may include; a folder not listed here (tests, tools,
# bench) is no layer and may include any of them, but no layer may include it.
WARSTWY = {
    "core": {"core"},
    "cli": {"cli", "core"},
    "platform": {"platform", "core"},
    "wykres": {"wykres", "core"},
    "ui": {"ui", "platform", "cli", "wykres", "core"},
}
ROZSZERZENIA = (".h", ".hpp", ".cpp", ".cc", ".c")
WZORZEC = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
OCZEKIWANE = "oczekiwane.txt"


def pliki(drzewo):
    for katalog, podkatalogi, nazwy in os.walk(drzewo):
        wzgledny = os.path.relpath(katalog, drzewo)
        if wzgledny != "." and OCZEKIWANE in nazwy:
            podkatalogi[:] = []
            continue
        podkatalogi[:] = sorted(p for p in podkatalogi
                                if not p.startswith(".") and not (wzgledny == "." and p.startswith("build")))
        for nazwa in sorted(nazwy):
            if nazwa.endswith(ROZSZERZENIA):
                yield os.path.normpath(os.path.join(wzgledny, nazwa)).replace(os.sep, "/")


def jednostka(sciezka):
    return os.path.splitext(sciezka)[0]


def bledy(drzewo):
    znane = set(pliki(drzewo))
    foldery = {p.split("/")[0] for p in znane if "/" in p}
    strzalki = {}   # unit -> {unit: the first file and include that makes the arrow}
    wynik = []
    for plik in sorted(znane):
        with open(os.path.join(drzewo, plik), encoding="utf-8", errors="replace") as f:
            tresc = f.read()
        warstwa = plik.split("/")[0] if "/" in plik else None
        for dolaczony in WZORZEC.findall(tresc):
            if "/" not in dolaczony:
                # beside the file: moc output, or a header of the same folder
                obok = os.path.normpath(os.path.join(os.path.dirname(plik), dolaczony)).replace(os.sep, "/")
                if obok not in znane:
                    continue
                dolaczony = obok
            cel = dolaczony.split("/")[0]
            if warstwa in WARSTWY and cel in foldery | set(WARSTWY) and cel not in WARSTWY[warstwa]:
                wynik.append(f"layer: {plik} includes {dolaczony}"
                             f" ({warstwa}/ may include only {', '.join(sorted(WARSTWY[warstwa]))})")
            od, do = jednostka(plik), jednostka(dolaczony)
            if od != do:
                strzalki.setdefault(od, {}).setdefault(do, f"{plik} includes {dolaczony}")
    wynik += [f"cycle: {opis}" for opis in cykle(strzalki)]
    return wynik


def cykle(strzalki):
    """One cycle of each strongly connected group of units (Tarjan's algorithm)."""
    indeks, niski, stos, na_stosie, grupy = {}, {}, [], set(), []

    def odwiedz(v):
        # iterative, so that no depth of the tree can exhaust Python's stack
        praca = [(v, iter(sorted(strzalki.get(v, {}))))]
        indeks[v] = niski[v] = len(indeks)
        stos.append(v)
        na_stosie.add(v)
        while praca:
            u, dalej = praca[-1]
            w = next(dalej, None)
            if w is not None:
                if w not in indeks:
                    indeks[w] = niski[w] = len(indeks)
                    stos.append(w)
                    na_stosie.add(w)
                    praca.append((w, iter(sorted(strzalki.get(w, {})))))
                elif w in na_stosie:
                    niski[u] = min(niski[u], indeks[w])
                continue
            praca.pop()
            if praca:
                niski[praca[-1][0]] = min(niski[praca[-1][0]], niski[u])
            if niski[u] == indeks[u]:
                grupa = set()
                while True:
                    x = stos.pop()
                    na_stosie.discard(x)
                    grupa.add(x)
                    if x == u:
                        break
                if len(grupa) > 1:
                    grupy.append(grupa)

    for v in sorted(strzalki):
        if v not in indeks:
            odwiedz(v)
    for grupa in sorted(grupy, key=min):
        yield " -> ".join(droga(strzalki, grupa))


def droga(strzalki, grupa):
    """A closed path through the group from its first unit, each step with its include."""
    start = min(grupa)
    # breadth-first back to the start, inside the group
    poprzedni = {start: None}
    kolejka = [start]
    koniec = None
    while kolejka and koniec is None:
        nastepna = []
        for u in kolejka:
            for w in sorted(strzalki.get(u, {})):
                if w not in grupa:
                    continue
                if w == start:
                    koniec = u
                    break
                if w not in poprzedni:
                    poprzedni[w] = u
                    nastepna.append(w)
            if koniec is not None:
                break
        kolejka = nastepna
    kroki = []
    u = koniec
    while u is not None:
        kroki.append(u)
        u = poprzedni[u]
    kroki.reverse()
    kroki.append(start)
    return [f"{a} ({strzalki[a][b]})" for a, b in zip(kroki, kroki[1:])] + [start]


def przypadki(katalog):
    zle = 0
    for nazwa in sorted(os.listdir(katalog)):
        drzewo = os.path.join(katalog, nazwa)
        if not os.path.isfile(os.path.join(drzewo, OCZEKIWANE)):
            continue
        with open(os.path.join(drzewo, OCZEKIWANE), encoding="utf-8") as f:
            oczekiwane = [w for w in f.read().splitlines() if w.strip()]
        znalezione = bledy(drzewo)
        if znalezione == oczekiwane:
            print(f"ok: {nazwa}")
        else:
            zle += 1
            print(f"FAIL: {nazwa}", file=sys.stderr)
            print("  expected:", *oczekiwane, sep="\n    ", file=sys.stderr)
            print("  found:", *znalezione, sep="\n    ", file=sys.stderr)
    return 1 if zle else 0


def main(argumenty):
    if len(argumenty) == 2 and argumenty[0] == "--przypadki":
        return przypadki(argumenty[1])
    if len(argumenty) != 1 or not os.path.isdir(argumenty[0]):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    znalezione = bledy(argumenty[0])
    for b in znalezione:
        print(b, file=sys.stderr)
    if not znalezione:
        print("no include cycle, no include running up")
    return 1 if znalezione else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
