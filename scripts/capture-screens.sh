#!/usr/bin/env bash
# Prints the screens that the README's user guide shows, captured from the real program:
# each one runs korval afresh in tmux at 80 x 25, in an empty directory given a DEFAULT.DAT
# of the default settings (Metric, Real Gas, narcotic oxygen No), types a fixed key sequence
# and captures the screen. Usage: capture-screens.sh KORVAL_BINARY
# Output, for each capture: "<!-- capture:NAME -->", a fenced text block with the screen
# rows as tmux capture-pane prints them (trailing blanks and empty rows at the bottom cut),
# "<!-- /capture -->" and an empty line.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/e2e/lib.bash" "$1"

# A fresh program in an empty directory, past the two welcome pages to the main menu.
start_at_main_menu() {
  tmux -L "$SOCKET" kill-server 2>/dev/null || true
  find "$WORK" -mindepth 1 -delete
  printf '1\r\n1\r\n0\r\n' >"$WORK/DEFAULT.DAT"
  start_korval
  wait_for "Graphics error : "
  keys Enter
  wait_for "WELCOME TO KORVAL Version 5.4"
  keys Enter
  wait_for " IMPORTANT - IMPORTANT - IMPORTANT"
  keys Enter
  wait_for " Select ITEM No.:"
}

# Once the awaited text is there, the screen may still be on its way through the
# terminal: capture until two captures in a row agree.
settled_screen() {
  local previous current
  previous=$(screen_text)
  for _ in $(seq 1 100); do
    sleep 0.05
    current=$(screen_text)
    [ "$current" = "$previous" ] && break
    previous=$current
  done
  printf '%s\n' "$current"
}

print_capture() {
  local name=$1
  printf '<!-- capture:%s -->\n```text\n' "$name"
  settled_screen
  printf '```\n<!-- /capture -->\n\n'
}

capture_main_menu() {
  start_at_main_menu
  wait_for " 19 : EXIT"
  print_capture main-menu
}

# Main-menu item 1: a dive to 30 m at ppO2 1.4, then an empty cylinder filled to 32 % at
# 200 bar.
capture_nitrox() {
  start_at_main_menu
  keys 1 Enter
  wait_for " Press RETURN to continue..."
  keys Enter
  wait_for " 5 : EXIT"
  keys 1 Enter
  wait_for " Depth           [m] : "
  keys 30 Enter
  wait_for " Max pO2        [bar] : "
  keys 1.4 Enter
  wait_for " Ideal blend :"
  keys 3 Enter
  wait_for " 2 : The bottle to be filled contains"
  keys 1 Enter
  wait_for " Oxygen           [%] : "
  keys 32 Enter
  wait_for " Pressure  [bar] : "
  keys 200 Enter
  wait_for " For a dive to"
  print_capture nitrox-fill
}

# Main-menu item 3: a dive to 50 m, narcotic depth 30 m, ppO2 1.4, then an empty cylinder
# filled helium first, then oxygen, then air, to 23 % oxygen and 24 % helium at 200 bar.
capture_three_gas_trimix() {
  start_at_main_menu
  keys 3 Enter
  wait_for " Press RETURN to continue..."
  keys Enter
  wait_for " 5 : EXIT"
  keys 1 Enter
  wait_for " Depth           [m] : "
  keys 50 Enter
  wait_for " Narcotic depth  [m] : "
  keys 30 Enter
  wait_for " Max pO2        [bar] : "
  keys 1.4 Enter
  wait_for " Ideal blend :"
  keys 3 Enter
  wait_for "     initially some gas"
  keys 1 Enter
  wait_for " 1 : Helium -> O2 -> Air"
  keys 1 Enter
  wait_for " Goal contents    :"
  keys 23 Enter
  wait_for " Helium       [%] : "
  keys 24 Enter
  wait_for " Pressure   [bar] : "
  keys 200 Enter
  wait_for " For a dive to"
  print_capture topup-trimix-fill
}

