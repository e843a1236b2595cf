#!/usr/bin/env bash
# Printing from the real program through a printing system of the test's own: a
# private CUPS scheduler (own configuration, spool, logs and socket, reached through
# CUPS_SERVER; the machine's scheduler is never asked) with a colour queue
# that writes to a file in the test folder. The print dialog is answered with real
# X input.
#
#     tests/e2e/druk.sh path/to/brenvik [GROUP]
#
# GROUP runs one group of scenarios, each in a session of its own, so that the groups
# can run side by side: kopie (copies, a queue added and one taken away), opcje (the
# properties sheet, a refusing queue), bez_drukarek, bez_odpowiedzi, po_polsku; all of
# them one after another without it.
set -uo pipefail

TUTAJ=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=sesja.sh
source "$TUTAJ/sesja.sh"
GRUPA=${2:-}
GRUPY="kopie opcje bez_drukarek bez_odpowiedzi po_polsku"
# shellcheck disable=SC2086
wymagaj_grupy "$GRUPA" PATH-TO-BRENVIK $GRUPY
wymagaj_programu 1 "PATH-TO-BRENVIK (an executable file) [GROUP]" "${@:1:1}"
sesja_artefakty "e2e-druk${GRUPA:+-$GRUPA}"

OKNO_USTAWIEN="Ustawienie anteny"
OKNO_BLEDU="Brenvik"
KOLEJKA=Kolor

# shellcheck source=drukarnia.sh
source "$TUTAJ/drukarnia.sh"
drukarnia_wymagaj cupsreject:cups-client cupsaccept:cups-client \
  pdfinfo:poppler-utils pdfimages:poppler-utils

# zadania_kolejki NAME: how many jobs queue NAME has had.
zadania_kolejki() { lpstat -W all -o "$1" 2>/dev/null | grep -c "^$1-"; }
zadania_na() { (($(zadania_kolejki "$1") >= 1)); }

