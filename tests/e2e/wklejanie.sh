#!/usr/bin/env bash
# Pastes and drops into the real program under X, with the clipboard and the primary
# selection owned by nobody, or by another program offering data without a format, an
# empty text, only a picture, a short text or 10 MB of one word. In each state every
# memo of the three data sheets gets a middle click, Ctrl+V, Shift+Insert and a drop
# of the same content from outside (upusc.py), and so does every settings field. The
# program must live through each, the memos must take just the text (up to their limit)
# and the fields only digits and blanks, and every window must still close.
#
#     tests/e2e/wklejanie.sh path/to/brenvik path/to/wrogi_schowek [STATE...]
#
# STATEs (nikt, brak_formatow, pusty_tekst, obraz, tekst, duzy) run those clipboard
# states alone, one after another in a session and a program of their own, so that
# groups of states run side by side; without them all of them.
set -uo pipefail

TUTAJ=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=sesja.sh
source "$TUTAJ/sesja.sh"
STANY=(nikt brak_formatow pusty_tekst obraz tekst duzy)
WYBRANE=("${@:3}")
for s in "${WYBRANE[@]}"; do
  wymagaj_grupy "$s" "PATH-TO-BRENVIK PATH-TO-WROGI_SCHOWEK" "${STANY[@]}"
done
wymagaj_programu --drugi 2 "PATH-TO-BRENVIK PATH-TO-WROGI_SCHOWEK [STATE...]" "${@:1:2}"
WLASCICIEL=$DRUGI_PROGRAM
GRUPA=$(IFS=-; echo "${WYBRANE[*]}")
sesja_artefakty "e2e-wklejanie${GRUPA:+-$GRUPA}"

OKNO_USTAWIEN="Ustawienie anteny"
STAN=""
# What a drop from outside carries in this state: one MIME type ("-" for none) and its file.
UPUSZCZANE_TYP=""
UPUSZCZANE=""

zyje() {
  program_dziala && return 0
  program_status
  blad "the program ended (status $KOD_PROGRAMU) on $1, with $STAN"
}

# --- the other program ------------------------------------------------------------

# schowek KIND: the clipboard and the selection owned by nobody (nikt) or by the
# other program with content KIND, which a drop from outside carries too.
schowek() {
  wlasciciel_stop
  STAN=$1
  UPUSZCZANE_TYP=""
  [ "$1" = nikt ] && return 0
  local oferta=() tekst=(UTF8_STRING STRING text/plain "text/plain;charset=utf-8")
  UPUSZCZANE=$ROBOCZY/upuszczane.$1
  case $1 in
    brak-formatow) : >"$UPUSZCZANE"; UPUSZCZANE_TYP=- ;;
    pusty-tekst) : >"$UPUSZCZANE"; UPUSZCZANE_TYP=text/plain ;;
    tekst) printf 5x7 >"$UPUSZCZANE"; UPUSZCZANE_TYP=text/plain ;;
    duzy) head -c $((10 * 1024 * 1024)) /dev/zero | tr '\0' 7 >"$UPUSZCZANE"; UPUSZCZANE_TYP=text/plain ;;
    obraz)
      convert -size 16x16 xc:blue "png:$UPUSZCZANE" || blad "could not make the picture" || return 1
      UPUSZCZANE_TYP=image/png ;;
  esac
  case $1 in
    brak-formatow) ;;
    obraz) oferta=("image/png=$UPUSZCZANE") ;;
    *) for t in "${tekst[@]}"; do oferta+=("$t=$UPUSZCZANE"); done ;;
  esac
  wlasciciel_start "$WLASCICIEL" dane "${oferta[@]}"
}

# --- pointer ----------------------------------------------------------------------


# The session's one drag source (upusc.py --serwer), started at the first drop: one
# interpreter and one X connection for all of them.
# The coprocess sets UPUSC (its standard input and output) and UPUSC_PID.
UPUSC_PID=""
upusc_start() {
  coproc UPUSC { exec env "$SESJA_ZNACZNIK" "$PYTHON" "$TUTAJ/upusc.py" --serwer 2>>"$ARTEFAKTY/upusc.log"; }
}

