#!/usr/bin/env bash
# Refuses an #include that points up or sideways between the layers of src/: every folder may
# include itself and the layers below it, and a calculator never includes another calculator.
# base, the rounding of figures, includes nothing of ours, and every layer may include it.
# The fill arithmetic (*_fill.h, *_fill.cpp, blend_values.h) includes gas/ and base/ only.
# Usage: check-layers.sh [SRC_DIR]   (prints each wrong include; exit status 1 if there is one)
set -euo pipefail
src=${1:-$(cd "$(dirname "$0")/../src" && pwd)}

# The layers a folder may include, besides itself and base.
may_include() {
  case "$1" in
    base | console | gas | graphics) echo "" ;;
    terminals) echo "console graphics" ;;
    shell) echo "console gas" ;;
    frame) echo "shell gas console" ;;
    tables) echo "frame shell gas console" ;;
    calculators/*) echo "frame shell gas console" ;;
    app) echo "console gas graphics terminals shell frame calculators tables" ;;
    *) echo "?" ;;
  esac
}

# The layer of a path below src/: its first folder, or calculators/<name>.
layer_of() {
  case "$1" in
    calculators/*/*) echo "${1%%/*}/$(echo "$1" | cut -d/ -f2)" ;;
    */*) echo "${1%%/*}" ;;
    *) echo "" ;;
  esac
}

# The fill arithmetic is pure: what a fill computes depends on the physics alone, never on the
# screens or the settings, so its files include gas/ and base/ and one another only.
is_fill_arithmetic() {
  case "$1" in
    calculators/*/*_fill.h | calculators/*/*_fill.cpp | calculators/*/blend_values.h) return 0 ;;
    *) return 1 ;;
  esac
}

status=0
cd "$src"
while IFS= read -r file; do
  from=$(layer_of "$file")
  allowed=$(may_include "$from")
  if [ "$allowed" = "?" ]; then
    echo "$file: in no layer"
    status=1
    continue
  fi
  [ "$from" = base ] || allowed="${allowed:+$allowed }base"
  pure=0
  is_fill_arithmetic "$file" && pure=1
  while IFS= read -r included; do
    if [ $pure -eq 1 ]; then
      case "$included" in
        gas/* | base/*) ;;
        *) is_fill_arithmetic "$included" || {
             echo "$file: includes $included (fill arithmetic may include: gas base, fills)"
             status=1
           } ;;
      esac
      continue
    fi
    to=$(layer_of "$included")
    [ -z "$to" ] || [ "$to" = "$from" ] && continue
    ok=0
    for layer in $allowed; do
      if [ "$to" = "$layer" ] || { [ "$layer" = calculators ] && [[ "$to" == calculators/* ]]; }; then
        ok=1
      fi
    done
    if [ $ok -eq 0 ]; then
      echo "$file: includes $included ($from may include: ${allowed:-nothing of ours})"
      status=1
    fi
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
done < <(find . -name '*.cpp' -o -name '*.h' | sed 's|^\./||' | sort)
exit $status