# The spooled control files (c<number>) of all jobs, in order. The scheduler writes a
# control file as c<number>.N and renames it when it is whole: that one is not a job
# yet. Counted in this shell, without a process: the waits ask ten times a second.
policz_zadania() {
  local plik
  ZADANIA=()
  for plik in "$DRUKARNIA"/spool/c[0-9]*; do
    [[ ${plik##*/} =~ ^c[0-9]+$ ]] && ZADANIA+=("$plik")
  done
  return 0
}
zadania() { policz_zadania; ((${#ZADANIA[@]} == 0)) || printf '%s\n' "${ZADANIA[@]}"; }
ile_zadan() { policz_zadania; echo "${#ZADANIA[@]}"; }
zadan_co_najmniej() { policz_zadania; ((${#ZADANIA[@]} >= $1)); }
jedno_zadanie() { policz_zadania; ((${#ZADANIA[@]} == 1)); }
tyle_zadan() { policz_zadania; ((${#ZADANIA[@]} == $1)); }

# atrybut CONTROL-FILE NAME: the value of one job attribute, from the IPP control file.
atrybut() {
  "$PYTHON" - "$1" "$2" <<'KONIEC'
import struct, sys
dane = open(sys.argv[1], 'rb').read()
szukany = sys.argv[2]
i, nazwa = 8, None   # after version, operation and request id
while i < len(dane):
    znacznik = dane[i]; i += 1
    if znacznik < 0x10:          # a group delimiter
        if znacznik == 3:
            break
        continue
    dl = struct.unpack('>H', dane[i:i + 2])[0]; i += 2
    n = dane[i:i + dl].decode(); i += dl
    dl = struct.unpack('>H', dane[i:i + 2])[0]; i += 2
    wartosc = dane[i:i + dl]; i += dl
    if n:
        nazwa = n
    if nazwa == szukany:
        if znacznik in (0x21, 0x23) and dl == 4:
            print(struct.unpack('>i', wartosc)[0])
        else:
            print(wartosc.decode('utf-8', 'replace'))
        sys.exit(0)
sys.exit(1)
KONIEC
}

# --- the program -------------------------------------------------------------------

# wyzsze_niz TITLE HEIGHT: the window's frame is taller than HEIGHT pixels.
wyzsze_niz() {
  local wys
  read -r _ _ _ wys < <(ramka_okna "$1") || return 1
  ((wys > $2))
}


# The polls below read into CZYTANE and look at it in the shell: no process a check.
# The reader gives a field as "name<TAB>text", with "<TAB>*" on the focused one.

# pole_ma TITLE FIELD TEXT: the window's entry or spin box FIELD holds TEXT.
pole_ma() { czytaj teksty --okno "$1" --pola && { czytany_wiersz "$2"$'\t'"$3" || czytany_wiersz "$2"$'\t'"$3"$'\t*'; }; }

# jest_pole TITLE FIELD: the window shows an entry or spin box FIELD.
jest_pole() { czytaj teksty --okno "$1" --pola && [[ $'\n'$CZYTANE == *$'\n'"$2"$'\t'* ]]; }

# ma_kontrolke TITLE "ROLE<TAB>NAME": the window shows that control.
ma_kontrolke() { czytaj teksty --okno "$1" --kontrolki && czytany_wiersz "$2"; }

# pole_z_tekstem TITLE TEXT: some entry or spin box of the window holds TEXT.
pole_z_tekstem() {
  czytaj teksty --okno "$1" --pola && [[ $'\n'$CZYTANE$'\n' == *$'\t'"$2"$'\n'* || $'\n'$CZYTANE$'\n' == *$'\t'"$2"$'\t*\n'* ]]
}

# skupione TITLE FIELD [TEXT]: the entry or spin box of the window that has the focus is
# FIELD (holding TEXT, when given).
skupione() {
  local wiersz
  czytaj teksty --okno "$1" --pola || return 1
  while IFS= read -r wiersz; do
    [[ $wiersz == *$'\t*' ]] || continue
    wiersz=${wiersz%$'\t*'}
    [ "${wiersz%%$'\t'*}" = "$2" ] && { [ $# -lt 3 ] || [ "${wiersz#*$'\t'}" = "$3" ]; }
    return
  done <<<"$CZYTANE"
  return 1
}

nie_aktywne() { ! okno_aktywne "$1"; }

# drukarka TITLE NAME: the printer list of the dialog TITLE shows NAME.
drukarka() { ma_kontrolke "$1" "combo box	$2"; }

# The print dialog is Qt's own; the session runs in the C locale, so its title is Qt's.
OKNO_DRUKU="Print"
OKNO_WLASCIWOSCI="Printer Properties"

otworz_dialog() {
  klawisze "$OKNO_GLOWNE" ctrl+p || return 1
  czekaj 10 okno_aktywne "$OKNO_DRUKU" || blad "Ctrl+P did not open the print dialog, active: \"$(aktywne_okno)\"" || return 1
}

# The picture of the main window's client area less its menu bar, cropped as it is
# taken; written as the file's name says (.ppm: uncompressed, nothing to deflate).
klient() {
  import -display "$DISPLAY" -window "$(okno_id "$OKNO_GLOWNE")" -gravity SouthWest -crop 562x450+0+0 +repage \
    "$1" 2>>"$ARTEFAKTY/import.log"
}

# rmse A B: the normalised root-mean-square difference of two pictures, 0 to 1.
rmse() { compare -metric RMSE "$1" "$2" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p'; }
rowne_do() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b) }'; }

bez_zmian() {
  klient "$ROBOCZY/po.ppm" || blad "no picture of the main window" || return 1
  local r
  r=$(rmse "$ROBOCZY/przed.ppm" "$ROBOCZY/po.ppm")
  rowne_do "${r:-1}" 0.002 || blad "the main window changed (difference $r)"
}

start_z_kolejka() {
  drukarnia_start || return 1
  drukarnia_kolejka || return 1
  sesja_start --ekran 1024x768 --szyna || return 1
  program_start "$PROGRAM" CUPS_SERVER="$CUPS_SERVER"
  oblicz || return 1
  klient "$ROBOCZY/przed.ppm" || blad "no picture of the main window" || return 1
  zrzut 1-wyniki
}

# Three copies chosen in the dialog: one job, copies = 3 in its control file, no
# name, and the spooled document a one-page PDF holding the window's picture.
trzy_kopie() {
  otworz_dialog || return 1
  # "Options >>" shows the copies below the printer, making the dialog taller; the
  # field's place in the dialog is Qt's layout.
  local wys
  read -r _ _ _ wys < <(ramka_okna "$OKNO_DRUKU") || blad "no frame for \"$OKNO_DRUKU\"" || return 1
  klawisze "$OKNO_DRUKU" alt+o || return 1
  czekaj 10 wyzsze_niz "$OKNO_DRUKU" "$wys" || blad "Alt+O did not show the options" || return 1
  czekaj 10 jest_pole "$OKNO_DRUKU" "Copies:" || blad "Alt+O showed no \"Copies:\" field over AT-SPI" || return 1
  # Typed once the click has put the focus there, as a user looks before typing.
  wejscie mousemove --window "$(okno_id "$OKNO_DRUKU")" 100 195 click 1 || return 1
  czekaj 10 skupione "$OKNO_DRUKU" "Copies:" ||
    blad "a click on the copies left the focus elsewhere: $(atspi --okno "$OKNO_DRUKU" --pola | paste -sd'|')" || return 1
  wejscie key ctrl+a type 3 || return 1
  czekaj 10 pole_ma "$OKNO_DRUKU" "Copies:" 3 ||
    blad "typed 3 into the copies, the dialog's fields: $(atspi --okno "$OKNO_DRUKU" --pola | paste -sd'|')" || return 1
  zrzut 2-dialog
  klawisze "$OKNO_DRUKU" Return || return 1
  czekaj 10 okno_zamkniete "$OKNO_DRUKU" || blad "the print dialog did not close" || return 1
  czekaj 20 zadan_co_najmniej 1 || blad "no job reached the scheduler" || return 1
  stale_przez 2 jedno_zadanie || blad "$(ile_zadan) jobs, expected one" || return 1
  local c d
  c=$(zadania)
  d=$(dirname "$c")/d${c##*/c}-001
  [ "$(atrybut "$c" copies)" = 3 ] || blad "copies = $(atrybut "$c" copies), expected 3" || return 1
  atrybut "$c" job-name >"$ROBOCZY/nazwa" || blad "the job has no job-name" || return 1
  [ -z "$(cat "$ROBOCZY/nazwa")" ] || blad "job name \"$(cat "$ROBOCZY/nazwa")\", expected none" || return 1
  [ "$(head -c 5 "$d")" = "%PDF-" ] || blad "the spooled document is not a PDF" || return 1
  local strony
  strony=$(pdfinfo "$d" | awk '/^Pages:/ {print $2}')
  [ "$strony" = 1 ] || blad "the document has ${strony:-no} pages, expected 1" || return 1
  pdfimages -list "$d" | awk 'NR > 2 && $3 == "image" {print $4 "x" $5}' >"$ROBOCZY/obrazy"
  [ "$(cat "$ROBOCZY/obrazy")" = 562x450 ] || blad "pictures in the document: $(paste -sd, "$ROBOCZY/obrazy")" || return 1
  # Decoded by pdfimages into its own uncompressed PNM, a colour picture as .ppm.
  pdfimages "$d" "$ROBOCZY/obraz" || return 1
  [ -f "$ROBOCZY/obraz-000.ppm" ] || blad "no colour picture from the document:$(printf ' %s' "$ROBOCZY"/obraz-*)" || return 1
  local r
  r=$(rmse "$ROBOCZY/obraz-000.ppm" "$ROBOCZY/przed.ppm")
  # Stored losslessly: the window's pixels, every one.
  [ "${r:-1}" = 0 ] || blad "the printed picture differs from the window (difference $r)" || return 1
  # The document as spooled, for a human reading the artefacts of a failure.
  cp "$d" "$ARTEFAKTY/strona.pdf"
  bez_zmian
}

# A setting of the properties sheet reaches the job: Qt keeps it on the print engine,
# and the program's own job takes it from there.
opcje_zadania() {
  local przed
  przed=$(ile_zadan)
  otworz_dialog || return 1
  klawisze "$OKNO_DRUKU" alt+r || return 1
  czekaj 10 okno_aktywne "$OKNO_WLASCIWOSCI" ||
    blad "alt+R did not open the properties, active: \"$(aktywne_okno)\"" || return 1
  czekaj 10 ma_kontrolke "$OKNO_WLASCIWOSCI" "label	Page size:" ||
    blad "the properties did not open on their page settings (no \"Page size:\")" || return 1
  # The second tab, "Job Options"; the priority field's place is Qt's layout.
  klawisze "$OKNO_WLASCIWOSCI" ctrl+Tab || return 1
  czekaj 10 ma_kontrolke "$OKNO_WLASCIWOSCI" "label	Job priority:" ||
    blad "Ctrl+Tab did not show \"Job Options\" (no \"Job priority:\")" || return 1
  wejscie mousemove --window "$(okno_id "$OKNO_WLASCIWOSCI")" 200 143 click 1 || return 1
  czekaj 10 skupione "$OKNO_WLASCIWOSCI" "Job Control" 50 ||
    blad "a click on the priority (50) left the focus elsewhere: $(atspi --okno "$OKNO_WLASCIWOSCI" --pola | paste -sd'|')" ||
    return 1
  wejscie key ctrl+a type 77 || return 1
  czekaj 10 pole_z_tekstem "$OKNO_WLASCIWOSCI" 77 ||
    blad "typed 77 into the priority, the fields: $(atspi --okno "$OKNO_WLASCIWOSCI" --pola | paste -sd'|')" || return 1
  zrzut 3-opcje-zadania
  klawisze "$OKNO_WLASCIWOSCI" Return || return 1
  czekaj 10 okno_zamkniete "$OKNO_WLASCIWOSCI" || blad "the properties did not close" || return 1
  klawisze "$OKNO_DRUKU" alt+p || return 1
  czekaj 10 okno_zamkniete "$OKNO_DRUKU" || blad "the print dialog did not close" || return 1
  czekaj 20 zadan_co_najmniej $((przed + 1)) || blad "no job reached the scheduler" || return 1
  local c
  c=$(zadania | tail -n1)
  [ "$(atrybut "$c" job-priority)" = 77 ] || blad "job-priority = $(atrybut "$c" job-priority), expected 77" || return 1
  bez_zmian
}

# A queue that refuses jobs: the error box, no job, the window as it was.
odmowa() {
  cupsreject "$KOLEJKA" || blad "cupsreject failed" || return 1
  local przed
  przed=$(ile_zadan)
  otworz_dialog || return 1
  klawisze "$OKNO_DRUKU" Return || return 1
  czekaj 10 okno_aktywne "$OKNO_BLEDU" || blad "no error box after a refused job, active: \"$(aktywne_okno)\"" || return 1
  zrzut 3-odmowa
  klawisze "$OKNO_BLEDU" Return || return 1
  czekaj 10 okno_zamkniete "$OKNO_BLEDU" || blad "Return did not dismiss the error box" || return 1
  [ "$(ile_zadan)" = "$przed" ] || blad "a refused print left a job" || return 1
  cupsaccept "$KOLEJKA"
  bez_zmian
}

# A queue added after the first print is offered at the next Ctrl+P, and the job goes
# there. The printer list has the keyboard focus; a letter picks the printer.
nowa_kolejka() {
  drukarnia_kolejka Drugi || return 1
  otworz_dialog || return 1
  klawisze "$OKNO_DRUKU" d || return 1
  czekaj 10 drukarka "$OKNO_DRUKU" Drugi || blad "the key d did not pick the new queue Drugi" || return 1
  zrzut 5-nowa-kolejka
  klawisze "$OKNO_DRUKU" Return || return 1
  czekaj 10 okno_zamkniete "$OKNO_DRUKU" || blad "the print dialog did not close" || return 1
  czekaj 20 zadania_na Drugi ||
    blad "no job on the new queue; jobs: $(lpstat -W all -o | tr '\n' ' ')" || return 1
  [ "$(zadania_kolejki Drugi)" = 1 ] || blad "$(zadania_kolejki Drugi) jobs on the new queue" || return 1
  # The dialog was made again for the new list; the copies chosen before still hold.
  local c
  c=$(zadania | tail -n1)
  [ "$(atrybut "$c" copies)" = 3 ] || blad "copies = $(atrybut "$c" copies) on the new queue, expected 3" || return 1
  bez_zmian
}

# A queue taken away while the dialog is open and then chosen: the error box, and no
# job anywhere (Qt would leave the job on the printer chosen before).
usunieta_kolejka() {
  otworz_dialog || return 1
  klawisze "$OKNO_DRUKU" k || return 1
  czekaj 10 drukarka "$OKNO_DRUKU" "$KOLEJKA" || blad "the key k did not pick $KOLEJKA" || return 1
  lpadmin -x Drugi >>"$ARTEFAKTY/lpadmin.log" 2>&1 || blad "lpadmin could not remove Drugi" || return 1
  # The entry before, with an arrow key: a letter so soon after the k would make one
  # word with it (the list's keyboard search).
  klawisze "$OKNO_DRUKU" Up || return 1
  czekaj 10 drukarka "$OKNO_DRUKU" Drugi || blad "the key Up did not pick the removed queue Drugi" || return 1
  zrzut 6-wybrana-usunieta
  local przed
  przed=$(ile_zadan)
  klawisze "$OKNO_DRUKU" Return || return 1
  czekaj 10 okno_aktywne "$OKNO_BLEDU" || blad "no error box for a printer gone, active: \"$(aktywne_okno)\"" || return 1
  zrzut 7-usunieta-kolejka
  klawisze "$OKNO_BLEDU" Return || return 1
  czekaj 10 okno_zamkniete "$OKNO_BLEDU" || blad "Return did not dismiss the error box" || return 1
  stale_przez 2 tyle_zadan "$przed" || blad "a job for a printer gone: $(lpstat -W all -o | tr '\n' ' ')" || return 1
  bez_zmian || return 1
  # The next showing offers only what is there: the job goes to the one queue left.
  otworz_dialog || return 1
  klawisze "$OKNO_DRUKU" d Return || return 1
  czekaj 10 okno_zamkniete "$OKNO_DRUKU" || blad "the print dialog did not close" || return 1
  czekaj 20 zadan_co_najmniej $((przed + 1)) || blad "no job on $KOLEJKA after the removal" || return 1
  okno_zamkniete "$OKNO_BLEDU" || blad "an error box after printing on $KOLEJKA" || return 1
  bez_zmian
}

# blad_zamiast_dialogu SCREENSHOT: with the settings worked out, Ctrl+P shows the
# error box within 10 s and no print dialog; Return dismisses it and the main window
# comes back as it was.
blad_zamiast_dialogu() {
  oblicz || return 1
  klient "$ROBOCZY/przed.ppm" || return 1
  klawisze "$OKNO_GLOWNE" ctrl+p || return 1
  w_ciagu 10 okno_aktywne "$OKNO_BLEDU" || blad "no error box within 10 s, active: \"$(aktywne_okno)\"" || return 1
  okno_zamkniete "$OKNO_DRUKU" || blad "the print dialog opened" || return 1
  zrzut "$1"
  klawisze "$OKNO_BLEDU" Return || return 1
  czekaj 10 okno_zamkniete "$OKNO_BLEDU" || blad "Return did not dismiss the error box" || return 1
  czekaj 5 okno_aktywne "$OKNO_GLOWNE" || blad "the main window did not come back" || return 1
  bez_zmian
}

# A scheduler without printers: Ctrl+P shows the error box at once, no dialog.
bez_drukarek() {
  sesja_zakoncz
  drukarnia_stop
  drukarnia_start || return 1
  sesja_start --ekran 1024x768 --szyna || return 1
  program_start "$PROGRAM" CUPS_SERVER="$CUPS_SERVER"
  blad_zamiast_dialogu 4-bez-drukarek || return 1
  [ "$(ile_zadan)" = 0 ] || blad "a job without a printer" || return 1
  klawisze "$OKNO_GLOWNE" ctrl+x || return 1
  czekaj 10 program_zakonczony || blad "Ctrl+X did not end the program" || return 1
  drukarnia_stop
}

# A scheduler that takes the connection and never answers: the error box within a few
# seconds, no dialog, and the program goes on.
MILCZACY_PID=""
bez_odpowiedzi() {
  sesja_zakoncz
  local gniazdo=$ROBOCZY/milczacy.sock
  rm -f "$gniazdo"
  # Listens and never reads; ends by itself.
  w_tle "$PYTHON" -c 'import socket, sys, time
s = socket.socket(socket.AF_UNIX); s.bind(sys.argv[1]); s.listen(16); time.sleep(300)' "$gniazdo" \
    >>"$ARTEFAKTY/milczacy.log" 2>&1
  MILCZACY_PID=$!
  czekaj 10 test -S "$gniazdo" || blad "the silent scheduler did not start" || return 1
  sesja_start --ekran 1024x768 --szyna || return 1
  program_start "$PROGRAM" CUPS_SERVER="$gniazdo"
  blad_zamiast_dialogu 8-bez-odpowiedzi || return 1
  klawisze "$OKNO_GLOWNE" ctrl+x || return 1
  czekaj 10 program_zakonczony || blad "Ctrl+X did not end the program" || return 1
  kill "$MILCZACY_PID" 2>/dev/null
  wait "$MILCZACY_PID" 2>/dev/null
  MILCZACY_PID=""
}

# On a Polish desktop Qt's print dialog and its properties sheet speak Polish, read
# over the accessibility bus; the program's own error box keeps its one "OK".
po_polsku() {
  sesja_zakoncz
  drukarnia_start || return 1
  drukarnia_kolejka || return 1
  SESJA_LANG=pl_PL.UTF-8 sesja_start --ekran 1024x768 --szyna || return 1
  program_start "$PROGRAM" CUPS_SERVER="$CUPS_SERVER"
  oblicz || return 1
  local dialog=Drukowanie
  klawisze "$OKNO_GLOWNE" ctrl+p || return 1
  czekaj 10 okno_aktywne "$dialog" || blad "no Polish print dialog, active: \"$(aktywne_okno)\"" || return 1
  czekaj 10 atspi --okno "$dialog" --kontrolki >"$ROBOCZY/kontrolki" || blad "the dialog's controls could not be read" || return 1
  cp "$ROBOCZY/kontrolki" "$ARTEFAKTY/kontrolki-dialogu.txt"
  grep -qx $'push button\tAnuluj' "$ROBOCZY/kontrolki" ||
    blad "no \"Anuluj\" button: $(grep 'push button' "$ROBOCZY/kontrolki" | cut -f2 | paste -sd,)" || return 1
  zrzut 9-dialog-po-polsku
  # The properties sheet: the button after the printer list.
  klawisze "$dialog" Tab space || return 1
  czekaj 10 nie_aktywne "$dialog" || blad "Tab and space did not open the properties" || return 1
  zrzut 10-wlasciwosci-po-polsku
  wejscie key Escape
  klawisze "$dialog" Escape || return 1
  czekaj 10 okno_zamkniete "$dialog" || blad "Escape did not close the print dialog" || return 1
  # A refused job: our error box, captioned and buttoned as always.
  cupsreject "$KOLEJKA" || blad "cupsreject failed" || return 1
  klawisze "$OKNO_GLOWNE" ctrl+p || return 1
  # The dialog comes back with the focus where it was left, on the properties button.
  klawisze "$dialog" alt+d || return 1
  czekaj 10 okno_aktywne "$OKNO_BLEDU" || blad "no error box, active: \"$(aktywne_okno)\"" || return 1
  czekaj 10 atspi --okno "$OKNO_BLEDU" --kontrolki >"$ROBOCZY/kontrolki" || blad "the error box could not be read" || return 1
  [ "$(grep -c 'push button' "$ROBOCZY/kontrolki")" = 1 ] && grep -qx $'push button\tOK' "$ROBOCZY/kontrolki" ||
    blad "error box buttons: $(grep 'push button' "$ROBOCZY/kontrolki" | cut -f2 | paste -sd,)" || return 1
  zrzut 11-blad-po-polsku
  klawisze "$OKNO_BLEDU" Return || return 1
  czekaj 10 okno_zamkniete "$OKNO_BLEDU" || blad "Return did not dismiss the error box" || return 1
  klawisze "$OKNO_GLOWNE" ctrl+x || return 1
  czekaj 10 program_zakonczony || blad "Ctrl+X did not end the program" || return 1
  drukarnia_stop
}

KOPIE=(
  "start_z_kolejka:private scheduler with a colour queue; results shown"
  "trzy_kopie:three copies: one job, copies 3, no name, one-page PDF of the window"
  "nowa_kolejka:a queue added after the first print is offered and gets the job"
  "usunieta_kolejka:a queue removed while the dialog is open: error box, no job; then not offered")
OPCJE=(
  "start_z_kolejka:private scheduler with a colour queue; results shown"
  "opcje_zadania:a setting of the properties sheet reaches the job"
  "odmowa:a queue that refuses the job: error box, nothing else changes")
BEZ_DRUKAREK=("bez_drukarek:no printer at all: Ctrl+P shows the error box, no dialog")
BEZ_ODPOWIEDZI=("bez_odpowiedzi:a scheduler that never answers: error box within seconds, no dialog")
PO_POLSKU=("po_polsku:Polish desktop: Qt's print dialog in Polish, our error box as always")
case $GRUPA in
  kopie) scenariusze "${KOPIE[@]}" ;;
  opcje) scenariusze "${OPCJE[@]}" ;;
  bez_drukarek) scenariusze "${BEZ_DRUKAREK[@]}" ;;
  bez_odpowiedzi) scenariusze "${BEZ_ODPOWIEDZI[@]}" ;;
  po_polsku) scenariusze "${PO_POLSKU[@]}" ;;
  "")
    # One after another; the second group starts from a scheduler of its own.
    nowa_sesja() { sesja_zakoncz; drukarnia_stop; }
    scenariusze "${KOPIE[@]}" "nowa_sesja:the next group in a session of its own" "${OPCJE[@]}" \
      "${BEZ_DRUKAREK[@]}" "${BEZ_ODPOWIEDZI[@]}" "${PO_POLSKU[@]}" ;;
esac
rc=$?
drukarnia_stop
[ -z "$MILCZACY_PID" ] || { kill "$MILCZACY_PID" 2>/dev/null; wait "$MILCZACY_PID" 2>/dev/null; }
exit $rc
