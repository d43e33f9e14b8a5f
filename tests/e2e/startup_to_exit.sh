#!/usr/bin/env bash
# Start-up to EXIT in a real terminal: welcome pages, the menu with its Unicode frames and
# glyphs, the Heliair table, a toggle saved to DEFAULT.DAT, exit status 0 and the terminal
# given back in its normal mode.
source "$(dirname "$0")/lib.bash"
printf '1\r\n1\r\n0\r\n' > "$WORK/DEFAULT.DAT"
start_korval
wait_for "Graphics error : "
keys Enter
wait_for "WELCOME TO KORVAL Version 5.4"
keys Enter
wait_for "Default: Gas Model         = Real Gas"
keys Enter
wait_for " Select ITEM No.:"
screen_text | grep -qF " 15 : Gas Model       :  Real Gas" || fail "menu line 15"

# Letters at the menu are erased and the same prompt waits.
keys "abc"
wait_for_row 24 " Select ITEM No.: abc"
keys Enter
wait_for_row 24 " Select ITEM No.:"

keys "11" Enter
wait_for "    He     O2     N2"
screen_text | grep -qF "   10.0   18.8   71.2        30.0   14.6   55.4        50.0   10.5   39.6" ||
  fail "first row of the Heliair table"
keys "x"
wait_for " Select ITEM No.: x"
keys BSpace "15" Enter
wait_for " 15 : Gas Model       :  Ideal Gas"
[ "$(cat "$WORK/DEFAULT.DAT" | od -c | head -1)" = "$(printf '1\r\n2\r\n0\r\n' | od -c | head -1)" ] ||
  fail "DEFAULT.DAT not rewritten"

keys "17" Enter
wait_for " P [bar] :"
keys "200 20" Enter
wait_for " Z(AIR)  : 1.000"
screen_text | grep -qF " T [°C]  :" || fail "degree sign"
keys "0" Enter
wait_for " Select ITEM No.:"

keys "19" Enter
status=$(wait_exit)
[ "$status" = "0" ] || fail "exit status $status"
expect_terminal_restored
expect_results_banner "$WORK/MIXDAT.OUT"
echo "1 passed, 0 failed"
