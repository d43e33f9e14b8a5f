#!/usr/bin/env bash
# A fill that cannot be made by adding gas, in a real terminal: item 1 in Ideal Gas with
# 200 bar of EAN32 in the cylinder and 200 bar of EAN50 as the goal. The fill pane starts with
# the drain and the steps from the drained pressure; MIXDAT.OUT has the same plan.
source "$(dirname "$0")/lib.bash"
printf '1\r\n2\r\n0\r\n' > "$WORK/DEFAULT.DAT"
start_korval_to_menu
keys "1" Enter
wait_for " Press RETURN to continue..."
keys Enter
wait_for " 3 : Calculate Fill Pressures"
keys "3" Enter
wait_for " Select ITEM No.:"
# A cylinder holding nitrox: 32 % at 200 bar; the goal 50 % at 200 bar.
keys "2" Enter
wait_for " Oxygen             [%] :"
keys "32" Enter
wait_for " Pressure [bar] :"
keys "200" Enter
wait_for " Oxygen           [%] :"
keys "50" Enter
wait_for " Pressure  [bar] :"
keys "200" Enter
wait_for " Final O2 contents"
for row in \
  "║ DRAIN : Out   53[bar] to :  147[bar] ║" \
  "║ OXYGEN: Add   53[bar] to :  200[bar] ║" \
  "║ Intermediate O2 contents :  50.01[%] ║" \
  "║ AIR   : Add    0[bar] to :  200[bar] ║" \
  "║ Final O2 contents        :  50.00[%] ║"; do
  screen_text | grep -qF -- "$row" || fail "fill pane row: $row"
done
screen_text | grep -qF "Nitrox : EAN50.0" || fail "the mixed nitrox"

keys "4" Enter
wait_for " Select ITEM No.:"
keys "5" Enter
wait_for " 19 : EXIT"
keys "19" Enter
status=$(wait_exit)
[ "$status" = "0" ] || fail "exit status $status"
for line in \
  " Initial pressure           :  200 [bar]" \
  " DRAIN  : Out   53 [bar] to :  147 [bar]" \
  " OXYGEN : Add   53 [bar] to :  200 [bar]" \
  " Intermediate O2 contents   :  50.01 [%]" \
  " AIR    : Add    0 [bar] to :  200 [bar]"; do
  grep -qF -- "$line" "$WORK/MIXDAT.OUT" || fail "MIXDAT.OUT has no line: $line"
done
# The drain stands between the cylinder as it was and the first step.
grep -A1 -F " DRAIN  : Out" "$WORK/MIXDAT.OUT" | grep -qF " OXYGEN : Add" ||
  fail "the drain is not just before the oxygen step"
echo "1 passed, 0 failed"
