#!/usr/bin/env bash
# The manual page renders without a warning, and its list of main-menu items names each
# item as the program's own menu does (the README's main-menu capture, which the
# readme.screens test keeps equal to the real program).
# Usage: manual_page_test.sh MANUAL_PAGE README
set -euo pipefail
manual=$1 readme=$2
die() { echo "FAIL: $*" >&2; exit 1; }

warnings=$(groff -man -Tutf8 -ww -z "$manual" 2>&1)
[ -z "$warnings" ] || die "groff warnings: $warnings"
rendered=$(MANWIDTH=80 man -l -P cat "$manual" 2>&1) || die "man -l: $rendered"
grep -qF "korval - gas blending calculator for technical divers" <<<"$rendered" || die "NAME line"
for section in SYNOPSIS DESCRIPTION OPTIONS "MAIN MENU" "GAS MODELS" UNITS FILES "EXIT STATUS" WARNINGS; do
  grep -qx "$section" <<<"$rendered" || die "no section $section"
done

# Menu lines as the program shows them: " 14 : Units           :  Metric" gives 14 "Units".
# A row with an entry of the second column ("  2 : TRIMIX based on HELIUM and AIR      21 :
# Gas at depth") is split before it; both lists go by item number.
menu=$(awk '/^<!-- capture:main-menu -->$/ { on = 1; next } on && /^<!-- \/capture -->$/ { exit }
            on' "$readme" |
  sed 's/   *\([0-9][0-9]* : \)/\n\1/g' |
  sed -n 's/^ *\([0-9][0-9]*\) : \(.*\)$/\1 \2/p' | sed 's/ *: .*//; s/ *$//; s/  */ /g' | sort -n)
[ -n "$menu" ] || die "README has no main-menu capture"
# Manual items: ".B 14" followed by "Units: toggles ..." gives 14 "Units".
items=$(awk '/^\.SH MAIN MENU/ { on = 1; next } on && /^\.SH/ { exit }
             on && /^\.B [0-9]+$/ { item = $2; next }
             on && item != "" { sub(/:.*/, ""); print item " " $0; item = "" }' "$manual" | sort -n)
[ "$items" = "$menu" ] || die "menu items differ:
$(diff <(printf '%s\n' "$menu") <(printf '%s\n' "$items") || true)"
echo "1 passed, 0 failed"
