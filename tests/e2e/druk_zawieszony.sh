#!/usr/bin/env bash
# Printing through a scheduler that answers and then stalls: a proxy in front of a
# private CUPS scheduler passes the first requests of a print and then holds every
# later one (before the print dialog shows, with the dialog up, at the job). Each
# time the program's main window must go on answering the window manager's ping
# (_NET_WM_PING) within 2 s, from Ctrl+P until the program has ended, the box
# "Brenvik" must say that the printing system does not answer, and Ctrl+X must end
# the program. A paused queue takes the job and the program says that it waits.
#
#     tests/e2e/druk_zawieszony.sh path/to/brenvik path/to/ping_x11 [GROUP]
#
# GROUP runs one group of scenarios in a session and scheduler of its own, so that the
# groups can run side by side: przed_dialogiem_1 and przed_dialogiem_2 (held after K
# requests, before the dialog shows: a fresh program for each K), w_dialogu (held with
# the dialog up, and at the job), kolejka (a print passed through, a paused queue); all
# of them one after another without it.
set -uo pipefail

TUTAJ=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=sesja.sh
source "$TUTAJ/sesja.sh"
GRUPA=${3:-}
GRUPY="przed_dialogiem_1 przed_dialogiem_2 w_dialogu kolejka"
# shellcheck disable=SC2086
wymagaj_grupy "$GRUPA" "PATH-TO-BRENVIK PATH-TO-PING_X11" $GRUPY
wymagaj_programu --drugi 2 "PATH-TO-BRENVIK PATH-TO-PING_X11 [GROUP]" "${@:1:2}"
sesja_artefakty "e2e-druk-zawieszony${GRUPA:+-$GRUPA}"
PING=$DRUGI_PROGRAM

OKNO_USTAWIEN="Ustawienie anteny"
OKNO_BLEDU="Brenvik"
OKNO_DRUKU="Print"
KOLEJKA=Kolor
# How long the window may go without answering, in milliseconds.
NAJDLUZEJ_MS=2000

# shellcheck source=drukarnia.sh
source "$TUTAJ/drukarnia.sh"
drukarnia_wymagaj cupsdisable:cups-client cupsenable:cups-client

# --- the private scheduler and the proxy in front of it ---------------------------

PROXY="" GNIAZDO_PROXY=""

# The scheduler with two queues, and the proxy the program is to reach it through.
# The script's own tools talk to the scheduler directly.
drukarnia_z_proxy() {
  drukarnia_start || return 1
  drukarnia_kolejka || return 1
  drukarnia_kolejka Drugi || return 1
  PROXY=$ROBOCZY/proxy
  GNIAZDO_PROXY=$ROBOCZY/proxy.sock
  mkdir -p "$PROXY"
  w_tle "$PYTHON" "$TUTAJ/zawieszony_proxy.py" "$GNIAZDO_PROXY" "$CUPS_SERVER" "$PROXY" \
    >>"$ARTEFAKTY/proxy.log" 2>&1
  czekaj 10 test -S "$GNIAZDO_PROXY" || blad "the proxy did not start (see proxy.log)" || return 1
}

# The requests the proxy has seen; from now on it passes K more and holds the rest;
# or it passes everything again.
zapytania() { cat "$PROXY/licznik" 2>/dev/null || echo 0; }
wstrzymaj_po() { echo $(($(zapytania) + $1)) >"$PROXY/limit"; }
przepuszczaj() { : >"$PROXY/limit"; }

# Jobs the scheduler has had, done or not; and the ones waiting on queue NAME.
ile_zadan() { lpstat -W all -o 2>/dev/null | grep -c .; }
zadan_co_najmniej() { (($(ile_zadan) >= $1)); }
tyle_zadan() { [ "$(ile_zadan)" = "$1" ]; }
czeka_zadanie() { lpstat -o "$1" 2>/dev/null | grep "^$1-" >/dev/null; }

# --- the program -------------------------------------------------------------------

# A fresh program on the proxy, with the settings H=30, P=10, S=6 worked out and their
# results shown (printing is offered from then on).
program_od_nowa() {
  program_zatrzymaj
  przepuszczaj
  program_start "$PROGRAM" CUPS_SERVER="$GNIAZDO_PROXY"
  oblicz
}

