#!/usr/bin/env bash
# The About window in the real program under a window manager, with real X input: it
# opens with its frame at (250, 160); a click on the address hands http:// and the
# address to the desktop's opener (a recording xdg-open stands in for the browser) and
# leaves the window open; Return does nothing; Escape and "Zamknij" close it; moved by
# the user, it opens where it was left.
#
#     tests/e2e/about.sh path/to/brenvik ADDRESS
#
# ADDRESS is the web address the program was built with (BRENVIK_URL).
set -uo pipefail

TUTAJ=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=sesja.sh
source "$TUTAJ/sesja.sh"
wymagaj_programu 2 "PATH-TO-BRENVIK ADDRESS" "$@"
ADRES=$2
sesja_artefakty e2e-about

OKNO_ABOUT="About"

# The stand-in browser: first on PATH, writing each URL it is given on a line of its own.
# With BROWSER and DEFAULT_BROWSER unset, xdg-open is what the desktop services start.
ZAPIS=$ROBOCZY/otwarte.txt
mkdir -p "$ROBOCZY/bin"
cat >"$ROBOCZY/bin/xdg-open" <<SKRYPT
#!/bin/sh
for a in "\$@"; do printf '%s\n' "\$a" >>"$ZAPIS"; done
SKRYPT
chmod +x "$ROBOCZY/bin/xdg-open"
unset BROWSER DEFAULT_BROWSER

# The client area's top-left corner on the screen.
klient_okna() {
  xwininfo -id "$(okno_id "$1")" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    END {print x, y}'
}

najwyzej_jeden_wiersz() { (($(wc -l <"$1") <= 1)); }

# kliknij_w TITLE X Y: a real click at (X, Y) of the window's client area.
kliknij_w() {
  local x y
  read -r x y < <(klient_okna "$1") || blad "no window \"$1\"" || return 1
  wejscie mousemove --sync $((x + $2)) $((y + $3)) sleep 0.2 click 1
}

otworz_about() {
  klawisze "$OKNO_GLOWNE" alt+a || return 1
  czekaj 10 okno_aktywne "$OKNO_ABOUT" || blad "Alt+A did not open \"$OKNO_ABOUT\"" || return 1
  czekaj 10 ramka_okna "$OKNO_ABOUT" >/dev/null || blad "no frame extents for \"$OKNO_ABOUT\"" || return 1
}

zamkniete_wraca_glowne() {
  czekaj 10 okno_zamkniete "$OKNO_ABOUT" || blad "$1 did not close \"$OKNO_ABOUT\"" || return 1
  czekaj 10 okno_aktywne "$OKNO_GLOWNE" || blad "after $1 \"$OKNO_GLOWNE\" is not active again" || return 1
}

start() {
  program_start "$PROGRAM" "PATH=$ROBOCZY/bin:$PATH"
  czekaj 30 okno_aktywne "$OKNO_GLOWNE" || blad "\"$OKNO_GLOWNE\" never became active" || return 1
}

pierwsze_otwarcie() {
  otworz_about || return 1
  czekaj 5 ramka_w "$OKNO_ABOUT" 250 160 ||
    blad "first opening: the frame is at $(ramka_okna "$OKNO_ABOUT"), expected (250, 160)"
}

klik_na_adres() {
  rm -f "$ZAPIS"
  # Inside the address's first characters, on the header band.
  kliknij_w "$OKNO_ABOUT" 14 14 || return 1
  czekaj 10 test -s "$ZAPIS" || blad "a click on the address started no xdg-open" || return 1
  stale_przez 0.5 najwyzej_jeden_wiersz "$ZAPIS" || blad "xdg-open ran more than once: $(paste -sd' ' "$ZAPIS")" || return 1
  local otwarte
  otwarte=$(cat "$ZAPIS")
  [ "$otwarte" = "http://$ADRES" ] || blad "xdg-open was given \"$otwarte\", expected \"http://$ADRES\"" || return 1
  okno_widoczne "$OKNO_ABOUT" || blad "the click on the address closed the window"
}

return_nic_nie_robi() {
  klawisze "$OKNO_ABOUT" Return space || return 1
  stale_przez 1 okno_widoczne "$OKNO_ABOUT" || blad "Return or Space closed the window" || return 1
  okno_aktywne "$OKNO_ABOUT" || blad "after Return \"$(aktywne_okno)\" is active, not \"$OKNO_ABOUT\""
}

escape_zamyka() {
  klawisze "$OKNO_ABOUT" Escape || return 1
  zamkniete_wraca_glowne Escape
}

przesuniete_zostaje() {
  otworz_about || return 1
  czekaj 5 ramka_w "$OKNO_ABOUT" 250 160 ||
    blad "second opening: the frame is at $(ramka_okna "$OKNO_ABOUT"), expected still (250, 160)" || return 1
  przeciagnij_okno "$OKNO_ABOUT" 120 70 || return 1
  czekaj 5 ramka_w "$OKNO_ABOUT" 370 230 ||
    blad "after dragging by (120, 70) the frame is at $(ramka_okna "$OKNO_ABOUT"), expected (370, 230)" || return 1
  # "Zamknij" sits at (272, 136) in the window.
  kliknij_w "$OKNO_ABOUT" 285 143 || return 1
  zamkniete_wraca_glowne '"Zamknij"' || return 1
  otworz_about || return 1
  czekaj 5 ramka_w "$OKNO_ABOUT" 370 230 ||
    blad "third opening: the frame is at $(ramka_okna "$OKNO_ABOUT"), expected where it was left (370, 230)" ||
    return 1
  stale_przez 0.5 ramka_w "$OKNO_ABOUT" 370 230 ||
    blad "third opening: the frame moved on to $(ramka_okna "$OKNO_ABOUT") from where it was left (370, 230)" ||
    return 1
  klawisze "$OKNO_ABOUT" Escape || return 1
  zamkniete_wraca_glowne Escape || return 1
  [ ! -s "$ZAPIS" ] || [ "$(wc -l <"$ZAPIS")" -eq 1 ] || blad "xdg-open ran again: $(cat "$ZAPIS")"
}

sesja_start --ekran 1024x768 || exit 1
scenariusze \
  "start:the program starts with the recording xdg-open first on PATH" \
  "pierwsze_otwarcie:Alt+A opens About with its frame at (250, 160)" \
  "klik_na_adres:a click on the address opens http://$ADRES and leaves the window open" \
  "return_nic_nie_robi:Return and Space leave the window open" \
  "escape_zamyka:Escape closes the window" \
  "przesuniete_zostaje:moved, closed with \"Zamknij\", it opens where it was left"
