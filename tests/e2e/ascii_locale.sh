#!/usr/bin/env bash
# A locale without UTF-8 (LANG=C, as many SSH logins have it): the frames, the degree sign
# and the triangle are drawn with the terminal's own line-drawing characters, and nothing
# the screen holds is left blank.
source "$(dirname "$0")/lib.bash"
printf '1\r\n1\r\n0\r\n' > "$WORK/DEFAULT.DAT"
KORVAL_WRAP="env LANG=C LC_ALL=C" start_korval_to_menu

# The screen as capture-pane -e gives it, with each run of line-drawing characters (from SO
# to SI, which may span rows) read as the terminal shows it (DEC special graphics).
drawn_rows() {
  tmux -L "$SOCKET" capture-pane -p -e -t "$SESSION" |
    sed -e 's/\x1b\[[0-9;]*m//g' |
    perl -CS -Mutf8 -0777 -pe 's/\x0e([^\x0f]*)\x0f?/$_=$1; tr{lkmjqxf+}{┌┐└┘─│°→}; $_/ge'
}

keys "1" Enter
wait_for " NITROX"
keys Enter
wait_for " Select ITEM No.:"
frame_top="┌$(printf '─%.0s' $(seq 38))┐┌$(printf '─%.0s' $(seq 38))┐"
frame_bottom="└$(printf '─%.0s' $(seq 38))┘└$(printf '─%.0s' $(seq 38))┘"
rows=$(drawn_rows)
[ "$(sed -n 1p <<<"$rows")" = "$frame_top" ] || fail "top frame: $(sed -n 1p <<<"$rows")"
[ "$(sed -n 9p <<<"$rows")" = "$frame_bottom" ] || fail "bottom frame: $(sed -n 9p <<<"$rows")"
[ "$(sed -n 2p <<<"$rows" | sed 's/ *$//')" = "│                                      ││ 1 : Define Dive Particulars          │" ] ||
  fail "menu row in its frame: $(sed -n 2p <<<"$rows")"
keys "5" Enter
wait_for " 19 : EXIT"

# Item 17: the degree sign of the temperature prompt.
keys "17" Enter
wait_for " P [bar] :"
keys "200 20" Enter
wait_for " Z(AIR)  : 1.028"
[ "$(drawn_rows | sed -n 5p | sed 's/ *$//')" = " T [°C]  :" ] ||
  fail "degree sign: $(drawn_rows | sed -n 5p)"
keys "0" Enter

# Item 10: the triangle between two keypoints.
keys "10" Enter
wait_for " 4 : EXIT"
keys "1" Enter
wait_for " Number of Keypoints"
keys "2" Enter "0" Enter "30" Enter "5" Enter
keys "3" Enter "20" Enter
wait_for " Total Gasconsumption"
drawn_rows | grep -qF " (1) -→ (2) :" || fail "triangle of the consumption table"
keys "4" Enter
wait_for " 19 : EXIT"
keys "19" Enter
[ "$(wait_exit)" = "0" ] || fail "exit status in the C locale"
expect_terminal_restored
echo "PASS ascii_locale"
