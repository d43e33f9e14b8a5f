#!/usr/bin/env bash
# Figures typed on the numeric keypad, which tmux sends in application keypad mode (ESC O q
# for 1, ESC O M for Enter): whatever the terminal's description says of those keys (screen
# names none of them, xterm-256color some, under names of its own), each types its keycap.
source "$(dirname "$0")/lib.bash"
printf '1\r\n1\r\n0\r\n' > "$WORK/DEFAULT.DAT"
for term in screen xterm-256color; do
  KORVAL_WRAP="env TERM=$term"
  start_korval_to_menu
  keys KP1 KPEnter
  wait_for " Press RETURN to continue..."
  keys KPEnter
  wait_for " 1 : Define Dive Particulars"
  keys KP1 KPEnter KP3 KP0 KPEnter KP1 KP. KP4
  wait_for_row 5 "║ Max pO2        [bar] : 1.4           ║║                                      ║"
  # A dive to 30 m at 1.4 bar: 30 / 10 + 1 = 4 bar around the diver, 1.4 / 4 = 35 % oxygen.
  keys KPEnter
  wait_for_row 14 "║                                      ║║ Gives :        ppO2 = 1.400 [bar]    ║"
  [ "$(screen_text | sed -n 13p)" = "║                                      ║║ ( 35.0% O2, 65.0% N2 )               ║" ] ||
    fail "TERM=$term: the ideal blend of 1.4 bar at 30 m"
  # The other keys type their characters too: at the menu, which shows what it is given.
  keys KP+ KP- KP* KP/
  wait_for_row 8 "║                                      ║║ Select ITEM No.: +-*/                ║"
  keys BSpace BSpace BSpace BSpace KP5 KPEnter
  wait_for_row 24 " Select ITEM No.:"
  keys KP1 KP9 KPEnter
  status=$(wait_exit)
  [ "$status" = "0" ] || fail "TERM=$term: exit status $status"
done
echo "1 passed, 0 failed"
