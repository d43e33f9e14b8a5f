#!/usr/bin/env bash
# Ctrl-S is a key while korval runs, not the terminal's flow control, which would stop the
# screen until Ctrl-Q; the terminal's own modes, flow control with them, are given back
# as they were after EXIT and after Ctrl-C.
source "$(dirname "$0")/lib.bash"
printf '1\r\n1\r\n0\r\n' > "$WORK/DEFAULT.DAT"
# The pane's terminal modes before korval (flow control on, as a terminal starts) and after
# it, and korval's exit status.
start_korval_between_stty() {
  open_pane 80 25 "cd '$WORK' && stty ixon && stty -g > stty.before && '$KORVAL_BIN'; s=\$?;
    stty -g > stty.after; (exit \$s); $KEEP_STATUS"
  wait_for "Graphics error : "
  keys Enter
  wait_for "WELCOME TO KORVAL Version 5.4"
  keys Enter Enter
  wait_for_row 24 " Select ITEM No.:"
}
expect_stty_restored() {
  [ "$(cat "$WORK/stty.after")" = "$(cat "$WORK/stty.before")" ] ||
    fail "$1: terminal modes $(cat "$WORK/stty.after"), were $(cat "$WORK/stty.before")"
}

for way_out in EXIT Ctrl-C; do
  start_korval_between_stty
  keys C-s "11"
  wait_for_row 24 " Select ITEM No.: 11"
  if [ "$way_out" = EXIT ]; then
    keys BSpace BSpace "19" Enter
    expected=0
  else
    keys C-c
    expected=130
  fi
  status=$(wait_exit)
  [ "$status" = "$expected" ] || fail "$way_out: exit status $status"
  expect_stty_restored "$way_out"
done
echo "1 passed, 0 failed"
