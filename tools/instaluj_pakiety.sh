#!/usr/bin/env bash
# Installs the Debian packages named, as root, without their Recommends, leaving no
# service that they bring running or enabled at boot: the test that needs a daemon
# (the printing system's) starts a private one of its own. Services the machine had
# before are left as they were. Called by tools/przygotuj.sh.
#
#     tools/instaluj_pakiety.sh PACKAGE...
set -euo pipefail

if [ "$(id -u)" -ne 0 ]; then
  echo "$0: needs root" >&2
  exit 1
fi
(($#)) || exit 0

zainstalowane() { dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' 2>/dev/null | awk '$1 == "ii" {print $2}' | sort; }
przed=$(mktemp)
zainstalowane >"$przed"

# While installing: no service is started (invoke-rc.d and deb-systemd-invoke ask
# policy-rc.d, 101 is "not allowed"), and systemd's presets, which deb-systemd-helper
# applies when a unit is first installed, enable none. Both only for this run: a
# policy or preset of the machine's own is left in place and wins.
polityka=/usr/sbin/policy-rc.d
preset_dir=/etc/systemd/system-preset
preset=$preset_dir/00-brenvik-przygotuj.preset
nasza_polityka="" nasz_preset=""
sprzatnij() {
  [ -n "$nasza_polityka" ] && rm -f "$polityka"
  [ -n "$nasz_preset" ] && rm -f "$preset"
  rm -f "$przed"
}
trap sprzatnij EXIT
if [ ! -e "$polityka" ]; then
  printf '#!/bin/sh\n# Written by the Brenvik set-up while it installs; removed when it ends.\nexit 101\n' >"$polityka"
  chmod 755 "$polityka"
  nasza_polityka=1
fi
if [ ! -e "$preset" ]; then
  mkdir -p "$preset_dir"
  printf '# Written by the Brenvik set-up while it installs; removed when it ends.\ndisable *\n' >"$preset"
  nasz_preset=1
fi

apt-get update
DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$@"

# Where there is no systemctl to read the presets, deb-systemd-helper makes the links
# itself, and update-rc.d links the init scripts: undone for what was installed now.
nowe=$(comm -13 "$przed" <(zainstalowane))
wylaczone=()
for pakiet in $nowe; do
  while read -r plik; do
    case $plik in
      /lib/systemd/system/*.service | /lib/systemd/system/*.socket | /lib/systemd/system/*.path | \
        /lib/systemd/system/*.timer | /usr/lib/systemd/system/*.service | /usr/lib/systemd/system/*.socket | \
        /usr/lib/systemd/system/*.path | /usr/lib/systemd/system/*.timer)
        # Called as the package's own scripts call it: it answers only those, and keeps
        # the state, so that an upgrade leaves the unit disabled.
        jednostka=${plik##*/}
        if compgen -G "/etc/systemd/system/*.wants/$jednostka" >/dev/null; then
          wylaczone+=("$jednostka")
        fi
        DPKG_MAINTSCRIPT_PACKAGE=$pakiet deb-systemd-helper disable "$jednostka" >/dev/null 2>&1 || true
        ;;
      /etc/init.d/?*)
        if compgen -G "/etc/rc[2-5].d/S??${plik##*/}" >/dev/null; then
          update-rc.d "${plik##*/}" disable >/dev/null 2>&1 || true
          wylaczone+=("${plik##*/} (init script)")
        fi
        ;;
    esac
  done < <(dpkg-query -L "$pakiet" 2>/dev/null)
done
if ((${#wylaczone[@]})); then
  echo "Not enabled at boot, as the machine did not have them: ${wylaczone[*]}"
fi
