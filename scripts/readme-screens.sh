#!/usr/bin/env bash
# Keeps the README's screen captures the program's own.
#   readme-screens.sh --check KORVAL_BINARY README   fails, with a diff, when they differ
#   readme-screens.sh --write KORVAL_BINARY README   rewrites the README's copies
# Each capture stands in the README between "<!-- capture:NAME -->" and "<!-- /capture -->";
# capture-screens.sh makes the new copies.
set -euo pipefail
if [ $# -ne 3 ] || { [ "$1" != --check ] && [ "$1" != --write ]; }; then
  echo "usage: $0 --check|--write KORVAL_BINARY README" >&2
  exit 2
fi
mode=$1 binary=$2 readme=$3
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

bash "$here/capture-screens.sh" "$binary" >"$scratch/captures"

# Every marked block of the README is replaced by the capture of the same name; a block
# with no capture, or a capture with no block, is an error.
awk -v captures="$scratch/captures" '
  BEGIN {
    while ((getline line < captures) > 0) {
      if (match(line, /^<!-- capture:[a-z0-9-]+ -->$/)) { name = substr(line, 14, length(line) - 17); text = "" }
      if (name != "") text = text line "\n"
      if (line == "<!-- /capture -->") { block[name] = text; name = "" }
    }
    close(captures)
  }
  /^<!-- capture:[a-z0-9-]+ -->$/ {
    name = substr($0, 14, length($0) - 17)
    if (!(name in block)) { print "README: no capture named " name > "/dev/stderr"; failed = 1 }
    else printf "%s", block[name]
    used[name] = 1; inside = 1; next
  }
  inside { if ($0 == "<!-- /capture -->") inside = 0; next }
  { print }
  END {
    if (inside) { print "README: capture block " name " is not closed" > "/dev/stderr"; failed = 1 }
    for (n in block) if (!(n in used)) { print "README: no place for capture " n > "/dev/stderr"; failed = 1 }
    exit failed
  }
' "$readme" >"$scratch/README.md"

if [ "$mode" = --write ]; then
  cat "$scratch/README.md" >"$readme"
  exit 0
fi
if ! diff -u --label "$readme" --label "program" "$readme" "$scratch/README.md"; then
  echo "FAIL: the README's screen captures differ from the program; 'make readme-screens' rewrites them" >&2
  exit 1
fi
echo "1 passed, 0 failed"
