#!/usr/bin/env bash
# The real program's command line, with no display at all: help, version, one setting,
# a stream, the tilt for a target, bad input, output that cannot be written and input
# that cannot be read, each with its exit status and messages.
#     tests/wiersz_programu.sh path/to/brenvik
set -uo pipefail
# The interpreter the build found (CTest gives it; Debian's before a version manager's
# on PATH, which starts one from a script, half a second of CPU a start), else PATH's.
PYTHON=${BRENVIK_PYTHON:-python3}
program=$1
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export LC_ALL=C.UTF-8
# A folder of the run's own, gone at the end however the script ends.
tmp=$(mktemp -d "${TMPDIR:-/tmp}/brenvik-wiersz.XXXXXX") || exit 1
trap 'rm -rf "$tmp"' EXIT
bledy=0

# sprawdz description expected-status expected-stdout expected-stderr command...
# "*" takes any stdout or stderr. The command runs in a subshell with the program as $P,
# as a shell of its own would run it (no pipefail: a pipeline's status is its last
# command's), without starting one.
sprawdz() {
  local opis=$1 status=$2 wyjscie=$3 bledy_oczekiwane=$4
  shift 4
  local out err rc=0
  out=$(set +o pipefail; P=$program; eval "$*" 2>"$tmp/err") || rc=$?
  err=$(<"$tmp/err")
  if [ "$rc" != "$status" ] || { [ "$wyjscie" != "*" ] && [ "$out" != "$wyjscie" ]; } ||
    { [ "$bledy_oczekiwane" != "*" ] && [ "$err" != "$bledy_oczekiwane" ]; }; then
    echo "FAIL $opis: status $rc, stdout [$out], stderr [$err]"
    bledy=$((bledy + 1))
  else
    echo "ok   $opis"
  fi
}
tab=$'\t'
wyniki='130 m\n170 m\n244 m'   # printf %b makes the line breaks
pomoc="Pomoc: brenvik --help"
pelny="brenvik: Nie można pisać na standardowe wyjście: brak miejsca na urządzeniu"
zamkniete_wyjscie="brenvik: Nie można pisać na standardowe wyjście: strumień jest zamknięty albo otwarty w przeciwnym kierunku"
zamkniete_wejscie="brenvik: Nie można czytać ze standardowego wejścia: strumień jest zamknięty albo otwarty w przeciwnym kierunku"
nieosiagalny="Przy żadnym pochyleniu od 0 do 90 stopni zewnętrzna krawędź wiązki nie pada na ziemię w odległości do"
mkdir "$tmp/katalog"

while IFS='|' read -r opis status wyjscie bledy_oczekiwane polecenie; do
  [ -z "$opis" ] && continue
  printf -v wyjscie '%b' "$wyjscie"
  printf -v bledy_oczekiwane '%b' "$bledy_oczekiwane"
  sprawdz "$opis" "$status" "$wyjscie" "$bledy_oczekiwane" "$polecenie"
