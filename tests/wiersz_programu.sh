#!/usr/bin/env bash
# The real program's command line, with no display at all: help, version, one setting,
# a stream, bad input and its exit status.
#     tests/wiersz_programu.sh path/to/brenvik
set -uo pipefail
program=$1
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export LC_ALL=C.UTF-8
# A folder of the run's own for what the program writes on standard error, gone at
# the end however the script ends.
tymczasowy=$(mktemp -d "${TMPDIR:-/tmp}/brenvik-wiersz.XXXXXX") || exit 1
trap 'rm -rf "$tymczasowy"' EXIT
bledy=0
sprawdz() {   # description expected-status expected-stdout expected-stderr command...
  local opis=$1 status=$2 wyjscie=$3 bledy_oczekiwane=$4
  shift 4
  local out err rc=0
  out=$("$@" 2>"$tymczasowy/stderr") || rc=$?
  err=$(cat "$tymczasowy/stderr")
  if [ "$rc" != "$status" ] || { [ "$wyjscie" != "*" ] && [ "$out" != "$wyjscie" ]; } ||
    { [ "$bledy_oczekiwane" != "*" ] && [ "$err" != "$bledy_oczekiwane" ]; }; then
    echo "FAIL $opis: status $rc, stdout [$out], stderr [$err]"
    bledy=$((bledy + 1))
  else
    echo "ok   $opis"
  fi
}
tab=$'\t'
sprawdz "one setting" 0 $'130 m\n170 m\n244 m' "" "$program" --oblicz 30 10 6
sprawdz "one setting, rejected height" 2 "" "Podałeś zły format wysokości" "$program" --oblicz 2,5 10 6
sprawdz "stream" 0 "30${tab}10${tab}6${tab}130 m${tab}170 m${tab}244 m
12${tab}7${tab}15${tab}46 m${tab}98 m${tab}brak zasiegu" "" \
  "$program" --oblicz - < <(printf '30 10 6\n12 7 15\n')
sprawdz "stream with a bad line" 2 "30${tab}10${tab}6${tab}130 m${tab}170 m${tab}244 m" \
  "wiersz 2: Podałeś zły format kąta pochylenia" "$program" --oblicz - < <(printf '30 10 6\n30 p 6\n1 1 1\n')
sprawdz "help is Polish" 0 "*" "" bash -c "\"$program\" --help | grep -q 'Użycie: brenvik'"
sprawdz "version" 0 "Brenvik 1.0" "" "$program" --version
sprawdz "unknown option" 2 "" "*" "$program" --nic
sprawdz "arguments without --oblicz" 2 "" "*" "$program" 30 10 6
sprawdz "--oblicz with two numbers" 2 "" "*" "$program" --oblicz 30 10
# A million lines in seconds: nothing is asserted on time, only that all are answered.
sprawdz "a million lines" 0 "1000000" "" bash -c \
  "awk 'BEGIN { for (i = 0; i < 1000000; i++) print i % 1000, i % 91, i % 181 }' | \"$program\" --oblicz - | wc -l"
((bledy == 0))
