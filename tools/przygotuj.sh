#!/usr/bin/env bash
# Installs the Debian packages Brenvik needs that are missing, then configures and
# builds into build/ (or the folder given as $1 with the CMake options that follow).
# Quick when nothing changed.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t pakiety < <(grep -v '^[[:space:]]*#' tools/debian-packages.txt | awk 'NF {print $1}')
brakujace=()
for p in "${pakiety[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    brakujace+=("$p")
  fi
done
if ((${#brakujace[@]})); then
  echo "Installing missing packages: ${brakujace[*]}"
  if [ "$(id -u)" -eq 0 ]; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${brakujace[@]}"
  elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
    sudo apt-get update -qq
    sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${brakujace[@]}"
  else
    echo "These Debian packages are missing and cannot be installed without root:" >&2
    echo "  ${brakujace[*]}" >&2
    echo "Install them with: sudo apt-get install ${brakujace[*]}" >&2
    exit 1
  fi
fi

# C library locales the tests put the number texts through: the users' own, and one
# whose decimal point is several bytes long. Generated only where missing.
lokalizacje=(pl_PL.UTF-8 ps_AF.UTF-8)
jest_lokalizacja() {
  # `locale -a` spells UTF-8 as utf8, in any case
  local szukana
  szukana=$(printf '%s' "$1" | tr '[:upper:]' '[:lower:]' | sed 's/utf-8$/utf8/')
  locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]' | grep -qxF "$szukana"
}
brakujace_lokalizacje=()
for l in "${lokalizacje[@]}"; do
  jest_lokalizacja "$l" || brakujace_lokalizacje+=("$l")
done
if ((${#brakujace_lokalizacje[@]})); then
  jako_root=()
  [ "$(id -u)" -eq 0 ] || jako_root=(sudo -n)
  if [ "$(id -u)" -eq 0 ] || { command -v sudo >/dev/null && sudo -n true 2>/dev/null; }; then
    for l in "${brakujace_lokalizacje[@]}"; do
      echo "Generating locale $l"
      # listed in /etc/locale.gen as well, so that a later locale-gen keeps it
      if [ -f /etc/locale.gen ] && ! grep -qE "^[[:space:]]*${l//./\.}[[:space:]]+UTF-8" /etc/locale.gen; then
        echo "$l UTF-8" | "${jako_root[@]}" tee -a /etc/locale.gen >/dev/null
      fi
      "${jako_root[@]}" localedef -i "${l%%.*}" -f UTF-8 "$l" \
        || echo "Could not generate locale $l; the tests that need it will say they skip." >&2
    done
  else
    echo "Locales ${brakujace_lokalizacje[*]} are missing and need root to generate;" \
         "the tests that need them will say they skip." >&2
  fi
fi

katalog=${1:-build}
shift || true
if [ ! -f "$katalog/build.ninja" ]; then
  cmake -S . -B "$katalog" -G Ninja "$@" >/dev/null
fi
cmake --build "$katalog"
