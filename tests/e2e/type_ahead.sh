#!/usr/bin/env bash
# Keys typed before korval shows its first screen are kept: a user who knows the way types
# past the welcome pages to an item while the program is still starting. Here they wait in
# the terminal, typed and echoed, before korval even starts.
source "$(dirname "$0")/lib.bash"
printf '1\r\n1\r\n0\r\n' > "$WORK/DEFAULT.DAT"
open_pane 80 25 "cd '$WORK' && echo 'keys now'; while [ ! -e go ]; do sleep 0.05; done;
  '$KORVAL_BIN'; $KEEP_STATUS"
wait_for "keys now"
# Past the picture notice and the two welcome pages, then item 17 of the menu.
keys Enter Enter Enter "17" Enter
wait_for "17"
touch "$WORK/go"
wait_for_row 4 " P [bar] :"
[ "$(screen_text | sed -n 1p)" = " DISPLAY COMPRESSIBILITY FACTORS" ] || fail "item 17's title"
keys C-c
status=$(wait_exit)
[ "$status" = "130" ] || fail "exit status $status"
echo "1 passed, 0 failed"
