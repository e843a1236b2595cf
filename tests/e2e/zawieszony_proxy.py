#!/usr/bin/env python3
"""A printing scheduler that answers and then stalls: a proxy on a unix socket in
front of a real scheduler's socket that passes requests through until it has passed
as many as the file LIMIT says, then holds every later request (reads it, never
passes it on, never answers, keeps the connection open).

    zawieszony_proxy.py LISTEN-SOCKET SCHEDULER-SOCKET FOLDER

FOLDER/limit holds the number of requests to pass (read at each request; missing or
empty: no limit). FOLDER/licznik holds the number of requests seen so far, and
FOLDER/zadania.log one line per request: its number, method and path, and whether it
was held.
"""
import os
import socket
import sys
import threading
import time

SLUCHAJ, CEL, KATALOG = sys.argv[1:4]
blokada = threading.Lock()
licznik = 0


def limit():
    try:
        with open(os.path.join(KATALOG, 'limit')) as f:
            tekst = f.read().strip()
        return int(tekst) if tekst else None
    except (OSError, ValueError):
        return None


def zapisz_licznik(n):
    tymczasowy = os.path.join(KATALOG, 'licznik.tmp')
    with open(tymczasowy, 'w') as f:
        f.write(f'{n}\n')
    os.replace(tymczasowy, os.path.join(KATALOG, 'licznik'))


class Czytnik:
    def __init__(self, gniazdo):
        self.gniazdo, self.bufor = gniazdo, b''

    def wiecej(self):
        dane = self.gniazdo.recv(65536)
        if not dane:
            raise EOFError
        self.bufor += dane

    def do_konca_naglowkow(self):
        while b'\r\n\r\n' not in self.bufor:
            self.wiecej()
        i = self.bufor.index(b'\r\n\r\n') + 4
        naglowki, self.bufor = self.bufor[:i], self.bufor[i:]
        return naglowki

    def linia(self):
        while b'\r\n' not in self.bufor:
            self.wiecej()
        i = self.bufor.index(b'\r\n') + 2
        linia, self.bufor = self.bufor[:i], self.bufor[i:]
        return linia

    def bajty(self, n):
        while len(self.bufor) < n:
            self.wiecej()
        dane, self.bufor = self.bufor[:n], self.bufor[n:]
        return dane


def z_serwera(serwer, klient):
    try:
        while True:
            dane = serwer.recv(65536)
            if not dane:
                break
            klient.sendall(dane)
    except OSError:
        pass
    try:
        klient.shutdown(socket.SHUT_WR)
    except OSError:
        pass


def obsluz(klient):
    global licznik
    serwer = socket.socket(socket.AF_UNIX)
    serwer.connect(CEL)
    threading.Thread(target=z_serwera, args=(serwer, klient), daemon=True).start()
    czytnik = Czytnik(klient)
    try:
        while True:
            naglowki = czytnik.do_konca_naglowkow()
            pierwsza = naglowki.split(b'\r\n', 1)[0].decode('latin-1')
            with blokada:
                licznik += 1
                numer = licznik
                n = limit()
                zatrzymaj = n is not None and numer > n
                zapisz_licznik(numer)
                with open(os.path.join(KATALOG, 'zadania.log'), 'a') as log:
                    log.write(f'{numer}\t{pierwsza}\t{"held" if zatrzymaj else "passed"}\n')
            if zatrzymaj:
                # Held: the connection stays open and nothing more is read or answered.
                while True:
                    time.sleep(3600)
            serwer.sendall(naglowki)
            pola = {}
            for wiersz in naglowki.split(b'\r\n')[1:]:
                if b':' in wiersz:
                    k, v = wiersz.split(b':', 1)
                    pola[k.strip().lower()] = v.strip().lower()
            if pola.get(b'transfer-encoding') == b'chunked':
                while True:
                    linia = czytnik.linia()
                    serwer.sendall(linia)
                    rozmiar = int(linia.split(b';')[0], 16)
                    if rozmiar == 0:
                        while True:   # trailers up to the empty line
                            linia = czytnik.linia()
                            serwer.sendall(linia)
                            if linia == b'\r\n':
                                break
                        break
                    serwer.sendall(czytnik.bajty(rozmiar + 2))
            else:
                dlugosc = int(pola.get(b'content-length', b'0'))
                if dlugosc:
                    serwer.sendall(czytnik.bajty(dlugosc))
    except (EOFError, OSError, ValueError):
        pass
    finally:
        try:
            serwer.shutdown(socket.SHUT_WR)
        except OSError:
            pass


def main():
    zapisz_licznik(0)
    try:
        os.unlink(SLUCHAJ)
    except FileNotFoundError:
        pass
    gniazdo = socket.socket(socket.AF_UNIX)
    gniazdo.bind(SLUCHAJ)
    os.chmod(SLUCHAJ, 0o777)
    gniazdo.listen(64)
    while True:
        klient, _ = gniazdo.accept()
        threading.Thread(target=obsluz, args=(klient,), daemon=True).start()


main()