# --- the window manager's ping -------------------------------------------------------

PING_PID="" PING_CO=""

# pinguj_start WHAT: the main window pinged from now until it is closed (or
# pinguj_koniec), once it has answered the first ping; WHAT names the measurement.
pinguj_start() {
  PING_CO=$1
  rm -f "$ROBOCZY/ping.gotowy" "$ROBOCZY/ping.spozniony" "$ROBOCZY/ping.txt"
  w_tle "$PING" "$(okno_id "$OKNO_GLOWNE")" "$NAJDLUZEJ_MS" "$ROBOCZY/ping.gotowy" "$ROBOCZY/ping.spozniony" \
    >"$ROBOCZY/ping.txt" 2>>"$ARTEFAKTY/ping.log"
  PING_PID=$!
  czekaj 10 test -e "$ROBOCZY/ping.gotowy" || blad "$1: the main window did not answer a first ping" || return 1
}

# spozniony: a ping has waited the whole bound for its answer: the window is held.
spozniony() { [ -n "$PING_PID" ] && [ -e "$ROBOCZY/ping.spozniony" ]; }

# pinguj_koniec: the pinging ended (after the program, or now); the longest wait for
# an answer was within the bound.
pinguj_koniec() {
  [ -n "$PING_PID" ] || return 0
  kill -TERM "$PING_PID" 2>/dev/null
  wait "$PING_PID"
  PING_PID=""
  local wynik najdluzej
  wynik=$(cat "$ROBOCZY/ping.txt")
  echo "$PING_CO: $wynik" >>"$ARTEFAKTY/pingi.txt"
  najdluzej=$(awk '{print $2}' <<<"$wynik")
  [ -n "$najdluzej" ] || blad "$PING_CO: no measurement ($(tail -n1 "$ARTEFAKTY/ping.log" 2>/dev/null))" || return 1
  ((najdluzej < NAJDLUZEJ_MS)) || blad "$PING_CO: the main window did not answer for $najdluzej ms ($wynik)"
}

# albo_spozniony COMMAND...: COMMAND succeeds, or the window is held (no use waiting on).
albo_spozniony() { spozniony || "$@"; }

# czekaj_przy_pingu MESSAGE COMMAND...: waits for COMMAND, while the window is pinged
# or not; gives up at once, with the ping's figures, when the window stops answering,
# and says MESSAGE and the active window when COMMAND never succeeds.
czekaj_przy_pingu() {
  local opis=$1
  shift
  czekaj 10 albo_spozniony "$@" || blad "${PING_PID:+$PING_CO: }$opis, active: \"$(aktywne_okno)\"" || return 1
  if spozniony; then
    pinguj_koniec || blad "$BLAD; waited for: $opis"
    return 1
  fi
}

# --- the boxes -----------------------------------------------------------------------

aktywne_jedno_z() {
  local a t
  a=$(aktywne_okno)
  for t in "$@"; do [ "$a" = "$t" ] && return 0; done
  return 1
}

# tekst_bledu: the error box's text, over the accessibility bus.
tekst_bledu() {
  atspi --okno "$OKNO_BLEDU" --kontrolki | awk -F'\t' '$1 == "label" && $2 != "" {print $2}'
}
tekst_bledu_to() { [ "$(tekst_bledu)" = "$1" ]; }

# box_mowi TEXT: the error box comes up, says TEXT, and Return dismisses it; the main
# window is back.
box_mowi() {
  czekaj_przy_pingu "no box \"$OKNO_BLEDU\"" okno_aktywne "$OKNO_BLEDU" || return 1
  czekaj 10 tekst_bledu_to "$1" || blad "the box says \"$(tekst_bledu)\", not \"$1\"" || return 1
  klawisze "$OKNO_BLEDU" Return || return 1
  czekaj 10 okno_zamkniete "$OKNO_BLEDU" || blad "Return did not dismiss the box" || return 1
  czekaj_przy_pingu "the main window did not come back" okno_aktywne "$OKNO_GLOWNE"
}

