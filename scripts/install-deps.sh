#!/usr/bin/env bash
# Installs the Debian packages listed in scripts/packages.txt that are not yet installed:
# those without a group, or, given a group name, those of that group.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
want=${1:-}
missing=()
# What installed packages provide counts as installed: NodeSource's nodejs brings its own npm,
# which Debian's npm package would replace.
provided=$(dpkg-query -W -f='${db:Status-Status} ${Provides}\n' 2>/dev/null |
  sed -n 's/^installed //p' | tr ',' '\n' | sed 's/ *(.*//; s/^ *//')
while read -r pkg group _; do
  pkg=${pkg%%#*}
  [ -z "$pkg" ] && continue
  case "$group" in \#*) group="" ;; esac
  [ "$group" = "$want" ] || continue
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' &&
    ! grep -qx "$pkg" <<<"$provided"; then
    missing+=("$pkg")
  fi
done < "$here/packages.txt"
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
$sudo apt-get -o DPkg::Lock::Timeout=900 update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 install -y -q --no-install-recommends "${missing[@]}"
