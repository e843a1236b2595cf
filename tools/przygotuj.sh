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

katalog=${1:-build}
shift || true
if [ ! -f "$katalog/build.ninja" ]; then
  cmake -S . -B "$katalog" -G Ninja "$@" >/dev/null
fi
cmake --build "$katalog"
