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
# What a failed run left (an empty folder is removed after a run).
[ ! -e "$dom" ] || rm -rf "$dom"
mkdir -p "$dom" || exit 1
HOME=$dom "$@"
rc=$?
# Whether anything is there, by the shell's own look (hidden names too); what, by find.
shopt -s dotglob nullglob
zostawione=("$dom"/*)
if ((${#zostawione[@]})); then
  echo "FAIL the test wrote into its home folder $dom:" >&2
  (cd "$dom" && find . -mindepth 1 | sort | sed 's/^/     /') >&2
  ((rc == 0)) && rc=1
else
  rm -rf "$dom"
fi
exit "$rc"
