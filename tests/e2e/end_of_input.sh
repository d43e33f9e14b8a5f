#!/usr/bin/env bash
# A signal at a prompt ends korval with the terminal restored; so does a lost terminal.
source "$(dirname "$0")/lib.bash"
printf '1\r\n1\r\n0\r\n' > "$WORK/DEFAULT.DAT"
start_korval_to_menu
keys C-c
status=$(wait_exit)
[ "$status" = "130" ] || fail "exit status after Ctrl-C: $status"
[ "$(tmux -L "$SOCKET" display-message -p -t "$SESSION" '#{alternate_on}')" = "0" ] ||
  fail "terminal left in the alternate screen"

# A terminal smaller than 80 x 25 asks for a larger window until it is resized.
start_korval
wait_for "Graphics error : "
keys Enter
wait_for "WELCOME TO KORVAL Version 5.4"
tmux -L "$SOCKET" resize-window -t "$SESSION" -x 60 -y 20
wait_for "Please make this window at least 80 x 25 characters."
tmux -L "$SOCKET" resize-window -t "$SESSION" -x 80 -y 25
wait_for "WELCOME TO KORVAL Version 5.4"
echo "1 passed, 0 failed"
