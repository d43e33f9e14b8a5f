#!/usr/bin/env bash
# The Windows zip as a diver downloads it: CPack makes it from this build tree; it holds
# korval.exe, README.txt and LICENSE.txt and nothing else, the texts with CR LF line ends;
# korval.exe is a 64-bit console program that imports no DLL but Windows' own, with the icon
# and the version information Explorer shows; unzipped, it runs under Wine in tmux from
# another folder, where it keeps its two files.
# Usage: windows_zip_test.sh BUILD_DIR PROJECT_VERSION SOURCE_DIR, with the emulator
# command in $KORVAL_WINE.
set -euo pipefail
export LC_ALL=C.UTF-8
here=$(dirname "$(realpath "$0")")
build=$(realpath "$1")
version=$2
source_dir=$(realpath "$3")
out="$PWD/windows-zip-check"
rm -rf "$out"
mkdir -p "$out/unzipped"

die() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log" >&2; die "cpack"; }
zip="$out/korval-$version-win64.zip"
[ -f "$zip" ] || die "no $zip: $(ls "$out")"
files=$(unzip -Z1 "$zip" | sort | tr '\n' ' ')
[ "$files" = "LICENSE.txt README.txt korval.exe " ] || die "zip files: $files"
unzip -q "$zip" -d "$out/unzipped"
cd "$out/unzipped"

for text in README.txt LICENSE.txt; do
  [ -s "$text" ] || die "$text is empty"
  # Every line, the last one too, ends with CR LF, and no CR stands alone.
  [ "$(tail -c 2 "$text" | od -An -c | tr -d ' ')" = '\r\n' ] || die "$text: last line end"
  ! grep -qv $'\r$' "$text" || die "$text: a line without CR LF"
  ! grep -q $'\r.' "$text" || die "$text: a CR without LF"
done
for said in "KORVAL $version for Windows" "korval.exe" "DEFAULT.DAT" "MIXDAT.OUT" \
  "Do NOT attempt to mix any gases unless you are a certified gas mixer!" \
  "Always analyze your gas prior to diving!"; do
  grep -qF "$said" README.txt || die "README.txt does not say: $said"
done
grep -qF "$(head -1 "$source_dir/LICENSE")" LICENSE.txt || die "LICENSE.txt lacks KORVAL's copyright line"
grep -qF "The Hershey Fonts were originally created by Dr." LICENSE.txt ||
  die "LICENSE.txt lacks the Hershey font's acknowledgements"

# A 64-bit Windows console program whose imports are all DLLs of Windows itself: the C
# runtime, the C++ runtime and the thread library are linked in (-static).
headers=$(x86_64-w64-mingw32-objdump -p korval.exe)
grep -q "file format pei-x86-64" <<<"$headers" || die "not a 64-bit Windows program"
grep -qE "^Subsystem\s+0+3\s+\(Windows CUI\)" <<<"$headers" || die "not a console program"
dlls=$(sed -n 's/^\s*DLL Name: //p' <<<"$headers" | tr 'A-Z' 'a-z' | sort -u | tr '\n' ' ')
[ -n "$dlls" ] || die "no import table found"
for dll in $dlls; do
  case $dll in
    kernel32.dll | msvcrt.dll | bcrypt.dll | advapi32.dll | user32.dll | ws2_32.dll) ;;
    *) die "korval.exe imports $dll, which Windows does not bring (imports: $dlls)" ;;
  esac
done

# The resources Explorer reads: the icon (its images and their group) and the version
# information, as the resource directory lists their types: 3 RT_ICON, 14 RT_GROUP_ICON,
# 16 RT_VERSION, each once at the top of the directory.
types=$(sed -n '/^The .rsrc Resource Directory section/,$ p' <<<"$headers" |
  sed -n 's/^[0-9a-f]*   Entry: ID: 0x0*\([0-9a-f]*\),.*/\1/p' | sort | tr '\n' ' ')
[ "$types" = "10 3 e " ] || die "resource types (hex) $types, not RT_ICON, RT_GROUP_ICON, RT_VERSION"
# What they hold, as windres reads them back from the program: a group of four images, 256,
# 48, 32 and 16 pixels square, in 32-bit colour (windres writes each width and height as an
# octal byte, 256 as 0); and the version: 5.4 is FILEVERSION 5, 4, 0, 0, and its strings
# name KORVAL, the version and LICENSE's first line.
resources=$(x86_64-w64-mingw32-windres -i korval.exe -O rc)
sizes=$(sed -n 's/^ *"\\\([0-7]*\)\\\([0-7]*\)\\000\\000", 1, 32, .*Element no.*/\1 \2/p' \
  <<<"$resources" | while read -r width height; do
  width=$((8#$width)) height=$((8#$height))
  echo -n "$((width ? width : 256))x$((height ? height : 256)) "
done)
[ "$sizes" = "256x256 48x48 32x32 16x16 " ] || die "icon sizes: $sizes"
IFS=. read -r major minor patch tweak <<<"$version"
numbers="${major:-0}, ${minor:-0}, ${patch:-0}, ${tweak:-0}"
for said in " FILEVERSION $numbers" " PRODUCTVERSION $numbers" \
  '      VALUE "CompanyName", "KORVAL"' '      VALUE "ProductName", "KORVAL"' \
  "      VALUE \"FileVersion\", \"$version\"" "      VALUE \"ProductVersion\", \"$version\"" \
  '      VALUE "OriginalFilename", "korval.exe"' \
  "      VALUE \"LegalCopyright\", \"$(head -1 "$source_dir/LICENSE")\"" \
  '      VALUE "FileDescription", "Gas blending calculator for technical divers"'; do
  grep -qxF "$said" <<<"$resources" || die "the version information lacks: $said"
done

# The unzipped program, started from another folder: it keeps its files where it was
# started, with nothing beside it.
source "$here/../e2e/lib.bash" "$out/unzipped/korval.exe"
[ -n "${KORVAL_WINE:-}" ] || fail "KORVAL_WINE, the command that runs a Windows program, is not set"
[ "$($KORVAL_WINE "$KORVAL_BIN" --version)" = $'korval '"$version"$'\r' ] || fail "--version"
KORVAL_WRAP=$KORVAL_WINE
start_korval_to_menu
keys 19 Enter
status=$(wait_exit)
[ "$status" = "0" ] || fail "exit status $status"
[ "$(od -An -c "$WORK/DEFAULT.DAT" | tr -d ' ')" = '1\r\n1\r\n0\r\n' ] ||
  fail "DEFAULT.DAT made in the folder it started in: $(od -c "$WORK/DEFAULT.DAT" 2>&1)"
expect_results_banner "$WORK/MIXDAT.OUT"
[ "$(ls "$out/unzipped" | tr '\n' ' ')" = "LICENSE.txt README.txt korval.exe " ] ||
  fail "files beside korval.exe: $(ls "$out/unzipped")"
echo "1 passed, 0 failed"
