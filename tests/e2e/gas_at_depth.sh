#!/usr/bin/env bash
# Main-menu item 21 in a real terminal: from the menu's second column to the table over
# depth, page by page, and its report in MIXDAT.OUT. 18/45 trimix in water at 20 C, Ideal
# Gas: M = 0.18 x 31.998 + 0.45 x 4.0026 + 0.37 x 28.014 = 17.92599 g/mol, and 6.2 g/L at
# 6.2 x 8.3144 x 293.15 / 17.92599 = 843.0 kPa, 74.3 m: 26 rows to 75 m, three waits, and 72
# and 75 m on the last page. At 75 m: 8.5 bar, ppO2 1.53, ppHe 3.825, END 85 x 0.37 / 0.791
# - 10 = 29.76 m, 17.92599 x 850 / 2437.366 = 6.25 g/L; MOD 1.4 (1.4 / 0.18 - 1) x 10 = 67.8 m.
source "$(dirname "$0")/lib.bash"
printf '1\r\n2\r\n0\r\n' >"$WORK/DEFAULT.DAT"
start_korval_to_menu
wait_for_row 5 "  2 : TRIMIX based on HELIUM and AIR               21 : Gas at depth"

keys 21 Enter
wait_for " GAS AT DEPTH"
keys Enter
wait_for " 4 : EXIT"
keys 1 Enter
wait_for " Oxygen       [%] : "
# A mix above 100 % is refused in one line and the menu comes back.
keys 60 Enter 41 Enter
wait_for " O2 + He above 100 %: mix refused"
wait_for_row 7 "║                                      ║║ Select ITEM No.:                     ║"
keys 1 Enter 18 Enter 45 Enter
wait_for " Water temp. [°C] : "
keys 20 Enter
wait_for " MOD at ppO2 1.4 [bar]   :   67.8[m]"
screen_text | grep -qF "║ ( 18.0% O2,  45.0% He,  37.0% N2 )   ║" || fail "the mix in the input pane"

keys 2 Enter
for page in 1 2 3; do
  wait_for_row 23 "║ Press RETURN to continue...                                                  ║"
  keys Enter
done
wait_for " Density at a water temperature of 20.0[°C], Ideal Gas (Z = 1)"
wait_for_row 15 "║      75      8.50    1.53    3.83     29.8      6.25   ppO2>1.4 >6.2 g/L     ║"
# The last page's rows stand under the heading, the basis line two rows below the last row.
[ "$(screen_text | sed -n 12p)" = "║   Depth   Ambient    ppO2    ppHe      END   Density   Limits                ║" ] ||
  fail "the table's heading on the last page"

keys 3 Enter 4 Enter
wait_for_row 24 " Select ITEM No.:"
keys 19 Enter
status=$(wait_exit)
[ "$status" = "0" ] || fail "exit status $status"

# The report after the start-up banner, its lines ended by CR LF.
report=$(sed -n '/^\*         Gas at depth: MOD, END and density         \*\r$/,$p' "$WORK/MIXDAT.OUT")
[ -n "$report" ] || fail "no report in MIXDAT.OUT: $(cat "$WORK/MIXDAT.OUT")"
[ "$(grep -c '^ *[0-9][0-9]*  ' <<<"$report")" = 26 ] || fail "the report's table is not 26 rows"
for line in \
  " Gas Model         = Ideal Gas" \
  " Mix               :  18.00 [%] O2   45.00 [%] He   37.00 [%] N2" \
  " Water temperature :   20.0 [C]" \
  "       0      1.00    0.18    0.45     -5.3      0.74" \
  "      75      8.50    1.53    3.83     29.8      6.25   ppO2>1.4 >6.2 g/L" \
  " Density at a water temperature of 20.0 [C], Ideal Gas (Z = 1)" \
  " MOD at ppO2 1.4 [bar]   :   67.8 [m]  MOD at ppO2 1.6 [bar]   :   78.9 [m]"; do
  grep -qxF "$line"$'\r' <<<"$report" || fail "MIXDAT.OUT lacks: $line"
done
! grep -qv $'\r$' "$WORK/MIXDAT.OUT" || fail "a line of MIXDAT.OUT without CR LF"
echo "1 passed, 0 failed"
