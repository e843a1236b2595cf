# shellcheck shell=bash
# A printing system of a test's own: a private CUPS scheduler (own configuration,
# spool, logs and socket, reached through CUPS_SERVER; the machine's scheduler is never
# asked) and colour queues that write to files of the test folder. Sourced
# after sesja.sh and sesja_artefakty, not run:
#
#     source tests/e2e/drukarnia.sh
#     drukarnia_wymagaj [NAME:PACKAGE ...]  # the scheduler's programs and the script's own
#     drukarnia_start || ...                # a new scheduler, no queue yet; exports CUPS_SERVER
#     drukarnia_kolejka [NAME] || ...       # a queue ($KOLEJKA, the default one, unless named)
#     drukarnia_stop                        # the scheduler ended, its logs kept

# drukarnia_wymagaj [NAME:PACKAGE ...]: the scheduler's programs and the ones named can
# be run by their names from here on, or the script says which are missing and why, and
# exits. The scheduler and its administration tools live in /usr/sbin, which an
# ordinary user's PATH lacks; wymagaj_narzedzi finds them there.
drukarnia_wymagaj() { wymagaj_narzedzi cupsd:cups lpadmin:cups-client lpstat:cups-client "$@"; }

# ma_tekst WINDOW TEXT: the window shows a label with exactly TEXT.
#
# Here and in the scripts that source this, a grep after a reader in a pipe reads the
# whole answer, never grep -q: -q stops at the first match, the rest of the answer
# then dies of SIGPIPE, and under pipefail the pipe fails although the line was there
# (a wait then reads again and again, each read costing the program and the reader a
# walk of the window, until the race happens to go the other way).
ma_tekst() { atspi --okno "$1" | grep -xF -- "$2" >/dev/null; }

# oblicz: settings H=30, P=10, S=6 and compute, as a user does it, so that there are
# results to print.
oblicz() {
  czekaj 30 okno_aktywne "$OKNO_GLOWNE" || blad "\"$OKNO_GLOWNE\" never became active" || return 1
  klawisze "$OKNO_GLOWNE" ctrl+o || return 1
  czekaj 10 okno_aktywne "$OKNO_USTAWIEN" || blad "Ctrl+O did not open the settings" || return 1
  wpisz_ustawienia "$OKNO_USTAWIEN" 30 10 6 || return 1
  klawisze "$OKNO_USTAWIEN" Return || return 1
  czekaj 10 okno_zamkniete "$OKNO_USTAWIEN" || blad "the settings did not close" || return 1
  klawisze "$OKNO_GLOWNE" ctrl+l || return 1
  czekaj 10 ma_tekst "$OKNO_GLOWNE" "244 m" || blad "Ctrl+L did not show the results (no \"244 m\" over AT-SPI)"
}

KOLEJKA=${KOLEJKA:-Kolor}
CUPS_PID="" DRUKARNIA="" DRUKARNIA_NR=0

# drukarnia_start: a new scheduler in a folder of its own, with no printer yet; it
# listens once its socket is there.
drukarnia_start() {
  DRUKARNIA=$ROBOCZY/cups-$((++DRUKARNIA_NR))
  mkdir -p "$DRUKARNIA"/{conf,spool/tmp,log,cache,state,run,wyjscie}
  # Filters run as lp: they must reach the spool and the output folder.
  chmod 755 "$ROBOCZY"
  chmod -R a+rwX "$DRUKARNIA"
  cat >"$DRUKARNIA/conf/cupsd.conf" <<KONIEC
Listen $DRUKARNIA/run/cups.sock
Browsing No
BrowseLocalProtocols none
WebInterface No
LogLevel debug
PreserveJobFiles Yes
PreserveJobHistory Yes
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
    Allow all
  </Limit>
</Policy>
KONIEC
  cat >"$DRUKARNIA/conf/cups-files.conf" <<KONIEC
FileDevice Yes
ServerRoot $DRUKARNIA/conf
RequestRoot $DRUKARNIA/spool
TempDir $DRUKARNIA/spool/tmp
StateDir $DRUKARNIA/state
CacheDir $DRUKARNIA/cache
Printcap $DRUKARNIA/state/printcap
ErrorLog $DRUKARNIA/log/error_log
AccessLog $DRUKARNIA/log/access_log
PageLog $DRUKARNIA/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
User lp
Group lp
SystemGroup root
KONIEC
  export CUPS_SERVER=$DRUKARNIA/run/cups.sock
  w_tle cupsd -f -c "$DRUKARNIA/conf/cupsd.conf" -s "$DRUKARNIA/conf/cups-files.conf" \
    >>"$ARTEFAKTY/cupsd.log" 2>&1
  CUPS_PID=$!
  czekaj 20 test -S "$CUPS_SERVER" || blad "the private scheduler did not start (see cupsd.log)" || return 1
}

