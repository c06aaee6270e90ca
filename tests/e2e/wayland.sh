#!/usr/bin/env bash
# A Wayland session with nothing but Wayland (weston's headless back end): the game runs as a native
# Wayland client, ends with code 0 on SIGTERM, and leaves the stored window place as it was.
source "$(dirname "$0")/lib.sh"
make_game_folder
printf '[value]\nleft=100\ntop=50\n' >"$GAME_DIR/settings.ini"
start_weston
unset DISPLAY QT_QPA_PLATFORM
export XDG_SESSION_TYPE=wayland
# The protocol log shows the window as the compositor gets it.
WAYLAND_DEBUG=client start_game 2>"$E2E_DIR/game.log"
for _ in $(seq 100); do
    grep -q 'xdg_toplevel@[0-9]*\.set_title("Vornidel")' "$E2E_DIR/game.log" && break
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended at start: $(tail -n 20 "$E2E_DIR/game.log")"
    sleep 0.1
done
grep -q 'xdg_toplevel@[0-9]*\.set_title("Vornidel")' "$E2E_DIR/game.log" || fail "no Wayland window"
grep -q 'wl_surface@[0-9]*\.attach' "$E2E_DIR/game.log" || sleep 1
grep -q 'wl_surface@[0-9]*\.attach' "$E2E_DIR/game.log" || fail "the window was never drawn"
sleep 1
kill -0 "$GAME_PID" 2>/dev/null || fail "the game did not keep running"

kill -TERM "$GAME_PID"
code=0
wait "$GAME_PID" || code=$?
[ "$code" = 0 ] || fail "exit code $code"
settings=$(cat "$GAME_DIR/settings.ini")
grep -q '^speed=100$' <<<"$settings" || fail "the settings were not saved: $settings"
grep -q '^left=100$' <<<"$settings" && grep -q '^top=50$' <<<"$settings" ||
    fail "the stored place was overwritten: $settings"
echo "wayland ok"