# Ctrl+X ends the program, with status 0.
koniec_programu() {
  czekaj_przy_pingu "the main window did not come back" okno_aktywne "$OKNO_GLOWNE" || return 1
  klawisze "$OKNO_GLOWNE" ctrl+x || return 1
  czekaj_przy_pingu "Ctrl+X did not end the program" program_zakonczony || return 1
  program_status
  [ "$KOD_PROGRAMU" = 0 ] || blad "the program ended with status $KOD_PROGRAMU after Ctrl+X"
}

NIE_ODPOWIADA="System drukowania nie odpowiada."

# --- the scenarios -------------------------------------------------------------------

start() {
  drukarnia_z_proxy || return 1
  sesja_start --ekran 1024x768 --szyna
}

# One print passed through: the dialog shown, the job at the scheduler, no box; how
# many requests each part made goes with the figures.
przepuszczony() {
  program_od_nowa || return 1
  local przed
  przed=$(zapytania)
  klawisze "$OKNO_GLOWNE" ctrl+p || return 1
  czekaj 10 okno_aktywne "$OKNO_DRUKU" || blad "Ctrl+P did not open the print dialog" || return 1
  local przy_dialogu=$(($(zapytania) - przed))
  klawisze "$OKNO_DRUKU" Return || return 1
  czekaj 20 zadan_co_najmniej 1 || blad "no job reached the scheduler" || return 1
  czekaj 10 okno_aktywne "$OKNO_GLOWNE" || blad "the main window did not come back, active: \"$(aktywne_okno)\"" || return 1
  okno_zamkniete "$OKNO_BLEDU" || blad "an error box after a job passed through" || return 1
  echo "requests: $przy_dialogu until the dialog shows, $(($(zapytania) - przed)) for the whole print" \
    >>"$ARTEFAKTY/pingi.txt"
  koniec_programu
}

# przed_dialogiem K...: for each K, the proxy passes K requests after Ctrl+P, then holds
# the rest: the print dialog does not come up, or comes up and the box follows it.
przed_dialogiem() {
  local k
  for k in "$@"; do
    program_od_nowa || { BLAD="K=$k: $BLAD"; return 1; }
    wstrzymaj_po "$k"
    pinguj_start "before the dialog, K=$k" || return 1
    klawisze "$OKNO_GLOWNE" ctrl+p || return 1
    czekaj_przy_pingu "neither a box nor the dialog" \
      aktywne_jedno_z "$OKNO_BLEDU" "$OKNO_DRUKU" || return 1
    if okno_aktywne "$OKNO_DRUKU"; then
      echo "K=$k: the dialog came up" >>"$ARTEFAKTY/pingi.txt"
      klawisze "$OKNO_DRUKU" Escape || return 1
    fi
    # The box looks the same whatever K was (its text is read for every one): one
    # picture a group.
    [ "$k" != "$1" ] || zrzut "przed-dialogiem-$k"
    box_mowi "$NIE_ODPOWIADA" || { BLAD="K=$k: $BLAD"; return 1; }
    koniec_programu || { BLAD="K=$k: $BLAD"; return 1; }
    pinguj_koniec || return 1
  done
}
przed_dialogiem_1() { przed_dialogiem 1 2 3 5; }
przed_dialogiem_2() { przed_dialogiem 8 12 16; }

# drukarka TITLE NAME: the printer list of the dialog TITLE shows NAME.
drukarka() { atspi --okno "$1" --kontrolki | grep -xF -- "combo box	$2" >/dev/null; }

# The dialog up, everything held from then on; choosing the other printer makes Qt
# ask for it, and printing follows.
z_dialogiem() {
  program_od_nowa || return 1
  klawisze "$OKNO_GLOWNE" ctrl+p || return 1
  czekaj 10 okno_aktywne "$OKNO_DRUKU" || blad "Ctrl+P did not open the print dialog" || return 1
  local zadan
  zadan=$(ile_zadan)
  wstrzymaj_po 0
  pinguj_start "with the dialog up" || return 1
  klawisze "$OKNO_DRUKU" d || return 1
  czekaj_przy_pingu "the key d did not pick Drugi" drukarka "$OKNO_DRUKU" Drugi || return 1
  zrzut z-dialogiem
  klawisze "$OKNO_DRUKU" Return || return 1
  box_mowi "$NIE_ODPOWIADA" || return 1
  stale_przez 1 tyle_zadan "$zadan" || blad "a job reached the scheduler" || return 1
  koniec_programu || return 1
  pinguj_koniec
}

