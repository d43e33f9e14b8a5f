#!/usr/bin/env bash
# A window smaller than 80 x 25 shows only a request for a larger one; made large enough
# again, it shows the page korval is at, and the keys go on from there.
source "$(dirname "$0")/lib.bash"
printf '1\r\n1\r\n0\r\n' > "$WORK/DEFAULT.DAT"
start_korval
wait_for "Graphics error : "
keys Enter
wait_for_row 1 "  WELCOME TO KORVAL Version 5.4"
tmux -L "$SOCKET" resize-window -t "$SESSION" -x 60 -y 20
wait_for_row 1 "Please make this window at least 80 x 25 characters."
[ "$(screen_text | sed 1d | tr -d ' \n')" = "" ] || fail "more than the request in a small window"
tmux -L "$SOCKET" resize-window -t "$SESSION" -x 80 -y 25
wait_for_row 1 "  WELCOME TO KORVAL Version 5.4"
keys Enter Enter
wait_for_row 24 " Select ITEM No.:"
keys "19" Enter
[ "$(wait_exit)" = "0" ] || fail "exit status after the window was made small and large again"
expect_terminal_restored
echo "1 passed, 0 failed"
