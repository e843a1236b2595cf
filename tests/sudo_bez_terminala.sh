#!/usr/bin/env bash
# Where sudo would have to ask for a password, ./run and ./test ask it only when there is
# a terminal to ask on: the controlling terminal, not merely one on standard input (as
# under `su - user -c ./run`). Otherwise they print the one line that says what to
# install and fail. Every package is made to look missing and the user not root; a sudo
# that needs a password and an apt-get that would install stand in front on PATH, and
# write down that they were called.
#
#     tests/sudo_bez_terminala.sh SOURCE-TREE
set -uo pipefail
# The interpreter the build found (CTest gives it; Debian's before a version manager's
# on PATH, which starts one from a script, half a second of CPU a start), else PATH's.
PYTHON=${BRENVIK_PYTHON:-python3}

if [ $# -ne 1 ] || [ ! -x "$1/run" ] || [ ! -x "$1/test" ]; then
  echo "usage: $0 SOURCE-TREE (holding run and test)" >&2
  exit 2
fi
ZRODLA=$(cd "$1" && pwd)
ROBOCZY=$(mktemp -d /tmp/brenvik-sudo.XXXXXX) || exit 1
trap 'rm -rf "$ROBOCZY"' EXIT
mkdir "$ROBOCZY/bin"
WYWOLANIA=$ROBOCZY/wywolania.txt
: >"$WYWOLANIA"

# dpkg-query knows no package; the user is an ordinary one.
printf '#!/bin/sh\nexit 1\n' >"$ROBOCZY/bin/dpkg-query"
printf '#!/bin/sh\n[ "$1" = -u ] && { echo 1000; exit 0; }\nexec /usr/bin/id "$@"\n' >"$ROBOCZY/bin/id"
# sudo needs a password: -n refuses at once; asked to run something, it notes it and
# refuses too, as after three wrong passwords.
cat >"$ROBOCZY/bin/sudo" <<EOF
#!/bin/sh
[ "\$1" = -n ] && exit 1
echo "sudo \$*" >>"$WYWOLANIA"
exit 1
EOF
cat >"$ROBOCZY/bin/apt-get" <<EOF
#!/bin/sh
echo "apt-get \$*" >>"$WYWOLANIA"
exit 1
EOF
chmod +x "$ROBOCZY"/bin/*

# uruchom <stdin: none | pty | ctty> <command>: runs the command in a session of its
# own, its standard input /dev/null or a pseudo-terminal. In "pty" the terminal is the
# controlling one of another session, as a login's terminal is after `su - user -c` or
# `setsid`; in "ctty" it is the command's own session's. Prints the status; standard
# output and error go to files.
uruchom() {
  PATH="$ROBOCZY/bin:$PATH" "$PYTHON" -c '
import fcntl, os, subprocess, sys, termios
tryb, polecenie, wyjscie, bledy = sys.argv[1], sys.argv[2:-2], sys.argv[-2], sys.argv[-1]
glowny, podrzedny = os.openpty()
def wlasny_terminal():
    os.setsid()
    fcntl.ioctl(podrzedny, termios.TIOCSCTTY, 0)
sesja = None
if tryb == "pty":
    sesja = subprocess.Popen(["sleep", "300"], stdin=podrzedny, preexec_fn=wlasny_terminal)
try:
    with open(wyjscie, "wb") as o, open(bledy, "wb") as e:
        p = subprocess.run(polecenie, stdin=subprocess.DEVNULL if tryb == "none" else podrzedny,
                           stdout=o, stderr=e, preexec_fn=wlasny_terminal if tryb == "ctty" else os.setsid,
                           timeout=120)
    print(p.returncode)
finally:
    if sesja:
        sesja.kill()
        sesja.wait()
' "$1" "$2" "$ROBOCZY/wyjscie.txt" "$ROBOCZY/bledy.txt"
}

nieudane=0
linia="Missing Debian packages; install them as root and run again: apt-get install --no-install-recommends "
# polecenie | standard input | whether sudo is to be asked
while IFS='|' read -r polecenie wejscie pyta; do
  : >"$WYWOLANIA"
  status=$(uruchom "$wejscie" "$ZRODLA/$polecenie")
  opis="$polecenie, standard input $wejscie"
  ile=$(grep -cF -- "$linia" "$ROBOCZY/bledy.txt")
  if [ "$pyta" = nie ]; then
    if [ "$status" != 1 ] || [ "$ile" != 1 ] || [ -s "$WYWOLANIA" ]; then
      echo "FAIL $opis: expected status 1, the one line naming the packages and no sudo;" \
        "got status $status, the line $ile times, called: $(tr '\n' ' ' <"$WYWOLANIA")"
      sed 's/^/    | /' "$ROBOCZY/wyjscie.txt" "$ROBOCZY/bledy.txt"
      nieudane=$((nieudane + 1))
    else
      echo "ok   $opis: one line, status $status"
    fi
  else
    if [ "$status" = 0 ] || ! grep -q '^sudo bash tools/instaluj_pakiety.sh ' "$WYWOLANIA"; then
      echo "FAIL $opis: expected sudo asked to install and a failure; got status $status," \
        "called: $(tr '\n' ' ' <"$WYWOLANIA")"
      sed 's/^/    | /' "$ROBOCZY/wyjscie.txt" "$ROBOCZY/bledy.txt"
      nieudane=$((nieudane + 1))
    else
      echo "ok   $opis: sudo asked, status $status"
    fi
  fi
done <<'EOF'
run|none|nie
run|pty|nie
run|ctty|tak
test|none|nie
test|pty|nie
test|ctty|tak
EOF

((nieudane == 0)) || { echo "$nieudane failed"; exit 1; }