# The queues' description (PPD), made by the scheduler's own driver program from its
# sample driver: the same file lpadmin -m would have the scheduler make, which costs
# most of a second of CPU. Made once for a CTest build folder (again when the CUPS
# package has been installed since) and given to every queue with lpadmin -P; written
# under another name and renamed, so a test beside this one never reads half of it.
# E2E_PPD names another file to keep it in.
#
# One line is added: the printer takes PDF as it comes (as most printers sold today
# do), so a job ends after pdftopdf instead of going on through Ghostscript to
# PostScript, a tenth of a second of CPU a job spent on output no test reads. The
# options the print dialog shows (page sizes, the properties sheet) are the driver's.
DRUKARNIA_STEROWNIK=/usr/lib/cups/daemon/cups-driverd
DRUKARNIA_MODEL=drv:///sample.drv/generic.ppd
DRUKARNIA_FILTR='*cupsFilter2: "application/vnd.cups-pdf application/pdf 0 -"'
DRUKARNIA_PPD=""

# drukarnia_ppd: sets DRUKARNIA_PPD to the description, made first if need be.
drukarnia_ppd() {
  local ppd=${E2E_PPD:-} nowy
  if [ -z "$ppd" ]; then
    if [ -f CTestTestfile.cmake ]; then ppd=$PWD/e2e-generic-pdf.ppd; else ppd=$ROBOCZY/generic-pdf.ppd; fi
  fi
  # Newer than the driver program and the driver file were installed (their ctime).
  if [ -s "$ppd" ] && [ -n "$(find "$ppd" -newermc "$DRUKARNIA_STEROWNIK" -newermc /usr/share/cups/drv/sample.drv 2>/dev/null)" ]; then
    DRUKARNIA_PPD=$ppd
    return 0
  fi
  nowy=$ppd.$$.$RANDOM
  if "$DRUKARNIA_STEROWNIK" cat "$DRUKARNIA_MODEL" >"$nowy" 2>>"$ARTEFAKTY/cups-driverd.log" &&
    [ "$(head -c 11 "$nowy")" = "*PPD-Adobe:" ] && echo "$DRUKARNIA_FILTR" >>"$nowy" && mv -f "$nowy" "$ppd"; then
    DRUKARNIA_PPD=$ppd
    return 0
  fi
  rm -f "$nowy"
  blad "$DRUKARNIA_STEROWNIK could not make the printer description $DRUKARNIA_MODEL into $ppd (see cups-driverd.log)"
}

# drukarnia_kolejka [NAME]: a colour queue on a file of the test folder,
# accepting and enabled; without NAME it is $KOLEJKA and the default.
drukarnia_kolejka() {
  local nazwa=${1:-$KOLEJKA}
  [ -n "$DRUKARNIA_PPD" ] || drukarnia_ppd || return 1
  lpadmin -p "$nazwa" -E -v "file://$DRUKARNIA/wyjscie/$nazwa.ps" -P "$DRUKARNIA_PPD" \
    >>"$ARTEFAKTY/lpadmin.log" 2>&1 || blad "lpadmin could not add queue $nazwa (see lpadmin.log)" || return 1
  if [ -z "${1:-}" ]; then
    lpadmin -d "$nazwa" >>"$ARTEFAKTY/lpadmin.log" 2>&1 || blad "lpadmin could not make $nazwa the default" || return 1
  fi
  lpstat -p "$nazwa" | grep "enabled" >/dev/null || blad "queue $nazwa is not enabled" || return 1
}

# drukarnia_stop: ends the scheduler, if one runs, and keeps its logs with the artefacts.
drukarnia_stop() {
  [ -n "$CUPS_PID" ] || return 0
  kill -TERM "$CUPS_PID" 2>/dev/null
  wait "$CUPS_PID" 2>/dev/null
  CUPS_PID=""
  cp -r "$DRUKARNIA/log" "$ARTEFAKTY/cups-log-$(basename "$DRUKARNIA")" 2>/dev/null
  unset CUPS_SERVER
}
