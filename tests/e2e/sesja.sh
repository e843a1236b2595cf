# A private X session for the end-to-end tests, the benchmark and the screenshot script:
# an X server of its own (Xvfb on a free display), optionally a session bus with the
# accessibility services, the openbox window manager, and the program under test.
# Sourced, not run:
#
#     source tests/e2e/sesja.sh
#     sesja_artefakty nazwa          # where screenshots and logs go ($ARTEFAKTY)
#     sesja_start [--ekran 1024x768] [--szyna] || exit 1
#     program_start path/to/brenvik [VAR=value ...]
#     ...                            # okno_widoczne, klawisze, ramka_okna, zrzut, zrzut_okien, ...
#     scenariusze "funkcja:opis" ... # runs them in order, prints ok / FAIL / SKIP
#
# The polls about windows (okno_widoczne, okno_aktywne, ramka_okna, ...) and the keys and
# clicks (wejscie, klawisze, pisz) go to one X client of the session's own (okna_x11,
# named by $E2E_OKNA_X11, as CTest does), and else to xdotool, xwininfo and xprop.
# Screenshots of zrzut are kept as PNGs when the script fails, or with E2E_PNG=1.
#
# Everything started here, and whatever that starts in turn (the bus activates the
# accessibility services, which detach), carries one environment variable; the clean-up
# on exit ends exactly those processes and no others on the machine.

