#!/usr/bin/env bash
# The game started in each of its languages, as the desktop's locale asks: the menu bar, the menus and
# the options dialog carry the translated captions (read through AT-SPI); an unknown language gives
# English. A language written right to left (RIGHT_TO_LEFT) shows the menu bar mirrored, Help at the
# left of Game, and every language the same playfield as English's. Needs LANGUAGES (the translations'
# names) and TRANSLATIONS (the folder of their .ts files).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/atspi.sh"
start_display
start_accessibility_bus
make_game_folder
printf '[system]\nsound=0\n' >"$GAME_DIR/settings.ini"
RIGHT_TO_LEFT=" ar "

# The caption a translation file ($1, or none for English) gives a text, as the tree names it.
caption() {
    if [ -n "$1" ]; then
        atspi shown "$1" "$2" "$3"
    else
        echo "${3//&/}"
    fi
}

# Starts the game under a locale, checks what the tree shows, and ends it.
check_language() {
    local locale=$1 ts=$2 win tree expected shot board game_left help_left ok_left sound_left
    GAME_ENV=(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANGUAGE= LC_ALL= LC_MESSAGES= "LANG=$locale")
    start_game
    win=$(wait_window Vornidel)
    # The title screen's board as drawn, above the status strip, whose words are the language's own:
    # taken once two captures a moment apart agree, so a start still painting is not taken for it, and
    # before the window has the keyboard: a window focused after an earlier game was ended over its
    # options dialog may open its own at once (xdotool's focus on this bare X server), which would cover
    # the board.
    shot="$E2E_DIR/window.png"
    board="$E2E_DIR/board-${locale%%.*}.png"
    : >"$board"
    for _ in $(seq 50); do
        capture "$win" "$shot"
        convert "$shot" -crop "304x296+0+$(client_top "$shot")" +repage "$E2E_DIR/board-now.png"
        if [ -s "$board" ] && [ "$(compare -metric AE "$board" "$E2E_DIR/board-now.png" null: 2>&1 || true)" = 0 ]; then
            break
        fi
        mv "$E2E_DIR/board-now.png" "$board"
        sleep 0.2
    done
    focus "$win"
    wait_accessible
    tree=$(atspi tree)
    for item in "TSys|&Game" "TSys|&Help" "TSys|&Start" "TSys|&Option" "TSys|E&xit" "TSys|&About" "TSys|Playfield"; do
        if [ -n "$ts" ]; then
            expected=$(atspi shown "$ts" "${item%%|*}" "${item#*|}")
        else
            expected=${item#*|}
            expected=${expected//&/}
        fi
        cut -d"|" -f2 <<<"$tree" | grep -qxF "$expected" || fail "$locale: no '$expected' in the tree: $tree"
    done
    game_left=$(atspi left "menu item" "$(caption "$ts" TSys "&Game")")
    help_left=$(atspi left "menu item" "$(caption "$ts" TSys "&Help")")
    if [[ "$RIGHT_TO_LEFT" == *" ${locale%%[._]*} "* ]]; then
        [ "$help_left" -lt "$game_left" ] || fail "$locale: Help at $help_left is not left of Game at $game_left"
    else
        [ "$game_left" -lt "$help_left" ] || fail "$locale: Game at $game_left is not left of Help at $help_left"
    fi
    xdotool key --window "$win" F4
    if [ -n "$ts" ]; then
        expected=$(atspi shown "$ts" TOptionDialog Option)
    else
        expected=Option
    fi
    # Found by its caption on the accessibility bus: xdotool's name search does not take every script.
    for _ in $(seq 100); do
        tree=$(atspi tree)
        grep -qxF "dialog|$expected|" <<<"$tree" && break
        sleep 0.1
    done
    grep -qxF "dialog|$expected|" <<<"$tree" || fail "$locale: no options dialog named '$expected': $tree"
    # The dialog mirrored as the menu bar is: the buttons' column at the left of the check boxes.
    ok_left=$(atspi left "push button" "$(caption "$ts" TOptionDialog OK)")
    sound_left=$(atspi left "check box" "$(caption "$ts" TOptionDialog "&Play sound.")")
    if [[ "$RIGHT_TO_LEFT" == *" ${locale%%[._]*} "* ]]; then
        [ "$ok_left" -lt "$sound_left" ] || fail "$locale: OK at $ok_left is not left of the check boxes at $sound_left"
    else
        [ "$sound_left" -lt "$ok_left" ] || fail "$locale: the check boxes at $sound_left are not left of OK at $ok_left"
    fi
    for item in "&Play sound." "&Draw characters." "&Reserve high-score." "Reserve &window position." "Cancel"; do
        if [ -n "$ts" ]; then
            expected=$(atspi shown "$ts" TOptionDialog "$item")
        else
            expected=${item//&/}
        fi
        cut -d"|" -f2 <<<"$tree" | grep -qxF "$expected" || fail "$locale: no '$expected' in the options dialog: $tree"
    done
    end_game
    echo "$locale ok"
}

# The C locale first: English, whose board every language's is compared with.
check_language C ""
for language in ${LANGUAGES//,/ }; do
    check_language "$language.UTF-8" "$TRANSLATIONS/vornidel_$language.ts"
    differ=$(compare -metric AE "$E2E_DIR/board-C.png" "$E2E_DIR/board-$language.png" null: 2>&1 || true)
    [ "$differ" = 0 ] || fail "$language: the playfield differs from English's in $differ pixels"
done
# A language the game does not speak: English.
check_language fi_FI.UTF-8 ""
echo "languages ok"
