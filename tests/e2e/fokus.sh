#!/usr/bin/env bash
# Where the accessibility bus says the focus is in a data sheet after the page keys and
# Tab: on the control that has it, never on a cell of the table on a page another one
# covers. Once in the real program read by a reader over the bus, once in-process with
# the suite's cases, the bridge up.
#
#     tests/e2e/fokus.sh path/to/brenvik path/to/test_dostepnosc
set -uo pipefail

TUTAJ=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=sesja.sh
source "$TUTAJ/sesja.sh"
wymagaj_programu --drugi 2 "PATH-TO-BRENVIK PATH-TO-TEST_DOSTEPNOSC (executable files)" "$@"
sesja_artefakty e2e-fokus
KARTA="Altair XP"

skupione() { atspi_okna --skupione; }

start() {
  sesja_start --ekran 1024x768 --szyna || return 1
  program_start "$PROGRAM"
  czekaj 30 okno_aktywne "$OKNO_GLOWNE" || blad "\"$OKNO_GLOWNE\" never became active" || return 1
}

# The one node the bus says has the focus, as "window<TAB>role<TAB>name".
skupiona_tabela() { czytaj okna --skupione && [[ $'\n'$CZYTANE == *$'\n'"$KARTA"$'\t'"table cell"$'\t'* ]]; }
skupiony_tylko() { czytaj okna --skupione; [ "$CZYTANE" = "$1" ]; }

# From the table on "Parametry techniczne": Ctrl+Tab to "Polaryzacja", then Tab to the
# close button. The bus then says the button has the focus, and nothing else does.
po_klawiszach_stron() {
  otworz_karte "$OKNO_GLOWNE" "$KARTA" 1 || return 1
  # From the tabs (where the sheet opens): two pages on, then Tab into the table.
  klawisze "$KARTA" ctrl+Tab ctrl+Tab Tab || return 1
  czekaj 10 skupiona_tabela || blad "the table never had the focus: $(skupione | tr '\t\n' ' ;')" || return 1
  klawisze "$KARTA" ctrl+Tab Tab || return 1
  zrzut po-tab
  local oczekiwane
  oczekiwane=$(printf '%s\tpush button\tZamknij' "$KARTA")
  czekaj 10 skupiony_tylko "$oczekiwane" ||
    blad "after Ctrl+Tab, Tab the bus reports the focus on: $(skupione | tr '\t\n' ' ;')" \
      "(expected the button \"Zamknij\" alone)" || return 1
  klawisze "$KARTA" Escape || return 1
  czekaj 10 okno_zamkniete "$KARTA" || blad "Escape did not close \"$KARTA\"" || return 1
}

w_procesie() {
  program_zatrzymaj
  (cd "$ROBOCZY" && env "$SESJA_ZNACZNIK" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
    "$DRUGI_PROGRAM" fokusTamGdzieJest >"$ARTEFAKTY/test_dostepnosc.log" 2>&1) ||
    blad "the focus cases failed with the bridge up: $(grep -m3 -A2 '^FAIL' "$ARTEFAKTY/test_dostepnosc.log" | paste -sd' ')"
}

scenariusze \
  "start:an X session with the accessibility bus, the program started" \
  "po_klawiszach_stron:a data sheet: table, Ctrl+Tab, Tab: the bus reports the focus on the close button alone" \
  "w_procesie:the suite's focus cases in-process with the bridge up"
