#!/usr/bin/env bash
# Printing through a scheduler that answers and then stalls: a proxy in front of a
# private CUPS scheduler passes the first requests of a print and then holds every
# later one (before the print dialog shows, with the dialog up, at the job). Each
# time the program's main window must go on answering the window manager's ping
# (_NET_WM_PING) within 2 s, from Ctrl+P on, the error box "Brenvik" must say that the
# printing system does not answer, and Ctrl+X must end the program. A paused queue
# takes the job and the program says that it waits.
#
#     tests/e2e/druk_zawieszony.sh path/to/brenvik path/to/ping_x11
set -uo pipefail

TUTAJ=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=sesja.sh
source "$TUTAJ/sesja.sh"
wymagaj_programu --drugi 2 "PATH-TO-BRENVIK PATH-TO-PING_X11" "$@"
sesja_artefakty e2e-druk-zawieszony
PING=$DRUGI_PROGRAM

OKNO_USTAWIEN="Ustawienie anteny"
OKNO_BLEDU="Brenvik"
OKNO_DRUKU="Print"
KOLEJKA=Kolor
# How long the window may go without answering, in milliseconds.
NAJDLUZEJ_MS=2000

# The scheduler and its administration tools live in /usr/sbin, which an ordinary
# user's PATH lacks.
narzedzie() {
  local n
  n=$(command -v "$1" 2>/dev/null) || { [ -x "/usr/sbin/$1" ] && n=/usr/sbin/$1; }
  [ -n "$n" ] && echo "$n"
}
for n in cupsd lpadmin lpstat cupsdisable cupsenable; do
  narzedzie "$n" >/dev/null || { echo "e2e: $n is missing (tools/debian-packages.txt)" >&2; exit 1; }
done
CUPSD=$(narzedzie cupsd) LPADMIN=$(narzedzie lpadmin) LPSTAT=$(narzedzie lpstat)
CUPSDISABLE=$(narzedzie cupsdisable) CUPSENABLE=$(narzedzie cupsenable)

# --- the private scheduler and the proxy in front of it ---------------------------

CUPS_PID="" DRUKARNIA="" PROXY="" GNIAZDO_PROXY=""

