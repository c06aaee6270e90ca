# Shared steps for tests that drive the real game under its own X server with real X input.
# Needs: GAME (path of the built vornidel, with sound/ and help/ beside it).
set -euo pipefail

E2E_PIDS=()
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
E2E_DIRS=()

# True once process $1 has ended: gone, or a child of this shell that has ended and is not yet reaped.
process_gone() {
    [ ! -e "/proc/$1" ] || grep -q '^State:[[:space:]]*Z' "/proc/$1/status" 2>/dev/null
}

# Ends every process started, and waits for each before the folders go: a game still saving its
# settings would otherwise refill the folder being removed. One that has not ended in 5 s is killed.
cleanup() {
    local pid
    for pid in "${E2E_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${E2E_PIDS[@]}"; do
        for _ in $(seq 100); do
            process_gone "$pid" && break
            sleep 0.05
        done
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    [ -n "${E2E_DIR:-}" ] && rm -rf "$E2E_DIR"
    for dir in "${E2E_DIRS[@]}"; do
        rm -rf "$dir"
    done
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Ends the game as a logout does (SIGTERM) and waits for it. A game still there after 30 s fails the
# test, saying where each of its threads waits, instead of holding the suite until its time-out.
end_game() {
    local waits
    kill "$GAME_PID" 2>/dev/null || true
    for _ in $(seq 300); do
        if process_gone "$GAME_PID"; then
            wait "$GAME_PID" 2>/dev/null || true
            return 0
        fi
        sleep 0.1
    done
    waits=$(for task in /proc/"$GAME_PID"/task/*; do
        printf '%s:%s ' "$(cat "$task/comm")" "$(cat "$task/wchan")"
    done 2>/dev/null)
    fail "the game did not end within 30 s of SIGTERM; its threads wait in: $waits"
}

# Starts Xvfb on a display it picks itself and exports DISPLAY. Xvfb claims the number and reports it
# once it accepts clients, so two tests starting at once never share (or fight over) one server; a
# server that does not answer on its number is ended and another one started.
# Without -noreset the server resets whenever its last client leaves, and a client connecting just then
# is refused: the game, started while wait_window's xdotool comes and goes, would now and then die
# with "could not connect to display".
start_display() {
    local report pid attempt
    for attempt in 1 2 3; do
        report=$(mktemp)
        Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1024x768x24}" -nolisten tcp -noreset 3>"$report" \
            >/dev/null 2>&1 &
        pid=$!
        E2E_PIDS+=("$pid")
        for _ in $(seq 100); do
            if [ -s "$report" ] && [ "$(tail -c 1 "$report" | od -An -c | tr -d ' ')" = '\n' ]; then
                export DISPLAY=":$(head -n 1 "$report")"
                break
            fi
            sleep 0.1
        done
        rm -f "$report"
        if kill -0 "$pid" 2>/dev/null && xdpyinfo >/dev/null 2>&1; then
            return 0
        fi
        kill "$pid" 2>/dev/null || true
    done
    fail "no X server could be started"
}

# Starts weston's headless back end in a runtime folder of its own and exports XDG_RUNTIME_DIR and
# WAYLAND_DISPLAY; with "--xwayland" it offers an X server too and exports DISPLAY. The compositor's
# own clients and its X server are its children: they are ended by pid with it.
start_weston() {
    local runtime log
    runtime=$(mktemp -d) # mode 0700, as weston demands
    E2E_DIRS+=("$runtime")
    export XDG_RUNTIME_DIR=$runtime
    export WAYLAND_DISPLAY=vornidel-wayland
    log="$runtime/weston.log"
    # XWayland puts its socket where every X server does.
    if [ "${1:-}" = --xwayland ] && [ ! -d /tmp/.X11-unix ]; then
        mkdir -p /tmp/.X11-unix && chmod 1777 /tmp/.X11-unix
    fi
    weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0 --width=1280 \
        --height=1024 "$@" >"$log" 2>&1 &
    WESTON_PID=$!
    E2E_PIDS=("$WESTON_PID" "${E2E_PIDS[@]}")
    trap 'stop_weston; cleanup' EXIT
    for _ in $(seq 100); do
        kill -0 "$WESTON_PID" 2>/dev/null || fail "weston ended at start: $(cat "$log")"
        if [ -S "$runtime/$WAYLAND_DISPLAY" ]; then
            if [ "${1:-}" != --xwayland ]; then
                return 0
            fi
            local display
            display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$log")
            if [ -n "$display" ]; then
                export DISPLAY=$display
                return 0
            fi
        fi
        sleep 0.1
    done
    fail "weston did not start: $(cat "$log")"
}

# Ends weston, then whatever of its children outlived it: weston starts its shell and keyboard again
# when they end before it does.
stop_weston() {
    local children
    children=$(pgrep -P "$WESTON_PID" 2>/dev/null || true)
    kill "$WESTON_PID" 2>/dev/null || true
    for _ in $(seq 30); do
        kill -0 "$WESTON_PID" 2>/dev/null || break
        sleep 0.1
    done
    for pid in $children; do
        kill "$pid" 2>/dev/null || true
    done
    # Gone before their runtime folder is removed.
    for pid in $children; do
        for _ in $(seq 60); do
            process_gone "$pid" && break
            sleep 0.05
        done
        kill -KILL "$pid" 2>/dev/null || true
    done
}

# Copies the game folder into a scratch folder: the game writes settings.ini beside itself.
make_game_folder() {
    E2E_DIR=$(mktemp -d)
    GAME_DIR="$E2E_DIR/game"
    mkdir -p "$GAME_DIR"
    cp "$GAME" "$GAME_DIR/vornidel"
    local src
    src=$(dirname "$GAME")
    [ -d "$src/lib" ] && cp -r "$src/lib" "$GAME_DIR/"
    [ -d "$src/sound" ] && cp -r "$src/sound" "$GAME_DIR/"
    [ -d "$src/help" ] && cp -r "$src/help" "$GAME_DIR/"
    [ -d "$src/translations" ] && cp -r "$src/translations" "$GAME_DIR/"
    return 0
}

# Starts the copied game in the background; GAME_PID is its process. GAME_ENV may hold more
# NAME=value settings for it.
start_game() {
    env ${GAME_ENV[@]+"${GAME_ENV[@]}"} ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" SDL_AUDIODRIVER=dummy \
        "$GAME_DIR/vornidel" &
    GAME_PID=$!
    E2E_PIDS+=("$GAME_PID")
}

# Looks for a window whose name is exactly $1 for $2 tenths of a second (default 100) and prints its
# id; false when none showed.
find_window() {
    local id
    for _ in $(seq "${2:-100}"); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Waits for a window whose name is exactly $1 and prints its id.
wait_window() {
    find_window "$1" && return 0
    local id shown=""
    for id in $(xdotool search --onlyvisible --name . 2>/dev/null || true); do
        shown="$shown '$(xdotool getwindowname "$id" 2>/dev/null || true)'"
    done
    fail "no window named '$1' appeared; visible:$shown"
}

# Gives a window the keyboard; with no window manager nothing else does. xdotool's --sync waits without
# end for a focus that never comes, so each request gets 5 s and is made again, six times at most.
focus() {
    for _ in 1 2 3 4 5 6; do
        if timeout 5 xdotool windowfocus --sync "$1"; then
            sleep 0.2
            return 0
        fi
    done
    fail "window $1 never took the keyboard"
}

# Presses Return in the window named $1 once it shows (a message box's default button).
confirm_window() {
    local id
    id=$(wait_window "$1")
    focus "$id"
    xdotool key Return
    sleep 0.3
}

# Types speed $2 into the options dialog, opened with F4 on window $1, and confirms it with Enter.
type_speed() {
    local dialog
    xdotool key --window "$1" F4
    dialog=$(wait_window Option)
    focus "$dialog"
    xdotool key --clearmodifiers alt+s
    xdotool key ctrl+a
    xdotool type "$2"
    xdotool key Return
    sleep 0.5
}

# Checks a board map (board_map's lines) of a fresh deal: one avatar and sixteen targets.
expect_fresh_deal() {
    [ "$(grep -o A <<<"$1" | wc -l)" = 1 ] || fail "${2:-}not exactly one avatar: $1"
    [ "$(grep -o T <<<"$1" | wc -l)" = 16 ] || fail "${2:-}not sixteen targets: $1"
}

# Captures a window into a PNG file.
capture() {
    xwd -silent -id "$1" | convert xwd:- "$2"
}

# Prints "r,g,b" of pixel (x, y) of a PNG.
pixel() {
    convert "$1" -format '%[fx:int(255*p{'"$2"','"$3"'}.r)],%[fx:int(255*p{'"$2"','"$3"'}.g)],%[fx:int(255*p{'"$2"','"$3"'}.b)]' info:
}

# The client area's top inside the captured main window: it sits below the menu bar, at the bottom.
client_top() {
    local height
    height=$(identify -format '%h' "$1")
    echo $((height - 332))
}

# Classifies every board cell of a captured main window in character style, printing 16 lines of 16
# characters: '.' floor, 'T' target, 'A' avatar, '#' trail, 'X' spent.
board_map() {
    local png=$1 top
    top=$(client_top "$png")
    convert "$png" -crop "304x332+0+$top" +repage -depth 8 txt:- | awk '
        NR > 1 {
            split($1, at, /[,:]/); x = at[1]; y = at[2]
            colour = $3
            pix[x "," y] = colour
        }
        END {
            for (row = 0; row < 16; row++) {
                line = ""
                for (col = 0; col < 16; col++) {
                    x0 = 8 + 18 * col; y0 = 8 + 18 * row
                    centre = pix[(x0 + 8) "," (y0 + 10)]; corner = pix[(x0 + 5) "," (y0 + 5)]; top = pix[(x0 + 8) "," (y0 + 4)]
                    c = "."
                    if (centre == "#FFC000") c = "T"
                    else if (centre == "#00C000") c = "X"
                    else if (corner == "#FF80FF") c = "#"
                    else if (centre == "#FF80FF") c = "A"
                    line = line c
                }
                print line
            }
        }'
}
