# shellcheck shell=bash
# A printing system of a test's own: a private CUPS scheduler (own configuration,
# spool, logs and socket, reached through CUPS_SERVER; the machine's scheduler is never
# asked) and colour PostScript queues that write to files of the test folder. Sourced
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
ma_tekst() { atspi --okno "$1" | grep -qxF -- "$2"; }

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

# drukarnia_kolejka [NAME]: a colour PostScript queue on a file of the test folder,
# accepting and enabled; without NAME it is $KOLEJKA and the default. Every queue has
# the same description (PPD): made by the scheduler's driver for the first one, copied
# from a queue there is for the others, which is most of a second quicker.
drukarnia_kolejka() {
  local nazwa=${1:-$KOLEJKA} zrodlo=(-m drv:///sample.drv/generic.ppd) ppd
  for ppd in "$DRUKARNIA"/conf/ppd/*.ppd; do
    [ -f "$ppd" ] && zrodlo=(-P "$ppd") && break
  done
  lpadmin -p "$nazwa" -E -v "file://$DRUKARNIA/wyjscie/$nazwa.ps" "${zrodlo[@]}" \
    >>"$ARTEFAKTY/lpadmin.log" 2>&1 || blad "lpadmin could not add queue $nazwa (see lpadmin.log)" || return 1
  if [ -z "${1:-}" ]; then
    lpadmin -d "$nazwa" >>"$ARTEFAKTY/lpadmin.log" 2>&1 || blad "lpadmin could not make $nazwa the default" || return 1
  fi
  lpstat -p "$nazwa" | grep -q "enabled" || blad "queue $nazwa is not enabled" || return 1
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