done <<EOF
one setting|0|$wyniki||"\$P" --oblicz 30 10 6
one setting, rejected height|2||brenvik: Podałeś zły format wysokości|"\$P" --oblicz 2,5 10 6
one setting, a trailing blank|0|$wyniki||"\$P" --oblicz 30 10 "6 "
one setting, a negative tilt|2||brenvik: Podałeś zły format kąta pochylenia|"\$P" --oblicz 30 -5 6
one setting, every value negative|2||brenvik: Podałeś zły format wysokości\nbrenvik: Podałeś zły format kąta pionowego\nbrenvik: Podałeś zły format kąta pochylenia|"\$P" --oblicz -30 -5 -6
stream|0|30${tab}10${tab}6${tab}130 m${tab}170 m${tab}244 m\n12${tab}7${tab}15${tab}46 m${tab}98 m${tab}brak zasiegu||printf '30 10 6\n12 7 15\n' | "\$P" --oblicz -
stream with a bad line|2|30${tab}10${tab}6${tab}130 m${tab}170 m${tab}244 m|brenvik: Wiersz 2: Podałeś zły format kąta pochylenia|printf '30 10 6\n30 p 6\n1 1 1\n' | "\$P" --oblicz -
tilt for a target|0|10\n$wyniki||"\$P" --pochylenie 30 6 250
tilt, unreachable|2||brenvik: $nieosiagalny 0 m|"\$P" --pochylenie 30 6 0
tilt stream|0|30${tab}6${tab}250${tab}10${tab}130 m${tab}170 m${tab}244 m||echo 30 6 250 | "\$P" --pochylenie -
tilt stream, an unreachable target answered and passed|2|30${tab}6${tab}250${tab}10${tab}130 m${tab}170 m${tab}244 m\n30${tab}6${tab}0${tab}-${tab}-${tab}-${tab}-\n30${tab}6${tab}300${tab}9${tab}141 m${tab}189 m${tab}285 m|brenvik: Wiersz 2: $nieosiagalny 0 m|printf '30 6 250\n30 6 0\n30 6 300\n' | "\$P" --pochylenie -
tilt with S 0|2||brenvik: Przy kącie pionowym 0 stopni zewnętrzna krawędź wiązki jest jej osią i okno nie pokazuje dla niej zasięgu|"\$P" --pochylenie 30 0 1
version|0|Brenvik 1.0||"\$P" --version
unknown option|2||brenvik: Nieznana opcja: --nic\n$pomoc|"\$P" --nic
arguments without --oblicz|2||brenvik: Nieoczekiwany argument: 30\n$pomoc|"\$P" 30 10 6
--oblicz with two numbers|2||brenvik: Opcja --oblicz oczekuje trzech liczb H P S albo znaku -\n$pomoc|"\$P" --oblicz 30 10
one setting into a full device|3||$pelny|"\$P" --oblicz 30 10 6 >/dev/full
stream into a full device|3||$pelny|printf '30 10 6\n' | "\$P" --oblicz - >/dev/full
help into a full device|3||$pelny|"\$P" --help >/dev/full
one setting, stdout closed|3||$zamkniete_wyjscie|"\$P" --oblicz 30 10 6 >&-
stream, stdout closed|3||$zamkniete_wyjscie|echo 1 1 1 | "\$P" --oblicz - >&-
stdin a folder|3||brenvik: Nie można czytać ze standardowego wejścia: to jest katalog|"\$P" --oblicz - <"$tmp/katalog"
stdin closed|3||$zamkniete_wejscie|"\$P" --oblicz - <&-
stdin write-only|3||$zamkniete_wejscie|"\$P" --oblicz - 0>"$tmp/tylko_zapis"
receiver's height|0|104 m\n136 m\n195 m||"\$P" --oblicz 30 10 6 --odbiornik 6
receiver not below the antenna|2||brenvik: Odbiornik na wysokości 30 m nie jest niżej niż antena (30 m): wiązka nie schodzi do jego wysokości|"\$P" --oblicz 30 10 6 --odbiornik 30
profile's summary|0|Najsilniejszy sygnał: 152 m\nW granicach 3 dB: od 120 m do 205 m\nW granicach 10 dB: od 102 m do 283 m||"\$P" --profil 30 10 6 | tail -n 3
profile stream|0|30${tab}10${tab}6${tab}152${tab}120${tab}205${tab}102${tab}283||echo 30 10 6 | "\$P" --profil -
tilt for a ring|0|4\nNa 200 m: -2.5 dB\nNa 400 m: -1.6 dB\nNajsłabszy: -2.5 dB na 200 m||"\$P" --pochylenie 30 6 --od 200 --do 400
ring stream|0|30${tab}6${tab}200${tab}400${tab}4${tab}-2.5${tab}-1.6${tab}-2.5${tab}200||echo 30 6 200 400 | "\$P" --pochylenie - --od --do
ring beyond every ray|2||brenvik: Przy żadnym pochyleniu od 0 do 90 stopni wiązka nie pada między 3000 m a 4000 m: zasięg kończy się przed 3000 m|"\$P" --pochylenie 30 6 --od 3000 --do 4000
picture, no display|0|*||"\$P" --profil 30 10 6 --wykres "$tmp/profil.png" >/dev/null && od -An -tx1 -j12 -N12 "$tmp/profil.png" | tr -d ' \n' | grep -x 4948445200000320000001f4 >/dev/null
picture into a missing folder|3||brenvik: Nie można zapisać wykresu do pliku $tmp/nie/ma.png: nie ma takiego pliku ani katalogu|"\$P" --profil 30 10 6 --wykres "$tmp/nie/ma.png"
reader gone, SIGPIPE as the system sets it|141|||yes 30 10 6 2>/dev/null | "\$P" --oblicz - | head -c 0; exit \${PIPESTATUS[1]}
reader gone, SIGPIPE ignored: quietly, at once|3|||trap '' PIPE; yes 30 10 6 2>/dev/null | timeout 60 "\$P" --oblicz - | head -c 0; exit \${PIPESTATUS[1]}
EOF

