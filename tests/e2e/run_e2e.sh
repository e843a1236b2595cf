#!/usr/bin/env bash
# End-to-end test of the real program: a private X server, window manager and
# session bus, real X key input, and the window texts read from outside the
# process over the accessibility bus.
#
#     tests/e2e/run_e2e.sh path/to/brenvik
#
# The texts read and the logs (and a failed scenario's screenshot) go to
# $E2E_ARTEFAKTY, else e2e-artefakty/ in the CTest build folder, else a new folder in
# /tmp that is kept only after a failure; the path is printed either way.
set -uo pipefail

TUTAJ=$(cd "$(dirname "$0")" && pwd)

OKNO_USTAWIEN="Ustawienie anteny"
OKNO_BLEDU="Błąd wprowadzania danych"
POLE_H="Wysokość umieszczenia: (H)"
POLE_P="Pochylenie (P)"
POLE_S="Kąt promieniowania w pionie (S)"

# shellcheck source=sesja.sh
source "$TUTAJ/sesja.sh"
wymagaj_programu 1 "PATH-TO-BRENVIK (an executable file)" "$@"
sesja_artefakty e2e-artefakty

# teksty FILE [ARGS...]: showing label texts into FILE, sorted; fails while the
# program or the window asked for is not on the bus.
teksty() {
  local plik=$1
  shift
  atspi "$@" >"$plik.tmp" && LC_ALL=C sort "$plik.tmp" >"$plik"
}

ile() { grep -cxF -- "$1" "$2"; }

# The polls below read into CZYTANE and look at it in the shell: no process a check.
ma_tekst() { czytaj teksty --okno "$1" && czytany_wiersz "$2"; }

