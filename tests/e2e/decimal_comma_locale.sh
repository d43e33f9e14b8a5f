#!/usr/bin/env bash
# Figures in a decimal-comma locale: korval in de_DE.UTF-8 (made here with localedef, so the
# machine needs no locale installed) reads a typed "1.4" as 1.4 and shows its figures with a
# decimal point, as in every other locale.
source "$(dirname "$0")/lib.bash"
mkdir -p "$WORK/locales"
localedef -i de_DE -f UTF-8 "$WORK/locales/de_DE.UTF-8" 2>/dev/null ||
  fail "localedef could not make de_DE.UTF-8"
printf '1\r\n1\r\n0\r\n' > "$WORK/DEFAULT.DAT"
KORVAL_WRAP="env LOCPATH='$WORK/locales' LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8"
start_korval_to_menu
keys "1" Enter
wait_for " Press RETURN to continue..."
keys Enter
wait_for " 1 : Define Dive Particulars"
# A dive to 30 m at 1.4 bar: the ideal nitrox is 1.4 / 4 = 35 % oxygen (1 bar would give 25).
keys "1" Enter "30" Enter "1.4" Enter
wait_for " Ideal blend :"
screen_text | grep -qF "( 35.0% O2, 65.0% N2 )" || fail "the ideal blend of 1.4 bar at 30 m"
screen_text | grep -qF "ppO2 = 1.400 [bar]" || fail "ppO2 with a decimal point"
keys "5" Enter
wait_for " Select ITEM No.:"
keys "19" Enter
status=$(wait_exit)
[ "$status" = "0" ] || fail "exit status $status"
echo "1 passed, 0 failed"
