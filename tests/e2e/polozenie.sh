#!/usr/bin/env bash
# Where the windows appear, as the window manager reports their frames: the main window
# centred on the screen with its title bar on it, on a small screen and a large one; the
# settings dialog at its design position at the first opening and, after the user dragged
# it away, where the user left it.
#
#     tests/e2e/polozenie.sh path/to/brenvik
set -uo pipefail

TUTAJ=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=sesja.sh
source "$TUTAJ/sesja.sh"
wymagaj_programu 1 "PATH-TO-BRENVIK (an executable file)" "$@"
sesja_artefakty e2e-polozenie

OKNO_USTAWIEN="Ustawienie anteny"

# The main window's frame on a screen of SZER x WYS: centred where it fits, and never
# with its top-left corner (the title bar) off the screen.
glowne_wysrodkowane() {
  local szer=$1 wys=$2 x y w h oczekiwane_x oczekiwane_y
  czekaj 30 okno_aktywne "$OKNO_GLOWNE" || blad "\"$OKNO_GLOWNE\" never became active" || return 1
  # The frame extents arrive with the window manager's frame, just after the mapping.
  czekaj 10 ramka_okna "$OKNO_GLOWNE" >/dev/null || blad "no frame extents for \"$OKNO_GLOWNE\"" || return 1
  read -r x y w h < <(ramka_okna "$OKNO_GLOWNE")
  oczekiwane_x=$(((szer - w) / 2))
  oczekiwane_y=$(((wys - h) / 2))
  ((oczekiwane_x < 0)) && oczekiwane_x=0
  ((oczekiwane_y < 0)) && oczekiwane_y=0
  # Half a pixel either way where the free space is odd.
  ((x >= oczekiwane_x - 1 && x <= oczekiwane_x + 1 && y >= oczekiwane_y - 1 && y <= oczekiwane_y + 1)) ||
    blad "on ${szer}x${wys} the frame ${w}x${h} is at ($x, $y), expected about ($oczekiwane_x, $oczekiwane_y)"
}

# One run of the program on a screen of the given size: the main window's place, then
# the program ends.
na_ekranie() {
  local szer=${1%x*} wys=${1#*x}
  sesja_zakoncz
  sesja_start --ekran "$1" || return 1
  program_start "$PROGRAM"
  glowne_wysrodkowane "$szer" "$wys" || return 1
}

maly_ekran() { na_ekranie 640x480; }
duzy_ekran() { na_ekranie 1280x1024; }

ustawienia_w_miejscu() {
  sesja_zakoncz
  sesja_start --ekran 1024x768 || return 1
  program_start "$PROGRAM"
  czekaj 30 okno_aktywne "$OKNO_GLOWNE" || blad "\"$OKNO_GLOWNE\" never became active" || return 1

  klawisze "$OKNO_GLOWNE" ctrl+o || return 1
  czekaj 10 okno_aktywne "$OKNO_USTAWIEN" || blad "Ctrl+O did not open \"$OKNO_USTAWIEN\"" || return 1
  czekaj 10 ramka_okna "$OKNO_USTAWIEN" >/dev/null || blad "no frame extents for the dialog" || return 1
  czekaj 5 ramka_w "$OKNO_USTAWIEN" 211 110 ||
    blad "first opening: the dialog's frame is at $(ramka_okna "$OKNO_USTAWIEN"), expected (211, 110)" || return 1

  przeciagnij_okno "$OKNO_USTAWIEN" 150 90 || return 1
  czekaj 5 ramka_w "$OKNO_USTAWIEN" 361 200 ||
    blad "after dragging by (150, 90) the frame is at $(ramka_okna "$OKNO_USTAWIEN"), expected (361, 200)" || return 1
  # The focus is on OK: Escape cancels.
  klawisze "$OKNO_USTAWIEN" Escape || return 1
  czekaj 10 okno_zamkniete "$OKNO_USTAWIEN" || blad "Escape did not close the dialog" || return 1

  local i
  for i in 2 3; do
    klawisze "$OKNO_GLOWNE" ctrl+o || return 1
    czekaj 10 okno_aktywne "$OKNO_USTAWIEN" || blad "Ctrl+O did not open the dialog again" || return 1
    czekaj 10 ramka_okna "$OKNO_USTAWIEN" >/dev/null || blad "no frame extents for the dialog" || return 1
    # Where it opens, and stays: a late jump fails too.
    stale_przez 0.5 ramka_w "$OKNO_USTAWIEN" 361 200 ||
      blad "opening $i: the frame is at $(ramka_okna "$OKNO_USTAWIEN"), expected where it was left (361, 200)" ||
      return 1
    klawisze "$OKNO_USTAWIEN" Escape || return 1
    czekaj 10 okno_zamkniete "$OKNO_USTAWIEN" || blad "Escape did not close the dialog" || return 1
  done
}

# Each scenario starts a session of its own.
SCENARIUSZE_NIEZALEZNE=1
scenariusze \
  "maly_ekran:640x480: the main window's title bar on the screen, centred across" \
  "duzy_ekran:1280x1024: the main window centred" \
  "ustawienia_w_miejscu:the settings dialog at (211, 110) first, later where the user left it"
