#!/usr/bin/env bash
# Start-up time (launch to the main window mapped) and peak memory of Brenvik against a
# bare Qt window, each started N times in a private X session with openbox.
#   bench/start.sh [N]          (after ./test or ./run has built build/)
set -uo pipefail
cd "$(dirname "$0")/.."
n=${1:-10}
program=$PWD/build/ui/brenvik
pusty=$PWD/build/bench/bench_pusty
[ -x "$program" ] && [ -x "$pusty" ] || { echo "build first: ./run or ./test" >&2; exit 1; }

# shellcheck source=../tests/e2e/sesja.sh
source tests/e2e/sesja.sh
sesja_artefakty bench-start >/dev/null
sesja_start || { echo "bench: $BLAD" >&2; exit 1; }

zmierz() {   # binary title -> "ms kB" per run
  local bin=$1 title=$2 t0 t1 kb
  for _ in $(seq "$n"); do
    t0=$(date +%s%N)
    program_start "$bin"
    xdotool search --sync --onlyvisible --name "^$title\$" >/dev/null
    t1=$(date +%s%N)
    sleep 0.3
    kb=$(awk '/VmHWM/ {print $2}' "/proc/$APP_PID/status")
    program_zatrzymaj
    echo "$(((t1 - t0) / 1000000)) $kb"
  done
}

mediana() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

for para in "$pusty:Pusty" "$program:Tellaris Quorva"; do
  bin=${para%%:*}
  title=${para#*:}
  wyniki=$(zmierz "$bin" "$title")
  ms=$(cut -d' ' -f1 <<<"$wyniki" | mediana)
  kb=$(cut -d' ' -f2 <<<"$wyniki" | mediana)
  printf '%-28s start-up %5s ms   peak RSS %7s kB   (median of %s)\n' "$(basename "$bin")" "$ms" "$kb" "$n"
done