# The dialog answered; the job's requests are held.
przy_zadaniu() {
  program_od_nowa || return 1
  klawisze "$OKNO_GLOWNE" ctrl+p || return 1
  czekaj 10 okno_aktywne "$OKNO_DRUKU" || blad "Ctrl+P did not open the print dialog" || return 1
  wstrzymaj_po 0
  pinguj_start "at the job" || return 1
  klawisze "$OKNO_DRUKU" Return || return 1
  box_mowi "$NIE_ODPOWIADA" || return 1
  koniec_programu || return 1
  pinguj_koniec
}

# A paused queue takes the job and holds it: the program says so.
wstrzymana_kolejka() {
  cupsdisable "$KOLEJKA" || blad "cupsdisable failed" || return 1
  program_od_nowa || return 1
  local zadan
  zadan=$(ile_zadan)
  klawisze "$OKNO_GLOWNE" ctrl+p || return 1
  czekaj 10 okno_aktywne "$OKNO_DRUKU" || blad "Ctrl+P did not open the print dialog" || return 1
  klawisze "$OKNO_DRUKU" Return || return 1
  czekaj 10 okno_aktywne "$OKNO_BLEDU" || blad "no box for a paused queue, active: \"$(aktywne_okno)\"" || return 1
  zrzut wstrzymana-kolejka
  box_mowi "Drukarka „$KOLEJKA” jest wstrzymana. Wydruk czeka w kolejce, aż drukarka zostanie wznowiona." ||
    return 1
  czekaj 10 czeka_zadanie "$KOLEJKA" || blad "no job waits on the paused queue" || return 1
  [ "$(ile_zadan)" = $((zadan + 1)) ] || blad "$(ile_zadan) jobs, expected $((zadan + 1))" || return 1
  cupsenable "$KOLEJKA" || blad "cupsenable failed" || return 1
  koniec_programu
}

START="start:private scheduler with two queues behind a proxy"
PRZED_DIALOGIEM_1=("przed_dialogiem_1:held after K = 1, 2, 3, 5 requests, before the dialog: the window answers, the box says so, Ctrl+X ends")
PRZED_DIALOGIEM_2=("przed_dialogiem_2:held after K = 8, 12, 16 requests, before the dialog: the window answers, the box says so, Ctrl+X ends")
W_DIALOGU=(
  "z_dialogiem:held with the dialog up: the window answers, the box says so"
  "przy_zadaniu:held at the job: the window answers, the box says so")
WSTRZYMANA_KOLEJKA=(
  "przepuszczony:one print passed through: the dialog, the job, no box"
  "wstrzymana_kolejka:a paused queue: the box says the job waits")
case $GRUPA in
  przed_dialogiem_1) scenariusze "$START" "${PRZED_DIALOGIEM_1[@]}" ;;
  przed_dialogiem_2) scenariusze "$START" "${PRZED_DIALOGIEM_2[@]}" ;;
  w_dialogu) scenariusze "$START" "${W_DIALOGU[@]}" ;;
  kolejka) scenariusze "$START" "${WSTRZYMANA_KOLEJKA[@]}" ;;
  "")
    scenariusze "$START" "${WSTRZYMANA_KOLEJKA[@]}" "${PRZED_DIALOGIEM_1[@]}" "${PRZED_DIALOGIEM_2[@]}" "${W_DIALOGU[@]}" ;;
esac
rc=$?
[ -z "$PING_PID" ] || { kill -TERM "$PING_PID" 2>/dev/null; wait "$PING_PID" 2>/dev/null; }
drukarnia_stop
cp "$PROXY/zadania.log" "$ARTEFAKTY/proxy-zadania.log" 2>/dev/null
exit $rc
