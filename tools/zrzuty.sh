#!/usr/bin/env bash
# Screenshots of every window for the README: starts the real program in a private X
# session with openbox, walks it with the keyboard as a user would and writes PNGs,
# each cropped to the frames of the windows it shows:
#   powitanie, ustawienia, wyniki, about, <model>_{opis,instalacja,parametry,polaryzacja}
#
#     tools/zrzuty.sh [FOLDER] [PROGRAM]     (defaults: docs, build/ui/brenvik)
#
# QT_SCALE_FACTOR=2 tools/zrzuty.sh /tmp/gesty   shows the windows on a dense screen.
set -uo pipefail
cd "$(dirname "$0")/.."
folder=${1:-docs}
program=${2:-build/ui/brenvik}
[ -x "$program" ] || { echo "build first: ./run or ./test ($program is missing)" >&2; exit 1; }
mkdir -p "$folder" || exit 1
folder=$(realpath "$folder")
program=$(realpath "$program")

# shellcheck source=../tests/e2e/sesja.sh
source tests/e2e/sesja.sh
sesja_artefakty zrzuty >/dev/null

GLOWNE="Tellaris Quorva"
USTAWIENIA="Ustawienie anteny"
STRONY=(opis instalacja parametry polaryzacja)

krok() { "$@" || { echo "zrzuty: $BLAD" >&2; exit 1; }; }
aktywne() { czekaj 10 okno_aktywne "$1" || blad "\"$1\" did not become active (active: \"$(aktywne_okno)\")"; }
# Lets the window finish painting (a tab's pictures are decoded when it first shows).
spokoj() { sleep 0.4; }

# A dense screen is as many times larger, so the windows keep their places.
skala=${QT_SCALE_FACTOR:-1}
skala=${skala%%.*}
krok sesja_start --ekran "$((1024 * skala))x$((768 * skala))"
program_start "$program" ${QT_SCALE_FACTOR:+QT_SCALE_FACTOR=$QT_SCALE_FACTOR}
krok aktywne "$GLOWNE"
spokoj
krok zrzut_okien "$folder/powitanie.png" "$GLOWNE"

# The settings of the README's example: 30 m, 10°, 6°.
krok klawisze "$GLOWNE" ctrl+o
krok aktywne "$USTAWIENIA"
krok wpisz_ustawienia "$USTAWIENIA" 30 10 6
spokoj
krok zrzut_okien "$folder/ustawienia.png" "$USTAWIENIA"
krok klawisze "$USTAWIENIA" Return
krok aktywne "$GLOWNE"
krok klawisze "$GLOWNE" ctrl+l
spokoj
krok zrzut_okien "$folder/wyniki.png" "$GLOWNE"

# Each data sheet from the menu "Anteny sektorowe", its four tabs with Ctrl+Tab.
n=0
for para in "Altair XP:altair_xp" "Altair Mini:altair_mini" "Mirach XP:mirach_xp"; do
  tytul=${para%%:*} plik=${para#*:}
  n=$((n + 1))
  krok otworz_karte "$GLOWNE" "$tytul" "$n"
  for i in 0 1 2 3; do
    ((i > 0)) && krok klawisze "$tytul" ctrl+Tab
    spokoj
    krok zrzut_okien "$folder/${plik}_${STRONY[$i]}.png" "$tytul"
  done
  krok klawisze "$tytul" Escape
  krok aktywne "$GLOWNE"
done

# About over the main window, which it turns back to the splash view.
krok klawisze "$GLOWNE" alt+a
krok aktywne "About"
spokoj
krok zrzut_okien "$folder/about.png" "$GLOWNE" "About"
krok klawisze "About" Escape
krok aktywne "$GLOWNE"
echo "zrzuty: $(find "$folder" -maxdepth 1 -name '*.png' -newer "$ROBOCZY" | wc -l) screenshots in $folder"
