#!/usr/bin/env bash
# What a screen reader finds in the real program, read from outside over the
# accessibility bus: in every window, every control that shows text or acts (menu
# entries, links, labels, fields, buttons, tabs, table cells) has a name, and each
# window has the controls a user of it needs; the current tab is the selected one,
# the pictures are named images, and what the result view covers is not offered.
# Then what the desktop's task bar reads: the window class and icon name, the same
# whatever the program file is called, and the desktop entry that matches them.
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
  czekaj 10 atspi --okno "$1" --kontrolki >"$ARTEFAKTY/$2.txt" || blad "could not read \"$1\" from the bus" || return 1
}

# sprawdz NAME ROLE:MIN...: no control in NAME.txt is unnamed (a picture may be, as
# readers pass unnamed ones over), and there are at least MIN controls of each ROLE.
sprawdz() {
  local plik=$ARTEFAKTY/$1.txt para rola ile bezimienne
  shift
  bezimienne=$(awk -F'\t' '$1 != "image" && $2 ~ /^[[:space:]]*$/' "$plik")
  [ -z "$bezimienne" ] || blad "$(basename "$plik" .txt): unnamed: $(paste -sd, <<<"$bezimienne")" || return 1
  for para in "$@"; do
    rola=${para%:*}
    ile=$(awk -F'\t' -v r="$rola" '$1 == r' "$plik" | wc -l)
    ((ile >= ${para##*:})) ||
      blad "$(basename "$plik" .txt): $ile of role \"$rola\", expected at least ${para##*:}" || return 1
  done
}

# jest NAME ROLE CONTROL...: NAME.txt lists each CONTROL with that ROLE.
jest() {
  local plik=$ARTEFAKTY/$1.txt rola=$2 k
  shift 2
  for k in "$@"; do
    grep -qxF "$rola	$k" "$plik" || blad "$(basename "$plik" .txt): no $rola \"$k\"" || return 1
  done
}

# nie_ma NAME ROLE: NAME.txt lists no control of that ROLE.
nie_ma() {
  local plik=$ARTEFAKTY/$1.txt
  ! awk -F'\t' -v r="$2" '$1 == r { f = 1 } END { exit !f }' "$plik" ||
    blad "$(basename "$plik" .txt): $2 listed: $(awk -F'\t' -v r="$2" '$1 == r' "$plik" | paste -sd,)"
}

start() {
  sesja_start --szyna || return 1
  program_start "$PROGRAM"
  czekaj 30 okno_aktywne "$GLOWNE" || blad "\"$GLOWNE\" never became active" || return 1
}

glowne() {
  kontrolki "$GLOWNE" glowne || return 1
  # Four menus with eleven entries in all, and the two links of the splash view.
  sprawdz glowne "menu item:11" "link:2" || return 1
  jest glowne link Ustawienia Oblicz || return 1
  jest glowne image Ustawienia Oblicz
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
  czekaj 10 pokazuje "$GLOWNE" "label	244 m" || blad "Ctrl+L did not show the results (no \"244 m\")" || return 1
  kontrolki "$GLOWNE" wyniki || return 1
  # The six rows of settings and results, each a caption and a value, and the diagram's labels.
  sprawdz wyniki "label:18" || return 1
  jest wyniki image "Schemat zasięgu anteny" || return 1
  # The links and their icons lie under the diagram's frame: a reader can press neither
  # and does not list them.
  local k rc=0
  atspi --okno "$GLOWNE" --nacisnij Ustawienia || rc=$?
  if ((rc != 4)); then
    czekaj 5 okno_aktywne "$USTAWIENIA" && klawisze "$USTAWIENIA" Escape
    blad "the covered link \"Ustawienia\" could be pressed (status $rc)"
    return 1
  fi
  # Nothing may open.
  stale_przez 1 okno_aktywne "$GLOWNE" || blad "after pressing a covered link \"$(aktywne_okno)\" is active" || return 1
  nie_ma wyniki link || return 1
  for k in Ustawienia Oblicz; do
    ! grep -qxF "image	$k" "$ARTEFAKTY/wyniki.txt" || blad "wyniki: the covered icon \"$k\" is listed" || return 1
  done
}

ZAKLADKI=(Opis Instalacja "Parametry techniczne" Polaryzacja)

wybrana() { czytaj teksty --okno "$1" --wybrane; [ "$CZYTANE" = "$2" ]; }
pokazuje() { czytaj teksty --okno "$1" --kontrolki && czytany_wiersz "$2"; }

# karta TITLE N NAME: a data sheet from the menu, each of its four tabs in turn, the
# current one selected; the photo and the two diagrams as named images.
karta() {
  local i wybrane
  otworz_karte "$GLOWNE" "$1" "$2" || return 1
  # The diagrams on the last page, never shown yet, read as pictures already.
  atspi --okno "$1" --kontrolki --ukryte >"$ARTEFAKTY/$3-ukryte.txt" || blad "could not read \"$1\" whole" || return 1
  jest "$3-ukryte" image "Polaryzacja pozioma" "Polaryzacja pionowa" || return 1
  for i in 1 2 3 4; do
    ((i > 1)) && { klawisze "$1" ctrl+Tab || return 1; }
    czekaj 10 wybrana "$1" "${ZAKLADKI[$((i - 1))]}" || blad "$3-$i: Ctrl+Tab did not select \"${ZAKLADKI[$((i - 1))]}\"" || return 1
    kontrolki "$1" "$3-$i" || return 1
    sprawdz "$3-$i" "page tab:4" "push button:1" || return 1
    wybrane=$(atspi --okno "$1" --wybrane) || blad "could not read the selected tab of \"$1\"" || return 1
    [ "$wybrane" = "${ZAKLADKI[$((i - 1))]}" ] ||
      blad "$3-$i: selected tabs \"$(paste -sd, <<<"$wybrane")\", expected \"${ZAKLADKI[$((i - 1))]}\"" || return 1
  done
  jest "$3-1" image "$1" || return 1
  jest "$3-4" image "Polaryzacja pozioma" "Polaryzacja pionowa" || return 1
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

# The window class and icon name as the window manager reads them, of the program
# copied under another file name, and the desktop entry that matches the class.
pasek_zadan() {
  program_zatrzymaj
  cp "$PROGRAM" "$ROBOCZY/inny-plik" || return 1
  program_start "$ROBOCZY/inny-plik"
  czekaj 30 okno_aktywne "$GLOWNE" || blad "\"$GLOWNE\" never became active under another file name" || return 1
  local okno klasa ikona ikona_net wpis
  okno=$(okno_id "$GLOWNE")
  klasa=$(xprop -id "$okno" WM_CLASS)
  [ "$klasa" = 'WM_CLASS(STRING) = "brenvik", "Brenvik"' ] || blad "window class: $klasa" || return 1
  ikona_net=$(xprop -id "$okno" _NET_WM_ICON_NAME)
  [ "$ikona_net" = '_NET_WM_ICON_NAME(UTF8_STRING) = "Brenvik"' ] || blad "icon name: $ikona_net" || return 1
  ikona=$(xprop -id "$okno" WM_ICON_NAME)
  [ "$ikona" = 'WM_ICON_NAME(STRING) = "Brenvik"' ] || blad "ICCCM icon name: $ikona" || return 1
  wpis=$(sed -n 's/^StartupWMClass=//p' "$TUTAJ/../../instalacja/brenvik.desktop")
  [ "$wpis" = Brenvik ] || blad "the desktop entry's StartupWMClass is \"$wpis\", the window's class \"Brenvik\"" || return 1
  # The title stays the main window's caption.
  [ "$(xprop -id "$okno" _NET_WM_NAME)" = '_NET_WM_NAME(UTF8_STRING) = "Tellaris Quorva"' ] ||
    blad "title: $(xprop -id "$okno" _NET_WM_NAME)"
}

scenariusze \
  "start:the program starts with the accessibility bus up" \
  "glowne:main window: menu entries and links named" \
  "ustawienia_i_wyniki:settings dialog and result view: fields, labels and buttons named, covered links not offered" \
  "altair_xp:Altair XP: tabs, texts and table cells named, the current tab selected, pictures as images" \
  "altair_mini:Altair Mini: tabs, texts and table cells named, the current tab selected, pictures as images" \
  "mirach_xp:Mirach XP: tabs, texts and table cells named, the current tab selected, pictures as images" \
  "about:About: labels and links named" \
  "pasek_zadan:task bar: window class (\"brenvik\", \"Brenvik\") and icon name \"Brenvik\" under any file name"