# upusc_do TITLE ID X Y WHAT: a drop from outside at (X, Y) of the window ID, titled
# TITLE, which must answer it. The drag source waits for the target as long as any wait
# here ($CZEKAJ_DO) and then says so; this waits a little longer for the source.
upusc_do() {
  local tytul=$1 x y wynik="" linia kod=124 do=$((CZEKAJ_DO + 15))
  local koniec=$((SECONDS + do))
  shift
  # The screen point of (X, Y) in the window's client area.
  okno_polozenie "$tytul" || blad "no window \"$tytul\" for the drop into $4" || return 1
  x=$((KLIENT_X + $2)) y=$((KLIENT_Y + $3))
  { [ -n "$UPUSC_PID" ] && ! zakonczony "$UPUSC_PID"; } || upusc_start
  printf '%s\x1f%s\x1f%s\x1f%s\x1f%s\n' "$1" "$x" "$y" "$UPUSZCZANE_TYP" "$UPUSZCZANE" >&"${UPUSC[1]}" ||
    blad "the drag source is gone (see upusc.log)" || return 1
  while ((SECONDS < koniec)) && IFS= read -r -t $((koniec - SECONDS)) -u "${UPUSC[0]}" linia; do
    if [[ $linia == $'\x04'* ]]; then
      kod=${linia#?}
      break
    fi
    wynik+=$linia
  done
  ((kod == 0)) || blad "the drop into $4 with $STAN: ${wynik:-no answer from the drag source in $do s (see upusc.log)}" ||
    return 1
  echo "drop into $4 with $STAN: $wynik" >>"$ARTEFAKTY/upuszczenia.txt"
}

# wklej_do TITLE X Y WHAT [bez-upuszczenia]: a click at (X, Y) of the window to put
# the caret there, the middle button, Ctrl+V and Shift+Insert (one input request: the
# events reach the program in order), then (unless told otherwise) a drop from outside.
wklej_do() {
  local id
  id=$(okno_id "$1")
  [ -n "$id" ] || blad "no window \"$1\" for $4" || return 1
  czekaj 10 okno_aktywne "$1" || blad "expected \"$1\" to be the active window, it is \"$(aktywne_okno)\"" || return 1
  wejscie mousemove --window "$id" "$2" "$3" click 1 click 2 key --delay 20 ctrl+v shift+Insert
  zyje "a middle click, Ctrl+V and Shift+Insert into $4" || return 1
  if [ -n "$UPUSZCZANE_TYP" ] && [ -z "${5:-}" ]; then
    upusc_do "$1" "$id" "$2" "$3" "$4" || return 1
    zyje "a drop into $4" || return 1
  fi
}

# --- the data sheets --------------------------------------------------------------

# ile CHARACTER: how often CHARACTER occurs in standard input.
ile() { tr -cd "$1" | wc -c; }

# pola_do FILE TITLE: the window's fields, as atspi --pola reads them, into FILE.
pola_do() { atspi --okno "$2" --pola >"$1"; }

# notatka TITLE X Y WHAT: the pastes and the drop into the memo showing at (X, Y), and
# what it must show afterwards. The fields before are in $ROBOCZY/pola, as the caller
# last read them; afterwards they are there as they are then.
notatka() {
  local przed po
  # The texts without the focus mark, which the click moves.
  przed=$(sed 's/\t\*$//' "$ROBOCZY/pola")
  wklej_do "$1" "$2" "$3" "$4" || return 1
  # The answer over the accessibility bus also waits until the program has caught up.
  pola_do "$ROBOCZY/pola" "$1" ||
    blad "the program did not answer for $CZEKAJ_DO s after the pastes into $4, with $STAN" || return 1
  po=$(sed 's/\t\*$//' "$ROBOCZY/pola")
  case $STAN in
    tekst)
      # Three pastes and a drop, each one more 5 (a drop may land inside an earlier 5x7).
      (($(ile 5 <<<"$po") == $(ile 5 <<<"$przed") + 4)) && (($(ile x <<<"$po") == $(ile x <<<"$przed") + 4)) ||
        blad "with text on offer, $4 took $(($(ile 5 <<<"$po") - $(ile 5 <<<"$przed"))) of 4 pastes" || return 1 ;;
    duzy)
      # Filled to its limit of 30000 characters from the 10 MB.
      local siodemki
      siodemki=$(ile 7 <<<"$po")
      ((siodemki > 29000 && siodemki <= 30000)) ||
        blad "with 10 MB on offer, $4 shows $siodemki sevens" || return 1 ;;
    *)
      [ "$po" = "$przed" ] || blad "with $STAN on offer, $4 changed" || return 1 ;;
  esac
}

# inne_pola TITLE FILE: the window's showing fields are no longer those in FILE; they
# are in $ROBOCZY/pola then.
inne_pola() {
  pola_do "$ROBOCZY/pola" "$1" && ! cmp -s "$ROBOCZY/pola" "$2"
}

