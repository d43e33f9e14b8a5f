#!/usr/bin/env bash
# Item 20 in a real terminal: from the main menu, a cylinder of 150 bar of EAN32 to be filled
# to 200 bar of 25/30 from heliox 10/90, EAN50 and EAN28, which drains it first; the gas used
# and its cost with one price remembered in PRICES.DAT and two typed; the report appended to
# MIXDAT.OUT and the prices saved, both with CR LF; back to the menu and EXIT.
source "$(dirname "$0")/lib.bash"
printf '1\r\n2\r\n0\r\n' > "$WORK/DEFAULT.DAT"  # Metric, Ideal Gas
printf '10.0 90.0 20.0000\r\n' > "$WORK/PRICES.DAT"
start_korval_to_menu

keys "20" Enter
wait_for " BLEND FROM ANY GASES"
keys Enter
wait_for " 1 : Define Cylinder and Goal"

keys "1" Enter
wait_for "Cylinder [bar], 0 if empty :"
keys "150" Enter "32" Enter "0" Enter "200" Enter "25" Enter "30" Enter
wait_for "( 25.0% O2,  30.0% He,  45.0% N2 )"

keys "2" Enter
wait_for "Number of gases, 2 or 3 :"
keys "3" Enter "10" Enter "90" Enter "50" Enter "0" Enter "28" Enter "0" Enter
wait_for "Gas 3 : NITROX"

keys "3" Enter
wait_for " 2 : Correct for temperature"
keys "1" Enter
wait_for "Water volume         [l] :"
keys "12" Enter
wait_for "Gas 1 HELIOX   20.0000 :"
keys -- "-1" Enter "1.5" Enter "1" Enter
wait_for "Final O2 contents        :  25.00[%]"
# The fill pane (left) and the result pane (right), rows 11 to 21 of the screen.
expected_rows=(
  "║ DRAIN : Out   21[bar] to :  129[bar] ║║ You have now mixed...                ║"
  "║ HELIOX: Add   67[bar] to :  196[bar] ║║                                      ║"
  "║ ( Heliox 10.0 [%] O2 )               ║║ Trimix : 25.0 / 30.0                 ║"
  "║ Intermediate O2 contents :  24.50[%] ║║                                      ║"
  "║ NITROX: Add    4[bar] to :  199[bar] ║║ ( 25.0% O2,  30.0% He,  45.0% N2 )   ║"
  "║ ( Nitrox 50.0 [%] O2 )               ║║                                      ║"
  "║ Intermediate O2 contents :  24.99[%] ║║ Gas used and cost...                 ║"
  "║ NITROX: Add    1[bar] to :  200[bar] ║║ HELIOX :    776[l]      15.53        ║"
  "║ ( Nitrox 28.0 [%] O2 )               ║║ NITROX :     44[l]       0.07        ║"
  "║ Final O2 contents        :  25.00[%] ║║ NITROX :      6[l]       0.01        ║"
  "║                                      ║║ Total  :    827[l]      15.60        ║"
)
for i in "${!expected_rows[@]}"; do
  wait_for_row $((11 + i)) "${expected_rows[$i]}"
done

keys "4" Enter
# The report is one append: once its last step is in the file, all of it is.
for _ in $(seq 1 200); do
  grep -qF " Total                :      827 [l]      15.60" "$WORK/MIXDAT.OUT" && break
  sleep 0.05
done
keys "5" Enter
wait_for "KORVAL MAIN MENU"
keys "19" Enter
status=$(wait_exit)
[ "$status" = "0" ] || fail "exit status $status"
expect_terminal_restored

# The report after the banner: its steps and its gas used, each line ended by CR LF.
for line in \
  " DRAIN  : Out   21 [bar] to :  129 [bar]" \
  " HELIOX : Add   67 [bar] to :  196 [bar]" \
  " ( Heliox 10.0 [%] O2 ) " \
  " Final O2 contents          :  25.00 [%]" \
  " You have now mixed Trimix : 25.0 / 30.0" \
  " Water volume         :    12.00 [l]" \
  " Total                :      827 [l]      15.60"; do
  grep -qxF -- "$line"$'\r' "$WORK/MIXDAT.OUT" || fail "MIXDAT.OUT has no line '$line'"
done
grep -qF "*          Blend from any gases                      *" "$WORK/MIXDAT.OUT" ||
  fail "MIXDAT.OUT has no report head"
printf '10.0 90.0 20.0000\r\n28.0 0.0 1.0000\r\n50.0 0.0 1.5000\r\n' | cmp -s - "$WORK/PRICES.DAT" ||
  fail "PRICES.DAT: $(od -c "$WORK/PRICES.DAT" | head -5)"
echo "1 passed, 0 failed"