# Main-menu item 7: a dive to 60 m, narcotic depth 30 m, ppO2 1.4, then an empty cylinder
# filled with a heliox of 10 % oxygen and topped up with a nitrox of 26.3 % oxygen to
# 200 bar with 34.8 % helium, the ideal blend for that dive.
capture_blending_trimix() {
  start_at_main_menu
  keys 7 Enter
  wait_for " Press RETURN to continue..."
  keys Enter
  wait_for " 6 : EXIT"
  keys 1 Enter
  wait_for " Depth           [m] : "
  keys 60 Enter
  wait_for " Narcotic depth  [m] : "
  keys 30 Enter
  wait_for " Max ppO2       [bar] : "
  keys 1.4 Enter
  wait_for " Ideal Mix : "
  keys 4 Enter
  wait_for "     initially some GAS"
  keys 1 Enter
  wait_for " Available HELIOX O2 [%] : "
  keys 10 Enter
  wait_for " Available NITROX O2 [%] : "
  keys 26.3 Enter
  wait_for " Goal Pressure  [bar] : "
  keys 200 Enter
  wait_for " Goal Helium      [%] : "
  keys 34.8 Enter
  wait_for " You have now mixed TRIMIX..."
  print_capture blending-trimix-fill
}

# Main-menu item 9: 50 bar of EAN32 topped up with air, limits of 30 m narcotic depth and
# ppO2 1.4, in steps of 10 bar; the first page of the table.
capture_air_top_up() {
  start_at_main_menu
  keys 9 Enter
  wait_for " Press RETURN to continue..."
  keys Enter
  wait_for " 5 : EXIT"
  keys 1 Enter
  wait_for " Oxygen       [%] : "
  keys 32 Enter
  wait_for " Helium       [%] : "
  keys 0 Enter
  wait_for " Pressure   [bar] : "
  keys 50 Enter
  wait_for " Max Narcotic depth  [m] : "
  keys 30 Enter
  wait_for " Max ppO2           [bar] : "
  keys 1.4 Enter
  wait_for " Incremental pressure [bar] : "
  keys 10 Enter
  wait_for " 3 : Add Air"
  keys 3 Enter
  wait_for " MORE (1) / QUIT (2) "
  print_capture air-top-up-table
}

# Main-menu item 10: four keypoints (the surface at 0 min, 30 m at 2 min, 30 m at 22 min,
# the surface at 27 min) and a consumption of 20 l/min.
capture_gas_consumption() {
  start_at_main_menu
  keys 10 Enter
  wait_for " 4 : EXIT"
  keys 1 Enter
  wait_for " Number of Keypoints : "
  keys 4 Enter
  wait_for " Keypoint    Depth [m]"
  # Depth of keypoint 1 (its time is 0), then depth and time of keypoints 2 to 4.
  for value in 0 30 2 30 22 0 27; do keys "$value" Enter; done
  wait_for " 3 : Calculate Gas Consumption"
  keys 3 Enter
  wait_for " Consumption Rate [l/min] : "
  keys 20 Enter
  wait_for " Total Gasconsumption :"
  print_capture gas-consumption
}

# Main-menu item 21: 18/45 trimix in water of 20 C, then the table to its last page (two
# rows under the three pages of eight before them) and the basis line under it.
capture_gas_at_depth() {
  start_at_main_menu
  keys 21 Enter
  wait_for " Press RETURN to continue..."
  keys Enter
  wait_for " 4 : EXIT"
  keys 1 Enter
  wait_for " Oxygen       [%] : "
  keys 18 Enter
  wait_for " Helium       [%] : "
  keys 45 Enter
  wait_for " Water temp. ["
  keys 20 Enter
  wait_for " MOD at ppO2 1.4 [bar]"
  keys 2 Enter
  for _ in 1 2 3; do
    wait_for " Press RETURN to continue..."
    keys Enter
  done
  wait_for " Density at a water temperature of"
  print_capture gas-at-depth-table
}

# Main-menu item 20: 150 bar of EAN32 to 200 bar of 25/30 from 10/90 heliox, EAN50 and EAN28,
# no temperature correction, a 12 l cylinder and a price for each gas; the keys typed ahead.
capture_any_gas() {
  start_at_main_menu
  keys 20 Enter Enter 1 Enter 150 Enter 32 Enter 0 Enter 200 Enter 25 Enter 30 Enter \
    2 Enter 3 Enter 10 Enter 90 Enter 50 Enter 0 Enter 28 Enter 0 Enter \
    3 Enter 1 Enter 12 Enter 20 Enter 1.5 Enter 1 Enter
  wait_for " Total  :"
  wait_for " Select ITEM No.:"
  print_capture any-gas-fill
}

capture_main_menu
capture_nitrox
capture_three_gas_trimix
capture_blending_trimix
capture_air_top_up
capture_gas_consumption
capture_gas_at_depth
capture_any_gas
