#!/usr/bin/env bash
# The program started where it has no display to open its window on: one line on
# standard error, in Polish alone, exit status 1, no abort and no core dump. In a
# Wayland session whose Qt lacks the Wayland plugin the line says what to install.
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

BRAK_EKRANU="Brenvik: brak ekranu, na którym można otworzyć okno"
BRAK_WAYLANDA="Brenvik: brak obsługi Waylanda w Qt: zainstaluj pakiet qt6-wayland"

BLEDY=0
# sprawdz NAME LINE PROGRAM [VARIABLE=VALUE...]: runs the program in an otherwise empty
# environment; LINE is what it must say.
sprawdz() {
  local nazwa=$1 oczekiwana=$2 program=$3
  shift 3
  local wyjscie stderr linie
  stderr=$(env -i PATH="$PATH" HOME="${HOME:-/tmp}" "$@" timeout 60 "$program" 2>&1 >/dev/null)
  wyjscie=$?
  linie=$(printf '%s' "$stderr" | grep -c '')
  if [ "$wyjscie" -eq 1 ] && [ "$linie" -eq 1 ] && [ "$stderr" = "$oczekiwana" ]; then
    echo "ok: $nazwa"
  else
    echo "FAIL: $nazwa: exit status $wyjscie, $linie lines on stderr, expected \"$oczekiwana\":" >&2
    printf '%s\n' "$stderr" | sed 's/^/    /' >&2
    BLEDY=$((BLEDY + 1))
  fi
}

# A Wayland socket name that nobody serves, in a runtime folder of our own.
ROBOCZY=$(mktemp -d /tmp/brenvik-bez-ekranu.XXXXXX) || exit 1
trap 'rm -rf "$ROBOCZY"' EXIT
chmod 700 "$ROBOCZY"

sprawdz "no DISPLAY" "$BRAK_EKRANU" "$PROGRAM"
sprawdz "no DISPLAY, X11 asked for" "$BRAK_EKRANU" "$PROGRAM" QT_QPA_PLATFORM=xcb
sprawdz "display :$n that nobody serves" "$BRAK_EKRANU" "$PROGRAM" DISPLAY=":$n"
sprawdz "display :$n, Polish locale" "$BRAK_EKRANU" "$PROGRAM" DISPLAY=":$n" LANG=pl_PL.UTF-8 LC_ALL=pl_PL.UTF-8
sprawdz "display on a host that does not answer" "$BRAK_EKRANU" "$PROGRAM" DISPLAY="127.0.0.1:$n"

# Qt's plugins as installed, but for its Wayland platform plugins: a copy of the program
# beside a qt.conf that points Qt there (Qt always looks in its own plugin folder too, so
# no plugin path in the environment can hide a plugin).
WTYCZKI=$(env -i PATH="$PATH" qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null)
if [ -d "$WTYCZKI/platforms" ]; then
  if ls "$WTYCZKI"/platforms/*wayland* >/dev/null 2>&1; then
    sprawdz "Wayland socket nobody serves" "$BRAK_EKRANU" "$PROGRAM" XDG_RUNTIME_DIR="$ROBOCZY" WAYLAND_DISPLAY=nikt
  else
    echo "skip: Wayland socket nobody serves (no Wayland plugin in $WTYCZKI: install qt6-wayland)"
  fi
  mkdir -p "$ROBOCZY/bez-waylanda/wtyczki/platforms"
  for k in "$WTYCZKI"/*; do
    [ "$(basename "$k")" = platforms ] || ln -s "$k" "$ROBOCZY/bez-waylanda/wtyczki/"
  done
  for w in "$WTYCZKI"/platforms/*; do
    case $(basename "$w") in *wayland*) ;; *) ln -s "$w" "$ROBOCZY/bez-waylanda/wtyczki/platforms/" ;; esac
  done
  cp "$PROGRAM" "$ROBOCZY/bez-waylanda/brenvik"
  printf '[Paths]\nPlugins=%s\n' "$ROBOCZY/bez-waylanda/wtyczki" >"$ROBOCZY/bez-waylanda/qt.conf"
  sprawdz "Wayland session, no Wayland plugin, no DISPLAY" "$BRAK_WAYLANDA" "$ROBOCZY/bez-waylanda/brenvik" \
    XDG_RUNTIME_DIR="$ROBOCZY" WAYLAND_DISPLAY=wayland-0 XDG_SESSION_TYPE=wayland
  sprawdz "Wayland asked for, no Wayland plugin" "$BRAK_WAYLANDA" "$ROBOCZY/bez-waylanda/brenvik" \
    XDG_RUNTIME_DIR="$ROBOCZY" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-0
  sprawdz "no Wayland plugin, X11 asked for" "$BRAK_EKRANU" "$ROBOCZY/bez-waylanda/brenvik" \
    XDG_RUNTIME_DIR="$ROBOCZY" QT_QPA_PLATFORM=xcb WAYLAND_DISPLAY=wayland-0
  sprawdz "Wayland session, no Wayland plugin, dead DISPLAY" "$BRAK_WAYLANDA" "$ROBOCZY/bez-waylanda/brenvik" \
    XDG_RUNTIME_DIR="$ROBOCZY" WAYLAND_DISPLAY=wayland-0 XDG_SESSION_TYPE=wayland DISPLAY=":$n"
else
  echo "FAIL: Qt's plugin folder not found (qtpaths6 --query QT_INSTALL_PLUGINS: \"$WTYCZKI\")" >&2
  BLEDY=$((BLEDY + 1))
fi
exit $((BLEDY > 0))
