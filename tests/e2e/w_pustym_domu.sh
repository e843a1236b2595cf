#!/usr/bin/env bash
# Runs a command with HOME set to an empty folder of its own, and fails when the command
# left anything there: a test must keep to its build folder and /tmp, and must not write
# into the home folder of whoever runs it.
#
#     tests/e2e/w_pustym_domu.sh FOLDER COMMAND [ARGUMENT...]
set -uo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 FOLDER COMMAND [ARGUMENT...]" >&2
  exit 2
fi
dom=$1
shift
rm -rf "$dom"
mkdir -p "$dom" || exit 1
HOME=$dom "$@"
rc=$?
zostawione=$(cd "$dom" && find . -mindepth 1 | sort)
if [ -n "$zostawione" ]; then
  echo "FAIL the test wrote into its home folder $dom:" >&2
  sed 's/^/     /' <<<"$zostawione" >&2
  ((rc == 0)) && rc=1
else
  rm -rf "$dom"
fi
exit "$rc"
