#!/usr/bin/env bash
# A game folder nobody may write, as a system-wide install leaves it: the settings beside the game are
# read as defaults, each player's options and best score go to the player's own file under the
# configuration home and come back at the next start, and the game folder stays as it was. With a
# read-only home nothing is written and the game still ends quietly.
source "$(dirname "$0")/lib.sh"
start_display
make_game_folder
# Read-only places must be writable again before the scratch folder can go, for a user other than root.
trap 'chmod -R u+w "$E2E_DIR" 2>/dev/null || true; cleanup' EXIT

# Non-default options, a window place and a line of the administrator's own.
printf '; the defaults of this machine\r\n[system]\r\nspeed=40\r\nsound=0\r\ncharacters=0\r\n[value]\r\nleft=40\r\ntop=30\r\n' \
    >"$GAME_DIR/settings.ini"
chmod -R a-w "$GAME_DIR"
game_state() { (cd "$GAME_DIR" && find . -printf '%p %m %s\n' | sort && find . -type f -exec sha256sum {} + | sort); }
game_before=$(game_state)

# HOME and XDG_CONFIG_HOME for the next game started; an empty second argument unsets the variable.
environment() {
    export HOME=$1
    if [ -n "$2" ]; then
        export XDG_CONFIG_HOME=$2
    else
        unset XDG_CONFIG_HOME
    fi
}

# Sends SIGTERM, which saves as the close button does, and expects the game to end with code 0 on its
# own: a message box would keep it waiting.
close_game() {
    kill -TERM "$GAME_PID"
    for _ in $(seq 100); do
        kill -0 "$GAME_PID" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$GAME_PID" 2>/dev/null && fail "the game did not end after SIGTERM"
    local code=0
    wait "$GAME_PID" || code=$?
    [ "$code" = 0 ] || fail "the game ended with code $code"
}

position() { xdotool getwindowgeometry "$1" | sed -n 's/^ *Position: \([-0-9]*,[-0-9]*\).*/\1/p'; }

# XDG_CONFIG_HOME set: a whole run, then a second start.
home=$E2E_DIR/home
mkdir -p "$home"
environment "$home" "$E2E_DIR/config"
players=$E2E_DIR/config/vornidel/settings.ini
cd "$E2E_DIR"
start_game
win=$(wait_window Vornidel)
[ "$(position "$win")" = 40,30 ] || fail "the window is at $(position "$win"), not where the game folder's file says"
focus "$win"
# The speed changed in the dialog (typed 35), then a run down the marker's column: the column's one
# target is hit within 16 steps, and the marker, thrown onto another target, runs into it 16 steps later.
type_speed "$win" 35
focus "$win"
xdotool key --window "$win" space
sleep 0.3
xdotool key --window "$win" Down
sleep 3
xdotool windowmove "$win" 70 60
sleep 0.5
close_game

[ -f "$players" ] || fail "no settings file under XDG_CONFIG_HOME: $(find "$E2E_DIR" -name settings.ini)"
cat "$players"
head -n 1 "$players" | grep -q '^; the defaults of this machine'$'\r''$' ||
    fail "the player's file does not start from the game folder's file"
grep -q '^speed=35'$'\r''$' "$players" || fail "the changed speed was not saved"
grep -q '^sound=0'$'\r''$' "$players" || fail "the sound option read from the game folder was not kept"
grep -q '^characters=0'$'\r''$' "$players" || fail "the style option read from the game folder was not kept"
score=$(sed -n 's/^highscore=\([0-9]*\)\r$/\1/p' "$players" | tail -n 1)
[ -n "$score" ] && [ "$score" -ge 1 ] || fail "the run's best score '$score' was not saved"
grep -q '^left=70'$'\r''$' "$players" && grep -q '^top=60'$'\r''$' "$players" || fail "the window's place was not saved"
[ "$(game_state)" = "$game_before" ] || fail "the game folder changed"
[ -z "$(ls -A "$home")" ] || fail "the home was written although XDG_CONFIG_HOME is set: $(ls -A "$home")"
saved=$(cat "$players")

# The second start reads the player's file back: the window goes to its place, and a save that
# changes nothing leaves the file as it was (defaults read instead would put speed 40 back).
start_game
win=$(wait_window Vornidel)
[ "$(position "$win")" = 70,60 ] || fail "the second start put the window at $(position "$win"), not 70,60"
close_game
[ "$(cat "$players")" = "$saved" ] || fail "the second start did not read the player's file back: $(cat "$players")"
[ "$(game_state)" = "$game_before" ] || fail "the game folder changed"

# XDG_CONFIG_HOME unset, and relative (which does not count): ~/.config. A run moves the window, so
# there is something to save.
for xdg in "" relative/config; do
    home=$E2E_DIR/home-$([ -n "$xdg" ] && echo relative || echo unset)
    mkdir -p "$home" "$E2E_DIR/cwd"
    environment "$home" "$xdg"
    cd "$E2E_DIR/cwd"
    start_game
    win=$(wait_window Vornidel)
    xdotool windowmove "$win" 90 80
    sleep 0.5
    close_game
    players=$home/.config/vornidel/settings.ini
    [ -f "$players" ] || fail "XDG_CONFIG_HOME '$xdg': no file under ~/.config: $(find "$E2E_DIR" -name settings.ini)"
    grep -q '^left=90'$'\r''$' "$players" || fail "XDG_CONFIG_HOME '$xdg': the window's place was not saved"
    [ -z "$(ls -A "$E2E_DIR/cwd")" ] || fail "XDG_CONFIG_HOME '$xdg': written relative to the working folder"
done
[ "$(game_state)" = "$game_before" ] || fail "the game folder changed"

# A read-only home: the game runs with the game folder's settings and writes nothing anywhere.
home=$E2E_DIR/home-read-only
mkdir -p "$home"
chmod a-w "$home"
environment "$home" ""
start_game
win=$(wait_window Vornidel)
[ "$(position "$win")" = 40,30 ] || fail "with a read-only home the game folder's settings were not read"
xdotool windowmove "$win" 90 80
sleep 0.5
close_game
[ -z "$(ls -A "$home")" ] || fail "the read-only home was written: $(ls -A "$home")"
[ "$(game_state)" = "$game_before" ] || fail "the game folder changed"
echo "settings ok"
