#!/usr/bin/env bash
# The real game opens its fixed window and draws the title board from its back buffer.
source "$(dirname "$0")/lib.sh"
start_display
make_game_folder
start_game
win=$(wait_window Vornidel)
sleep 0.5
capture "$win" "$E2E_DIR/title.png"

[ "$(identify -format '%w' "$E2E_DIR/title.png")" = 304 ] || fail "the window is not 304 pixels wide"
top=$(client_top "$E2E_DIR/title.png")
[ "$top" -gt 10 ] || fail "no menu bar above the client area"
[ "$(pixel "$E2E_DIR/title.png" 3 $((top + 3)))" = "32,96,32" ] || fail "left margin colour"
[ "$(pixel "$E2E_DIR/title.png" 300 $((top + 150)))" = "32,96,32" ] || fail "right margin colour"
[ "$(pixel "$E2E_DIR/title.png" 9 $((top + 9)))" = "32,64,32" ] || fail "board floor colour"
[ "$(pixel "$E2E_DIR/title.png" 150 $((top + 300)))" = "32,96,32" ] || fail "status strip colour"
map=$(board_map "$E2E_DIR/title.png")
[ "$(echo "$map" | sed -n 2p)" = "T.T.TTT.TTT.TT.." ] || fail "title banner row 1: $(echo "$map" | sed -n 2p)"
# The icon the program gives its window (the desktop's title bar and task switcher show it).
icons=$(xprop -id "$win" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u)
for size in 16 32; do
    echo "$icons" | grep -qx "Icon ($size x $size)" || fail "no $size x $size window icon: $icons"
done
echo "window ok"
