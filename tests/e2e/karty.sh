#!/usr/bin/env bash
# The three antenna data sheets in the real program, under a window manager with real X
# input: each opens from the menu "Anteny sektorowe" with its frame at its own place,
# shows its four tabs (the screen taken at each), steps back through them with
# Ctrl+Shift+Tab to the same screens, closes with Escape and opens again on its first
# tab where the user dragged it. First the data-sheet suite's page keys run in-process
# on this X server, where the keys come through X's own keyboard mapping.
#
#     tests/e2e/karty.sh path/to/brenvik path/to/test_karty [PART]
#
# PART runs one part in a session of its own, so that the parts run side by side:
# klawisze (the suite's page keys), altair_xp, altair_mini, mirach_xp, or okna (the
# three data sheets, one after another in one program); all of them without it.
set -uo pipefail

TUTAJ=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=sesja.sh
source "$TUTAJ/sesja.sh"
CZESC=${3:-}
case $CZESC in
  "" | klawisze | altair_xp | altair_mini | mirach_xp | okna) ;;
  *) echo "usage: $0 PATH-TO-BRENVIK PATH-TO-TEST_KARTY [klawisze|altair_xp|altair_mini|mirach_xp|okna]" >&2; exit 2 ;;
esac
wymagaj_programu --drugi 2 "PATH-TO-BRENVIK PATH-TO-TEST_KARTY [PART]" "${@:1:2}"
TEST_KARTY=$DRUGI_PROGRAM
sesja_artefakty "e2e-karty${CZESC:+-$CZESC}"

STRONY=(opis instalacja parametry polaryzacja)
# The tabs' own names, as a reader reads the selected one.
ZAKLADKI=(Opis Instalacja "Parametry techniczne" Polaryzacja)

# na_stronie TITLE N: the data sheet shows its page N (0 to 3), read over the
# accessibility bus; the keys sent before have been handled by then.
na_stronie() { czytaj teksty --okno "$1" --wybrane; [ "$CZYTANE" = "${ZAKLADKI[$2]}" ]; }
czekaj_na_strone() {
  czekaj 10 na_stronie "$1" "$2" ||
    blad "\"$1\" shows the tab \"$(atspi --okno "$1" --wybrane)\", expected \"${ZAKLADKI[$2]}\"" || return 1
}

# otworz_karte_z_ramka TITLE N: the data sheet from the menu, once its frame is known.
otworz_karte_z_ramka() {
  otworz_karte "$OKNO_GLOWNE" "$1" "$2" || return 1
  czekaj 10 ramka_okna "$1" >/dev/null || blad "no frame extents for \"$1\"" || return 1
}

zamknij_karte() {
  klawisze "$1" Escape || return 1
  czekaj 10 okno_zamkniete "$1" || blad "Escape on the tabs did not close \"$1\"" || return 1
  czekaj 10 okno_aktywne "$OKNO_GLOWNE" || blad "the main window did not get the focus back from \"$1\"" || return 1
}

# ekran NAME: the screen now, in the working folder as a PPM: the bare pixels after a
# short header, so the same picture is the same bytes. Taken by the session's window
# helper, which also gives a checksum of the pixels (in SUMY), so that comparing two
# screens starts no program; without the helper, by import.
declare -A SUMY=()
ekran() {
  local kod=0
  okna obraz "$ROBOCZY/$1.ppm" || kod=$?
  case $kod in
    0)
      [ -n "$ODP" ] || blad "the window helper could not take the screen as $1 (see okna.log)" || return 1
      SUMY[$1]=$ODP
      return 0 ;;
    1) blad "the window helper did not answer for the screen $1 (see okna.log)"; return 1 ;;
  esac
  SUMY[$1]=""
  import -display "$DISPLAY" -window root -depth 8 "ppm:$ROBOCZY/$1.ppm" 2>>"$ARTEFAKTY/import.log" ||
    blad "could not take the screen as $1 (see import.log)"
}

# jak_zrzut NAME EARLIER: the screen now, as NAME, shows exactly what EARLIER showed;
# where it does not, both go to the artefacts, and the count of pixels that differ.
jak_zrzut() {
  local inne n
  ekran "$1" || return 1
  if [ -n "${SUMY[$1]}" ] && [ -n "${SUMY[$2]:-}" ]; then
    [ "${SUMY[$1]}" = "${SUMY[$2]}" ] && return 0
  elif cmp -s "$ROBOCZY/$1.ppm" "$ROBOCZY/$2.ppm"; then
    return 0
  fi
  inne=$(compare -metric AE "$ROBOCZY/$1.ppm" "$ROBOCZY/$2.ppm" null: 2>&1)
  for n in "$1" "$2"; do convert "$ROBOCZY/$n.ppm" "$ARTEFAKTY/$n.png"; done
  blad "$1 differs from $2 in ${inne} pixels (both in the artefacts)"
}

