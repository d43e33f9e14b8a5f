#!/usr/bin/env bash
# The Debian package as a user gets it: CPack builds it from this build tree; its control
# data, file list, copyright file and dependencies are checked; it is unpacked into an
# empty root, its manual page renders, and the korval in it runs once in tmux from an
# empty directory to the main menu and EXIT.
# Usage: install_test.sh BUILD_DIR PROJECT_VERSION
set -euo pipefail
build=$(realpath "$1")
version=$2
out="$PWD/package-check"
rm -rf "$out"
mkdir -p "$out/root"

die() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log" >&2; die "cpack"; }
debs=("$out"/korval_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || die "expected one korval .deb in $out"
deb=${debs[0]}

[ "$(dpkg-deb -f "$deb" Package)" = korval ] || die "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version-1" ] || die "version $(dpkg-deb -f "$deb" Version)"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || die "architecture"

# Exactly the program, its copyright file, changelog, manual page and lintian's note,
# nothing left over from the build.
files=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sort | tr '\n' ' ')
[ "$files" = "./usr/bin/korval ./usr/share/doc/korval/changelog.Debian.gz \
./usr/share/doc/korval/copyright ./usr/share/lintian/overrides/korval \
./usr/share/man/man1/korval.1.gz " ] || die "package files: $files"

# Debian's own check of a package: not an error, not a warning (lintian prints nothing).
# It says on stderr that it runs as root, which is no finding about the package.
lintian_says=$(lintian "$deb" 2>"$out/lintian.err") && [ -z "$lintian_says" ] ||
  die "lintian: $lintian_says $(cat "$out/lintian.err")"

dpkg-deb -x "$deb" "$out/root"
korval="$out/root/usr/bin/korval"
[ -x "$korval" ] || die "no executable usr/bin/korval"

# The copyright file in Debian's machine-readable format says what LICENSE says: its
# copyright line for every file, and its text as the Expat licence, indented one space
# with "." for a blank line. The Hershey font's notice is quoted as hershey-fonts-data
# gives it, since its licence asks for it to be distributed with the font data.
copyright="$out/root/usr/share/doc/korval/copyright"
license="$(dirname "$0")/../../LICENSE"
[ -f "$copyright" ] || die "no usr/share/doc/korval/copyright"
[ "$(head -1 "$copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
  die "copyright Format line: $(head -1 "$copyright")"
grep -qx "Upstream-Name: KORVAL" "$copyright" || die "copyright Upstream-Name"
# The continuation lines of a "License: NAME" line of file $1.
license_text() { awk -v name="License: $2" '$0 == name { on = 1; next } on && /^ / { print; next } { on = 0 }' "$1"; }
every_file=$(awk 'BEGIN { RS = "" } /^Files: \*\n/' "$copyright")
[ "$every_file" = "Files: *
Copyright: $(sed -n '1s/^Copyright (c) //p' "$license")
License: Expat" ] || die "copyright paragraph of every file: $every_file"
expat=$(license_text "$copyright" Expat)
wanted_expat=$(sed -n '/^Permission /,$p' "$license" | sed 's/^$/./; s/^/ /')
[ -n "$expat" ] && [ "$expat" = "$wanted_expat" ] ||
  die "the Expat licence text is not LICENSE's: $(diff <(echo "$wanted_expat") <(echo "$expat") || true)"
hershey=$(license_text "$copyright" hershey-license)
grep -qF "The Hershey Fonts were originally created by Dr." <<<"$hershey" &&
  [ "$hershey" = "$(license_text /usr/share/doc/hershey-fonts-data/copyright hershey-license)" ] ||
  die "the Hershey font notice differs from hershey-fonts-data's: $hershey"

# The Debian package that owns a shared library, whichever of /lib and /usr/lib dpkg
# has it under.
owner_of() {
  local path=$1 candidate
  for candidate in "$path" "/usr$path" "${path#/usr}" "$(realpath "$path")"; do
    if dpkg-query -S "$candidate" >/dev/null 2>&1; then
      dpkg-query -S "$candidate" | head -1 | cut -d: -f1
      return 0
    fi
  done
  return 1
}

# Depends names exactly the packages of the libraries the binary itself links.
depends=$(dpkg-deb -f "$deb" Depends)
! ldd "$korval" | grep -q "not found" || die "unresolved libraries: $(ldd "$korval")"
wanted=""
for library in $(readelf -d "$korval" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
  path=$(ldd "$korval" | awk -v lib="$library" '$1 == lib { print $3 }')
  package=$(owner_of "$path") || die "no package owns $path"
  wanted+="$package"$'\n'
done
wanted=$(printf '%s' "$wanted" | sort -u | tr '\n' ' ')
listed=$(printf '%s\n' "$depends" | tr ',' '\n' | awk '{ print $1 }' | sort -u | tr '\n' ' ')
[ "$wanted" = "$listed" ] || die "Depends lists '$listed', the binary links '$wanted' ($depends)"

# The manual page and the changelog compressed as gzip -9n makes them: no name or time in
# the header, so the package is the same whenever it is built; the changelog's first entry
# is this package's version.
for gz in usr/share/man/man1/korval.1.gz usr/share/doc/korval/changelog.Debian.gz; do
  [ "$(od -An -tx1 -j3 -N5 "$out/root/$gz" | tr -d ' ')" = 0000000000 ] ||
    die "$gz keeps a name or time stamp in its gzip header"
done
[ "$(zcat "$out/root/usr/share/doc/korval/changelog.Debian.gz" | head -1)" = \
  "korval ($version-1) unstable; urgency=medium" ] || die "changelog's first entry is not $version-1"
manual=$(MANWIDTH=80 man -l -P cat "$out/root/usr/share/man/man1/korval.1.gz" 2>&1) ||
  die "man -l: $manual"
grep -qF "korval - gas blending calculator for technical divers" <<<"$manual" ||
  die "manual page NAME line"

# First run, as a new user would: an empty directory, no DEFAULT.DAT yet.
source "$(dirname "$0")/../e2e/lib.bash" "$korval"
start_korval
wait_for "Graphics error : "
keys Enter
wait_for "WELCOME TO KORVAL Version 5.4"
keys Enter
wait_for "Default: Units             = Metric"
keys Enter
wait_for " Select ITEM No.:"
keys "19" Enter
status=$(wait_exit)
[ "$status" = "0" ] || fail "exit status $status"
[ "$(od -An -c "$WORK/DEFAULT.DAT")" = "$(printf '1\r\n1\r\n0\r\n' | od -An -c)" ] ||
  fail "DEFAULT.DAT not created with the defaults"
rm -rf "$out"
echo "1 passed, 0 failed"
