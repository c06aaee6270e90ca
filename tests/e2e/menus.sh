#!/usr/bin/env bash
# The menus with real keys: options applied and saved, the help page handed to the opener, the error
# box when it is missing or the opener fails, and Exit ending the program with code 0.
source "$(dirname "$0")/lib.sh"
start_display
make_game_folder

# A stand-in opener, first on PATH, that records what it was asked to open and then does what the file
# "opener" says: end well, end as xdg-open does with no program for HTML files (status 3), or go on
# running as a browser it started itself would.
mkdir -p "$E2E_DIR/bin"
echo ok >"$E2E_DIR/opener"
cat >"$E2E_DIR/bin/xdg-open" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$@" >"$E2E_DIR/opened"
case "\$(cat "$E2E_DIR/opener")" in
fail) exit 3 ;;
browser) echo \$\$ >"$E2E_DIR/browser"; exec sleep 60 >/dev/null 2>&1 ;;
esac
exit 0
SCRIPT
chmod +x "$E2E_DIR/bin/xdg-open"
export PATH="$E2E_DIR/bin:$PATH"

# F1 on the main window, until the help question shows. Without a window manager a key sent right as
# the window gets the keyboard back can be lost before Qt has seen it become active (seen twice in
# about sixty runs, on a busy machine); the question must still come within three presses.
ask_for_help() {
    local id
    for _ in 1 2 3; do
        focus "$win"
        xdotool key --window "$win" F1
        if id=$(find_window Help 30); then
            echo "$id"
            return 0
        fi
        echo "F1 brought no question; pressing it again" >&2
    done
    wait_window Help
}

# F1, and OK on the question.
open_help() {
    local question
    question=$(ask_for_help)
    focus "$question"
    xdotool key Return
}

start_game
win=$(wait_window Vornidel)
focus "$win"

# F4, a speed of 10 typed over the old one, Enter: applied as 30.
type_speed "$win" 10
xdotool search --onlyvisible --name '^Option$' >/dev/null 2>&1 && fail "the options dialog stayed open"

# F1, then Enter on the question: the help page goes to the opener.
open_help
for _ in $(seq 30); do
    [ -s "$E2E_DIR/opened" ] && break
    sleep 0.1
done
[ "$(cat "$E2E_DIR/opened" 2>/dev/null)" = "$GAME_DIR/help/index.html" ] || fail "the opener was not given the help page"
sleep 1
xdotool search --onlyvisible --name '^Error$' >/dev/null 2>&1 && fail "an error box after the opener ended well"

# F1 again, Enter: the opener ends with status 3, and the error box names the page.
echo fail >"$E2E_DIR/opener"
open_help
confirm_window Error

# An opener still running after its grace period (5 s) is the browser: no error box.
echo browser >"$E2E_DIR/opener"
open_help
for _ in $(seq 50); do
    [ -s "$E2E_DIR/browser" ] && break
    sleep 0.1
done
[ -s "$E2E_DIR/browser" ] || fail "the browser did not start"
E2E_PIDS+=("$(cat "$E2E_DIR/browser")")
sleep 6.5
xdotool search --onlyvisible --name '^Error$' >/dev/null 2>&1 && fail "a running browser was taken for a failure"
echo ok >"$E2E_DIR/opener"

# Without the help folder the error box appears.
rm -rf "$GAME_DIR/help"
open_help
confirm_window Error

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
