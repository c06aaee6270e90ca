#!/usr/bin/env bash
# A screen reader's view through AT-SPI, on a private session bus: the playfield has a name, and the
# status line is its description, announced at a hit and at the game's end.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/atspi.sh"
start_display
start_accessibility_bus
make_game_folder
# Fast steps: a run straight down meets its column's target, then its own eaten cells, within seconds.
printf '[system]\nspeed=100\nsound=0\n' >"$GAME_DIR/settings.ini"
GAME_ENV=(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
start_game
win=$(wait_window Vornidel)
focus "$win"
wait_accessible

tree=$(atspi tree)
echo "$tree"
grep -qx 'filler|Playfield|H e l l o !' <<<"$tree" || fail "no playfield named 'Playfield' showing the title's text"
grep -q '^menu bar|' <<<"$tree" || fail "no menu bar"

heard=$(atspi watch 1.5 space)
echo "$heard"
[ "$(tail -n 1 <<<"$heard")" = "now|Ready." ] || fail "the status after Space is not 'Ready.'"
grep -qx 'Ready.' <<<"$heard" || fail "'Ready.' was not announced"

heard=$(atspi watch 8 Down)
echo "$heard"
grep -qx 'Started.' <<<"$heard" || fail "'Started.' was not announced"
grep -qx 'Score : 1' <<<"$heard" || fail "no hit was announced"
grep -qE '^Gameover\.    Score : [0-9]+    High : [0-9]+$' <<<"$heard" || fail "the game's end was not announced"
grep -qE '^now\|Gameover\.    Score : [0-9]+    High : [0-9]+$' <<<"$heard" || fail "the status does not read the game's end"
# Ended before its folder is removed: it writes its settings as it closes.
end_game
echo "accessible ok"
