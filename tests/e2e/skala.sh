#!/usr/bin/env bash
# Scale factors the windows cannot be laid out at (zero, negative, absurd, not a number)
# are dropped with one line on standard error, and the program opens its main window at
# the plain size and ends by its own command; a good one still scales the window.
#
#     tests/e2e/skala.sh path/to/brenvik
set -uo pipefail

TUTAJ=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=sesja.sh
source "$TUTAJ/sesja.sh"
wymagaj_programu 1 "PATH-TO-BRENVIK (an executable file)" "$@"
sesja_artefakty e2e-skala

# rozmiar_klienta TITLE: "width height" of the window's client area.
rozmiar_klienta() {
  local id
  id=$(okno_id "$1")
  [ -n "$id" ] || return 1
  xwininfo -id "$id" | awk '/Width:/ {w = $NF} /Height:/ {h = $NF} END {print w, h}'
}

# uruchom VAR=value...: starts the program with that environment, waits for its main
# window and sets ROZMIAR to the client area's size; what the program said goes to
# $ROBOCZY/nowe.log.
uruchom() {
  local przed
  przed=$(cat "$ARTEFAKTY/brenvik.log" 2>/dev/null | grep -c '')
  program_start "$PROGRAM" "$@"
  czekaj 30 okno_aktywne "$OKNO_GLOWNE" || blad "with $*: \"$OKNO_GLOWNE\" never became active" || return 1
  tail -n +$((przed + 1)) "$ARTEFAKTY/brenvik.log" | grep -v '^QStandardPaths:' >"$ROBOCZY/nowe.log"
  ROZMIAR=$(rozmiar_klienta "$OKNO_GLOWNE")
}

# zakoncz: Ctrl+X ends the program with status 0: it answers, nothing hangs.
zakoncz() {
  local rc
  klawisze "$OKNO_GLOWNE" ctrl+x || return 1
  czekaj 10 program_zakonczony || blad "Ctrl+X did not end the program" || return 1
  program_status
  rc=$KOD_PROGRAMU
  [ "$rc" = 0 ] || blad "the program ended with status $rc" || return 1
}

ZWYKLY="" ROZMIAR=""

zwykly_rozmiar() {
  uruchom || return 1
  ZWYKLY=$ROZMIAR
  [ -n "$ZWYKLY" ] || blad "no size for the main window" || return 1
  [ ! -s "$ROBOCZY/nowe.log" ] || blad "the program said: $(cat "$ROBOCZY/nowe.log")" || return 1
  zakoncz
}

# zla_skala VARIABLE VALUE: dropped, said so in one line naming it, the plain size.
zla_skala() {
  local zmienna=$1 wartosc=$2 linie
  uruchom "$zmienna=$wartosc" || return 1
  linie=$(grep -c '' "$ROBOCZY/nowe.log")
  [ "$linie" = 1 ] && grep -qxF -- "Brenvik: pominięto $zmienna=$wartosc: skala ekranu musi być liczbą od 0,25 do 8" \
    "$ROBOCZY/nowe.log" ||
    blad "$zmienna=$wartosc: expected one line naming it, the program said: $(cat "$ROBOCZY/nowe.log")" || return 1
  [ "$ROZMIAR" = "$ZWYKLY" ] || blad "$zmienna=$wartosc: the main window's client area is $ROZMIAR, expected $ZWYKLY" ||
    return 1
  zakoncz
}

zla_skala_wszystkie() {
  local w
  for w in 0 -1 -0.5 1e9 1e400 nan inf abc 0.1 9; do
    zla_skala QT_SCALE_FACTOR "$w" || return 1
  done
  zla_skala QT_SCREEN_SCALE_FACTORS "0" || return 1
  zla_skala QT_SCREEN_SCALE_FACTORS "screen=-2" || return 1
}

dobra_skala() {
  local szer wys
  read -r szer wys <<<"$ZWYKLY"
  uruchom QT_SCALE_FACTOR=2 || return 1
  [ ! -s "$ROBOCZY/nowe.log" ] || blad "QT_SCALE_FACTOR=2: the program said: $(cat "$ROBOCZY/nowe.log")" || return 1
  [ "$ROZMIAR" = "$((2 * szer)) $((2 * wys))" ] ||
    blad "QT_SCALE_FACTOR=2: the client area is $ROZMIAR, expected twice $ZWYKLY" || return 1
  zakoncz
}

sesja_start --ekran 1280x1024 || exit 1
scenariusze \
  "zwykly_rozmiar:the main window's size with no scale factor, and nothing said" \
  "zla_skala_wszystkie:0, negative, 1e9, nan, text, too small or large: dropped with one line, plain size, Ctrl+X ends" \
  "dobra_skala:QT_SCALE_FACTOR=2: twice the size, nothing said"
