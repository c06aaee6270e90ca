#!/usr/bin/env bash
# The real game on a real PulseAudio server, on a null sink this test starts and ends itself, with the
# sink's monitor recorded by parec: leaving the title is heard; the server ended and started again while
# the game runs, the next hit is heard; and the game's thread never starts SDL's audio nor opens, pauses,
# locks or closes an output (SdlCallLog, preloaded, names the thread of every such call).
# Needs: GAME (the built vornidel with its folder), CALL_LOG_LIBRARY (the preloaded logger).
source "$(dirname "$0")/../e2e/lib.sh"
command -v pulseaudio >/dev/null && command -v parec >/dev/null || fail "install pulseaudio and pulseaudio-utils"

start_display
make_game_folder
printf '[system]\nspeed=60\n' >"$GAME_DIR/settings.ini"
# PulseAudio refuses root: it runs as nobody, in a folder of its own that the game can reach.
server_dir=$(mktemp -d)
chown 65534:65534 "$server_dir"
chmod 755 "$server_dir"
export PULSE_SERVER=unix:$server_dir/native
trap 'cleanup; rm -rf "$server_dir"' EXIT

start_server() {
    setpriv --reuid=65534 --regid=65534 --clear-groups env HOME="$server_dir" XDG_RUNTIME_DIR="$server_dir" \
        pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --log-target=file:"$server_dir/log" \
        -L "module-null-sink sink_name=out rate=48000 channels=1" \
        -L "module-native-protocol-unix auth-anonymous=1 socket=$server_dir/native" &
    SERVER_PID=$!
    E2E_PIDS+=("$SERVER_PID")
    for _ in $(seq 100); do
        pactl info >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    fail "PulseAudio did not start: $(cat "$server_dir/log" 2>/dev/null)"
}

stop_process() {
    kill -TERM "$1" 2>/dev/null || true
    for _ in $(seq 100); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.05
    done
    kill -KILL "$1" 2>/dev/null || true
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
SDL_AUDIODRIVER=pulseaudio VORNIDEL_SDL_CALL_LOG=$calls LD_PRELOAD=$CALL_LOG_LIBRARY \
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
stop_process "$RECORDER_PID"
stop_process "$SERVER_PID"
sleep 0.5
start_server
start_recording "$E2E_DIR/second.raw"
xdotool key --window "$win" Right # the row's one target is at most 16 steps away
heard "$E2E_DIR/second.raw" 0 || fail "the first hit after the server came back was not heard"

kill -TERM "$GAME_PID"
code=0
wait "$GAME_PID" || code=$?
[ "$code" = 0 ] || fail "the game ended with code $code: $(cat "$E2E_DIR/game.err")"
grep -q '^other SDL_OpenAudioDevice' "$calls" || fail "the call log saw no output opened: $(cat "$calls")"
[ "$(grep -c '^other SDL_OpenAudioDevice' "$calls")" -ge 2 ] || fail "the output was not opened again: $(cat "$calls")"
if grep '^game ' "$calls"; then
    fail "the game's thread waited on SDL's audio"
fi
echo "pulse ok: $(sort "$calls" | uniq -c | tr -s ' \n' ' ')"
