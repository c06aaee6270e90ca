#!/usr/bin/env bash
# Real key presses deal a fair ready board, start a run, and the trail grows in the chosen direction.
source "$(dirname "$0")/lib.sh"
start_display
make_game_folder
# A slow speed, so the captures can count the steps.
printf '[system]\nspeed=400\n' >"$GAME_DIR/settings.ini"
start_game
win=$(wait_window Vornidel)
focus "$win"

xdotool key --window "$win" space
sleep 0.5
capture "$win" "$E2E_DIR/ready.png"
map=$(board_map "$E2E_DIR/ready.png")
echo "$map"
expect_fresh_deal "$map"
for i in $(seq 0 15); do
    [ "$(echo "$map" | sed -n "$((i + 1))p" | grep -o T | wc -l)" = 1 ] || fail "row $i has not one target"
    [ "$(echo "$map" | cut -c$((i + 1)) | grep -c T)" = 1 ] || fail "column $i has not one target"
done
row=$(echo "$map" | grep -n A | cut -d: -f1)
col=$(($(echo "$map" | sed -n "${row}p" | grep -bo A | cut -d: -f1)))
row=$((row - 1))

xdotool key --window "$win" Down
sleep 1.4
capture "$win" "$E2E_DIR/run.png"
map=$(board_map "$E2E_DIR/run.png")
echo "$map"
cell() { echo "$map" | sed -n "$(($1 + 1))p" | cut -c$(($2 + 1)); }
[ "$(cell "$row" "$col")" = "#" ] || fail "the start cell is not trail"
next=$(cell $(((row + 1) % 16)) "$col")
case "$next" in
"#" | X) ;;
*) fail "the cell below the start is '$next', not trail" ;;
esac
echo "play ok"
