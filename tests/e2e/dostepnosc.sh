#!/usr/bin/env bash
# What a screen reader finds in the real program, read from outside over the
# accessibility bus: in every window, every control that shows text or acts (menu
# entries, links, labels, fields, buttons, tabs, table cells) has a name, and each
# window has the controls a user of it needs.
#
#     tests/e2e/dostepnosc.sh path/to/brenvik
set -uo pipefail

TUTAJ=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=sesja.sh
source "$TUTAJ/sesja.sh"
wymagaj_programu 1 PATH-TO-BRENVIK "$@"
sesja_artefakty e2e-dostepnosc

GLOWNE="Tellaris Quorva"
USTAWIENIA="Ustawienie anteny"

# kontrolki WINDOW NAME: the window's controls as "role<TAB>name", also kept as NAME.txt.
kontrolki() {
  czekaj 10 timeout 20 "$PYTHON" "$TUTAJ/atspi_teksty.py" --pid "$APP_PID" --okno "$1" --kontrolki \
    >"$ARTEFAKTY/$2.txt" 2>>"$ARTEFAKTY/atspi.log" || blad "could not read \"$1\" from the bus" || return 1
}

# sprawdz NAME ROLE:MIN...: no control in NAME.txt is unnamed, and there are at least
# MIN controls of each ROLE.
sprawdz() {
  local plik=$ARTEFAKTY/$1.txt para rola ile bezimienne
  shift
  bezimienne=$(awk -F'\t' '$2 ~ /^[[:space:]]*$/' "$plik")
  [ -z "$bezimienne" ] || blad "$(basename "$plik" .txt): unnamed: $(paste -sd, <<<"$bezimienne")" || return 1
  for para in "$@"; do
    rola=${para%:*}
    ile=$(awk -F'\t' -v r="$rola" '$1 == r' "$plik" | wc -l)
    ((ile >= ${para##*:})) ||
      blad "$(basename "$plik" .txt): $ile of role \"$rola\", expected at least ${para##*:}" || return 1
  done
}

start() {
  sesja_start --szyna || return 1
  program_start "$PROGRAM"
  czekaj 30 okno_aktywne "$GLOWNE" || blad "\"$GLOWNE\" never became active" || return 1
}

glowne() {
  kontrolki "$GLOWNE" glowne || return 1
  # Four menus with eleven entries in all, and the two links of the splash view.
  sprawdz glowne "menu item:11" "link:2"
}

ustawienia_i_wyniki() {
  klawisze "$GLOWNE" ctrl+o || return 1
  czekaj 10 okno_aktywne "$USTAWIENIA" || blad "Ctrl+O did not open \"$USTAWIENIA\"" || return 1
  kontrolki "$USTAWIENIA" ustawienia || return 1
  sprawdz ustawienia "text:3" "label:6" "push button:2" || return 1
  # Each field is named by its row's label.
  local p
  for p in "Wysokość umieszczenia: (H)" "Pochylenie (P)" "Kąt promieniowania w pionie (S)"; do
    grep -qxF "text	$p" "$ARTEFAKTY/ustawienia.txt" || blad "no field named \"$p\"" || return 1
  done
  wpisz_ustawienia "$USTAWIENIA" 30 10 6 || return 1
  klawisze "$USTAWIENIA" Return || return 1
  czekaj 10 okno_aktywne "$GLOWNE" || blad "the settings did not close" || return 1
  klawisze "$GLOWNE" ctrl+l || return 1
  sleep 0.5
  kontrolki "$GLOWNE" wyniki || return 1
  # The six rows of settings and results, each a caption and a value, and the diagram's labels.
  sprawdz wyniki "label:18"
}

# karta TITLE N NAME: a data sheet from the menu, each of its four tabs in turn.
karta() {
  local i
  otworz_karte "$GLOWNE" "$1" "$2" || return 1
  for i in 1 2 3 4; do
    ((i > 1)) && { klawisze "$1" ctrl+Tab || return 1; }
    sleep 0.3
    kontrolki "$1" "$3-$i" || return 1
    sprawdz "$3-$i" "page tab:4" "push button:1" || return 1
  done
  # The parameters' table: two columns of thirteen rows.
  sprawdz "$3-3" "table cell:26" || return 1
  klawisze "$1" Escape || return 1
  czekaj 10 okno_aktywne "$GLOWNE" || blad "\"$1\" did not close" || return 1
}

altair_xp() { karta "Altair XP" 1 altair_xp; }
altair_mini() { karta "Altair Mini" 2 altair_mini; }
mirach_xp() { karta "Mirach XP" 3 mirach_xp; }

about() {
  klawisze "$GLOWNE" alt+a || return 1
  czekaj 10 okno_aktywne "About" || blad "Alt+A did not open About" || return 1
  kontrolki "About" about || return 1
  sprawdz about "label:4" "link:2" || return 1
  klawisze "About" Escape
}

scenariusze \
  "start:the program starts with the accessibility bus up" \
  "glowne:main window: menu entries and links named" \
  "ustawienia_i_wyniki:settings dialog and result view: fields, labels and buttons named" \
  "altair_xp:Altair XP: tabs, texts and table cells named" \
  "altair_mini:Altair Mini: tabs, texts and table cells named" \
  "mirach_xp:Mirach XP: tabs, texts and table cells named" \
  "about:About: labels and links named"