# pole NAME: the named entry field of the settings dialog, read over the bus: its
# digits in CYFRY, and FOKUS_POLA "*" when it has the focus; fails without such a field.
CYFRY="" FOKUS_POLA=""
pole() {
  local wiersz reszta
  CYFRY="" FOKUS_POLA=""
  czytaj teksty --okno "$OKNO_USTAWIEN" --pola || return 1
  while IFS= read -r wiersz; do
    [ "${wiersz%%$'\t'*}" = "$1" ] || continue
    reszta=${wiersz#*$'\t'}
    CYFRY=${reszta%%$'\t'*}
    CYFRY=${CYFRY//[!0-9]/}
    [[ $reszta == *$'\t'* ]] && FOKUS_POLA=${reszta#*$'\t'}
    return 0
  done <<<"$CZYTANE"
  return 1
}
cyfry_pola() { pole "$1" && echo "$CYFRY"; }
pole_ma() { pole "$1" && [ "$CYFRY" = "$2" ]; }
pole_z_fokusem() { pole "$1" && [ "$FOKUS_POLA" = "*" ]; }

okna_programu() { atspi --okna | LC_ALL=C sort; }
# okna_sa TITLE...: the program shows exactly these windows, each as often as named.
okna_sa() {
  local -a zostaly=()
  local t i
  czytaj teksty --okna || return 1
  [ -z "$CZYTANE" ] || mapfile -t zostaly <<<"$CZYTANE"
  for t in "$@"; do
    for i in "${!zostaly[@]}"; do
      [ "${zostaly[$i]}" = "$t" ] && { unset "zostaly[$i]"; continue 2; }
    done
    return 1
  done
  ((${#zostaly[@]} == 0))
}

otworz_ustawienia() {
  klawisze "$OKNO_GLOWNE" ctrl+o || return 1
  czekaj 10 okno_widoczne "$OKNO_USTAWIEN" || blad "Ctrl+O did not open \"$OKNO_USTAWIEN\"" || return 1
  czekaj 10 okno_aktywne "$OKNO_USTAWIEN" || blad "\"$OKNO_USTAWIEN\" is showing but never became active" || return 1
}

zamknij_ustawienia_i_wroc() {
  czekaj 10 okno_zamkniete "$OKNO_USTAWIEN" || blad "\"$OKNO_USTAWIEN\" did not close" || return 1
  czekaj 10 okno_aktywne "$OKNO_GLOWNE" ||
    blad "after the dialog closed \"$(aktywne_okno)\" is active, not the main window" || return 1
}

# roznica A B: fails, showing the difference, when the two text lists differ.
roznica() {
  diff -u --label before --label after "$1" "$2" >"$ROBOCZY/diff" && return 0
  blad "the texts changed:"$'\n'"$(cat "$ROBOCZY/diff")"
}

# --- environment -------------------------------------------------------------

srodowisko() {
  sesja_start --szyna || return 1
  program_start "$PROGRAM"
}

# --- scenarios ---------------------------------------------------------------

zmapowane_lub_koniec() { okno_widoczne "$1" || program_zakonczony; }

start() {
  czekaj 30 zmapowane_lub_koniec "$OKNO_GLOWNE" && ! program_zakonczony ||
    blad "the window \"$OKNO_GLOWNE\" never mapped$(program_zakonczony && echo ': the program ended')" || return 1
  czekaj 10 okno_aktywne "$OKNO_GLOWNE" ||
    blad "\"$OKNO_GLOWNE\" mapped but never became active (active: \"$(aktywne_okno)\")" || return 1
  # The links get their texts on the first activation.
  czekaj 30 ma_tekst "$OKNO_GLOWNE" "Oblicz" || blad "no showing \"Oblicz\" link through AT-SPI" || return 1
  teksty "$ROBOCZY/start" --okno "$OKNO_GLOWNE" || blad "could not read the main window's texts" || return 1
  cp "$ROBOCZY/start" "$ARTEFAKTY/1-start.txt"
  [ "$(ile "Ustawienia" "$ROBOCZY/start")" -eq 1 ] || blad "the \"Ustawienia\" link is not showing" || return 1
  local t
  for t in "0 m" "0 stopni" "130 m" "Wysokość montażu:" "Wiązka zewnętrzna"; do
    [ "$(ile "$t" "$ROBOCZY/start")" -eq 0 ] || blad "the splash view shows the result text \"$t\"" || return 1
  done
  okna_sa "$OKNO_GLOWNE" || blad "expected only the main window, the program shows: $(okna_programu | paste -sd,)"
}

# The session's X input refuses a chain with a key it does not know, says which, and
# sends none of it: the Ctrl+O before the unknown key opens nothing.
odrzucone_wejscie() {
  [ -n "$OKNA_PID" ] || { echo "     (no window helper: the keys go to xdotool)"; return 0; }
  czekaj 10 okno_aktywne "$OKNO_GLOWNE" || blad "\"$OKNO_GLOWNE\" is not active" || return 1
  ! wejscie key ctrl+o brenvik-klawisz || blad "a chain with an unknown key was sent" || return 1
  [[ $BLAD == *"unknown key brenvik-klawisz"* ]] || blad "the refusal does not name the key: $BLAD" || return 1
  stale_przez 1 okno_zamkniete "$OKNO_USTAWIEN" || blad "the Ctrl+O of a refused chain opened the settings" || return 1
}

oblicz_bez_ustawien() {
  teksty "$ROBOCZY/przed" --okno "$OKNO_GLOWNE" || blad "could not read the main window's texts" || return 1
  klawisze "$OKNO_GLOWNE" ctrl+l || return 1
  # Keys are handled in order: once the dialog opened by the next one shows,
  # Ctrl+L has had its effect, if any.
  otworz_ustawienia || return 1
  teksty "$ROBOCZY/po" --okno "$OKNO_GLOWNE" || blad "could not read the main window's texts" || return 1
  roznica "$ROBOCZY/przed" "$ROBOCZY/po" || return 1
  okna_sa "$OKNO_GLOWNE" "$OKNO_USTAWIEN" ||
    blad "Ctrl+L opened a window: the program shows $(okna_programu | paste -sd,)" || return 1
  # The focus is still on OK here, so Escape cancels the dialog.
  klawisze "$OKNO_USTAWIEN" Escape || return 1
  zamknij_ustawienia_i_wroc
}

jedno_obliczenie() {
  otworz_ustawienia || return 1
  wpisz_ustawienia "$OKNO_USTAWIEN" 30 10 6 || return 1
  czekaj 10 pole_ma "$POLE_S" 6 || blad "typed 6 into S, the field holds \"$(cyfry_pola "$POLE_S")\"" || return 1
  pole_ma "$POLE_H" 30 || blad "typed 30 into H, the field holds \"$(cyfry_pola "$POLE_H")\"" || return 1
  pole_ma "$POLE_P" 10 || blad "typed 10 into P, the field holds \"$(cyfry_pola "$POLE_P")\"" || return 1
  klawisze "$OKNO_USTAWIEN" Return || return 1
  zamknij_ustawienia_i_wroc || return 1
  okna_sa "$OKNO_GLOWNE" || blad "accepted settings left windows open: $(okna_programu | paste -sd,)" || return 1

  klawisze "$OKNO_GLOWNE" ctrl+l || return 1
  czekaj 10 ma_tekst "$OKNO_GLOWNE" "244 m" || blad "Ctrl+L did not show the results (no \"244 m\")" || return 1
  teksty "$ROBOCZY/wyniki" --okno "$OKNO_GLOWNE" || blad "could not read the main window's texts" || return 1
  cp "$ROBOCZY/wyniki" "$ARTEFAKTY/3-wyniki.txt"
  # H=30, P=10, S=6: 30/tan 13 deg, 30/tan 10 deg and 30/tan 7 deg, rounded to metres.
  # Each shows in the result frames and again on the diagram.
  local t n
  for t in "30 m" "10 stopni" "6 stopni" "130 m" "170 m" "244 m"; do
    n=$(ile "$t" "$ROBOCZY/wyniki")
    [ "$n" -eq 2 ] || blad "\"$t\" shows $n times, expected twice (result and diagram)" || return 1
  done
  for t in "Wysokość montażu:" "Wiązka wewnętrzna" "Wiązka centralna" "Wiązka zewnętrzna"; do
    [ "$(ile "$t" "$ROBOCZY/wyniki")" -eq 1 ] || blad "the result view lacks \"$t\"" || return 1
  done
  for t in "0 m" "0 stopni"; do
    [ "$(ile "$t" "$ROBOCZY/wyniki")" -eq 0 ] || blad "a result label still shows \"$t\"" || return 1
  done
}

odrzucone_pole() {
  otworz_ustawienia || return 1
  czekaj 10 pole_z_fokusem "$POLE_S" || blad "the reopened dialog does not have the focus in S" || return 1
  # Backspace blanks the position before the caret.
  klawisze "$OKNO_USTAWIEN" End BackSpace BackSpace BackSpace || return 1
  czekaj 10 pole_ma "$POLE_S" "" || blad "S was not cleared, it holds \"$(cyfry_pola "$POLE_S")\"" || return 1
  klawisze "$OKNO_USTAWIEN" Return || return 1
  czekaj 10 okno_widoczne "$OKNO_BLEDU" || blad "OK with an empty S showed no \"$OKNO_BLEDU\" window" || return 1
  czekaj 10 okno_aktywne "$OKNO_BLEDU" || blad "\"$OKNO_BLEDU\" is showing but not active" || return 1
  czekaj 10 ma_tekst "$OKNO_BLEDU" "Podałeś zły format kąta pionowego" ||
    blad "the message does not name the vertical angle: $(atspi --okno "$OKNO_BLEDU" | paste -sd'|')" || return 1
  klawisze "$OKNO_BLEDU" Return || return 1
  czekaj 10 okno_zamkniete "$OKNO_BLEDU" || blad "Return did not dismiss the message" || return 1
  # H and P convert, so no second message: only the dialog is left over the main window.
  czekaj 10 okna_sa "$OKNO_GLOWNE" "$OKNO_USTAWIEN" ||
    blad "after the message the program shows: $(okna_programu | paste -sd,)" || return 1
  czekaj 10 okno_aktywne "$OKNO_USTAWIEN" || blad "the dialog did not get the focus back after the message" || return 1
  pole_z_fokusem "$POLE_S" || blad "the focus did not return to S after the message" || return 1

  # The first Escape only restores the edited field, the second cancels.
  klawisze "$OKNO_USTAWIEN" Escape || return 1
  czekaj 10 pole_ma "$POLE_S" 6 || blad "Escape did not restore S to 6, it holds \"$(cyfry_pola "$POLE_S")\"" || return 1
  okno_widoczne "$OKNO_USTAWIEN" || blad "the first Escape closed the dialog" || return 1
  klawisze "$OKNO_USTAWIEN" Escape || return 1
  zamknij_ustawienia_i_wroc || return 1
  teksty "$ROBOCZY/po" --okno "$OKNO_GLOWNE" || blad "could not read the main window's texts" || return 1
  roznica "$ROBOCZY/wyniki" "$ROBOCZY/po"
}

koniec() {
  klawisze "$OKNO_GLOWNE" ctrl+x || return 1
  czekaj 10 program_zakonczony || blad "the program is still running after Ctrl+X" || return 1
  local rc
  program_status
  rc=$KOD_PROGRAMU
  [ "$rc" -eq 0 ] || blad "the program exited with status $rc" || return 1
}

# --- run -----------------------------------------------------------------------

# Each scenario but the last, which ends it, needs the program still running.
dzialajacy() {
  program_dziala || blad "the program is not running" || return 1
  "$@"
}
start_() { dzialajacy start; }
odrzucone_wejscie_() { dzialajacy odrzucone_wejscie; }
oblicz_bez_ustawien_() { dzialajacy oblicz_bez_ustawien; }
jedno_obliczenie_() { dzialajacy jedno_obliczenie; }
odrzucone_pole_() { dzialajacy odrzucone_pole; }

if ! srodowisko; then
  echo "FAIL environment: $BLAD"
  sesja_logi
  exit 1
fi
echo "e2e: display $DISPLAY, program process $APP_PID"

scenariusze \
  "start_:start: the main window maps and is active, results hidden" \
  "odrzucone_wejscie_:X input with an unknown key is refused whole, the key named" \
  "oblicz_bez_ustawien_:Ctrl+L before any settings changes nothing" \
  "jedno_obliczenie_:one calculation: settings 30/10/6, Ctrl+L shows the ranges" \
  "odrzucone_pole_:an empty S is rejected, cancelling keeps the results" \
  "koniec:Ctrl+X ends the program with status 0"
