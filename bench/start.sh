#!/usr/bin/env bash
# Start-up time (launch to the main window mapped) and peak memory of Brenvik
# against a bare Qt window, each started N times under a private Xvfb with openbox.
#   bench/start.sh [N]          (after ./test or ./run has built build/)
set -euo pipefail
cd "$(dirname "$0")/.."
n=${1:-10}
program=build/ui/brenvik
pusty=build/bench/bench_pusty
[ -x "$program" ] && [ -x "$pusty" ] || { echo "build first: ./run or ./test" >&2; exit 1; }

Xvfb -displayfd 4 -screen 0 1024x768x24 -nolisten tcp 4>/tmp/brenvik-bench-display 2>/dev/null &
xvfb=$!
trap 'kill $xvfb ${wm:-} 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -s /tmp/brenvik-bench-display ] && break; sleep 0.1; done
export DISPLAY=:$(cat /tmp/brenvik-bench-display)
openbox >/dev/null 2>&1 &
wm=$!
sleep 1

zmierz() {   # binary title -> "ms kB" per run
  local bin=$1 title=$2
  for _ in $(seq "$n"); do
    local t0 pid
    t0=$(date +%s%N)
    QT_QPA_PLATFORM=xcb "$bin" >/dev/null 2>&1 &
    pid=$!
    xdotool search --sync --onlyvisible --name "^$title\$" >/dev/null
    local t1
    t1=$(date +%s%N)
    sleep 0.3
    local kb
    kb=$(awk '/VmHWM/ {print $2}' /proc/$pid/status)
    kill $pid; wait $pid 2>/dev/null || true
    echo "$(( (t1 - t0) / 1000000 )) $kb"
  done
}

mediana() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

for para in "$pusty:Pusty" "$program:Tellaris Quorva"; do
  bin=${para%%:*}; title=${para#*:}
  wyniki=$(zmierz "$bin" "$title")
  ms=$(cut -d' ' -f1 <<<"$wyniki" | mediana)
  kb=$(cut -d' ' -f2 <<<"$wyniki" | mediana)
  printf '%-28s start-up %5s ms   peak RSS %7s kB   (median of %s)\n' "$(basename "$bin")" "$ms" "$kb" "$n"
done