# The help, written once (its status and standard error checked here); the checks of its
# text read it.
sprawdz "help is Polish" 0 "*" "" "\"\$P\" --help >'$tmp/pomoc' && grep -q 'Użycie: brenvik' '$tmp/pomoc'"
# Help names both commands, both their forms, and every exit status: each fragment
# looked for in the text read once, in this shell.
pomoc_tekst=$(<"$tmp/pomoc")
for fragment in "--oblicz H P S" "--oblicz -" "--pochylenie H S ZASIEG" "--pochylenie -" \
  "--odbiornik HR" "--profil H P S" "--profil -" "--wykres PLIK" "--od R1 --do R2" "- --od --do" \
  "  0  " "  1  " "  2  " "  3  "; do
  if [[ $pomoc_tekst == *"$fragment"* ]]; then
    echo "ok   help names '$fragment'"
  else
    echo "FAIL help names '$fragment': not in the help of ${#pomoc_tekst} characters"
    bledy=$((bledy + 1))
  fi
done

# kolo N LINES: LINES lines of one number each, 0, 1, ..., N-1 and round again.
kolo() { yes "$(seq 0 $(($1 - 1)))" | head -n "$2"; }
# The masts "i % 1000, i % 91, i % 181" for i from 0: three columns of numbers going
# round, made by yes, seq and paste (awk's number formatting costs twice as much).
# The first 100 000 of them are the file the block writes are counted on below.
paste -d' ' <(kolo 1000 1000000) <(kolo 91 1000000) <(kolo 181 1000000) >"$tmp/milion"
head -n 100000 "$tmp/milion" >"$tmp/maszty"

# A hundred thousand rings in seconds, likewise.
sprawdz "a hundred thousand rings" 0 "100000" "" \
  "awk 'BEGIN { for (i = 0; i < 100000; i++) print 1 + i % 999, 1 + i % 180, i % 2000, i % 2000 + 300 }' | \"\$P\" --pochylenie - --od --do 2>/dev/null | wc -l"
# A million lines in seconds: nothing is asserted on time, only that all are answered.
sprawdz "a million lines" 0 "1000000" "" "\"\$P\" --oblicz - <'$tmp/milion' | wc -l"

# The tilt for a target agrees with the window: each answer's outer edge, by --oblicz, is
# a distance within the target and one degree less gives none; an unreachable target's
# every tilt gives none. Heights, every vertical angle, and targets near 100 x H.
awk 'BEGIN { split("0 1 2 7 30 100 250 999", h); split("0 1 2 5 100 244 999999", z)
  for (i in h) for (s = 0; s <= 180; s += 3) { for (j in z) print h[i], s, z[j]; print h[i], s, 100 * h[i] }
}' >"$tmp/cele"
"$program" --pochylenie - <"$tmp/cele" >"$tmp/pochylenia" 2>/dev/null
rc_pochylenia=$?
# every tilt of every height and angle asked, by --oblicz; each height and angle once
awk '!((($1 " " $2) in zadane)) { zadane[$1 " " $2]; for (p = 0; p <= 90; p++) print $1, p, $2 }' \
  "$tmp/cele" >"$tmp/ustawienia"
