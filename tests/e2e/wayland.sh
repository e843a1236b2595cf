#!/usr/bin/env bash
# The program on Wayland, in a headless weston of the test's own: it goes to Wayland
# when a Wayland display is given and no platform asked for, opens every window at its size (read over
# the accessibility bus, which works where no X tool can look), none of them resizable,
# and ends by its own command. Where Qt lacks its Wayland plugin it falls back to X11
# when DISPLAY is set (without DISPLAY, tests/bez_ekranu.sh: it says what to install).
#
#     tests/e2e/wayland.sh path/to/brenvik
set -uo pipefail

TUTAJ=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=sesja.sh
source "$TUTAJ/sesja.sh"
wymagaj_programu 1 "PATH-TO-BRENVIK (an executable file)" "$@"
sesja_artefakty e2e-wayland
GNIAZDO=brenvik-wayland

# Each window, its title, the size of its client area, and the control that closes it.
OKNA=(
  "menu item|Ustawienia|Ustawienie anteny|434x349|push button|Anuluj"
  "menu item|Altair XP|Altair XP|498x464|push button|Zamknij"
  "menu item|Altair Mini|Altair Mini|502x495|push button|Zamknij"
  "menu item|Mirach XP|Mirach XP|502x495|push button|Zamknij"
  "menu item|About|About|343x160|link|Zamknij"
)
GLOWNE_ROZMIAR=562x468   # below its menu bar: 562 x 450

