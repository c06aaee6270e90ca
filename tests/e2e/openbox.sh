#!/usr/bin/env bash
# Under a window manager that frames windows (openbox): the first start centres the frame on the
# screen, and the stored place brings the frame back to the same pixel on every later start.
source "$(dirname "$0")/lib.sh"
E2E_SCREEN=1280x1024x24 start_display
openbox --sm-disable >/dev/null 2>&1 &
E2E_PIDS+=($!)
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || fail "openbox did not start"
make_game_folder

# Prints "x y width height" of the frame openbox put around window $1.
frame_of() {
    local frame
    frame=$(xwininfo -children -id "$1" | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p')
    xwininfo -id "$frame" | awk '
        /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /Width:/ { w = $NF } /Height:/ { h = $NF }
        END { print x, y, w, h }'
}

places=()
for run in 1 2 3; do
    start_game
    win=$(wait_window Vornidel)
    # Mapped is not yet framed: wait until the window sits inside a frame with a title bar.
    for _ in $(seq 50); do
        read -r x y w h < <(frame_of "$win")
        [ "$h" -gt 360 ] && break
        sleep 0.1
    done
    [ "$w" -gt 304 ] && [ "$h" -gt 360 ] || fail "run $run: no frame around the window ($w x $h)"
    echo "run $run: frame at $x,$y, $w x $h"
    if [ "$run" = 1 ]; then
        dx=$((x - (1280 - w) / 2))
        dy=$((y - (1024 - h) / 2))
        [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ] || fail "the frame is off the centre by $dx,$dy"
    fi
    places+=("$x,$y")
    kill -TERM "$GAME_PID"
    code=0
    wait "$GAME_PID" || code=$?
    [ "$code" = 0 ] || fail "run $run: exit code $code"
    grep -q "^left=$x\$" "$GAME_DIR/settings.ini" && grep -q "^top=$y\$" "$GAME_DIR/settings.ini" ||
        fail "run $run: the frame's place was not stored: $(cat "$GAME_DIR/settings.ini")"
done
[ "${places[0]}" = "${places[1]}" ] && [ "${places[1]}" = "${places[2]}" ] ||
    fail "the window moved between starts: ${places[*]}"
echo "openbox ok"
