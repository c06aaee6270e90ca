#!/usr/bin/env bash
# The menus with real keys: options applied and saved, the help page handed to the opener, the error
# box when it is missing, and Exit ending the program with code 0.
source "$(dirname "$0")/lib.sh"
start_display
make_game_folder

# A stand-in opener, first on PATH, that records what it was asked to open.
mkdir -p "$E2E_DIR/bin"
cat >"$E2E_DIR/bin/xdg-open" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$@" >"$E2E_DIR/opened"
SCRIPT
chmod +x "$E2E_DIR/bin/xdg-open"
export PATH="$E2E_DIR/bin:$PATH"

start_game
win=$(wait_window Vornidel)
focus "$win"

# F4, a speed of 10 typed over the old one, Enter: applied as 30.
xdotool key --window "$win" F4
dialog=$(wait_window Option)
focus "$dialog"
xdotool key --clearmodifiers alt+s
xdotool key ctrl+a
xdotool type 10
xdotool key Return
sleep 0.5
xdotool search --onlyvisible --name '^Option$' >/dev/null 2>&1 && fail "the options dialog stayed open"

# F1, then Enter on the question: the help page goes to the opener.
focus "$win"
xdotool key --window "$win" F1
question=$(wait_window Help)
focus "$question"
xdotool key Return
for _ in $(seq 30); do
    [ -s "$E2E_DIR/opened" ] && break
    sleep 0.1
done
[ "$(cat "$E2E_DIR/opened" 2>/dev/null)" = "$GAME_DIR/help/index.html" ] || fail "the opener was not given the help page"

# Without the help folder the error box appears.
rm -rf "$GAME_DIR/help"
focus "$win"
xdotool key --window "$win" F1
question=$(wait_window Help)
focus "$question"
xdotool key Return
error=$(wait_window Error)
focus "$error"
xdotool key Return
sleep 0.3

# Exit from the Game menu.
focus "$win"
xdotool key --clearmodifiers alt+g
sleep 0.3
xdotool key x
code=0
wait "$GAME_PID" || code=$?
[ "$code" = 0 ] || fail "exit code $code"
grep -q '^speed=30' "$GAME_DIR/settings.ini" || fail "speed 30 was not written: $(cat "$GAME_DIR/settings.ini")"
echo "menus ok"
