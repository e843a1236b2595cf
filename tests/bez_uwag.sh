#!/usr/bin/env bash
# Runs a checker and fails when it fails or says anything at all: its hints and
# warnings count as faults too.
#
#     tests/bez_uwag.sh COMMAND [ARGUMENT...]
if [ $# -lt 1 ]; then
  echo "usage: $0 COMMAND [ARGUMENT...]" >&2
  exit 2
fi
wynik=$("$@" 2>&1)
rc=$?
[ -n "$wynik" ] && printf '%s\n' "$wynik"
((rc == 0)) && [ -z "$wynik" ]