SESJA_ZNACZNIK="BRENVIK_E2E_RUN=$$-$RANDOM$RANDOM"
# Debian's own interpreter: it has the accessibility bindings, a pyenv one on PATH may not.
PYTHON=/usr/bin/python3
# This folder, as a full path (every script sources this file: no process for it).
TUTAJ_SESJI=${BASH_SOURCE[0]%/*}
[[ ${BASH_SOURCE[0]} == */* ]] || TUTAJ_SESJI=.
[[ $TUTAJ_SESJI == /* ]] || TUTAJ_SESJI=$(cd "$TUTAJ_SESJI" && pwd)
ATSPI_TEKSTY=$TUTAJ_SESJI/atspi_teksty.py
X_PID="" BUS_PID="" WM_PID="" APP_PID="" ROBOCZY="" ARTEFAKTY="" ARTEFAKTY_TYMCZASOWE=""
BLAD=""
# The program's main window, by its title.
OKNO_GLOWNE="Tellaris Quorva"

# --- waiting and failing -------------------------------------------------------

# blad TEXT: records why a step failed, and fails.
blad() {
  BLAD="$*"
  return 1
}

# How long a wait may take before it gives up: long enough for a machine busy with other
# work, and one variable to stretch every wait on a slower one. A number a script gives
# czekaj is what it expects on a quiet machine; the deadline is the longer of the two.
CZEKAJ_DO=${E2E_CZEKAJ:-45}

# drzemka: a tenth of a second's pause without starting a process (a poll runs it
# between every two checks): a read that times out on a FIFO opened both ways, which
# no one writes to, so it never delivers and never reaches its end. A subshell uses the
# descriptor it inherits.
SESJA_DRZEMKA_FD=""
drzemka() {
  if [ -z "$SESJA_DRZEMKA_FD" ]; then
    local fifo
    # In the session's own folder when there is one (a name no one else can take, gone
    # with the folder), else a name of its own in /tmp, gone once opened.
    if [ -n "$ROBOCZY" ] && [ -d "$ROBOCZY" ]; then
      fifo=$ROBOCZY/drzemka.$BASHPID
      [ -p "$fifo" ] || mkfifo -m 600 "$fifo" && exec {SESJA_DRZEMKA_FD}<>"$fifo"
    else
      fifo=$(mktemp -u "${TMPDIR:-/tmp}/brenvik-drzemka.XXXXXX") && mkfifo -m 600 "$fifo" &&
        exec {SESJA_DRZEMKA_FD}<>"$fifo"
      rm -f "$fifo"
    fi
    # Without a FIFO (none could be made), the pause is a process after all.
    [ -n "$SESJA_DRZEMKA_FD" ] || { sleep 0.1; return 0; }
  fi
  read -r -t 0.1 -u "$SESJA_DRZEMKA_FD" _
  return 0
}

# teraz_us: the real time now, in microseconds. $EPOCHREALTIME has the locale's decimal
# mark (a comma under pl_PL), which the digits alone do not care about.
teraz_us() { TERAZ_US=${EPOCHREALTIME//[!0-9]/}; }

# czekaj SECONDS COMMAND...: polls COMMAND until it succeeds, for at most the longer of
# SECONDS and $CZEKAJ_DO; when it gives up, BLAD says what it waited for (a caller's own
# blad then says it better).
czekaj() {
  local do=$1
  ((do < CZEKAJ_DO)) && do=$CZEKAJ_DO
  local koniec=$((SECONDS + do))
  shift
  until "$@"; do
    if ((SECONDS >= koniec)); then
      BLAD="gave up after $do s waiting for: $*"
      return 1
    fi
    drzemka
  done
}

# w_ciagu SECONDS COMMAND...: COMMAND succeeds within SECONDS, measured from now and not
# stretched: a bound the program must keep (an error box within seconds), not a wait.
w_ciagu() {
  local koniec TERAZ_US
  teraz_us
  koniec=$((TERAZ_US + $1 * 1000000))
  shift
  until "$@"; do
    teraz_us
    if ((TERAZ_US >= koniec)); then
      BLAD="not within the bound: $*"
      return 1
    fi
    drzemka
  done
}

# stale_przez SECONDS COMMAND...: COMMAND holds the whole time, checked every tenth of
# a second; the one way to check that something does not happen (a window stays open,
# no second job arrives). Fails at the first check that does not hold.
stale_przez() {
  local razy i calkowite=${1%%.*} ulamek=
  # Tenths of a second, rounded: "2" is 20, "1.25" is 13 (in whole numbers, no awk).
  [[ $1 == *.* ]] && ulamek=${1#*.}
  ulamek=${ulamek}00
  razy=$((10#${calkowite:-0} * 10 + 10#${ulamek:0:1} + (10#${ulamek:1:1} >= 5)))
  shift
  for ((i = 0; i <= razy; i++)); do
    "$@" || return 1
    ((i < razy)) && drzemka
  done
  return 0
}

# w_tle COMMAND...: starts COMMAND in the background, marked as ours (the mark put in
# the background shell's environment: one process started, not env and then COMMAND).
w_tle() { (export "$SESJA_ZNACZNIK" && exec "$@") & }

# --- the program ---------------------------------------------------------------

# wymagaj_grupy NAME USAGE GROUP...: NAME, the group of scenarios a script was asked to
# run apart (empty: all of them), is one of its GROUPs; else the script says how to call
# it (USAGE, then the groups) and exits.
wymagaj_grupy() {
  local nazwa=$1 uzycie=$2 g
  shift 2
  [ -z "$nazwa" ] && return 0
  for g in "$@"; do
    [ "$g" = "$nazwa" ] && return 0
  done
  echo "usage: $0 $uzycie [$(IFS='|'; echo "$*")]" >&2
  exit 2
}

# wymagaj_programu [--drugi] N USAGE ARG...: a script's N arguments, the first the
# program to drive, with --drugi the second one too (a helper the script runs); sets
# PROGRAM (and DRUGI_PROGRAM) to the full path, or says how to call the script and exits.
wymagaj_programu() {
  local drugi=""
  if [ "$1" = --drugi ]; then
    drugi=1
    shift
  fi
  local ile=$1 uzycie=$2
  shift 2
  if [ $# -ne "$ile" ] || [ ! -x "${1:-}" ] || { [ -n "$drugi" ] && [ ! -x "${2:-}" ]; }; then
    echo "usage: $0 $uzycie" >&2
    exit 2
  fi
  # As full paths, the links kept as they are: a suite is run by the link named after it.
  PROGRAM=$1
  [[ $PROGRAM == /* ]] || PROGRAM=$PWD/$PROGRAM
  if [ -n "$drugi" ]; then
    DRUGI_PROGRAM=$2
    [[ $DRUGI_PROGRAM == /* ]] || DRUGI_PROGRAM=$PWD/$DRUGI_PROGRAM
  fi
}

# Where Debian puts the programs for the administrator, which an ordinary user's login
# PATH does not hold (cupsd, lpadmin, cupsreject, cupsaccept, cupsenable, ...).
SESJA_SBIN=${SESJA_SBIN:-/usr/sbin:/sbin}

# narzedzie NAME PACKAGE: the full path of the program NAME, from PATH or else from
# $SESJA_SBIN; when it is in neither, says why and fails: the package that brings it is
# not installed, or it is (so the program is where this does not look).
narzedzie() {
  local nazwa=$1 pakiet=$2 stan
  if sciezka_narzedzia "$nazwa"; then
    echo "$SCIEZKA"
    return 0
  fi
  stan=$(dpkg-query -W -f '${db:Status-Status}' "$pakiet" 2>/dev/null)
  if [ "$stan" = installed ]; then
    echo "e2e: $nazwa is not on PATH ($PATH) nor in $SESJA_SBIN, though its package $pakiet is installed" >&2
  else
    echo "e2e: $nazwa is missing: package $pakiet is not installed (tools/debian-packages.txt lists it)" >&2
  fi
  return 1
}

# sciezka_narzedzia NAME: sets SCIEZKA to the full path of the program NAME, from PATH or
# else from $SESJA_SBIN, as narzedzie finds it; fails, saying nothing, when it is in
# neither. The folders are looked through here: a script asks for a dozen programs as it
# starts, and no process is started for any of them.
SCIEZKA=""
sciezka_narzedzia() {
  local katalog foldery
  SCIEZKA=""
  IFS=: read -r -a foldery <<<"$PATH:$SESJA_SBIN"
  for katalog in "${foldery[@]}"; do
    katalog=${katalog:-.}
    if [ -x "$katalog/$1" ] && [ ! -d "$katalog/$1" ]; then
      [[ $katalog == /* ]] || katalog=$PWD/$katalog
      SCIEZKA=$katalog/$1
      return 0
    fi
  done
  return 1
}

# wymagaj_narzedzi NAME:PACKAGE ...: every program named can be run by its name from
# here on (a folder of $SESJA_SBIN it was found in goes at the end of PATH), or the
# script says which are missing and why, and exits 1.
wymagaj_narzedzi() {
  local para brak=0
  for para in "$@"; do
    if sciezka_narzedzia "${para%%:*}"; then
      case ":$PATH:" in *":${SCIEZKA%/*}:"*) ;; *) PATH=$PATH:${SCIEZKA%/*} ;; esac
    else
      # narzedzie says why it is missing
      narzedzie "${para%%:*}" "${para#*:}" >/dev/null
      brak=1
    fi
  done
  ((brak == 0)) || exit 1
}

# zakonczony PID: the process has ended. Our own child stays a zombie until waited for,
# so kill -0 would still find it.
zakonczony() {
  local stat
  IFS= read -r stat 2>/dev/null <"/proc/$1/stat" || return 0
  stat=${stat##*) }
  [ "${stat:0:1}" = Z ]
}
program_zakonczony() { zakonczony "$APP_PID"; }
program_dziala() { [ -n "$APP_PID" ] && ! program_zakonczony; }

# program_start PROGRAM [VAR=value ...]: starts the program on this session's display,
# with the accessibility bridge on, its output in brenvik.log; sets APP_PID.
program_start() {
  local program=$1
  shift
  (cd "$ROBOCZY" && export "$SESJA_ZNACZNIK" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    QT_ACCESSIBILITY=1 "$@" && exec "$program" >>"$ARTEFAKTY/brenvik.log" 2>&1) &
  APP_PID=$!
}

# program_status: waits for the program to end and sets KOD_PROGRAMU to its exit
# status. Called in the script's own shell, never in $(...): a command substitution's
# subshell cannot wait for the program, and reports a status it never had when the
# program is still ending.
KOD_PROGRAMU=""
program_status() {
  KOD_PROGRAMU=0
  wait "$APP_PID" || KOD_PROGRAMU=$?
  APP_PID=""
}

# program_zatrzymaj: ends the program if it still runs (between scenarios that need a
# fresh start).
program_zatrzymaj() {
  if program_dziala; then
    kill -TERM "$APP_PID" 2>/dev/null
    w_ciagu 5 program_zakonczony || kill -KILL "$APP_PID" 2>/dev/null
  fi
  [ -n "$APP_PID" ] && wait "$APP_PID" 2>/dev/null
  APP_PID=""
}

# atspi ARGS...: what atspi_teksty.py reads from the running program over the
# accessibility bus (its usage says what ARGS can be), with its exit status;
# atspi_okna ARGS... and czytnik ARGS... the same of atspi_okna.py and czytnik.py.
# Asked of the session's one reader (started by sesja_start --szyna or
# atspi_czytnik_start), else of a reader of its own. An answer that takes longer than
# $CZEKAJ_DO seconds (or $ATSPI_DO, for a read known to be long) fails with status
# 124, as timeout does. Complaints go to atspi.log.
#
# czytaj READER ARGS... (READER teksty, okna or czytnik) asks the same and puts the
# answer in CZYTANE, as "$(...)" would give it: a poll that compares an answer then
# starts no subshell and no process.
ATSPI_PID="" ATSPI_FIFO="" ATSPI_ODP="" ATSPI_ODP_FD="" ATSPI_ODP_DLA="" CZYTANE=""
atspi() { atspi_wypisz teksty "$@"; }
atspi_okna() { atspi_wypisz okna "$@"; }
czytnik() { atspi_wypisz czytnik "$@"; }
czytaj() {
  local kod=0 wyjscie
  atspi_zapytaj "$@" || kod=$?
  CZYTANE=$wyjscie
  while [[ $CZYTANE == *$'\n' ]]; do CZYTANE=${CZYTANE%$'\n'}; done
  return "$kod"
}
# czytany_wiersz LINE: CZYTANE holds LINE as one of its lines.
czytany_wiersz() { [[ $'\n'$CZYTANE$'\n' == *$'\n'"$1"$'\n'* ]]; }
atspi_wypisz() {
  local kod=0 wyjscie
  atspi_zapytaj "$@" || kod=$?
  printf '%s' "$wyjscie"
  return "$kod"
}
# atspi_zapytaj READER ARGS...: the answer, every line with its newline, in the
# caller's local "wyjscie".
atspi_zapytaj() {
  local czytelnik=$1 do=${ATSPI_DO:-$CZEKAJ_DO}
  shift
  wyjscie=""
  if [ -z "$ATSPI_PID" ] || zakonczony "$ATSPI_PID"; then
    [ -z "$ATSPI_PID" ] || echo "e2e: the session's reader $ATSPI_PID is gone; one reader a read" >>"$ARTEFAKTY/atspi.log"
    local skrypt=$ATSPI_TEKSTY kod=0
    [ "$czytelnik" = okna ] && skrypt=$TUTAJ_SESJI/atspi_okna.py
    [ "$czytelnik" = czytnik ] && skrypt=$TUTAJ_SESJI/czytnik.py
    # The x keeps the trailing newlines that $(...) drops.
    wyjscie=$(timeout "$do" "$PYTHON" -B "$skrypt" --pid "$APP_PID" "$@" 2>>"$ARTEFAKTY/atspi.log"; kod=$?; echo x; exit $kod) || kod=$?
    wyjscie=${wyjscie%x}
    return "$kod"
  fi
  # One answer FIFO a shell (a subshell has one of its own), made at its first read and
  # kept open both ways, so that opening it cannot block; an answer a reader sends too
  # late for an earlier read (one that gave up) is told apart by its mark.
  if [ "$ATSPI_ODP_DLA" != "$BASHPID" ]; then
    ATSPI_ODP=$ROBOCZY/atspi-odp.$BASHPID
    [ -p "$ATSPI_ODP" ] || mkfifo "$ATSPI_ODP" || return 1
    exec {ATSPI_ODP_FD}<>"$ATSPI_ODP"
    ATSPI_ODP_DLA=$BASHPID
  fi
  local znak=$BASHPID.$EPOCHREALTIME linia kod=124 zapytanie moje="" koniec=$((SECONDS + do))
  printf -v zapytanie '\x1f%s' "$znak" "$czytelnik" --pid "$APP_PID" "$@"
  zapytanie=$ATSPI_ODP$zapytanie
  printf '%s\n' "${zapytanie//$'\n'/ }" >"$ATSPI_FIFO"
  while ((SECONDS < koniec)) && IFS= read -r -t $((koniec - SECONDS)) -u "$ATSPI_ODP_FD" linia; do
    if [ -z "$moje" ]; then
      [ "$linia" = $'\x02'"$znak" ] && moje=1
    elif [[ $linia == $'\x04'* ]]; then
      kod=${linia#?}
      # The output is in the file beside: from a FIFO, bash's read takes a byte a call
      # (a fifth of a second of CPU for 30,000 characters), from a file a block. Its
      # status is 1 at the end of the file, which has no NUL.
      IFS= read -r -d '' wyjscie <"$ATSPI_ODP.txt"
      break
    fi
  done
  ((kod == 124)) && echo "e2e: no answer within $do s to $czytelnik $*" >>"$ARTEFAKTY/atspi.log"
  return "$kod"
}

# atspi_czytnik_start: the session's one accessibility reader, answering the queries of
# atspi, atspi_okna and czytnik until the session ends.
atspi_czytnik_start() {
  ATSPI_FIFO=$ROBOCZY/atspi.fifo
  [ -p "$ATSPI_FIFO" ] || mkfifo "$ATSPI_FIFO" || blad "could not make $ATSPI_FIFO" || return 1
  # -B: the readers import each other, and nothing of a test belongs in the source tree.
  w_tle "$PYTHON" -B "$ATSPI_TEKSTY" --serwer "$ATSPI_FIFO" 2>>"$ARTEFAKTY/atspi.log"
  ATSPI_PID=$!
  # Its first answer (no program yet: status 2) says it is connected.
  local kod=0
  APP_PID=0 atspi --okna >/dev/null || kod=$?
  ((kod == 2)) || blad "the accessibility reader did not answer (status $kod, see atspi.log)"
}

# --- the other X client ---------------------------------------------------------

# wlasciciel_start OWNER ARG...: the suite's one clipboard owner (tests/e2e/wrogi_schowek)
# started with ARGs in place of the one before, once it says it owns what it was told to;
# wlasciciel_stop ends it.
WLASCICIEL_PID=""
wlasciciel_start() {
  wlasciciel_stop
  local plik=$ROBOCZY/wlasciciel.gotowy
  # Emptied here, not by the owner's shell: the wait below must not read the last one's.
  : >"$plik"
  w_tle "$@" >"$plik" 2>>"$ARTEFAKTY/wlasciciel.log"
  WLASCICIEL_PID=$!
  czekaj 20 wiersz_w_pliku gotowe "$plik" || blad "the clipboard owner (${*:2}) did not take the clipboard"
}

# wiersz_w_pliku LINE FILE: FILE has LINE as one of its lines (read by the shell: a
# poll of it starts no process).
wiersz_w_pliku() {
  local wiersz
  [ -f "$2" ] || return 1
  while IFS= read -r wiersz || [ -n "$wiersz" ]; do
    [ "$wiersz" = "$1" ] && return 0
  done <"$2"
  return 1
}
wlasciciel_stop() {
  if [ -n "$WLASCICIEL_PID" ]; then
    kill -TERM "$WLASCICIEL_PID" 2>/dev/null
    wait "$WLASCICIEL_PID" 2>/dev/null
    WLASCICIEL_PID=""
  fi
}

# --- windows -------------------------------------------------------------------

# zrzut NAME: the screen now, as NAME.xwd among the artefacts, for a human reading a
# failure: the X server's own dump, written in a millisecond where a PNG takes a
# program start and its encoding. The clean-up turns the dumps into NAME.png when the
# script failed or E2E_PNG=1 asks for them, and else deletes them. A script that
# compares two of them compares the dumps.
zrzut() {
  # A scenario can fail before its X server is up; the failure is the news then.
  [ -n "${DISPLAY:-}" ] || { echo "e2e: no screenshot $1: no X server yet" >&2; return 0; }
  xwd -display "$DISPLAY" -root -silent -out "$ARTEFAKTY/$1.xwd" 2>>"$ARTEFAKTY/import.log" ||
    echo "e2e: screenshot $1 failed" >&2
}

# zrzut_png NAME: the screen now, as NAME.png among the artefacts at once (the
# screenshot of a failure, the first thing to look at).
zrzut_png() {
  [ -n "${DISPLAY:-}" ] || { echo "e2e: no screenshot $1: no X server yet" >&2; return 0; }
  import -display "$DISPLAY" -window root "$ARTEFAKTY/$1.png" 2>>"$ARTEFAKTY/import.log" ||
    echo "e2e: screenshot $1 failed" >&2
}

# zrzuty_na_png: every dump zrzut wrote, as a PNG of the same name in its place.
zrzuty_na_png() {
  local plik
  for plik in "$ARTEFAKTY"/*.xwd; do
    [ -e "$plik" ] || continue
    convert "xwd:$plik" "png:${plik%.xwd}.png" 2>>"$ARTEFAKTY/import.log" && rm -f "$plik" ||
      echo "e2e: could not turn $plik into a PNG" >&2
  done
}

# zrzut_okien FILE TITLE...: the screen cropped to the smallest rectangle holding the
# frames of all the windows named, written to FILE (a PNG).
zrzut_okien() {
  local plik=$1 x y w h x0=100000 y0=100000 x1=0 y1=0
  shift
  for tytul in "$@"; do
    okno_polozenie "$tytul" || blad "no frame for \"$tytul\"" || return 1
    read -r x y w h <<<"$RAMKA"
    ((x < 0)) && x=0
    ((y < 0)) && y=0
    ((x < x0)) && x0=$x
    ((y < y0)) && y0=$y
    ((x + w > x1)) && x1=$((x + w))
    ((y + h > y1)) && y1=$((y + h))
  done
  import -display "$DISPLAY" -window root -crop "$((x1 - x0))x$((y1 - y0))+$x0+$y0" +repage "$plik" \
    2>>"$ARTEFAKTY/import.log" || blad "screenshot $plik failed (see import.log)"
}

# okna QUESTION [TITLE]: asks the session's window helper (tests/e2e/okna_x11.cpp, in
# $E2E_OKNA_X11, started by sesja_start) and sets ODP to its answer: a poll is then a
# line written and a line read, not a program started. Status 2 when there is no helper
# (the callers below then ask xdotool, xwininfo and xprop), 1 when it did not answer
# within $CZEKAJ_DO s. Each question carries a tag of its own, so an answer that came
# too late for the question before is passed over. One question at a time: a script
# asks from its own shell or a $(...) of it, not from two background jobs at once.
OKNA_PID="" OKNA_PYT="" OKNA_ODP="" OKNA_NR=0 ODP=""
okna() {
  ODP=""
  [ -n "$OKNA_PID" ] && ! zakonczony "$OKNA_PID" || return 2
  local tag=$BASHPID.$((++OKNA_NR)) linia zostalo koniec=$((SECONDS + CZEKAJ_DO)) tytul=${2:-}
  printf '%s\x1f%s\x1f%s\n' "$tag" "$1" "${tytul//$'\n'/ }" >&"$OKNA_PYT"
  while zostalo=$((koniec - SECONDS)) && ((zostalo > 0)) && IFS= read -r -t "$zostalo" -u "$OKNA_ODP" linia; do
    if [[ $linia == "$tag"$'\x1f'* ]]; then
      ODP=${linia#*$'\x1f'}
      return 0
    fi
  done
  echo "e2e: the window helper gave no answer within $CZEKAJ_DO s to: $1 $tytul" >>"$ARTEFAKTY/okna.log"
  return 1
}

# okna_start: the session's window helper, when $E2E_OKNA_X11 names it, once it answers.
okna_start() {
  OKNA_PID=""
  [ -n "${E2E_OKNA_X11:-}" ] || return 0
  [ -x "$E2E_OKNA_X11" ] || blad "E2E_OKNA_X11=$E2E_OKNA_X11 is not a program" || return 1
  local pyt=$ROBOCZY/okna.pyt odp=$ROBOCZY/okna.odp
  # A second session of a script takes the FIFOs of the first (no one has them open).
  { [ -p "$pyt" ] && [ -p "$odp" ]; } || mkfifo "$pyt" "$odp" || blad "could not make the window helper's FIFOs" ||
    return 1
  # Opened both ways: neither open blocks, and a helper gone does not end the writer.
  [ -z "$OKNA_PYT" ] || exec {OKNA_PYT}>&- {OKNA_ODP}<&-
  exec {OKNA_PYT}<>"$pyt" {OKNA_ODP}<>"$odp"
  w_tle "$E2E_OKNA_X11" "$pyt" "$odp" 2>>"$ARTEFAKTY/okna.log"
  OKNA_PID=$!
  okna aktywne || blad "the window helper $E2E_OKNA_X11 did not answer (see okna.log)"
}

# The X window of the showing top-level window with exactly this title (its id in
# decimal, as xdotool prints it); okno_widoczne asks the same by the status alone.
okno_id() {
  if okna id "$1"; then
    [ -n "$ODP" ] && echo "$ODP"
  else
    xdotool search --limit 1 --onlyvisible --name "^$1\$" 2>/dev/null
  fi
}
okno_widoczne() {
  if okna id "$1"; then
    [ -n "$ODP" ]
  else
    xdotool search --limit 1 --onlyvisible --name "^$1\$" >/dev/null 2>&1
  fi
}
okno_zamkniete() { ! okno_widoczne "$1"; }
# aktywne_okno: the active window's title (for a message); okno_aktywne TITLE: the
# window of that title has the focus and shows (the window manager can hand the focus
# to a window a moment before it is mapped, and a key sent then is lost).
aktywne_okno() {
  if okna aktywne; then
    [ -n "$ODP" ] && echo "${ODP#* }"
  else
    xdotool getactivewindow getwindowname 2>/dev/null
  fi
}
okno_aktywne() {
  if okna aktywne; then
    [ "$ODP" = "1 $1" ]
  else
    [ "$(xdotool getactivewindow getwindowname 2>/dev/null)" = "$1" ] && okno_widoczne "$1"
  fi
}

# wejscie COMMAND...: X input, as a user's keyboard and mouse give it (XTEST events): a
# chain of xdotool's commands (mousemove [--sync] [--window ID] X Y, click B, mousedown
# B, mouseup B, key [--delay MS] KEY..., type [--delay MS] TEXT, sleep SECONDS), sent by
# the session's window helper once the X server has them all, else by xdotool.
wejscie() {
  local lancuch kod=0
  printf -v lancuch '%s\x1f' "$@"
  okna wejscie "${lancuch%$'\x1f'}" || kod=$?
  if ((kod == 2)); then
    xdotool "$@"
    return
  fi
  ((kod == 0)) && [ "$ODP" = ok ] || blad "X input not sent (${ODP:-no answer}): $*"
}

# klawisze WINDOW KEYS...: sends the keys once WINDOW has the focus.
klawisze() {
  local okno=$1
  shift
  czekaj 10 okno_aktywne "$okno" || blad "expected \"$okno\" to be the active window, it is \"$(aktywne_okno)\"" || return 1
  wejscie key --delay 20 "$@"
}

# pisz WINDOW TEXT: types the text once WINDOW has the focus.
pisz() {
  czekaj 10 okno_aktywne "$1" || blad "expected \"$1\" to be the active window, it is \"$(aktywne_okno)\"" || return 1
  wejscie type --delay 20 "$2"
}

# otworz_karte MAIN TITLE N: from the main window, the N-th entry (1 to 3) of "Anteny
# sektorowe", reached from the first menu with the arrow keys (a drop-down opened with
# Right starts on its first entry); the data sheet TITLE comes up active.
otworz_karte() {
  local klucze=(alt+p Right Right) i
  for ((i = 1; i < $3; i++)); do klucze+=(Down); done
  klawisze "$1" "${klucze[@]}" Return || return 1
  czekaj 10 okno_aktywne "$2" || blad "the menu did not open \"$2\" (active: \"$(aktywne_okno)\")"
}

# wpisz_ustawienia DIALOG H P S: types the three settings into the open settings dialog,
# from OK (where it opens) with Tab, as a user does.
wpisz_ustawienia() {
  klawisze "$1" Tab Tab || return 1
  pisz "$1" "$2" || return 1
  klawisze "$1" Tab || return 1
  pisz "$1" "$3" || return 1
  klawisze "$1" Tab || return 1
  pisz "$1" "$4"
}

# okno_polozenie TITLE: sets RAMKA ("x y width height" of the window's outer frame on
# the screen, from the client area's position and the frame extents that the window
# manager reports) and KLIENT_X, KLIENT_Y (the client area's top-left corner); fails when
# there is no such window or no frame.
RAMKA="" KLIENT_X="" KLIENT_Y=""
okno_polozenie() {
  local id linia x="" y="" w="" h="" l="" r g d
  RAMKA="" KLIENT_X="" KLIENT_Y=""
  if okna ramka "$1"; then
    read -r x y w h l r g d <<<"$ODP"
    [ -n "$d" ] || return 1
  else
    id=$(okno_id "$1") || return 1
    while read -r linia; do
      case $linia in
        "Absolute upper-left X:"*) x=${linia##* } ;;
        "Absolute upper-left Y:"*) y=${linia##* } ;;
        "Width:"*) w=${linia##* } ;;
        "Height:"*) h=${linia##* } ;;
      esac
    done < <(xwininfo -id "$id" 2>/dev/null)
    [ -n "$x" ] && [ -n "$y" ] && [ -n "$w" ] && [ -n "$h" ] || return 1
    linia=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null)
    [[ $linia == *" = "* ]] || return 1
    linia=${linia#* = }
    IFS=', ' read -r l r g d <<<"$linia"
    [ -n "$d" ] || return 1
  fi
  KLIENT_X=$x KLIENT_Y=$y
  RAMKA="$((x - l)) $((y - g)) $((w + l + r)) $((h + g + d))"
}

# ramka_okna TITLE: "x y width height" of the window's outer frame on the screen.
ramka_okna() { okno_polozenie "$1" && echo "$RAMKA"; }

# ramka_w TITLE X Y: the frame's top-left corner is at (X, Y).
ramka_w() {
  local x y reszta
  okno_polozenie "$1" || return 1
  read -r x y reszta <<<"$RAMKA"
  [ "$x" = "$2" ] && [ "$y" = "$3" ]
}

# przeciagnij_okno TITLE DX DY: drags the window by its title bar with the mouse, as a
# user moves a window.
przeciagnij_okno() {
  local x y w h
  okno_polozenie "$1" || blad "no frame for \"$1\"" || return 1
  read -r x y w h <<<"$RAMKA"
  # A point on the title bar left of its buttons, above the client area's top edge.
  local px=$((x + w / 3)) py=$((KLIENT_Y - 8))
  wejscie mousemove --sync "$px" "$py" mousedown 1 sleep 0.2 \
    mousemove --sync $((px + $2 / 2)) $((py + $3 / 2)) sleep 0.1 \
    mousemove --sync $((px + $2)) $((py + $3)) sleep 0.2 mouseup 1
}

# --- the session ---------------------------------------------------------------

# nasze_procesy: sets NASZE to the processes that carry this session's mark (their
# PIDs, separated by blanks), found in one pass over every process's environment (one
# grep, not one a process: on a busy machine with a few hundred processes that is the
# difference between a twentieth of a second and tens of seconds).
NASZE=""
nasze_procesy() {
  local p
  NASZE=""
  for p in $(grep -lzxF -- "$SESJA_ZNACZNIK" /proc/[0-9]*/environ 2>/dev/null); do
    p=${p#/proc/}
    p=${p%/environ}
    [ "$p" = "$$" ] || [ "$p" = "$BASHPID" ] || NASZE+=${NASZE:+ }$p
  done
}

sesja_sprzatnij() {
  local rc=$? p i
  # A second signal must not cut the clean-up short.
  trap '' INT TERM
  trap - EXIT
  # The program first, so it does not lose its X server and bus while still running;
  # then the window manager, the bus and the X server.
  if program_dziala; then
    kill -TERM "$APP_PID" 2>/dev/null
    w_ciagu 5 program_zakonczony
  fi
  for p in $OKNA_PID $ATSPI_PID $WM_PID $BUS_PID $X_PID; do
    kill -TERM "$p" 2>/dev/null
  done
  # What is left after a second gets a TERM of its own, after five a KILL.
  for ((i = 0; i < 50; i++)); do
    nasze_procesy
    [ -z "$NASZE" ] && break
    ((i == 10)) && kill -TERM $NASZE 2>/dev/null
    drzemka
  done
  nasze_procesy
  if [ -n "$NASZE" ]; then
    echo "e2e: killing leftover processes: $NASZE" >&2
    kill -KILL $NASZE 2>/dev/null
  fi
  # A child of this shell that lost its mark (a program that cleans its environment)
  # would keep the wait below waiting: this shell's own jobs end too.
  local jobs_
  jobs_=$(jobs -p)
  [ -z "$jobs_" ] || kill -KILL $jobs_ 2>/dev/null
  wait 2>/dev/null
  [ -n "$ROBOCZY" ] && rm -rf "$ROBOCZY"
  if [ -n "$ARTEFAKTY" ]; then
    local zrzuty=("$ARTEFAKTY"/*.xwd)
    if ((rc != 0)) || [ "${E2E_PNG:-0}" = 1 ]; then
      zrzuty_na_png
    elif [ -e "${zrzuty[0]}" ]; then
      rm -f "${zrzuty[@]}"
    fi
  fi
  # A folder of our own in /tmp is only worth keeping when something failed.
  if [ -n "$ARTEFAKTY_TYMCZASOWE" ]; then
    if ((rc == 0)); then rm -rf "$ARTEFAKTY"; else echo "e2e: screenshots and logs kept in $ARTEFAKTY"; fi
  fi
  exit "$rc"
}

# sesja_artefakty NAME: screenshots and logs go to $E2E_ARTEFAKTY, else NAME/ in the
# CTest build folder, else a new folder in /tmp that is kept only after a failure.
sesja_artefakty() {
  ROBOCZY=$(mktemp -d "${TMPDIR:-/tmp}/brenvik-e2e.XXXXXX")
  trap sesja_sprzatnij EXIT
  # A home folder of the session's own: a bus started on demand (dbus-launch, when a
  # program asks for a session bus where there is none) writes its address under
  # ~/.dbus, and nothing of a test belongs in the real home.
  # With the folders of the session sesja_start starts, in one step.
  mkdir -m 700 "$ROBOCZY/dom" "$ROBOCZY/run" "$ROBOCZY/config" "$ROBOCZY/cache" "$ROBOCZY/data"
  export HOME=$ROBOCZY/dom
  trap 'echo "e2e: interrupted" >&2; exit 130' INT
  trap 'echo "e2e: terminated" >&2; exit 143' TERM
  if [ -n "${E2E_ARTEFAKTY:-}" ]; then
    ARTEFAKTY=$E2E_ARTEFAKTY
  elif [ -f CTestTestfile.cmake ]; then
    ARTEFAKTY=$PWD/$1
  else
    ARTEFAKTY=$(mktemp -d "${TMPDIR:-/tmp}/brenvik-$1.XXXXXX")
    ARTEFAKTY_TYMCZASOWE=1
  fi
  [ -d "$ARTEFAKTY" ] || mkdir -p "$ARTEFAKTY" || exit 1
  # Only what an earlier run left, so an old failure's screenshot cannot mislead.
  local stare=("$ARTEFAKTY"/*.png "$ARTEFAKTY"/*.xwd "$ARTEFAKTY"/*.txt "$ARTEFAKTY"/*.log) p
  for p in "${stare[@]}"; do
    if [ -e "$p" ]; then
      rm -f "${stare[@]}"
      break
    fi
  done
  echo "e2e: screenshots and logs in $ARTEFAKTY"
}

# sesja_szyna: a session bus of the session's own, exported as DBUS_SESSION_BUS_ADDRESS,
# with its accessibility bus activated at once, so that a broken one shows up here.
sesja_szyna() {
  # Emptied here, not by the daemon's redirection: the wait below must not read the
  # address of a bus before it (a second session of a script).
  local plik_szyny=$ROBOCZY/bus
  : >"$plik_szyny"
  w_tle dbus-daemon --session --nofork --print-address=4 4>"$plik_szyny" >>"$ARTEFAKTY/dbus.log" 2>&1
  BUS_PID=$!
  czekaj 20 test -s "$plik_szyny" || blad "the session bus did not start (see dbus.log)" || return 1
  read -r DBUS_SESSION_BUS_ADDRESS <"$plik_szyny"
  export DBUS_SESSION_BUS_ADDRESS
  timeout 20 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >"$ROBOCZY/a11y" 2>&1 ||
    blad "the accessibility bus (org.a11y.Bus) did not start: $(cat "$ROBOCZY/a11y")" || return 1
}

# sesja_start [--ekran WxH] [--szyna]: the X server, with --szyna a session bus whose
# accessibility bus is up, and the window manager; exports DISPLAY.
sesja_start() {
  local ekran=1024x768 szyna=""
  while (($#)); do
    case $1 in
      --ekran) ekran=$2; shift 2 ;;
      --szyna) szyna=1; shift ;;
      *) blad "sesja_start: unknown option $1"; return 1 ;;
    esac
  done
  # Its folders are sesja_artefakty's.
  export XDG_RUNTIME_DIR=$ROBOCZY/run XDG_CONFIG_HOME=$ROBOCZY/config
  export XDG_CACHE_HOME=$ROBOCZY/cache XDG_DATA_HOME=$ROBOCZY/data
  # The bus finds the accessibility services' activation files here.
  export XDG_DATA_DIRS=/usr/local/share:/usr/share
  unset AT_SPI_BUS_ADDRESS WAYLAND_DISPLAY XAUTHORITY SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS
  export LANG=${SESJA_LANG:-C.UTF-8} LC_ALL=${SESJA_LANG:-C.UTF-8}

  # Emptied here, as the bus's file is, for the same reason.
  local plik_ekranu=$ROBOCZY/display
  : >"$plik_ekranu"
  # -noreset: otherwise the server resets whenever its last client leaves, and a client
  # connecting meanwhile is turned away. No GLX: nothing here draws with OpenGL, and
  # the extension's software renderer is half of the server's start (0.18 of 0.33 s of
  # CPU).
  w_tle Xvfb -displayfd 3 -screen 0 "${ekran}x24" -nolisten tcp -noreset -extension GLX 3>"$plik_ekranu" \
    >>"$ARTEFAKTY/xvfb.log" 2>&1
  X_PID=$!
  czekaj 20 test -s "$plik_ekranu" || blad "Xvfb did not report a display (see xvfb.log)" || return 1
  local nr
  read -r nr <"$plik_ekranu"
  export DISPLAY=":$nr"
  # The window helper answering is the X server answering; without one, a client asks.
  okna_start || return 1
  if [ -z "$OKNA_PID" ]; then
    czekaj 10 xdpyinfo >/dev/null 2>&1 || blad "X server $DISPLAY does not answer" || return 1
  fi

  if [ -n "$szyna" ]; then
    sesja_szyna || return 1
    atspi_czytnik_start || return 1
  else
    # No bus at all: an address where none listens. Without one, a program that asks
    # for the session bus has one started on demand (dbus-launch and a daemon, a bus
    # a program start that nothing in the test reads).
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$ROBOCZY/run/bez-szyny
  fi

  w_tle openbox --sm-disable >>"$ARTEFAKTY/openbox.log" 2>&1
  WM_PID=$!
  czekaj 20 menedzer_okien || blad "openbox did not take over the screen (see openbox.log)" || return 1
}

# menedzer_okien: a window manager has taken the screen (the root names the window of
# its _NET_SUPPORTING_WM_CHECK).
menedzer_okien() {
  local kod=0
  okna wm || kod=$?
  ((kod == 2)) || { [ "$ODP" = 1 ]; return; }
  [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *"window id"* ]]
}

# sesja_zakoncz: ends the program, the window manager, the bus and the X server of this
# session, so that a script can start another (on another screen size, say).
sesja_zakoncz() {
  program_zatrzymaj
  local p
  for p in $OKNA_PID $ATSPI_PID $WM_PID $BUS_PID $X_PID; do
    kill -TERM "$p" 2>/dev/null
    wait "$p" 2>/dev/null
  done
  OKNA_PID="" ATSPI_PID="" WM_PID="" BUS_PID="" X_PID=""
  return 0
}

# --- running scenarios ---------------------------------------------------------

sesja_logi() {
  local plik
  for plik in brenvik.log atspi.log okna.log openbox.log; do
    [ -s "$ARTEFAKTY/$plik" ] || continue
    echo "----- $plik (last 40 lines) -----"
    tail -n 40 "$ARTEFAKTY/$plik"
  done
}

# scenariusze "FUNCTION:description" ...: runs each in order; after the first failure the
# rest are skipped, as they build on each other, unless SCENARIUSZE_NIEZALEZNE=1 says they
# do not. Fails when any failed.
scenariusze() {
  local zdane=0 niezdane=0 pominiete=0 s funkcja opis
  for s in "$@"; do
    funkcja=${s%%:*}
    opis=${s#*:}
    if ((niezdane)) && [ "${SCENARIUSZE_NIEZALEZNE:-0}" != 1 ]; then
      echo "SKIP $opis"
      ((pominiete++))
      continue
    fi
    BLAD=""
    if "$funkcja"; then
      echo "ok   $opis"
      ((zdane++))
    else
      echo "FAIL $opis"
      echo "     ${BLAD:-no reason given}"
      zrzut_png "blad-$funkcja"
      ((niezdane++))
    fi
  done
  ((niezdane)) && sesja_logi
  if ((pominiete)); then
    echo "e2e: $zdane passed, $niezdane failed, $pominiete skipped"
  else
    echo "e2e: $zdane passed, $niezdane failed"
  fi
  ((niezdane == 0))
}
