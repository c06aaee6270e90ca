#!/usr/bin/env bash
# A Wayland session that offers an X server too (weston with XWayland): the game's window appears on
# the X server, and plays there with real key presses (XTEST).
source "$(dirname "$0")/lib.sh"
make_game_folder
printf '[system]\nspeed=400\n' >"$GAME_DIR/settings.ini"

# Starts the game in the session and waits for its window on the X server.
start_in_session() {
    unset QT_QPA_PLATFORM
    export XDG_SESSION_TYPE=wayland
    [ -n "${WAYLAND_DISPLAY:-}" ] && [ -n "${DISPLAY:-}" ] || fail "the session offers not both servers"
    start_game
    win=$(wait_window Vornidel)
}

# The headless back end, as the issue saw it: the window goes to the X server.
start_weston --xwayland
start_in_session
kill -TERM "$GAME_PID"
code=0
wait "$GAME_PID" || code=$?
[ "$code" = 0 ] || fail "exit code $code under the headless back end"
stop_weston

# The headless back end has no seat, so no window can hold the keyboard there (and weston's X window
# manager takes the X focus back from anyone else). Its X11 back end on our own Xvfb has one, and
# gives the keyboard to the game's window when it maps.
E2E_SCREEN=1280x1024x24 start_display
start_weston --xwayland --backend=x11-backend.so
start_in_session
for _ in $(seq 50); do
    [ "$(xdotool getwindowfocus -f 2>/dev/null)" = "$win" ] && break
    sleep 0.1
done
[ "$(xdotool getwindowfocus -f)" = "$win" ] || fail "the game's window never got the keyboard"

# No --window: the keys go through XTEST to the window that has the keyboard.
xdotool key space
sleep 0.5
capture "$win" "$E2E_DIR/ready.png"
map=$(board_map "$E2E_DIR/ready.png")
echo "$map"
expect_fresh_deal "$map"
row=$(grep -n A <<<"$map" | cut -d: -f1)
col=$(($(sed -n "${row}p" <<<"$map" | grep -bo A | cut -d: -f1)))
row=$((row - 1))

xdotool key Down
sleep 1.4
capture "$win" "$E2E_DIR/run.png"
map=$(board_map "$E2E_DIR/run.png")
echo "$map"
[ "$(sed -n "$((row + 1))p" <<<"$map" | cut -c$((col + 1)))" = "#" ] || fail "the run did not start"
kill -TERM "$GAME_PID"
code=0
wait "$GAME_PID" || code=$?
[ "$code" = 0 ] || fail "exit code $code"
echo "xwayland ok"
