#!/usr/bin/env bash
# The Debian package as a user gets it: built from this build folder with CPack, its
# control fields and file list, and the program unpacked from it starting on a real X
# session and ending on Ctrl+X.
#
#     tests/e2e/pakiet.sh BUILD-FOLDER APPSTREAM-ID
set -uo pipefail

if [ $# -ne 2 ] || [ ! -f "$1/CPackConfig.cmake" ]; then
  echo "usage: $0 BUILD-FOLDER (holding CPackConfig.cmake) APPSTREAM-ID" >&2
  exit 2
fi
BUDOWA=$(realpath "$1")
ID=$2
TUTAJ=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=sesja.sh
source "$TUTAJ/sesja.sh"
sesja_artefakty e2e-pakiet

ROZMIARY="16 32 48 64 128 256"
PAKIET_DIR=$ROBOCZY/pakiet
ROZPAKOWANY=$ROBOCZY/rozpakowany
DEB=""

# A package is built again only when what goes into it changed: the files the build
# installs (staged with cmake --install, which builds nothing), CPack's settings and
# the system's packages, whose libraries shlibdeps reads. Otherwise the one built last
# from the same inputs, kept in the build folder, is checked again.
PAMIEC=$BUDOWA/pakiet-pamiec

# odcisk_pakietu: prints the fingerprint of the package's inputs; nothing when the build
# folder is not up to date (cpack would build first) or its files cannot be staged.
odcisk_pakietu() {
  local etap=$ROBOCZY/etap
  [ -f "$BUDOWA/build.ninja" ] && ninja -C "$BUDOWA" -n 2>/dev/null | grep -x 'ninja: no work to do.' >/dev/null || return 0
  rm -rf "$etap"
  cmake --install "$BUDOWA" --prefix "$etap/usr" >"$ARTEFAKTY/etap.log" 2>&1 || return 0
  {
    (cd "$etap" && find . -printf '%p %y %m %l\n' | LC_ALL=C sort &&
      find . -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum)
    sha256sum "$BUDOWA/CPackConfig.cmake" /var/lib/dpkg/status
  } | sha256sum | cut -d' ' -f1
  rm -rf "$etap"
}

zbuduj() {
  local odcisk debs
  odcisk=$(odcisk_pakietu)
  debs=("$PAMIEC"/*.deb)
  if [ -n "$odcisk" ] && [ "$(cat "$PAMIEC/odcisk" 2>/dev/null)" = "$odcisk" ] && ((${#debs[@]} == 1)) &&
    [ -f "${debs[0]}" ]; then
    DEB=${debs[0]}
    echo "the package's inputs are as when $DEB was built: checking it again"
  else
    rm -rf "$PAMIEC"
    mkdir -p "$PAKIET_DIR"
    cpack -G DEB --config "$BUDOWA/CPackConfig.cmake" -B "$PAKIET_DIR" >"$ARTEFAKTY/cpack.log" 2>&1 ||
      blad "cpack failed: $(tail -n 5 "$ARTEFAKTY/cpack.log")" || return 1
    debs=("$PAKIET_DIR"/*.deb)
    ((${#debs[@]} == 1)) && [ -f "${debs[0]}" ] || blad "cpack made no single .deb: ${debs[*]}" || return 1
    DEB=${debs[0]}
    # Kept with the fingerprint of what it was built from, taken now that cpack has
    # brought the build up to date.
    odcisk=$(odcisk_pakietu)
    if [ -n "$odcisk" ] && mkdir -p "$PAMIEC" && cp "$DEB" "$PAMIEC/"; then
      echo "$odcisk" >"$PAMIEC/odcisk"
    fi
  fi
  dpkg-deb -c "$DEB" | awk '{print $NF}' | sed 's|^\./|/|' >"$ARTEFAKTY/pliki.txt"
  dpkg-deb -f "$DEB" >"$ARTEFAKTY/control.txt"
}

pole() { dpkg-deb -f "$DEB" "$1"; }

# A dependency on PACKAGE, with or without a version.
zalezy_od() { tr ',' '\n' <<<"$1" | sed 's/^ *//; s/ *(.*//' | grep -x "$2" >/dev/null; }

pola_kontrolne() {
  local pakiet zalezne polecane opiekun opis
  pakiet=$(pole Package) zalezne=$(pole Depends) polecane=$(pole Recommends)
  opiekun=$(pole Maintainer) opis=$(pole Description)
  [ "$pakiet" = brenvik ] || blad "Package is \"$pakiet\"" || return 1
  [[ $opiekun =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || blad "Maintainer \"$opiekun\" is not a name and an address" ||
    return 1
  # A summary line and a longer text below it that does not start by repeating it.
  local streszczenie=${opis%%$'\n'*} dalej
  dalej=$(sed -n '2p' <<<"$opis" | sed 's/^ *//')
  [ -n "$dalej" ] || blad "Description has no long text: \"$opis\"" || return 1
  [ "$dalej" != "$streszczenie" ] || blad "Description repeats its summary line" || return 1
  local p
  # The fonts too: the windows are laid out in pixels for them.
  for p in libqt6widgets6 libqt6printsupport6 libqt6gui6 libqt6core6 libc6 qt6-qpa-plugins \
    fonts-liberation2 fonts-dejavu-core; do
    zalezy_od "$zalezne" "$p" || blad "Depends lacks $p: $zalezne" || return 1
  done
  for p in xdg-utils qt6-translations-l10n; do
    zalezy_od "$polecane" "$p" || blad "Recommends lacks $p: $polecane" || return 1
  done
}

w_spisie() { grep -qx "$1" "$ARTEFAKTY/pliki.txt"; }

spis_plikow() {
  local f
  for f in /usr/bin/brenvik /usr/share/applications/brenvik.desktop "/usr/share/metainfo/$ID.metainfo.xml" \
    /usr/share/doc/brenvik/copyright /usr/share/doc/brenvik/changelog.gz; do
    w_spisie "$f" || blad "the package lacks $f" || return 1
  done
  for f in $ROZMIARY; do
    w_spisie "/usr/share/icons/hicolor/${f}x$f/apps/brenvik.png" || blad "the package lacks the $f px icon" || return 1
  done
  # Everything under the prefix, nothing of the build folder.
  ! grep -v '^/usr\(/\|$\)' "$ARTEFAKTY/pliki.txt" | grep -v '^/$' >/dev/null ||
    blad "files outside /usr: $(grep -v '^/usr' "$ARTEFAKTY/pliki.txt" | tr '\n' ' ')" || return 1
}

rozpakowanie() {
  mkdir -p "$ROZPAKOWANY"
  dpkg-deb -x "$DEB" "$ROZPAKOWANY" || blad "dpkg-deb -x failed" || return 1
  local program=$ROZPAKOWANY/usr/bin/brenvik
  [ -x "$program" ] || blad "the unpacked program is not executable" || return 1
  # The packaged program finds its libraries where the system keeps them, and must not
  # reach back into the build folder for anything.
  ! readelf -d "$program" | grep -E '\((RUNPATH|RPATH)\)' >/dev/null ||
    blad "the program has a library path of its own: $(readelf -d "$program" | grep -E 'R(UN)?PATH')" || return 1
  ! grep -qaF "$BUDOWA" "$program" || blad "the program names the build folder" || return 1

  # The desktop entry names what the package holds: the program and the icon.
  local wpis=$ROZPAKOWANY/usr/share/applications/brenvik.desktop exec ikona
  exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$wpis")
  ikona=$(sed -n 's/^Icon=//p' "$wpis")
  [ -x "$ROZPAKOWANY/usr/bin/$exec" ] || blad "Exec=$exec is not in /usr/bin of the package" || return 1
  local n pliki=()
  for n in $ROZMIARY; do
    pliki+=("$ROZPAKOWANY/usr/share/icons/hicolor/${n}x$n/apps/$ikona.png")
    [ -f "${pliki[-1]}" ] || blad "Icon=$ikona has no ${n}x$n file" || return 1
  done
  # Every icon's size in one run of identify, a line each, in the order of $ROZMIARY.
  local rozmiary=()
  mapfile -t rozmiary < <(identify -format '%wx%h\n' "${pliki[@]}" 2>/dev/null)
  local i=0
  for n in $ROZMIARY; do
    [ "${rozmiary[i]:-}" = "${n}x$n" ] || blad "the ${n}x$n icon is ${rozmiary[i]:-unreadable}" || return 1
    ((++i))
  done
  # The metadata names the desktop entry and the icon of the package.
  local meta=$ROZPAKOWANY/usr/share/metainfo/$ID.metainfo.xml
  grep -q "<id>$ID</id>" "$meta" || blad "the metadata's ID is not $ID" || return 1
  grep -q '<launchable type="desktop-id">brenvik.desktop</launchable>' "$meta" ||
    blad "the metadata does not launch brenvik.desktop" || return 1
}

# Debian's copyright file in its machine-readable form, with the whole licence of LICENSE.
prawa_autorskie() {
  local plik=$ROZPAKOWANY/usr/share/doc/brenvik/copyright
  [ -f "$plik" ] || blad "no copyright file" || return 1
  [ "$(head -n1 "$plik")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
    blad "the copyright file does not start with its format line: $(head -n1 "$plik")" || return 1
  local pole
  for pole in "Upstream-Name: Brenvik" "Files: *" "Copyright: 2004 Tellaris" "License: Expat"; do
    grep -qxF "$pole" "$plik" || blad "the copyright file lacks \"$pole\"" || return 1
  done
  # The licence paragraph's text, one space in and "." for an empty line, is the
  # licence of the source tree after its copyright line.
  diff <(sed -n '/^License: Expat$/,$p' "$plik" | tail -n +2 | sed 's/^ //; s/^\.$//') \
    <(sed '1,/^Copyright/d' "$TUTAJ/../../LICENSE" | sed '/./,$!d') >"$ARTEFAKTY/licencja.diff" ||
    blad "the licence text differs from LICENSE (see licencja.diff)" || return 1
  gzip -t "$ROZPAKOWANY/usr/share/doc/brenvik/changelog.gz" ||
    blad "changelog.gz is no gzip file" || return 1
}

# odcisk_lintiana: which lintian runs, without starting it (its Perl takes most of a
# second to say its version): the program file the PATH finds, as installed (an
# upgrade or another lintian earlier on the PATH is another file), and the version of
# Debian's package, whose checks and data come with it.
odcisk_lintiana() {
  local program
  program=$(command -v lintian) && program=$(realpath "$program") || return 1
  stat -c '%n %i %s %Y %Z' "$program" || return 1
  dpkg-query -W -f '${Package} ${Version} ${Status}\n' lintian 2>/dev/null
  return 0
}

# Debian's package checker finds no error (its warnings are in lintian.txt).
# The report on a package is kept beside it, for the same package and the same lintian.
lintian_bez_bledow() {
  local odcisk
  odcisk="$(sha256sum <"$DEB") $(odcisk_lintiana)" || blad "lintian cannot be found on the PATH" || return 1
  if [ -f "$PAMIEC/lintian.txt" ] && [ "$(cat "$PAMIEC/lintian.odcisk" 2>/dev/null)" = "$odcisk" ]; then
    cp "$PAMIEC/lintian.txt" "$ARTEFAKTY/lintian.txt"
  else
    lintian --tag-display-limit 0 "$DEB" >"$ARTEFAKTY/lintian.txt" 2>&1
    if [ -d "$PAMIEC" ] && cp "$ARTEFAKTY/lintian.txt" "$PAMIEC/lintian.txt"; then
      echo "$odcisk" >"$PAMIEC/lintian.odcisk"
    fi
  fi
  ! grep -q '^E: ' "$ARTEFAKTY/lintian.txt" ||
    blad "lintian reports errors: $(grep '^E: ' "$ARTEFAKTY/lintian.txt" | tr '\n' ' ')" || return 1
}

start_i_koniec() {
  sesja_start || return 1
  program_start "$ROZPAKOWANY/usr/bin/brenvik"
  czekaj 30 okno_aktywne "$OKNO_GLOWNE" || blad "\"$OKNO_GLOWNE\" never became active" || return 1
  zrzut okno-glowne
  klawisze "$OKNO_GLOWNE" ctrl+x || return 1
  czekaj 10 program_zakonczony || blad "the program is still running 10 s after Ctrl+X" || return 1
  local rc
  program_status
  rc=$KOD_PROGRAMU
  [ "$rc" -eq 0 ] || blad "the program exited with status $rc" || return 1
}

lintian_scenariusz=("lintian_bez_bledow:lintian reports no error")
if ! command -v lintian >/dev/null; then
  echo "SKIP lintian reports no error: lintian is not installed (apt-get install lintian)"
  lintian_scenariusz=()
fi

scenariusze \
  "zbuduj:cpack builds one .deb from the build folder" \
  "pola_kontrolne:name, maintainer, description, Qt widgets and print support found by shlibdeps, the fonts, xdg-utils recommended" \
  "spis_plikow:the file list holds the program, the desktop entry, every icon size and the metadata" \
  "rozpakowanie:unpacked, the program, its entry, icons and metadata fit together" \
  "prawa_autorskie:the copyright file in Debian's format with the whole licence, a changelog" \
  "${lintian_scenariusz[@]}" \
  "start_i_koniec:the unpacked program starts and ends on Ctrl+X"
