#!/usr/bin/env bash
# The real game without a pad keeps SDL out of its memory; with one (SDL's virtual pad, attached once the
# first frame is out) it loads the pad library and SDL, and plays on.
source "$(dirname "$0")/../e2e/lib.sh"
start_display
make_game_folder

loaded() { grep -q "$1" "/proc/$GAME_PID/maps"; }

start_game
wait_window Vornidel >/dev/null
sleep 1
loaded libvornidel_sdl_pad && fail "the pad library was loaded without a pad"
loaded libSDL2 && fail "SDL was loaded without a pad"
kill "$GAME_PID"
wait "$GAME_PID" || true

GAME_ENV=(VORNIDEL_VIRTUAL_PAD=1)
start_game
win=$(wait_window Vornidel)
for _ in $(seq 50); do
    loaded libvornidel_sdl_pad && break
    sleep 0.1
done
loaded libvornidel_sdl_pad || fail "the pad library was not loaded for the virtual pad"
loaded libSDL2 || fail "SDL was not loaded for the virtual pad"
xdotool key --window "$win" space
sleep 0.5
kill -0 "$GAME_PID" || fail "the game ended"
echo "pads ok"
