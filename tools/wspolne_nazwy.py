#!/usr/bin/env python3
"""Every function name declared in more than one scope, to look over for two jobs.

    tools/wspolne_nazwy.py [FOLDER...]    (default: the program's folders, the tests,
                                           the tools and the benchmarks)

A scope is a namespace, a class, or one file's own anonymous namespace or static
functions; a declaration and its definition are one. A name in two scopes is fine for
the same job (an override, a control handing a call to its model, the same step in each
window) and a fault for two (the README's Contributing section). Names in lower case
(Qt's overrides, test functions) are left out unless --wszystkie is given.
Needs universal-ctags (Debian: universal-ctags).
"""
import collections
import os
import re
import subprocess
import sys

FOLDERY = ["core", "cli", "wykres", "platform", "ui", "tools/obrazy", "bench", "tests"]


def deklaracje(foldery):
    wynik = subprocess.run(
        ["ctags", "-R", "--languages=C++", "--langmap=C++:+.h", "--kinds-C++=fp", "--fields=+KsnS",
         "--extras=-F", "-f", "-"] + foldery,
        check=True, capture_output=True, text=True).stdout
    for wiersz in wynik.splitlines():
        if wiersz.startswith("!"):
            continue
        czesci = wiersz.split("\t")
        nazwa, plik, wzorzec = czesci[0], czesci[1], czesci[2]
        pola = dict(p.split(":", 1) for p in czesci[3:] if ":" in p)
        klasa = next((pola[k] for k in ("class", "struct", "union") if k in pola), None)
        zakres = klasa or pola.get("namespace", "")
        zakres = re.sub(r"__anon\w+", "(anonimowa)", zakres)
        if "(anonimowa)" in zakres or (not klasa and re.search(r"/\^\s*static\b", wzorzec)):
            zakres += "@" + plik
        yield nazwa, zakres or "::", plik, pola.get("line", "?"), pola.get("signature", "")


def main(argumenty):
    wszystkie = "--wszystkie" in argumenty
    foldery = [a for a in argumenty if a != "--wszystkie"] or [f for f in FOLDERY if os.path.isdir(f)]
    gdzie = collections.defaultdict(set)
    for nazwa, zakres, plik, linia, podpis in deklaracje(foldery):
        gdzie[nazwa].add((zakres, plik, linia, podpis))
    for nazwa in sorted(gdzie):
        if len({z for z, *_ in gdzie[nazwa]}) < 2 or (nazwa[0].islower() and not wszystkie):
            continue
        print(nazwa)
        for zakres, plik, linia, podpis in sorted(gdzie[nazwa]):
            print(f"    {zakres:40} {plik}:{linia} {podpis}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
