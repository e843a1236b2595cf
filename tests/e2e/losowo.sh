#!/usr/bin/env bash
# A standing guard against faults that only a wild user finds: the real program under a
# window manager, driven by a number of episodes of seeded random real input (losowo.py says
# what it sends and what makes it fail), with hostile contents in the X primary
# selection, the clipboard and drops from another program. It fails if the program
# ends other than by its own exit command, if a settings field shows anything but
# digits and blanks, if a window can no longer be closed, or if the program freezes.
#
#     BRENVIK_WROGI_SCHOWEK=path/to/wrogi_schowek tests/e2e/losowo.sh path/to/brenvik [RUN]
#
# The helper owns the selections (CTest names it).
# RUN names one of several runs side by side (its logs go to e2e-losowo-RUN).
#
# The seed is random unless E2E_ZIARNO gives it, and is printed at the start and with a
# failure. E2E_EPIZODY sets the number of episodes (5, about 20 s on a quiet
# machine); E2E_CZAS=SECONDS runs for that long instead, as a longer search does.
set -uo pipefail

TUTAJ=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=sesja.sh
source "$TUTAJ/sesja.sh"
PRZEBIEG=${2:-}
wymagaj_programu 1 "PATH-TO-BRENVIK [RUN]" "${@:1:1}"
sesja_artefakty "e2e-losowo${PRZEBIEG:+-$PRZEBIEG}"

ZIARNO=${E2E_ZIARNO:-$(((RANDOM << 15) | RANDOM))}
if [ -n "${E2E_CZAS:-}" ]; then
  ILE=(--czas "$E2E_CZAS") OPIS="$E2E_CZAS s"
else
  ILE=(--epizody "${E2E_EPIZODY:-5}") OPIS="${E2E_EPIZODY:-5} episodes"
fi
echo "e2e: seed $ZIARNO (rerun with E2E_ZIARNO=$ZIARNO)"

if [ ! -x "${BRENVIK_WROGI_SCHOWEK:-}" ]; then
  echo "FAIL environment: BRENVIK_WROGI_SCHOWEK must name the clipboard owner helper (build/tests/wrogi_schowek)"
  exit 1
fi
if ! "$PYTHON" -c "import Xlib" 2>/dev/null; then
  echo "FAIL environment: python3-xlib is not installed (tools/debian-packages.txt lists it)"
  exit 1
fi

srodowisko() { sesja_start --szyna; }

losowe_wejscie() {
  # Marked as ours like everything the session starts, so that an interrupted run
  # leaves no driver behind; the program and the selection owners it starts carry
  # the mark too.
  w_tle "$PYTHON" "$TUTAJ/losowo.py" --program "$PROGRAM" --ziarno "$ZIARNO" "${ILE[@]}" \
    --artefakty "$ARTEFAKTY" --roboczy "$ROBOCZY" --znacznik "$SESJA_ZNACZNIK" --czytnik "$ATSPI_FIFO"
  wait $! || blad "seed $ZIARNO: see above; rerun with E2E_ZIARNO=$ZIARNO, every step is in $ARTEFAKTY/kroki.txt"
}

scenariusze \
  "srodowisko:an X server, openbox and the accessibility bus" \
  "losowe_wejscie:$OPIS of random keys, clicks and pastes with seed $ZIARNO"