# karta TITLE N OPIS-Y: both memos of one data sheet; OPIS-Y is where a click lands
# in its description.
karta() {
  local tytul=$1 n=$2 opis_y=$3
  otworz_karte "$OKNO_GLOWNE" "$tytul" "$n" || return 1
  czekaj 10 pola_do "$ROBOCZY/pola" "$tytul" || blad "\"$tytul\" not on the accessibility bus" || return 1
  notatka "$tytul" 220 "$opis_y" "the description of $tytul" || return 1
  cp "$ROBOCZY/pola" "$ROBOCZY/opis"
  klawisze "$tytul" ctrl+Tab || return 1
  czekaj 10 inne_pola "$tytul" "$ROBOCZY/opis" ||
    blad "Ctrl+Tab did not show the installation page of \"$tytul\"" || return 1
  notatka "$tytul" 190 190 "the installation of $tytul" || return 1
  # The focus leaves the memo for the button, where Escape closes the window.
  klawisze "$tytul" Tab Escape || return 1
  czekaj 10 okno_zamkniete "$tytul" || blad "\"$tytul\" could not be closed with $STAN on offer" || return 1
  czekaj 10 okno_aktywne "$OKNO_GLOWNE" || blad "the main window did not come back after \"$tytul\""
}

# --- the settings fields ----------------------------------------------------------

cyfry_pol() {
  atspi --okno "$OKNO_USTAWIEN" --pola | awk -F'\t' '{ t = $2; if (t ~ /[^0-9 ]/) t = "!" t; gsub(/ /, "", t); print t }' |
    paste -sd/
}

ustawienia() {
  local oczekiwane=$1
  klawisze "$OKNO_GLOWNE" ctrl+o || return 1
  czekaj 10 okno_aktywne "$OKNO_USTAWIEN" || blad "the settings dialog did not open" || return 1
  wklej_do "$OKNO_USTAWIEN" 237 26 "the height field" || return 1
  # A field refuses every drop; one of them is enough to try.
  wklej_do "$OKNO_USTAWIEN" 240 58 "the tilt field" bez-upuszczenia || return 1
  wklej_do "$OKNO_USTAWIEN" 240 90 "the vertical angle field" bez-upuszczenia || return 1
  local cyfry
  cyfry=$(cyfry_pol) || blad "the program did not answer for $CZEKAJ_DO s after the pastes into the fields, with $STAN" ||
    return 1
  [ "$cyfry" = "$oczekiwane" ] || blad "with $STAN on offer the fields hold $cyfry, expected $oczekiwane" || return 1
  wejscie mousemove --window "$(okno_id "$OKNO_USTAWIEN")" 385 332 click 1
  czekaj 10 okno_zamkniete "$OKNO_USTAWIEN" || blad "the settings dialog could not be closed with $STAN on offer" ||
    return 1
  czekaj 10 okno_aktywne "$OKNO_GLOWNE" || blad "the main window did not come back after the settings"
}

# --- scenarios --------------------------------------------------------------------

uruchom() {
  program_zatrzymaj
  program_start "$PROGRAM"
  czekaj 30 okno_aktywne "$OKNO_GLOWNE" || blad "\"$OKNO_GLOWNE\" never became active" || return 1
  czekaj 20 atspi --okna >/dev/null || blad "the program never came on the accessibility bus"
}

start() {
  sesja_start --ekran 1024x768 --szyna || return 1
  uruchom
}

# w_stanie KIND FIELDS: the three data sheets and the settings dialog with the
# clipboard in state KIND; FIELDS is what the fields must hold afterwards.
w_stanie() {
  # After a failure in an earlier state (with SCENARIUSZE_NIEZALEZNE=1), a fresh start.
  { program_dziala && okno_aktywne "$OKNO_GLOWNE"; } || uruchom || return 1
  schowek "$1" || return 1
  karta "Altair XP" 1 300 || return 1
  karta "Altair Mini" 2 330 || return 1
  karta "Mirach XP" 3 330 || return 1
  ustawienia "$2"
}

nikt() { w_stanie nikt "//"; }
brak_formatow() { w_stanie brak-formatow "//"; }
pusty_tekst() { w_stanie pusty-tekst "//"; }
obraz() { w_stanie obraz "//"; }
tekst() { w_stanie tekst "57/57/57"; }
duzy() { w_stanie duzy "777/777/777"; }

OPISY=(
  "nikt:pastes with the clipboard and the selection owned by nobody"
  "brak_formatow:pastes and drops of data without a format"
  "pusty_tekst:pastes and drops of an empty text"
  "obraz:pastes and drops of only a picture"
  "tekst:pastes and drops of a short text"
  "duzy:pastes and drops of 10 MB of one word")
if ((${#WYBRANE[@]})); then
  wszystkie=("${OPISY[@]}")
  OPISY=()
  for s in "${WYBRANE[@]}"; do
    for o in "${wszystkie[@]}"; do [ "${o%%:*}" = "$s" ] && OPISY+=("$o"); done
  done
fi
scenariusze "start:the program starts" "${OPISY[@]}"
