#!/usr/bin/env bash
# Prints the path of a node that is Debian 12's own (18.x), for the browser tests: a new
# machine has only that one, and a test that passes on a newer node may fail on it.
# Where the installed nodejs is Debian's, that is /usr/bin/node. Elsewhere (a machine with
# NodeSource's node, say) Debian's nodejs and libnode are fetched from the archive with
# apt-get download, with any library of theirs the machine lacks, unpacked into DIR, and
# DIR/node runs them. Debian's node reads its externalised parts (acorn, cjs-module-lexer,
# undici) from /usr/share/nodejs: scripts/packages.txt installs them.
# Usage: debian-node.sh DIR
set -euo pipefail
dir=$(mkdir -p "$1" && cd "$1" && pwd)

# Versions of nodejs that Debian 12's archive offers (18.x+dfsg-N, whatever the mirror),
# newest first.
debian_versions=$(apt-cache madison nodejs | awk -F' [|] ' '$2 ~ /^18\.[0-9.]+\+dfsg-/ { print $2 }')
[ -n "$debian_versions" ] || { echo "debian-node: no Debian nodejs in apt's lists" >&2; exit 1; }
installed=$(dpkg-query -W -f='${Version}' nodejs 2>/dev/null || true)
if [ -n "$installed" ] && grep -qxF "$installed" <<<"$debian_versions"; then
  echo /usr/bin/node
  exit 0
fi

wrapper="$dir/node"
if [ -x "$wrapper" ] && "$wrapper" --version >/dev/null 2>&1; then
  echo "$wrapper"
  exit 0
fi

version=$(head -1 <<<"$debian_versions")
libnode=$(apt-cache show "nodejs=$version" | sed -n 's/^Depends:.*\(libnode[0-9]*\) (= .*/\1/p' | head -1)
[ -n "$libnode" ] || { echo "debian-node: nodejs $version names no libnode" >&2; exit 1; }
root="$dir/root"
rm -rf "$root" "$dir/debs"
mkdir -p "$root" "$dir/debs"
cd "$dir/debs"
packages=("nodejs=$version" "$libnode=$version")
# libnode's shared libraries that are not installed here come along, unpacked beside it.
for dependency in $(apt-cache depends "$libnode=$version" | awk '$1 == "Depends:" { print $2 }'); do
  case "$dependency" in \<*|node-*) continue ;; esac
  dpkg-query -W -f='${Status}' "$dependency" 2>/dev/null | grep -q 'install ok installed' ||
    packages+=("$dependency")
done
apt-get download -q "${packages[@]}" >&2
for deb in *.deb; do dpkg-deb -x "$deb" "$root"; done
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
cat >"$wrapper" <<WRAPPER
#!/bin/sh
# Debian 12's node, unpacked from its packages ($version).
LD_LIBRARY_PATH="$root/usr/lib/$multiarch\${LD_LIBRARY_PATH:+:\$LD_LIBRARY_PATH}" exec "$root/usr/bin/node" "\$@"
WRAPPER
chmod +x "$wrapper"
"$wrapper" --version >/dev/null || { echo "debian-node: the unpacked node does not run" >&2; exit 1; }
echo "$wrapper"
