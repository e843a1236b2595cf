#!/usr/bin/env bash
# The session helpers' own checks, without an X server: programs found off an ordinary
# user's PATH and the two messages for one that is not found, the clean-up's one scan
# finding exactly the processes that carry the session's mark, a wait that gives up
# saying what it waited for, a poll's pause that starts no program, a bound that is
# not stretched, the questions and X input to the window helper, the questions to the
# accessibility reader, and a line looked for in a file.
#
#     tests/e2e/sesja_test.sh FOLDER      # fixtures go to FOLDER (emptied first)
set -uo pipefail

TUTAJ=$(cd "$(dirname "$0")" && pwd)
[ $# -eq 1 ] || { echo "usage: $0 FOLDER" >&2; exit 2; }
FIKSTURY=$1
rm -rf "$FIKSTURY"
mkdir -p "$FIKSTURY/sbin" "$FIKSTURY/bin" || exit 1
# shellcheck source=sesja.sh
source "$TUTAJ/sesja.sh"

zdane=0 niezdane=0
sprawdz() {
  local opis=$1
  shift
  if "$@"; then
    echo "ok   $opis"
    ((zdane++))
  else
    echo "FAIL $opis"
    ((niezdane++))
  fi
}

# A Debian login's PATH, and a program that only an administrator's folder holds: a
# fake one of the fixture's own, so that the check does not depend on what is installed.
LOGIN_PATH=/usr/local/bin:/usr/bin:/bin:/usr/games
printf '#!/bin/sh\necho sbin-program\n' >"$FIKSTURY/sbin/brenvik-narzedzie"
chmod +x "$FIKSTURY/sbin/brenvik-narzedzie"
# A package surely installed (the one that brings the shell), and one surely not.
ZAINSTALOWANY=$(dpkg-query -S "$(realpath /bin/bash)" 2>/dev/null | head -n1 | cut -d: -f1)
: "${ZAINSTALOWANY:=bash}"
BRAKUJACY=brenvik-pakiet-ktorego-nie-ma

znaleziony_w_sbin() {
  local sciezka
  sciezka=$(PATH=$LOGIN_PATH SESJA_SBIN=$FIKSTURY/sbin narzedzie brenvik-narzedzie "$ZAINSTALOWANY" 2>/dev/null) &&
    [ "$sciezka" = "$FIKSTURY/sbin/brenvik-narzedzie" ]
}
sprawdz "a program only in sbin is found with a login PATH" znaleziony_w_sbin

# Debian's own: cups-client's lpadmin lives in /usr/sbin, which a login PATH lacks.
lpadmin_w_usr_sbin() {
  [ -x /usr/sbin/lpadmin ] || { echo "     (no /usr/sbin/lpadmin here: cups-client is not installed)"; return 0; }
  [ "$(PATH=$LOGIN_PATH narzedzie lpadmin cups-client)" = /usr/sbin/lpadmin ]
}
sprawdz "lpadmin is found in /usr/sbin with a login PATH" lpadmin_w_usr_sbin

# wymagaj_narzedzi: runs it in a subshell (it exits), then the program by its bare name.
po_nazwie() {
  local wynik
  wynik=$(PATH=$LOGIN_PATH SESJA_SBIN=$FIKSTURY/sbin
    wymagaj_narzedzi brenvik-narzedzie:"$ZAINSTALOWANY" && brenvik-narzedzie) && [ "$wynik" = sbin-program ]
}
sprawdz "wymagaj_narzedzi makes a program of sbin callable by its name" po_nazwie

# komunikat NAME PACKAGE: what narzedzie says for a program it does not find; fails
# when it finds it.
komunikat() {
  local rc=0
  PATH=$LOGIN_PATH SESJA_SBIN=$FIKSTURY/sbin narzedzie "$1" "$2" 2>"$FIKSTURY/komunikat" >/dev/null || rc=$?
  ((rc != 0)) && cat "$FIKSTURY/komunikat"
}
brak_pakietu() {
  local k
  k=$(komunikat brenvik-nie-ma "$BRAKUJACY") || return 1
  [[ $k == *"package $BRAKUJACY is not installed"* ]] && [[ $k == *brenvik-nie-ma* ]] && [[ $k != *"not on PATH"* ]]
}
sprawdz "a program of a package not installed: the message names the package as missing" brak_pakietu
poza_path() {
  local k
  k=$(komunikat brenvik-nie-ma "$ZAINSTALOWANY") || return 1
  [[ $k == *"not on PATH ($LOGIN_PATH)"* ]] && [[ $k == *"$ZAINSTALOWANY is installed"* ]] &&
    [[ $k != *"not installed"* ]]
}
sprawdz "a program not found though its package is installed: the message says so, not \"missing\"" poza_path
wymaga_i_konczy() {
  local rc=0
  (PATH=$LOGIN_PATH wymagaj_narzedzi brenvik-nie-ma:"$BRAKUJACY" 2>/dev/null; echo dalej) >"$FIKSTURY/dalej" || rc=$?
  ((rc == 1)) && [ ! -s "$FIKSTURY/dalej" ]
}
sprawdz "wymagaj_narzedzi exits 1 when a program is missing" wymaga_i_konczy

# The clean-up's scan: a marked process and its marked child are found, an unmarked one
# beside them is not, and nothing is found once they ended.
skan() {
  local ja obcy znalezione
  w_tle sleep 300
  ja=$!
  w_tle sh -c 'sleep 300 & wait'
  local rodzic=$!
  sleep 300 &
  obcy=$!
  czekaj 10 bash -c "pgrep -P $rodzic >/dev/null" || return 1
  local dziecko
  dziecko=$(pgrep -P "$rodzic")
  nasze_procesy
  znalezione=$(printf '%s\n' $NASZE | sort -n | paste -sd' ')
  kill "$ja" "$rodzic" "$dziecko" "$obcy" 2>/dev/null
  wait "$ja" "$rodzic" "$obcy" 2>/dev/null
  [ "$znalezione" = "$(printf '%s\n' "$ja" "$rodzic" "$dziecko" | sort -n | paste -sd' ')" ] ||
    { echo "     found: $znalezione; marked: $ja $rodzic $dziecko; not marked: $obcy"; return 1; }
  czekaj 10 bash -c "[ -z \"\$(grep -lzxF -- '$SESJA_ZNACZNIK' /proc/[0-9]*/environ 2>/dev/null)\" ]"
}
sprawdz "the clean-up's one scan finds the marked processes and only those" skan

# A wait that gives up names what it waited for, after the deadline it was given.
poddaje_sie() {
  local start=$SECONDS
  CZEKAJ_DO=1 czekaj 1 test -e "$FIKSTURY/nigdy" && return 1
  [[ $BLAD == *"waiting for: test -e $FIKSTURY/nigdy"* ]] && ((SECONDS - start <= 5))
}
sprawdz "a wait that gives up says what it waited for" poddaje_sie

# The pause between two checks is a tenth of a second that starts no program: with no
# PATH at all (no sleep to run) a wait makes about ten checks a second, not thousands
# and not one. The deadline counts whole seconds ($SECONDS), so a wait of 2 s lasts
# between one and two: the checks are counted against the time it really took.
ile_sprawdzen=0
policz() { ((++ile_sprawdzen)); false; }
pauza_bez_procesow() {
  drzemka
  ile_sprawdzen=0
  (
    teraz_us
    poczatek=$TERAZ_US
    PATH=/nieistniejacy CZEKAJ_DO=2 czekaj 2 policz
    teraz_us
    echo "$ile_sprawdzen $(((TERAZ_US - poczatek) / 1000))"
  ) >"$FIKSTURY/sprawdzenia" 2>&1
  local n ms
  read -r n ms <"$FIKSTURY/sprawdzenia"
  # A pause of 0.1 to 0.2 s on average (a busy machine wakes a reader late), and at
  # least the second the deadline gives.
  [[ $n =~ ^[0-9]+$ && $ms =~ ^[0-9]+$ ]] && ((ms >= 950 && n >= ms / 200 && n <= ms / 100 + 2)) ||
    { echo "     checks: $n in $ms ms"; return 1; }
}
sprawdz "a poll's pause is a tenth of a second and starts no program" pauza_bez_procesow

# A bound is not a wait: it is not stretched to $CZEKAJ_DO, it says what did not come in
# time, under a locale whose decimal mark is a comma too; a thing that comes in time
# passes.
czas_ms() { local t=${EPOCHREALTIME//[!0-9]/}; echo $((t / 1000)); }
granica() {
  local jezyk start ms
  for jezyk in C.UTF-8 pl_PL.UTF-8; do
    (
      LC_ALL=$jezyk
      teraz_us
      [[ $TERAZ_US =~ ^[0-9]{16,}$ ]] || { echo "     $jezyk: the time now read as \"$TERAZ_US\""; exit 1; }
      start=$(czas_ms)
      CZEKAJ_DO=45 w_ciagu 1 test -e "$FIKSTURY/nigdy" && exit 1
      ms=$(($(czas_ms) - start))
      [[ $BLAD == *"not within the bound: test -e $FIKSTURY/nigdy"* ]] && ((ms >= 1000 && ms < 4000)) ||
        { echo "     $jezyk: after $ms ms: $BLAD"; exit 1; }
      rm -f "$FIKSTURY/zaraz"
      (sleep 0.3; : >"$FIKSTURY/zaraz") &
      w_ciagu 5 test -e "$FIKSTURY/zaraz" || { echo "     $jezyk: $BLAD"; exit 1; }
      wait
    ) || return 1
  done
}
sprawdz "a bound gives up on time, not stretched, and says what it did not see" granica

# stale_przez: its length in tenths of a second, rounded, is the number of pauses; a
# check that fails once ends it at once.
stale_liczy() {
  local s oczekiwane
  for s in 0:1 0.5:6 0.24:3 0.25:4 1:11; do
    ile_sprawdzen=0
    liczy() { ((++ile_sprawdzen)); }
    stale_przez "${s%%:*}" liczy || return 1
    oczekiwane=${s#*:}
    ((ile_sprawdzen == oczekiwane)) || { echo "     stale_przez ${s%%:*}: $ile_sprawdzen checks, expected $oczekiwane"; return 1; }
  done
  ile_sprawdzen=0
  trzeci_nie() { ((++ile_sprawdzen < 3)); }
  stale_przez 1 trzeci_nie && return 1
  ((ile_sprawdzen == 3)) || { echo "     ended after $ile_sprawdzen checks, expected 3"; return 1; }
}
sprawdz "stale_przez checks every tenth of a second for as long as it is told" stale_liczy

# The window helper's questions and answers, with a stand-in for it that answers every
# question late first (with another question's tag), then rightly: the late answer is
# passed over, in the script's shell and in a $(...) of it; a helper gone is told apart
# (status 2, for the callers to ask xdotool instead). X input reaches the helper as its
# arguments, each whole (the stand-in takes one chain and refuses the rest, as the
# helper refuses what it cannot send), and without a helper goes to xdotool.
cat >"$FIKSTURY/okna" <<'KONIEC'
#!/usr/bin/env bash
while IFS=$'\x1f' read -r tag pytanie tytul; do
  printf 'inne.1\x1fza pozno\n'
  if [ "$pytanie" = aktywne ]; then
    printf '%s\x1f1 Okno\n' "$tag"
  elif [ "$pytanie" = wejscie ]; then
    if [ "$tytul" = $'type\x1f--delay\x1f20\x1f4 2' ]; then printf '%s\x1fok\n' "$tag"; else printf '%s\x1fblad: not this\n' "$tag"; fi
  else
    printf '%s\x1f%s=%s\n' "$tag" "$pytanie" "$tytul"
  fi
done <"$1" >"$2"
KONIEC
cat >"$FIKSTURY/bin/xdotool" <<'KONIEC'
#!/usr/bin/env bash
printf '%s|' "$@" >"${0%/*}/xdotool.args"
KONIEC
chmod +x "$FIKSTURY/bin/xdotool"
chmod +x "$FIKSTURY/okna"
pytania_oknom() {
  local ROBOCZY=$FIKSTURY ARTEFAKTY=$FIKSTURY E2E_OKNA_X11=$FIKSTURY/okna kod=0
  okna_start || { echo "     $BLAD"; return 1; }
  odpowiedzi_okien || kod=$?
  [ -z "$OKNA_PID" ] || { kill "$OKNA_PID"; wait "$OKNA_PID"; } 2>/dev/null
  return "$kod"
}
odpowiedzi_okien() {
  local wynik kod=0
  okna id "Ustawienie anteny, a więc" && [ "$ODP" = "id=Ustawienie anteny, a więc" ] || { echo "     answer: $ODP"; return 1; }
  wynik=$(okno_id "Drugie") && [ "$wynik" = "id=Drugie" ] || { echo "     in a subshell: $wynik"; return 1; }
  okno_aktywne Okno && ! okno_aktywne Inne && [ "$(aktywne_okno)" = Okno ] || { echo "     the active window: $ODP"; return 1; }
  wejscie type --delay 20 "4 2" || { echo "     X input refused: $BLAD"; return 1; }
  ! wejscie type --delay 20 4 2 && [[ $BLAD == *"not this"* ]] || { echo "     a refusal not told: $BLAD"; return 1; }
  { kill "$OKNA_PID" && wait "$OKNA_PID"; } 2>/dev/null
  okna id Okno || kod=$?
  ((kod == 2)) || { echo "     with the helper gone: status $kod"; return 1; }
  PATH=$FIKSTURY/bin:$PATH wejscie key --delay 20 ctrl+v "shift+Insert" &&
    [ "$(<"$FIKSTURY/bin/xdotool.args")" = "key|--delay|20|ctrl+v|shift+Insert|" ] ||
    { echo "     without a helper, xdotool was given: $(cat "$FIKSTURY/bin/xdotool.args" 2>&1)"; return 1; }
  OKNA_PID=""
}
sprawdz "the window helper's late answers are passed over, a helper gone is told; X input reaches it whole, else xdotool" pytania_oknom

# The accessibility reader's answers, with a stand-in for the session's reader that
# first answers late (another read's mark, status 5), then with the reader and the
# arguments it was asked, an empty line in the middle and one at the end, and status 3
# when asked "blad"; each answer's output in the file beside the FIFO, as the reader
# writes it. atspi prints every line as it came, czytaj puts the answer in CZYTANE as
# $(...) would and gives the status, czytany_wiersz finds whole lines only.
cat >"$FIKSTURY/czytnik" <<'KONIEC'
#!/usr/bin/env bash
exec 3<>"$1"
while IFS=$'\x1f' read -r -u 3 odp znak czytelnik _ pid reszta; do
  printf 'za pozno\n' >"$odp.txt"
  printf '\x02inny.1\n\x045\n' >"$odp"
  printf '%s %s\n\n%s\n\n' "$czytelnik" "$pid" "${reszta//$'\x1f'/ }" >"$odp.txt"
  {
    printf '\x02%s\n' "$znak"
    if [ "$reszta" = blad ]; then printf '\x043\n'; else printf '\x040\n'; fi
  } >"$odp"
done
KONIEC
chmod +x "$FIKSTURY/czytnik"
odpowiedzi_czytnika() {
  local ROBOCZY=$FIKSTURY ARTEFAKTY=$FIKSTURY APP_PID=77 kod=0
  ATSPI_FIFO=$FIKSTURY/atspi.fifo
  rm -f "$ATSPI_FIFO"
  mkfifo "$ATSPI_FIFO" || return 1
  "$FIKSTURY/czytnik" "$ATSPI_FIFO" &
  ATSPI_PID=$!
  czytane_odpowiedzi || kod=$?
  kill "$ATSPI_PID" 2>/dev/null
  wait "$ATSPI_PID" 2>/dev/null
  ATSPI_PID=""
  return "$kod"
}
czytane_odpowiedzi() {
  local wynik kod=0
  czytaj okna --okno "Altair XP" --skupione || { echo "     status $?"; return 1; }
  [ "$CZYTANE" = $'okna 77\n\n--okno Altair XP --skupione' ] || { echo "     read: $CZYTANE"; return 1; }
  czytany_wiersz "okna 77" && czytany_wiersz "" && ! czytany_wiersz "okna" && ! czytany_wiersz "77" ||
    { echo "     whole lines: not told apart in $CZYTANE"; return 1; }
  czytaj teksty blad || kod=$?
  ((kod == 3)) && [ "$CZYTANE" = $'teksty 77\n\nblad' ] || { echo "     status $kod: $CZYTANE"; return 1; }
  atspi --okna >"$FIKSTURY/wypisane"
  printf 'teksty 77\n\n--okna\n\n' | cmp -s - "$FIKSTURY/wypisane" ||
    { echo "     printed: $(od -c "$FIKSTURY/wypisane" | head -n3)"; return 1; }
  wynik=$(czytnik tekst) && [ "$wynik" = $'czytnik 77\n\ntekst' ] || { echo "     in a subshell: $wynik"; return 1; }
}
sprawdz "the reader's late answers are passed over; czytaj and atspi give its lines and status" odpowiedzi_czytnika

# wiersz_w_pliku, which a wait for a helper's "ready" polls: a whole line, the last one
# too when it has no newline yet; not a part of a line, and no file is no line.
wiersz_pliku() {
  local tresc=$1 wiersz=$2 oczekiwane=$3 wynik=0
  rm -f "$FIKSTURY/wiersze"
  [ "$tresc" = BRAK ] || printf '%s' "$tresc" >"$FIKSTURY/wiersze"
  wiersz_w_pliku "$wiersz" "$FIKSTURY/wiersze" && wynik=1
  [ "$wynik" = "$oczekiwane" ] || { echo "     \"${tresc//$'\n'/\\n}\": found $wynik, expected $oczekiwane"; return 1; }
}
wiersze_pliku() {
  wiersz_pliku $'gotowe\n' gotowe 1 && wiersz_pliku $'start\ngotowe\n' gotowe 1 && wiersz_pliku gotowe gotowe 1 &&
    wiersz_pliku $'niegotowe\n' gotowe 0 && wiersz_pliku $'gotowe juz\n' gotowe 0 && wiersz_pliku $'\n' gotowe 0 &&
    wiersz_pliku BRAK gotowe 0
}
sprawdz "a line of a file is found whole, in a file still being written" wiersze_pliku

# The program's exit status, read while it is still ending: the status it ends with,
# whichever of the waiter and the program comes first.
status_konczacego() {
  local kod
  for kod in 0 7 139; do
    (sleep 0.3; exit "$kod") &
    APP_PID=$!
    program_status
    [ "$KOD_PROGRAMU" = "$kod" ] || { echo "     ended with $kod, read $KOD_PROGRAMU"; return 1; }
    [ -z "$APP_PID" ] || return 1
  done
}
sprawdz "program_status gives the status of a program still ending" status_konczacego

# A script's group of scenarios: none or a known one goes on, another ends the script
# with its usage and the groups.
grupy() {
  (wymagaj_grupy "" "PROGRAM" a b) && (wymagaj_grupy b "PROGRAM" a b) || return 1
  local wyjscie kod=0
  wyjscie=$(wymagaj_grupy c "PROGRAM" a b 2>&1) || kod=$?
  [ "$kod" = 2 ] && [[ $wyjscie == *"PROGRAM [a|b]" ]] || { echo "     status $kod: $wyjscie"; return 1; }
}
sprawdz "an unknown group of scenarios ends the script with its usage" grupy

echo "e2e: $zdane passed, $niezdane failed"
((niezdane == 0)) && rm -rf "$FIKSTURY"
((niezdane == 0))