# Asked of the session's one reader, which weston_start starts; not named okna, which
# is the X window helper's question in sesja.sh.
okna_na_szynie() { atspi_okna --okna; }
nacisnij() { atspi_okna --nacisnij "$1" "$2"; }
# okno_jest TITLE [SIZE]: that window shows (at that size).
# Read into CZYTANE and looked at in the shell: a poll starts no process.
okno_jest() {
  local wiersz reszta
  czytaj okna --okna || return 1
  while IFS= read -r wiersz; do
    [ "${wiersz%%$'\t'*}" = "$1" ] || continue
    reszta=${wiersz#*$'\t'}
    [ -z "${2:-}" ] || [ "${reszta%%$'\t'*}" = "$2" ] && return 0
  done <<<"$CZYTANE"
  return 1
}
okno_nie() {
  czytaj okna --okna || return 1
  [[ $'\n'$CZYTANE == *$'\n'"$1"$'\t'* ]] && return 1
  return 0
}
zrzut_waylanda() {
  (cd "$ARTEFAKTY" && timeout 10 env WAYLAND_DISPLAY=$GNIAZDO weston-screenshooter >/dev/null 2>&1 &&
    for f in wayland-screenshot-*.png; do [ -e "$f" ] && mv "$f" "$1.png"; done)
}

weston_start() {
  mkdir -p -m 700 "$ROBOCZY/run" "$ROBOCZY/config" "$ROBOCZY/cache" "$ROBOCZY/data"
  export XDG_RUNTIME_DIR=$ROBOCZY/run XDG_CONFIG_HOME=$ROBOCZY/config
  export XDG_CACHE_HOME=$ROBOCZY/cache XDG_DATA_HOME=$ROBOCZY/data XDG_DATA_DIRS=/usr/local/share:/usr/share
  unset DISPLAY WAYLAND_DISPLAY XAUTHORITY AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER
  unset XDG_SESSION_TYPE XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP QT_QPA_PLATFORM
  export LANG=C.UTF-8 LC_ALL=C.UTF-8
  # The pixman renderer, so that the screenshots show something; --debug lets the
  # screenshot client in.
  w_tle weston --backend=headless-backend.so --socket="$GNIAZDO" --use-pixman --width=1280 --height=1024 \
    --idle-time=0 --debug >>"$ARTEFAKTY/weston.log" 2>&1
  X_PID=$!
  czekaj 20 test -S "$XDG_RUNTIME_DIR/$GNIAZDO" || blad "weston did not open its socket (see weston.log)" || return 1

  sesja_szyna && atspi_czytnik_start
}

# The program as a Wayland session starts it: no DISPLAY, no platform asked for.
na_waylandzie() {
  program_start "$PROGRAM" QT_QPA_PLATFORM= WAYLAND_DISPLAY="$GNIAZDO" "$@"
  czekaj 30 okno_jest "$OKNO_GLOWNE" || blad "\"$OKNO_GLOWNE\" never showed on Wayland (see brenvik.log)" || return 1
}

glowne() {
  na_waylandzie || return 1
  zrzut_waylanda glowne
  czekaj 10 okno_jest "$OKNO_GLOWNE" "$GLOWNE_ROZMIAR" ||
    blad "the main window is $(okna_na_szynie | awk -F'\t' -v t="$OKNO_GLOWNE" '$1 == t {print $2}'), expected $GLOWNE_ROZMIAR" ||
    return 1
  ! okna_na_szynie | grep resizable >/dev/null || blad "a resizable window: $(okna_na_szynie | tr '\t\n' ' ;')" || return 1
}

kazde_okno() {
  local wpis rola pozycja tytul rozmiar rola_zamkniecia zamkniecie
  for wpis in "${OKNA[@]}"; do
    IFS='|' read -r rola pozycja tytul rozmiar rola_zamkniecia zamkniecie <<<"$wpis"
    czekaj 10 nacisnij "$rola" "$pozycja" || blad "nothing to press for \"$pozycja\"" || return 1
    czekaj 20 okno_jest "$tytul" || blad "\"$pozycja\" did not open \"$tytul\"" || return 1
    zrzut_waylanda "$tytul"
    czekaj 10 okno_jest "$tytul" "$rozmiar" ||
      blad "\"$tytul\" is $(okna_na_szynie | awk -F'\t' -v t="$tytul" '$1 == t {print $2}'), expected $rozmiar" || return 1
    okna_na_szynie | awk -F'\t' -v t="$tytul" '$1 == t' | grep resizable >/dev/null && { blad "\"$tytul\" is resizable"; return 1; }
    czekaj 10 nacisnij "$rola_zamkniecia" "$zamkniecie" || blad "nothing to press for \"$zamkniecie\" in \"$tytul\"" || return 1
    czekaj 20 okno_nie "$tytul" || blad "\"$zamkniecie\" did not close \"$tytul\"" || return 1
  done
}

koniec() {
  local rc
  czekaj 10 nacisnij "menu item" Koniec || blad "nothing to press for \"Koniec\"" || return 1
  czekaj 20 program_zakonczony || blad "\"Koniec\" did not end the program" || return 1
  program_status
  rc=$KOD_PROGRAMU
  [ "$rc" = 0 ] || blad "the program ended with status $rc" || return 1
}

# Qt's plugins as installed but for the Wayland platform plugins, for a copy of the
# program beside a qt.conf that points Qt there.
bez_waylanda_przygotuj() {
  local wtyczki k
  wtyczki=$(qtpaths6 --query QT_INSTALL_PLUGINS) && [ -d "$wtyczki/platforms" ] ||
    blad "Qt's plugin folder not found" || return 1
  mkdir -p "$ROBOCZY/bez/wtyczki/platforms"
  for k in "$wtyczki"/*; do [ "$(basename "$k")" = platforms ] || ln -s "$k" "$ROBOCZY/bez/wtyczki/"; done
  for k in "$wtyczki"/platforms/*; do
    case $(basename "$k") in *wayland*) ;; *) ln -s "$k" "$ROBOCZY/bez/wtyczki/platforms/" ;; esac
  done
  cp "$PROGRAM" "$ROBOCZY/bez/brenvik"
  printf '[Paths]\nPlugins=%s\n' "$ROBOCZY/bez/wtyczki" >"$ROBOCZY/bez/qt.conf"
}

# An X server beside weston, as XWayland is in a desktop session.
XDISPLAY=""
x_start() {
  local plik=$ROBOCZY/display
  w_tle Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset -extension GLX 3>"$plik" \
    >>"$ARTEFAKTY/xvfb.log" 2>&1
  WM_PID=$!
  czekaj 20 test -s "$plik" || blad "Xvfb did not report a display" || return 1
  XDISPLAY=":$(head -n1 "$plik")"
}
na_x11() { [ -n "$(DISPLAY=$XDISPLAY xdotool search --onlyvisible --name "^$OKNO_GLOWNE\$" 2>/dev/null)" ]; }

# A Wayland session (KDE's, say) with DISPLAY set: with the plugin the program goes to
# Wayland, without it to X11.
sesja_z_x11() {
  bez_waylanda_przygotuj || return 1
  x_start || return 1
  local sesja=(QT_QPA_PLATFORM= WAYLAND_DISPLAY="$GNIAZDO" DISPLAY="$XDISPLAY" XDG_SESSION_TYPE=wayland
    XDG_CURRENT_DESKTOP=KDE)
  program_start "$PROGRAM" "${sesja[@]}"
  czekaj 30 okno_jest "$OKNO_GLOWNE" || blad "with the plugin: the main window never showed on Wayland" || return 1
  ! na_x11 || blad "with the plugin: the main window is on X11 too" || return 1
  koniec || return 1
  program_start "$ROBOCZY/bez/brenvik" "${sesja[@]}"
  czekaj 30 na_x11 || blad "without the plugin: the main window never showed on X11 (see brenvik.log)" || return 1
  program_zatrzymaj
}

weston_start || exit 1
scenariusze \
  "glowne:only a Wayland display: the program goes there by itself, the main window at 562 x 450 below its menu" \
  "kazde_okno:every window opens at its size, not resizable, and closes" \
  "koniec:Koniec ends the program with status 0" \
  "sesja_z_x11:a Wayland session with DISPLAY: Wayland with the plugin, X11 without it"