# karta TITLE N X Y FILE-PREFIX: the whole road for one data sheet.
karta() {
  local tytul=$1 n=$2 x=$3 y=$4 plik=$5 i
  otworz_karte_z_ramka "$tytul" "$n" || return 1
  czekaj 5 ramka_w "$tytul" "$x" "$y" ||
    blad "first opening: the frame of \"$tytul\" is at $(ramka_okna "$tytul"), expected ($x, $y)" || return 1
  # Ctrl+Tab from the tabs walks through the four pages.
  for i in 0 1 2 3; do
    ((i > 0)) && { klawisze "$tytul" ctrl+Tab || return 1; }
    czekaj_na_strone "$tytul" "$i" || return 1
    ekran "${plik}_${STRONY[$i]}" || return 1
  done
  # Ctrl+Shift+Tab from the tabs steps back through them and wraps round to the last.
  for i in 2 1 0 3; do
    klawisze "$tytul" ctrl+shift+Tab || return 1
    czekaj_na_strone "$tytul" "$i" || return 1
    jak_zrzut "${plik}_wstecz_${STRONY[$i]}" "${plik}_${STRONY[$i]}" || return 1
  done
  # And from inside a page: from the table back to the installation, the focus left on
  # the tabs, just as going there from the tabs. (Since Tab was pressed the current tab
  # shows its focus frame, so the earlier screenshots no longer serve.)
  klawisze "$tytul" ctrl+shift+Tab Tab ctrl+shift+Tab || return 1
  czekaj_na_strone "$tytul" 1 || return 1
  ekran "${plik}_z_tabeli_${STRONY[1]}" || return 1
  klawisze "$tytul" ctrl+Tab || return 1
  czekaj_na_strone "$tytul" 2 || return 1
  klawisze "$tytul" ctrl+shift+Tab || return 1
  czekaj_na_strone "$tytul" 1 || return 1
  jak_zrzut "${plik}_z_zakladek_${STRONY[1]}" "${plik}_z_tabeli_${STRONY[1]}" || return 1
  klawisze "$tytul" ctrl+shift+Tab || return 1
  przeciagnij_okno "$tytul" 120 70 || return 1
  czekaj 5 ramka_w "$tytul" $((x + 120)) $((y + 70)) ||
    blad "after dragging by (120, 70) the frame is at $(ramka_okna "$tytul"), expected ($((x + 120)), $((y + 70)))" ||
    return 1
  zamknij_karte "$tytul" || return 1

  otworz_karte_z_ramka "$tytul" "$n" || return 1
  # Where it opens, and stays: a late jump fails too.
  stale_przez 0.5 ramka_w "$tytul" $((x + 120)) $((y + 70)) ||
    blad "second opening: the frame is at $(ramka_okna "$tytul"), expected where it was left" || return 1
  zamknij_karte "$tytul"
}

# The page keys in-process read nothing over the bus: their session has none.
sesja() { sesja_start --ekran 1024x768 --szyna; }
sesja_bez_szyny() { sesja_start --ekran 1024x768; }

# The suite's page-key cases, its windows on this X server, the keys from xdotool.
klawisze_w_procesie() {
  (cd "$ROBOCZY" && env "$SESJA_ZNACZNIK" QT_QPA_PLATFORM=xcb "$TEST_KARTY" stronyKlawiszami \
    >"$ARTEFAKTY/test_karty.log" 2>&1) ||
    blad "the page keys failed under X: $(grep -m3 -A3 '^FAIL' "$ARTEFAKTY/test_karty.log" | paste -sd' ')"
}

start() {
  program_start "$PROGRAM"
  czekaj 30 okno_aktywne "$OKNO_GLOWNE" || blad "\"$OKNO_GLOWNE\" never became active" || return 1
}

altair_xp() { karta "Altair XP" 1 196 83 altair_xp; }
altair_mini() { karta "Altair Mini" 2 219 64 altair_mini; }
mirach_xp() { karta "Mirach XP" 3 189 89 mirach_xp; }

SESJA="sesja:an X session with a window manager and the accessibility bus"
KLAWISZE="klawisze_w_procesie:Ctrl+Tab and Ctrl+Shift+Tab in every data sheet, in-process under X"
START="start:the program starts"
ALTAIR_XP="altair_xp:Altair XP at (196, 83), four tabs both ways, where the user left it"
ALTAIR_MINI="altair_mini:Altair Mini at (219, 64), four tabs both ways, where the user left it"
MIRACH_XP="mirach_xp:Mirach XP at (189, 89), four tabs both ways, where the user left it"
case $CZESC in
  klawisze) scenariusze "sesja_bez_szyny:an X session with a window manager" "$KLAWISZE" ;;
  altair_xp) scenariusze "$SESJA" "$START" "$ALTAIR_XP" ;;
  altair_mini) scenariusze "$SESJA" "$START" "$ALTAIR_MINI" ;;
  mirach_xp) scenariusze "$SESJA" "$START" "$MIRACH_XP" ;;
  okna) scenariusze "$SESJA" "$START" "$ALTAIR_XP" "$ALTAIR_MINI" "$MIRACH_XP" ;;
  *) scenariusze "$SESJA" "$KLAWISZE" "$START" "$ALTAIR_XP" "$ALTAIR_MINI" "$MIRACH_XP" ;;
esac
