#!/usr/bin/env bash
# Installs the Debian packages Brenvik needs that are missing, then configures and
# builds into build/ (or the folder given as FOLDER, with the CMake options that follow;
# options given again later reach an existing build folder too). Quick when nothing
# changed.
#
#     tools/przygotuj.sh [--program | --pakiety] [FOLDER [CMAKE-OPTIONS...]]
#
# Without an option: everything the tests need too (both package lists, the C library
# locales of the tests, the whole build with the tests). --program: only what building
# and running the program needs, and only the program is built. --pakiety: the
# packages (and locales) for the tests, no build.
set -euo pipefail
cd "$(dirname "$0")/.."

tryb=wszystko
case ${1:-} in
  --program) tryb=program; shift ;;
  --pakiety) tryb=pakiety; shift ;;
esac

listy=(tools/debian-packages-run.txt)
[ "$tryb" = program ] || listy+=(tools/debian-packages.txt)
mapfile -t pakiety < <(sed 's/#.*//' "${listy[@]}" | awk 'NF && !widziany[$1]++ {print $1}')

# One question to dpkg for all of them; a package it has never heard of prints nothing.
mapfile -t zainstalowane < <(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "${pakiety[@]}" 2>/dev/null |
  awk '$1 == "ii" {print $2}')
mapfile -t brakujace < <(comm -23 <(printf '%s\n' "${pakiety[@]}" | sort -u) \
  <(printf '%s\n' "${zainstalowane[@]}" | sed 's/:.*//' | sort -u))

if ((${#brakujace[@]})); then
  instalator=(bash tools/instaluj_pakiety.sh "${brakujace[@]}")
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing ${#brakujace[@]} Debian packages: ${brakujace[*]}"
    "${instalator[@]}"
  # sudo asks for the password on the controlling terminal: a terminal on standard input
  # is not enough (`su - user -c ./run`, `setsid`), and without one it cannot ask.
  elif command -v sudo >/dev/null && { sudo -n true 2>/dev/null || { [ -t 0 ] && { : </dev/tty; } 2>/dev/null; }; }; then
    echo "Installing ${#brakujace[@]} Debian packages with sudo (it may ask for your password): ${brakujace[*]}"
    sudo "${instalator[@]}"
  else
    echo "Missing Debian packages; install them as root and run again:" \
         "apt-get install --no-install-recommends ${brakujace[*]}" >&2
    exit 1
  fi
fi

# C library locales the tests put the number texts through: the users' own, and one
# whose decimal point is several bytes long. Generated only where missing.
if [ "$tryb" != program ]; then
  lokalizacje=(pl_PL.UTF-8 ps_AF.UTF-8)
  jest_lokalizacja() {
    # `locale -a` spells UTF-8 as utf8, in any case
    local szukana
    szukana=$(printf '%s' "$1" | tr '[:upper:]' '[:lower:]' | sed 's/utf-8$/utf8/')
    locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]' | grep -xF "$szukana" >/dev/null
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
fi
[ "$tryb" = pakiety ] && exit 0

katalog=${1:-build}
shift || true
opcje=("$@")
cele=()
if [ "$tryb" = program ]; then
  # A folder made for running only leaves the tests out; one the tests made keeps them.
  [ -f "$katalog/CMakeCache.txt" ] || opcje=(-DBUILD_TESTING=OFF "${opcje[@]}")
  cele=(--target brenvik)
else
  opcje=(-DBUILD_TESTING=ON "${opcje[@]}")
fi

# Whether every option is already in the folder's cache as given.
w_pamieci() {
  local o nazwa wartosc
  for o in "$@"; do
    [[ $o =~ ^-D([A-Za-z0-9_.+-]+)(:[A-Z]+)?=(.*)$ ]] || return 1
    nazwa=${BASH_REMATCH[1]} wartosc=${BASH_REMATCH[3]}
    grep -qxF -- "$wartosc" <(sed -n "s/^${nazwa//./\\.}:[A-Z]*=//p" "$katalog/CMakeCache.txt") || return 1
  done
}

if [ ! -f "$katalog/build.ninja" ]; then
  echo "Configuring $katalog"
  cmake -S . -B "$katalog" -G Ninja "${opcje[@]}" >/dev/null
elif ! w_pamieci "${opcje[@]}"; then
  echo "Configuring $katalog again with ${opcje[*]}"
  cmake -S . -B "$katalog" "${opcje[@]}" >/dev/null
fi
# Ninja's progress a line a step; nothing when there is nothing to do.
cmake --build "$katalog" "${cele[@]}" | { grep --line-buffered -vxF 'ninja: no work to do.' || true; }
