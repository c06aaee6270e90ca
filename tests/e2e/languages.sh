#!/usr/bin/env bash
# The game started in each of its languages, as the desktop's locale asks: the menu bar, the menus and
# the options dialog carry the translated captions (read through AT-SPI); an unknown language gives
# English. Needs LANGUAGES (the translations' names) and TRANSLATIONS (the folder of their .ts files).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/atspi.sh"
start_display
start_accessibility_bus
make_game_folder
printf '[system]\nsound=0\n' >"$GAME_DIR/settings.ini"

# Starts the game under a locale, checks what the tree shows, and ends it.
check_language() {
    local locale=$1 ts=$2 win tree expected
    GAME_ENV=(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANGUAGE= LC_ALL= LC_MESSAGES= "LANG=$locale")
    start_game
    win=$(wait_window Vornidel)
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

for language in ${LANGUAGES//,/ }; do
    check_language "$language.UTF-8" "$TRANSLATIONS/vornidel_$language.ts"
done
# A language the game does not speak, and the C locale: English.
check_language nl_NL.UTF-8 ""
check_language C ""
echo "languages ok"
