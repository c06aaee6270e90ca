# Starts and ends a real sound server on a null sink named "out", for the sound-server test and the
# sound-server benchmark. The servers refuse root, or would take root's own folders: they run as nobody,
# in a folder of their own that root can reach. Sourced; defines functions only.

# A new folder for a server, owned by nobody; prints its path.
sound_server_folder() {
    local folder
    folder=$(mktemp -d)
    chown 65534:65534 "$folder"
    chmod 700 "$folder"
    echo "$folder"
}

# For background use only: it replaces the shell it runs in, so that $! is the program itself.
_as_nobody() {
    exec setpriv --reuid=65534 --regid=65534 --clear-groups env HOME="$SOUND_SERVER_DIR" \
        XDG_RUNTIME_DIR="$SOUND_SERVER_DIR" "$@"
}

_wait_for_pulse() {
    for _ in $(seq 100); do
        pactl info >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "$1 did not start: $(cat "$SOUND_SERVER_DIR/log" 2>/dev/null)" >&2
    return 1
}

# start_sound_server KIND FOLDER [SINK OPTIONS]: KIND is pulseaudio, or pipewire (with WirePlumber and
# its PulseAudio layer, on a session bus of their own that outlives a restart in the same folder). Exports
# PULSE_SERVER, and for PipeWire PIPEWIRE_RUNTIME_DIR; sets SOUND_SERVER_PIDS to the servers' processes
# and SOUND_BUS_PID to the bus's. Returns non-zero, saying why on standard error, when it did not start.
start_sound_server() {
    SOUND_SERVER_DIR=$2
    local sink="module-null-sink sink_name=out${3:+ $3}"
    if [ "$1" = pulseaudio ]; then
        export PULSE_SERVER=unix:$SOUND_SERVER_DIR/native
        _as_nobody pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit \
            --log-target=file:"$SOUND_SERVER_DIR/log" -L "$sink" \
            -L "module-native-protocol-unix auth-anonymous=1 socket=$SOUND_SERVER_DIR/native" &
        SOUND_SERVER_PIDS=($!)
        _wait_for_pulse PulseAudio
        return
    fi
    export PULSE_SERVER=unix:$SOUND_SERVER_DIR/pulse/native
    # Programs find PipeWire's socket in this folder, as a desktop's programs find it in theirs.
    export PIPEWIRE_RUNTIME_DIR=$SOUND_SERVER_DIR
    if [ -z "${SOUND_BUS_PID:-}" ]; then
        _as_nobody dbus-daemon --session --nofork --nopidfile --address="unix:path=$SOUND_SERVER_DIR/bus" &
        SOUND_BUS_PID=$!
        for _ in $(seq 50); do [ -S "$SOUND_SERVER_DIR/bus" ] && break; sleep 0.1; done
    fi
    local bus=DBUS_SESSION_BUS_ADDRESS=unix:path=$SOUND_SERVER_DIR/bus
    _as_nobody "$bus" pipewire >>"$SOUND_SERVER_DIR/log" 2>&1 &
    SOUND_SERVER_PIDS=($!)
    for _ in $(seq 50); do [ -S "$SOUND_SERVER_DIR/pipewire-0" ] && break; sleep 0.1; done
    _as_nobody "$bus" wireplumber >>"$SOUND_SERVER_DIR/log" 2>&1 &
    SOUND_SERVER_PIDS+=($!)
    _as_nobody "$bus" pipewire-pulse >>"$SOUND_SERVER_DIR/log" 2>&1 &
    SOUND_SERVER_PIDS+=($!)
    _wait_for_pulse PipeWire || return 1
    pactl load-module $sink >/dev/null
    # WirePlumber keeps the default; until it is up, setting one is "not supported".
    for _ in $(seq 50); do
        pactl set-default-sink out 2>/dev/null && [ "$(pactl get-default-sink)" = out ] && return 0
        sleep 0.1
    done
    echo "PipeWire took no default sink: $(cat "$SOUND_SERVER_DIR/log")" >&2
    return 1
}

# Ends each of the given processes, and waits up to 5 s for each to be gone. A child of the calling shell
# counts as gone once it has ended (it stays a zombie until reaped), and is reaped here.
stop_processes() {
    local pid
    for pid in "$@"; do kill -TERM "$pid" 2>/dev/null || true; done
    for pid in "$@"; do
        for _ in $(seq 100); do
            [ ! -e "/proc/$pid" ] || grep -q '^State:[[:space:]]*Z' "/proc/$pid/status" 2>/dev/null && break
            sleep 0.05
        done
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}
