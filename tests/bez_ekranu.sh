#!/usr/bin/env bash
# The program started where it has no display to open its window on: one line on
# standard error, exit status 1, no abort and no core dump.
#
#     tests/bez_ekranu.sh path/to/brenvik
set -u

if [ $# -ne 1 ] || [ ! -x "$1" ]; then
  echo "usage: $0 PATH-TO-BRENVIK (an executable file)" >&2
  exit 2
fi
PROGRAM=$1
ulimit -c 0

# A display number nobody serves: no socket and no lock file for it.
n=917
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done

BLEDY=0
# sprawdz NAME [VARIABLE=VALUE...]: runs the program in an otherwise empty environment.
sprawdz() {
  local nazwa=$1
  shift
  local wyjscie stderr linie
  stderr=$(env -i PATH="$PATH" HOME="${HOME:-/tmp}" "$@" timeout 60 "$PROGRAM" 2>&1 >/dev/null)
  wyjscie=$?
  linie=$(printf '%s' "$stderr" | grep -c '')
  if [ "$wyjscie" -eq 1 ] && [ "$linie" -eq 1 ] && [[ $stderr == Brenvik:* ]]; then
    echo "ok: $nazwa"
  else
    echo "FAIL: $nazwa: exit status $wyjscie, $linie lines on stderr:" >&2
    printf '%s\n' "$stderr" | sed 's/^/    /' >&2
    BLEDY=$((BLEDY + 1))
  fi
}

sprawdz "no DISPLAY"
sprawdz "no DISPLAY, X11 asked for" QT_QPA_PLATFORM=xcb
sprawdz "display :$n that nobody serves" DISPLAY=":$n"
sprawdz "display :$n, Polish locale" DISPLAY=":$n" LANG=pl_PL.UTF-8 LC_ALL=pl_PL.UTF-8
sprawdz "display on a host that does not answer" DISPLAY="127.0.0.1:$n"
exit $((BLEDY > 0))
