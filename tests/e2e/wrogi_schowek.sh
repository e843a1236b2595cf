#!/usr/bin/env bash
# Other programs that do not behave, against the real program under X: a clipboard
# owner that offers text and never sends it, one whose transfer in parts never ends,
# one that dies in the middle of it, a hung one that answers nothing; and a screen
# reader writing 300,000 characters of one word, or a letter with 100,000 accents, into
# a data sheet's memo. After each paste (Ctrl+V, Shift+Insert, the middle button, the
# edit menu's "Wklej") and each write the window must answer _NET_WM_PING within
# 2.5 s. Then the settings fields' edit menu by real right clicks, in Polish.
#
#     tests/e2e/wrogi_schowek.sh path/to/brenvik path/to/wrogi_schowek path/to/ping_x11 [GROUP]
#
# GROUP (milczy, bez_konca, umiera, zawieszony, zapis, menu) runs that owner's pastes, the
# screen reader's two writes or the edit menu alone, in a session of its own, so that the
# groups run side by side; without it all of them, one after another.
set -uo pipefail

TUTAJ=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=sesja.sh
source "$TUTAJ/sesja.sh"
GRUPY=(milczy bez_konca umiera zawieszony zapis menu)
GRUPA=${4:-}
wymagaj_grupy "$GRUPA" "PATH-TO-BRENVIK PATH-TO-WROGI_SCHOWEK PATH-TO-PING_X11" "${GRUPY[@]}"
wymagaj_programu --drugi 2 "PATH-TO-BRENVIK PATH-TO-WROGI_SCHOWEK PATH-TO-PING_X11 [GROUP]" "${@:1:2}"
WROGI=$DRUGI_PROGRAM
PING=$(realpath -e "${3:-}" 2>/dev/null) && [ -x "$PING" ] || {
  echo "usage: $0 PATH-TO-BRENVIK PATH-TO-WROGI_SCHOWEK PATH-TO-PING_X11 [GROUP] (executable files)" >&2
  exit 2
}
sesja_artefakty "e2e-wrogi-schowek${GRUPA:+-$GRUPA}"

OKNO_USTAWIEN="Ustawienie anteny"
KARTA="Altair XP"
POLE_H="Wysokość umieszczenia: (H)"
# The longest the window may take to answer a ping: the paste's own 1.5 s and some room
# for a busy machine.
NAJDLUZEJ_MS=2500
RODZAJ=""

# The screen reader (czytnik ARGS..., of tests/e2e/czytnik.py) is asked through the
# session's one reader; pole_ma TEXT: the height field of the settings holds TEXT.
pole_ma() { czytaj czytnik --okno "$OKNO_USTAWIEN" --nazwa "$POLE_H" tekst; [ "$CZYTANE" = "$1" ]; }

# wlasciciel KIND: a fresh owner of the clipboard and the selection (one that died in
# the last paste is no owner for the next).
wlasciciel() {
  RODZAJ=$1
  wlasciciel_start "$WROGI" "$1"
}

