#!/usr/bin/env bash
# Start-up time and peak memory of Brenvik against a bare Qt window (a main window with
# a menu bar and a label), in a private X session with openbox. The two programs take
# turns, N runs each, so a busy moment on the machine falls on both alike. Time runs
# from exec until the X server maps the first top-level window (bench_mapa watches
# for MapNotify); memory is the peak resident set half a second after that.
#   bench/start.sh [N]          (in build/ as ./test configured it; builds what it runs)
set -uo pipefail
cd "$(dirname "$0")/.."
n=${1:-10}
program=$PWD/build/ui/brenvik
pusty=$PWD/build/bench/bench_pusty
mapa=$PWD/build/bench/bench_mapa
# The benchmarks are not in the default build: made here, quickly when nothing changed.
[ -f build/build.ninja ] || { echo "bench: configure build/ first: ./test" >&2; exit 1; }
cmake --build build --target brenvik bench_pusty bench_mapa ||
  { echo "bench: build/ could not build brenvik, bench_pusty and bench_mapa (a folder ./run made has no benchmarks: ./test)" >&2; exit 1; }

# shellcheck source=../tests/e2e/sesja.sh
source tests/e2e/sesja.sh
sesja_artefakty bench-start >/dev/null
sesja_start || { echo "bench: $BLAD" >&2; exit 1; }

wyniki_pusty=() wyniki_program=()
jeden() {   # binary -> "ms kB", started the way a user's desktop would start it
  (cd "$ROBOCZY" && exec env "$SESJA_ZNACZNIK" QT_QPA_PLATFORM=xcb "$mapa" "$1")
}
# One run of each to warm the page cache, not counted.
jeden "$pusty" >/dev/null && jeden "$program" >/dev/null || { echo "bench: a program did not start" >&2; exit 1; }
for _ in $(seq "$n"); do
  wyniki_pusty+=("$(jeden "$pusty")") || exit 1
  wyniki_program+=("$(jeden "$program")") || exit 1
done

mediana() { sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
kolumna() { printf '%s\n' "${@:2}" | cut -d' ' -f"$1" | mediana; }
ms_p=$(kolumna 1 "${wyniki_pusty[@]}") kb_p=$(kolumna 2 "${wyniki_pusty[@]}")
ms_b=$(kolumna 1 "${wyniki_program[@]}") kb_b=$(kolumna 2 "${wyniki_program[@]}")
printf '%-12s %10s %14s   (medians of %s alternating runs)\n' "" "start-up" "peak RSS" "$n"
printf '%-12s %7.1f ms %11s kB\n' "bare Qt" "$ms_p" "$kb_p" "brenvik" "$ms_b" "$kb_b"
awk -v a="$ms_b" -v b="$ms_p" -v c="$kb_b" -v d="$kb_p" \
  'BEGIN {printf "%-12s %9.2fx %13.2fx\n", "ratio", a / b, c / d}'