"$program" --oblicz - <"$tmp/ustawienia" >"$tmp/okno"
niezgodne=$(awk -F'\t' '
  NR == FNR { zewnetrzna[$1 " " $2 " " $3] = $6; next }
  function odleglosc(h, p, s,   t) { t = zewnetrzna[h " " p " " s]; return t ~ / m$/ ? t + 0 : -1 }
  function trafia(h, p, s, z,   d) { d = odleglosc(h, p, s); return d >= 0 && d <= z }
  {
    if ($4 == "-") { for (p = 0; p <= 90; p++) if (trafia($1, p, $2, $3)) { print; next } }
    else if (!trafia($1, $4, $2, $3) || ($4 > 0 && trafia($1, $4 - 1, $2, $3))) print
  }' "$tmp/okno" "$tmp/pochylenia")
odpowiedzi=$(wc -l <"$tmp/pochylenia")
if [ "$rc_pochylenia" = 2 ] && [ "$odpowiedzi" = "$(wc -l <"$tmp/cele")" ] && [ -z "$niezgodne" ]; then
  echo "ok   the tilt for $odpowiedzi targets agrees with --oblicz"
else
  echo "FAIL the tilt for a target: status $rc_pochylenia, $odpowiedzi answers, against --oblicz: [$niezgodne]"
  bledy=$((bledy + 1))
fi

# One line of 100 MB, 50 million words: refused at once, in the memory of any other run.
yes 1 | tr '\n' ' ' | head -c 100000000 |
  "$PYTHON" -c '
import resource, subprocess, sys
with open(sys.argv[2], "wb") as wyjscie, open(sys.argv[3], "wb") as bledy:
    status = subprocess.run([sys.argv[1], "--oblicz", "-"], stdout=wyjscie, stderr=bledy).returncode
print(status, resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)
' "$program" "$tmp/out" "$tmp/err" >"$tmp/pamiec"
read -r rc szczyt <"$tmp/pamiec"
if [ "$rc" = 2 ] && [ "$(cat "$tmp/err")" = "brenvik: Wiersz 1: Wiersz dłuższy niż 4096 bajtów" ] && [ ! -s "$tmp/out" ] &&
  [ "$szczyt" -lt 100000 ]; then
  echo "ok   a 100 MB line ($szczyt KB at the peak)"
else
  echo "FAIL a 100 MB line: status $rc, peak $szczyt KB, stderr [$(cat "$tmp/err")]"
  bledy=$((bledy + 1))
fi

# A pipe that stays open: each line is answered before the next is written.
# Bash unsets the coprocess's variables once it has ended, so they are copied first.
coproc PROGRAM { "$program" --oblicz -; }
pid_programu=$PROGRAM_PID do_programu=${PROGRAM[1]} z_programu=${PROGRAM[0]}
odpowiedzi=()
for wiersz in "30 10 6" "12 7 15"; do
  echo "$wiersz" >&"$do_programu"
  odp=
  read -r -t 30 odp <&"$z_programu"
  odpowiedzi+=("$odp")
done
exec {do_programu}>&-
wait "$pid_programu"
rc=$?
if [ "$rc" = 0 ] && [ "${odpowiedzi[0]}" = "30${tab}10${tab}6${tab}130 m${tab}170 m${tab}244 m" ] &&
  [ "${odpowiedzi[1]}" = "12${tab}7${tab}15${tab}46 m${tab}98 m${tab}brak zasiegu" ]; then
  echo "ok   a line answered while the pipe stays open"
else
  echo "FAIL a line answered while the pipe stays open: status $rc, answers [${odpowiedzi[*]}]"
  bledy=$((bledy + 1))
fi

# A file of 100 000 lines ($tmp/maszty, made above) is written in blocks: no more
# writes than reads.
if strace -o "$tmp/strace" -e trace=read,write true 2>/dev/null; then
  strace -o "$tmp/strace" -e trace=read,write "$program" --oblicz - <"$tmp/maszty" >/dev/null
  rc=$?
  odczytow=$(grep -c '^read(0,' "$tmp/strace")
  zapisow=$(grep -c '^write(1,' "$tmp/strace")
  if [ "$rc" = 0 ] && [ "$zapisow" -ge 1 ] && [ "$zapisow" -le "$odczytow" ]; then
    echo "ok   100000 lines in $zapisow writes, $odczytow reads"
  else
    echo "FAIL 100000 lines: status $rc, $zapisow writes for $odczytow reads"
    bledy=$((bledy + 1))
  fi
else
  echo "skip writes per read: strace cannot trace here"
fi
((bledy == 0))