# odpowiada TITLE WHAT: the window TITLE answered every ping of the next 2 s within
# NAJDLUZEJ_MS; WHAT says what had just been done.
odpowiada() {
  local id ms odpowiedz
  program_dziala || { program_status; blad "the program ended (status $KOD_PROGRAMU) after $2"; } || return 1
  # A search of the windows can miss when another window (an owner that dies) goes in
  # the middle of it: the window is looked for again until the deadline.
  czekaj 10 okno_widoczne "$1" || blad "no window \"$1\" after $2" || return 1
  id=$(okno_id "$1")
  odpowiedz=$("$PING" "$id" "$NAJDLUZEJ_MS" /dev/null /dev/null 2) || blad "could not ping \"$1\"" || return 1
  ms=${odpowiedz#longest }
  ms=${ms%% *}
  echo "     $2: longest answer ${ms} ms" >>"$ARTEFAKTY/czasy.txt"
  program_dziala || { program_status; blad "the program ended (status $KOD_PROGRAMU) after $2"; } || return 1
  ((ms <= NAJDLUZEJ_MS)) || blad "\"$1\" did not answer for $ms ms after $2"
}

# klik TITLE X Y BUTTON: a click of BUTTON at (X, Y) of the window's client area.
klik() {
  local id
  id=$(okno_id "$1")
  [ -n "$id" ] || blad "no window \"$1\"" || return 1
  wejscie mousemove --window "$id" "$2" "$3" click "$4"
}

# --- the pastes -----------------------------------------------------------------

# wklejanie KIND: every paste route into a data sheet's memo and into the height field,
# each with a fresh owner KIND, each timed.
wklejanie() {
  gotowy || return 1
  otworz_karte "$OKNO_GLOWNE" "$KARTA" 1 || return 1
  klik "$KARTA" 220 300 1 || return 1
  wlasciciel "$1" && klawisze "$KARTA" ctrl+v && odpowiada "$KARTA" "Ctrl+V in the memo with $1" || return 1
  wlasciciel "$1" && klawisze "$KARTA" shift+Insert && odpowiada "$KARTA" "Shift+Insert in the memo with $1" ||
    return 1
  wlasciciel "$1" && klik "$KARTA" 220 300 2 && odpowiada "$KARTA" "a middle click in the memo with $1" || return 1
  # The memo's own menu asks whether there is text to paste, and "Wklej" pastes it.
  wlasciciel "$1" && klik "$KARTA" 220 300 3 && odpowiada "$KARTA" "the memo's menu with $1" || return 1
  wejscie key w
  odpowiada "$KARTA" "the memo's Wklej with $1" || return 1
  wejscie key Escape
  klawisze "$KARTA" Tab Escape || return 1
  czekaj 10 okno_zamkniete "$KARTA" || blad "\"$KARTA\" could not be closed with $1" || return 1
  klawisze "$OKNO_GLOWNE" ctrl+o || return 1
  czekaj 10 okno_aktywne "$OKNO_USTAWIEN" || blad "the settings dialog did not open" || return 1
  klik "$OKNO_USTAWIEN" 237 26 1 || return 1
  wlasciciel "$1" && klawisze "$OKNO_USTAWIEN" ctrl+v && odpowiada "$OKNO_USTAWIEN" "Ctrl+V in a field with $1" ||
    return 1
  wlasciciel "$1" && klawisze "$OKNO_USTAWIEN" shift+Insert &&
    odpowiada "$OKNO_USTAWIEN" "Shift+Insert in a field with $1" || return 1
  wlasciciel "$1" && klik "$OKNO_USTAWIEN" 237 26 3 && odpowiada "$OKNO_USTAWIEN" "a field's menu with $1" || return 1
  wejscie key w
  odpowiada "$OKNO_USTAWIEN" "a field's Wklej with $1" || return 1
  wejscie key Escape
  wlasciciel_stop
  klawisze "$OKNO_USTAWIEN" Escape Escape || return 1
  czekaj 10 okno_zamkniete "$OKNO_USTAWIEN" || blad "the settings dialog could not be closed with $1" || return 1
  czekaj 10 okno_aktywne "$OKNO_GLOWNE" || blad "the main window did not come back after $1"
}

milczy() { wklejanie milczy; }
bez_konca() { wklejanie bez-konca; }
umiera() { wklejanie umiera; }
zawieszony() { wklejanie zawieszony; }

# --- the screen reader ------------------------------------------------------------

# zapis HOW WHAT: a screen reader's write into the description memo, timed.
zapis() {
  local plik=$ROBOCZY/zapis.$1.$2 ile
  gotowy || return 1
  otworz_karte "$OKNO_GLOWNE" "$KARTA" 1 || return 1
  czekaj 10 atspi --okno "$KARTA" --pola >/dev/null || blad "\"$KARTA\" not on the accessibility bus" || return 1
  # A write that freezes the program may take its time: the check below has 60 s.
  ATSPI_DO=90 czytnik --okno "$KARTA" --nazwa Opis "$1" "$2" >"$plik" &
  local czytnik_pid=$!
  odpowiada "$KARTA" "a screen reader's $1 of $2" || return 1
  czekaj 60 test -s "$plik" || blad "the screen reader's $1 of $2 got no answer in 60 s" || return 1
  wait "$czytnik_pid" 2>/dev/null
  ile=$(cat "$plik")
  ((ile > 0 && ile <= 30000)) || blad "after a screen reader's $1 of $2 the memo holds $ile characters" || return 1
  # From the memo, Tab reaches the button, where Escape closes the window.
  klik "$KARTA" 220 300 1 || return 1
  klawisze "$KARTA" Tab Escape || return 1
  czekaj 10 okno_zamkniete "$KARTA" || blad "\"$KARTA\" could not be closed after the $1" || return 1
  czekaj 10 okno_aktywne "$OKNO_GLOWNE" || blad "the main window did not come back after the $1"
}

zapis_slowa() { zapis zapisz slowo; }
wstawienie_akcentow() { zapis wstaw akcenty; }

# --- the fields' edit menu --------------------------------------------------------

# menu_pola EXPECTED: a right click in the height field shows the entries EXPECTED
# (one a line, disabled ones marked), read over the accessibility bus.
menu_pola() {
  local menu
  wejscie mousemove --window "$(okno_id "$OKNO_USTAWIEN")" 237 26 || return 1
  # The reader clicks the right button itself, listening for the menu to show.
  menu=$(czytnik menu) || blad "no menu after a right click in the height field" || return 1
  menu=$(sed 's/\t(/ (/' <<<"$menu")
  [ "$menu" = "$1" ] || blad "the height field's menu shows: $(paste -sd '|' <<<"$menu")" || return 1
}

menu() {
  gotowy || return 1
  wlasciciel tekst || return 1
  klawisze "$OKNO_GLOWNE" ctrl+o || return 1
  czekaj 10 okno_aktywne "$OKNO_USTAWIEN" || blad "the settings dialog did not open" || return 1
  klik "$OKNO_USTAWIEN" 237 26 1 || return 1
  menu_pola "$(printf '%s\n' "Cofnij (nieczynna)" Wytnij Skopiuj Wklej Usuń "Zaznacz wszystko")" || return 1
  # Its mnemonic pastes the other program's "42" from the first position.
  wejscie key w
  czekaj 10 pole_ma '42 ' ||
    blad "Wklej put \"$(czytnik --okno "$OKNO_USTAWIEN" --nazwa "$POLE_H" tekst)\" in the height field" || return 1
  zrzut wklejone_z_menu
  # Now at the third position: undo can act; a paste there has one place left.
  menu_pola "$(printf '%s\n' Cofnij Wytnij Skopiuj Wklej Usuń "Zaznacz wszystko")" || return 1
  zrzut menu_pola
  wejscie key c
  czekaj 10 pole_ma '   ' ||
    blad "Cofnij left \"$(czytnik --okno "$OKNO_USTAWIEN" --nazwa "$POLE_H" tekst)\" in the height field" || return 1
  wlasciciel_stop
  klawisze "$OKNO_USTAWIEN" Escape || return 1
  czekaj 10 okno_zamkniete "$OKNO_USTAWIEN" || blad "the settings dialog could not be closed" || return 1
  czekaj 10 okno_aktywne "$OKNO_GLOWNE" || blad "the main window did not come back after the settings"
}

# --- scenarios --------------------------------------------------------------------

uruchom() {
  wlasciciel_stop
  program_zatrzymaj
  program_start "$PROGRAM" LANG=pl_PL.UTF-8 LC_ALL=pl_PL.UTF-8 LANGUAGE=pl
  czekaj 30 okno_aktywne "$OKNO_GLOWNE" || blad "\"$OKNO_GLOWNE\" never became active" || return 1
  czekaj 20 atspi --okna >/dev/null || blad "the program never came on the accessibility bus"
}

# gotowy: the main window active, as each scenario begins; after a failure in an
# earlier one (with SCENARIUSZE_NIEZALEZNE=1), a fresh start.
gotowy() {
  { program_dziala && okno_aktywne "$OKNO_GLOWNE"; } || uruchom
}

start() {
  sesja_start --ekran 1024x768 --szyna || return 1
  uruchom
}

koniec() {
  [ ! -f "$ARTEFAKTY/czasy.txt" ] || cat "$ARTEFAKTY/czasy.txt"
  klawisze "$OKNO_GLOWNE" ctrl+x || return 1
  program_status
  [ "$KOD_PROGRAMU" = 0 ] || blad "the program did not end cleanly (status $KOD_PROGRAMU)"
}

OPISY=(
  "milczy:milczy:pastes from an owner that never sends its text"
  "bez_konca:bez_konca:pastes from an owner whose transfer never ends"
  "umiera:umiera:pastes from an owner that dies in the middle"
  "zawieszony:zawieszony:pastes from a hung owner"
  "zapis:zapis_slowa:a screen reader writes 300,000 characters of one word into a memo"
  "zapis:wstawienie_akcentow:a screen reader inserts a letter with 100,000 accents into a memo"
  "menu:menu:the height field's edit menu by right clicks")
WYBRANE=()
for o in "${OPISY[@]}"; do
  [ -z "$GRUPA" ] || [ "${o%%:*}" = "$GRUPA" ] && WYBRANE+=("${o#*:}")
done
scenariusze "start:the program starts in Polish" "${WYBRANE[@]}" "koniec:the program ends by its exit command"
