#!/usr/bin/env bash
# The real game on a dense screen: Qt's scale factor, and a desktop at 200 % and 150 % (Xft.dpi). The
# client area holds twice the pixels each way, every design pixel of the playfield is an exact 2 x 2
# block equal to the pixel of the single-density game, the status text is drawn at device resolution,
# and a stored position comes back where it was.
source "$(dirname "$0")/lib.sh"
E2E_SCREEN=1600x1200x24 start_display
make_game_folder

# Prints how many pixels differ between two pictures.
differing() {
    compare -metric AE "$1" "$2" null: 2>&1 || true
}

# Ends the game with SIGTERM, as a logout does, and checks it ended well.
end_game() {
    kill -TERM "$GAME_PID"
    local code=0
    wait "$GAME_PID" || code=$?
    [ "$code" = 0 ] || fail "$1: the game ended with code $code"
}

# The single-density title screen, the picture every scaled one must equal.
start_game
win=$(wait_window Vornidel)
sleep 0.5
capture "$win" "$E2E_DIR/one.png"
end_game "single density"
top=$(client_top "$E2E_DIR/one.png")
convert "$E2E_DIR/one.png" -crop "304x296+0+$top" +repage "$E2E_DIR/one-board.png"

for case in factor dpi192 dpi144; do
    xrdb -load /dev/null
    GAME_ENV=()
    case $case in
    factor) GAME_ENV=(QT_SCALE_FACTOR=2) ;;
    dpi192) echo 'Xft.dpi: 192' | xrdb -merge ;;
    dpi144) echo 'Xft.dpi: 144' | xrdb -merge ;; # 150 %: drawn at twice the density, never at 1.5
    esac
    printf '[value]\nleft=100\ntop=50\n' >"$GAME_DIR/settings.ini"
    start_game
    win=$(wait_window Vornidel)
    sleep 0.5
    two=$E2E_DIR/$case.png
    capture "$win" "$two"

    [ "$(identify -format '%w' "$two")" = 608 ] || fail "$case: the window is not 608 pixels wide"
    top2=$(($(identify -format '%h' "$two") - 664))
    [ "$top2" -gt 20 ] || fail "$case: no menu bar above a 664-pixel client area"
    convert "$two" -crop "608x592+0+$top2" +repage "$E2E_DIR/two-board.png"
    convert "$E2E_DIR/two-board.png" -sample 50% "$E2E_DIR/two-half.png"
    [ "$(differing "$E2E_DIR/two-half.png" "$E2E_DIR/one-board.png")" = 0 ] ||
        fail "$case: the title board halved differs from the single-density one"
    convert "$E2E_DIR/two-half.png" -sample 200% "$E2E_DIR/two-blocks.png"
    [ "$(differing "$E2E_DIR/two-blocks.png" "$E2E_DIR/two-board.png")" = 0 ] ||
        fail "$case: a design pixel of the title board is not a uniform 2 x 2 block"
    # The status text has edges inside design pixels: not an enlarged single-density text.
    convert "$two" -crop "608x72+0+$((top2 + 592))" +repage "$E2E_DIR/strip.png"
    convert "$E2E_DIR/strip.png" -sample 50% -sample 200% "$E2E_DIR/strip-blocks.png"
    [ "$(differing "$E2E_DIR/strip-blocks.png" "$E2E_DIR/strip.png")" -gt 50 ] ||
        fail "$case: the status text is not drawn at device resolution"

    # A dealt board: still whole blocks, one avatar and sixteen targets.
    focus "$win"
    xdotool key --window "$win" space
    sleep 0.5
    capture "$win" "$two"
    convert "$two" -crop "608x592+0+$top2" +repage "$E2E_DIR/two-board.png"
    convert "$E2E_DIR/two-board.png" -sample 50% -sample 200% "$E2E_DIR/two-blocks.png"
    [ "$(differing "$E2E_DIR/two-blocks.png" "$E2E_DIR/two-board.png")" = 0 ] ||
        fail "$case: a design pixel of the dealt board is not a uniform 2 x 2 block"
    convert "$two" -crop "608x664+0+$top2" +repage -sample 50% "$E2E_DIR/dealt-half.png"
    map=$(board_map "$E2E_DIR/dealt-half.png")
    expect_fresh_deal "$map" "$case: "

    # The stored place is in the desktop's logical pixels: twice as far in device pixels.
    x=$(xwininfo -id "$win" | awk '/Absolute upper-left X/ {print $4}')
    y=$(xwininfo -id "$win" | awk '/Absolute upper-left Y/ {print $4}')
    [ "$x,$y" = "200,100" ] || fail "$case: the window is at $x,$y, not 200,100"
    end_game "$case"
    grep -q '^left=100$' "$GAME_DIR/settings.ini" && grep -q '^top=50$' "$GAME_DIR/settings.ini" ||
        fail "$case: the stored place moved: $(cat "$GAME_DIR/settings.ini")"
done
echo "hidpi ok"
