#!/usr/bin/env bash
# The real game on a real sound server, on a null sink this test starts and ends itself, with the sink's
# monitor recorded by parec: leaving the title is heard; the server ended and started again while the
# game runs, the next hit is heard; and the game's thread never starts SDL's audio nor opens, pauses,
# locks or closes an output (SdlCallLog, preloaded, names the thread of every such call).
# SERVER is "pulseaudio" (PulseAudio itself, reached through SDL's pulseaudio driver) or "pipewire"
# (PipeWire with WirePlumber and its PulseAudio layer, which the game must reach through PipeWire's own
# protocol when the player chose no driver).
# Needs: GAME (the built vornidel with its folder), CALL_LOG_LIBRARY (the preloaded logger).
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/sound_servers.sh"
SERVER=${SERVER:-pulseaudio}
command -v parec >/dev/null && command -v pactl >/dev/null || fail "install pulseaudio-utils"
command -v "$SERVER" >/dev/null || fail "install $SERVER"

start_display
make_game_folder
printf '[system]\nspeed=60\n' >"$GAME_DIR/settings.ini"
server_dir=$(sound_server_folder)
trap 'cleanup; rm -rf "$server_dir"' EXIT
SOUND_BUS_PID=""

start_server() {
    start_sound_server "$SERVER" "$server_dir" "rate=48000 channels=1" || fail "the sound server did not start"
    E2E_PIDS+=("${SOUND_SERVER_PIDS[@]}" $SOUND_BUS_PID)
}

# Records the sink's monitor into $1 (signed 16-bit, mono, 48 kHz).
start_recording() {
    parec -d out.monitor --raw --format=s16le --rate=48000 --channels=1 --latency-msec=10 >"$1" &
    RECORDER_PID=$!
    E2E_PIDS+=("$RECORDER_PID")
    sleep 0.3
}

# Prints how many samples of the recording $1 from byte $2 on are louder than 1000.
loud_samples() {
    tail -c +"$(($2 + 1))" "$1" | od -An -v -t d2 -w2 | awk '$1 > 1000 || $1 < -1000 { n++ } END { print n + 0 }'
}

# Waits up to 3 s for sound in recording $1 after byte $2.
heard() {
    for _ in $(seq 30); do
        [ "$(loud_samples "$1" "$2")" -gt 480 ] && return 0
        sleep 0.1
    done
    return 1
}

start_server
start_recording "$E2E_DIR/first.raw"
calls=$E2E_DIR/calls.log
# On PipeWire no driver is named: the game must choose PipeWire's own protocol itself.
driver=()
[ "$SERVER" = pulseaudio ] && driver=(SDL_AUDIODRIVER=pulseaudio)
env -u SDL_AUDIODRIVER "${driver[@]}" VORNIDEL_SDL_CALL_LOG=$calls LD_PRELOAD=$CALL_LOG_LIBRARY \
    ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0 "$GAME_DIR/vornidel" 2>"$E2E_DIR/game.err" &
GAME_PID=$!
E2E_PIDS+=("$GAME_PID")
win=$(wait_window Vornidel)
focus "$win"
sleep 0.5
[ "$(loud_samples "$E2E_DIR/first.raw" 0)" = 0 ] || fail "sound before anything was played"
[ ! -s "$calls" ] || fail "SDL's audio was started before the first sound: $(cat "$calls")"
! grep -q libSDL2 "/proc/$GAME_PID/maps" || fail "SDL was loaded before the first sound"

# Leaving the title.
at=$(stat -c %s "$E2E_DIR/first.raw")
xdotool key --window "$win" space
heard "$E2E_DIR/first.raw" "$at" || fail "leaving the title was not heard"

# The server goes away and comes back while the output is open; then a run starts and hits a target.
stop_processes "$RECORDER_PID"
stop_processes "${SOUND_SERVER_PIDS[@]}"
sleep 0.5
start_server
start_recording "$E2E_DIR/second.raw"
xdotool key --window "$win" Right # the row's one target is at most 16 steps away
heard "$E2E_DIR/second.raw" 0 || fail "the first hit after the server came back was not heard: $(cat "$calls")"

kill -TERM "$GAME_PID"
code=0
wait "$GAME_PID" || code=$?
[ "$code" = 0 ] || fail "the game ended with code $code: $(cat "$E2E_DIR/game.err")"
grep -q '^other SDL_OpenAudioDevice' "$calls" || fail "the call log saw no output opened: $(cat "$calls")"
[ "$(grep -c '^other SDL_OpenAudioDevice' "$calls")" -ge 2 ] || fail "the output was not opened again: $(cat "$calls")"
grep -q "^other SDL_OpenAudioDevice $SERVER\$" "$calls" || fail "the output did not go through $SERVER: $(cat "$calls")"
if grep '^game ' "$calls"; then
    fail "the game's thread waited on SDL's audio"
fi
echo "$SERVER ok: $(sort "$calls" | uniq -c | tr -s ' \n' ' ')"