drukarnia_start() {
  DRUKARNIA=$ROBOCZY/cups
  mkdir -p "$DRUKARNIA"/{conf,spool/tmp,log,cache,state,run,wyjscie}
  # Filters run as lp: they must reach the spool and the output folder.
  chmod 755 "$ROBOCZY"
  chmod -R a+rwX "$DRUKARNIA"
  cat >"$DRUKARNIA/conf/cupsd.conf" <<KONIEC
Listen $DRUKARNIA/run/cups.sock
Browsing No
BrowseLocalProtocols none
WebInterface No
LogLevel debug
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
    Allow all
  </Limit>
</Policy>
KONIEC
  cat >"$DRUKARNIA/conf/cups-files.conf" <<KONIEC
FileDevice Yes
ServerRoot $DRUKARNIA/conf
RequestRoot $DRUKARNIA/spool
TempDir $DRUKARNIA/spool/tmp
StateDir $DRUKARNIA/state
CacheDir $DRUKARNIA/cache
Printcap $DRUKARNIA/state/printcap
ErrorLog $DRUKARNIA/log/error_log
AccessLog $DRUKARNIA/log/access_log
PageLog $DRUKARNIA/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
User lp
Group lp
SystemGroup root
KONIEC
  # The script's own tools talk to the scheduler directly; the program, through the proxy.
  export CUPS_SERVER=$DRUKARNIA/run/cups.sock
  w_tle "$CUPSD" -f -c "$DRUKARNIA/conf/cupsd.conf" -s "$DRUKARNIA/conf/cups-files.conf" \
    >>"$ARTEFAKTY/cupsd.log" 2>&1
  CUPS_PID=$!
  czekaj 20 test -S "$CUPS_SERVER" || blad "the private scheduler did not start (see cupsd.log)" || return 1
  local nazwa
  for nazwa in "$KOLEJKA" Drugi; do
    "$LPADMIN" -p "$nazwa" -E -v "file://$DRUKARNIA/wyjscie/$nazwa.ps" -m drv:///sample.drv/generic.ppd \
      >>"$ARTEFAKTY/lpadmin.log" 2>&1 || blad "lpadmin could not add queue $nazwa (see lpadmin.log)" || return 1
  done
  "$LPADMIN" -d "$KOLEJKA" >>"$ARTEFAKTY/lpadmin.log" 2>&1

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
ile_zadan() { "$LPSTAT" -W all -o 2>/dev/null | grep -c .; }
zadan_co_najmniej() { (($(ile_zadan) >= $1)); }
tyle_zadan() { [ "$(ile_zadan)" = "$1" ]; }
czeka_zadanie() { "$LPSTAT" -o "$1" 2>/dev/null | grep -q "^$1-"; }

# --- the program -------------------------------------------------------------------

# A fresh program on the proxy, with the settings H=30, P=10, S=6 worked out.
program_od_nowa() {
  program_zatrzymaj
  przepuszczaj
  program_start "$PROGRAM" CUPS_SERVER="$GNIAZDO_PROXY"
  czekaj 30 okno_aktywne "$OKNO_GLOWNE" || blad "\"$OKNO_GLOWNE\" never became active" || return 1
  klawisze "$OKNO_GLOWNE" ctrl+o || return 1
  czekaj 10 okno_aktywne "$OKNO_USTAWIEN" || blad "Ctrl+O did not open the settings" || return 1
  wpisz_ustawienia "$OKNO_USTAWIEN" 30 10 6 || return 1
  klawisze "$OKNO_USTAWIEN" Return || return 1
  czekaj 10 okno_zamkniete "$OKNO_USTAWIEN" || blad "the settings did not close" || return 1
  czekaj 10 okno_aktywne "$OKNO_GLOWNE" || blad "the main window did not come back" || return 1
  klawisze "$OKNO_GLOWNE" ctrl+l || return 1
}

PING_PID=""
# pinguj_start SECONDS: the main window pinged for SECONDS from now on, once it has
# answered the first ping.
pinguj_start() {
  rm -f "$ROBOCZY/ping.gotowy" "$ROBOCZY/ping.txt"
  w_tle "$PING" "$(okno_id "$OKNO_GLOWNE")" "$1" "$ROBOCZY/ping.gotowy" >"$ROBOCZY/ping.txt" \
    2>>"$ARTEFAKTY/ping.log"
  PING_PID=$!
  czekaj 10 test -e "$ROBOCZY/ping.gotowy" || blad "the main window did not answer a first ping" || return 1
}

# pinguj_koniec WHAT: the longest wait for an answer within the bound.
pinguj_koniec() {
  wait "$PING_PID"
  PING_PID=""
  local wynik najdluzej
  wynik=$(cat "$ROBOCZY/ping.txt")
  echo "$1: $wynik" >>"$ARTEFAKTY/pingi.txt"
  najdluzej=$(awk '{print $2}' <<<"$wynik")
  [ -n "$najdluzej" ] || blad "$1: no measurement ($(tail -n1 "$ARTEFAKTY/ping.log" 2>/dev/null))" || return 1
  ((najdluzej < NAJDLUZEJ_MS)) || blad "$1: the main window did not answer for $najdluzej ms ($wynik)"
}

# tekst_bledu: the error box's text, over the accessibility bus.
tekst_bledu() {
  atspi --okno "$OKNO_BLEDU" --kontrolki | awk -F'\t' '$1 == "label" && $2 != "" {print $2}'
}

# box_mowi TEXT: the error box is up, says TEXT, and Return dismisses it.
box_mowi() {
  czekaj 10 okno_aktywne "$OKNO_BLEDU" || blad "no box \"$OKNO_BLEDU\", active: \"$(aktywne_okno)\"" || return 1
  local tekst
  czekaj 10 bash -c '[ -n "$1" ]' _ "$(tekst_bledu)"
  tekst=$(tekst_bledu)
  [ "$tekst" = "$1" ] || blad "the box says \"$tekst\", not \"$1\"" || return 1
  klawisze "$OKNO_BLEDU" Return || return 1
  czekaj 10 okno_zamkniete "$OKNO_BLEDU" || blad "Return did not dismiss the box" || return 1
}

# Ctrl+X ends the program.
koniec_programu() {
  czekaj 10 okno_aktywne "$OKNO_GLOWNE" || blad "the main window did not come back, active: \"$(aktywne_okno)\"" || return 1
  klawisze "$OKNO_GLOWNE" ctrl+x || return 1
  czekaj 10 program_zakonczony || blad "Ctrl+X did not end the program" || return 1
  program_status
}

NIE_ODPOWIADA="System drukowania nie odpowiada."

start() {
  drukarnia_start || return 1
  sesja_start --ekran 1024x768 --szyna || return 1
  # How many requests one print makes, passed through: the dialog shown, and the job.
  program_od_nowa || return 1
  local przed=$(($(zapytania)))
  klawisze "$OKNO_GLOWNE" ctrl+p || return 1
  czekaj 10 okno_aktywne "$OKNO_DRUKU" || blad "Ctrl+P did not open the print dialog" || return 1
  local przy_dialogu=$(($(zapytania) - przed))
  klawisze "$OKNO_DRUKU" Return || return 1
  czekaj 20 zadan_co_najmniej 1 || blad "no job reached the scheduler" || return 1
  okno_zamkniete "$OKNO_BLEDU" || blad "an error box after a job passed through" || return 1
  echo "requests: $przy_dialogu until the dialog shows, $(($(zapytania) - przed)) for the whole print" \
    >>"$ARTEFAKTY/pingi.txt"
  koniec_programu
}

# The proxy passes K requests after Ctrl+P, then holds the rest: the print dialog does
# not come up, or comes up and the box follows it.
przed_dialogiem() {
  local k
  for k in 1 2 3 5 8 12 16; do
    program_od_nowa || return 1
    wstrzymaj_po "$k"
    pinguj_start 6 || return 1
    klawisze "$OKNO_GLOWNE" ctrl+p || return 1
    czekaj 10 bash -c '[ "$(xdotool getactivewindow getwindowname 2>/dev/null)" = "$1" ] ||
                       [ "$(xdotool getactivewindow getwindowname 2>/dev/null)" = "$2" ]' _ "$OKNO_BLEDU" "$OKNO_DRUKU" ||
      blad "K=$k: neither a box nor the dialog, active: \"$(aktywne_okno)\"" || return 1
    if okno_aktywne "$OKNO_DRUKU"; then
      echo "K=$k: the dialog came up" >>"$ARTEFAKTY/pingi.txt"
      klawisze "$OKNO_DRUKU" Escape || return 1
    fi
    zrzut "przed-dialogiem-$k"
    box_mowi "$NIE_ODPOWIADA" || { BLAD="K=$k: $BLAD"; return 1; }
    pinguj_koniec "before the dialog, K=$k" || return 1
    koniec_programu || { BLAD="K=$k: $BLAD"; return 1; }
  done
}

# The dialog up, everything held from then on; choosing the other printer makes Qt
# ask for it, and printing follows.
z_dialogiem() {
  program_od_nowa || return 1
  klawisze "$OKNO_GLOWNE" ctrl+p || return 1
  czekaj 10 okno_aktywne "$OKNO_DRUKU" || blad "Ctrl+P did not open the print dialog" || return 1
  local zadan
  zadan=$(ile_zadan)
  wstrzymaj_po 0
  pinguj_start 8 || return 1
  klawisze "$OKNO_DRUKU" d || return 1
  sleep 1
  zrzut z-dialogiem
  klawisze "$OKNO_DRUKU" Return || return 1
  box_mowi "$NIE_ODPOWIADA" || return 1
  pinguj_koniec "with the dialog up" || return 1
  stale_przez 1 tyle_zadan "$zadan" || blad "a job reached the scheduler" || return 1
  koniec_programu
}

# The dialog answered; the job's requests are held.
przy_zadaniu() {
  program_od_nowa || return 1
  klawisze "$OKNO_GLOWNE" ctrl+p || return 1
  czekaj 10 okno_aktywne "$OKNO_DRUKU" || blad "Ctrl+P did not open the print dialog" || return 1
  wstrzymaj_po 0
  pinguj_start 9 || return 1
  klawisze "$OKNO_DRUKU" Return || return 1
  box_mowi "$NIE_ODPOWIADA" || return 1
  pinguj_koniec "at the job" || return 1
  koniec_programu
}

# A paused queue takes the job and holds it: the program says so.
wstrzymana_kolejka() {
  "$CUPSDISABLE" "$KOLEJKA" || blad "cupsdisable failed" || return 1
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
  "$CUPSENABLE" "$KOLEJKA"
  koniec_programu
}

scenariusze \
  "start:private scheduler behind a proxy; one print passed through" \
  "przed_dialogiem:held before the dialog shows: the window answers, the box says so, Ctrl+X ends" \
  "z_dialogiem:held with the dialog up: the window answers, the box says so" \
  "przy_zadaniu:held at the job: the window answers, the box says so" \
  "wstrzymana_kolejka:a paused queue: the box says the job waits"
rc=$?
if [ -n "$CUPS_PID" ]; then
  kill -TERM "$CUPS_PID" 2>/dev/null
  wait "$CUPS_PID" 2>/dev/null
  cp -r "$DRUKARNIA/log" "$ARTEFAKTY/cups-log" 2>/dev/null
fi
cp "$PROXY/zadania.log" "$ARTEFAKTY/proxy-zadania.log" 2>/dev/null
exit $rc
