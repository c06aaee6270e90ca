# The Debian package as the README makes it, built by dpkg-buildpackage in a copy of the tree and
# installed with dpkg into a scratch root: lintian finds nothing to report, its control fields, every
# file in its place, a manual page that renders cleanly, icons that are whole-unit enlargements of one
# design, valid desktop metadata whose releases are debian/changelog's, a launcher in /usr/games that
# starts the game from its own folder for an ordinary player, who gets an own settings file, and a
# removal that leaves nothing of the package behind and the player's file alone.
# Needs: SOURCE_DIR (the project), VERSION (the build's project version), APP_ID.
source "$(dirname "$0")/../e2e/lib.sh"

E2E_DIR=$(mktemp -d)
tree=$E2E_DIR/src/vornidel
mkdir -p "$tree"
# The files a clone would have, with uncommitted changes; no build folders.
if git -C "$SOURCE_DIR" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$SOURCE_DIR" ls-files -z -co --exclude-standard | tar -C "$SOURCE_DIR" --null -T - -cf - | tar -C "$tree" -xf -
else
    tar -C "$SOURCE_DIR" --exclude=./build --exclude=./.cache --exclude=./.git -cf - . | tar -C "$tree" -xf -
fi
# The package's own checks are this test; two jobs keep the build within the machine's two cores.
(cd "$tree" && DEB_BUILD_OPTIONS="nocheck parallel=2" dpkg-buildpackage -us -uc -b) >"$E2E_DIR/build.log" 2>&1 ||
    fail "dpkg-buildpackage failed: $(tail -n 40 "$E2E_DIR/build.log")"
debs=("$E2E_DIR"/src/vornidel_*.deb)
changes=("$E2E_DIR"/src/vornidel_*.changes)
if [ ${#debs[@]} != 1 ] || [ ! -f "${debs[0]}" ] || [ ${#changes[@]} != 1 ] || [ ! -f "${changes[0]}" ]; then
    fail "not exactly one package and one .changes: $(ls "$E2E_DIR/src")"
fi
deb=${debs[0]}

# lintian on the package, its debug symbols and the .changes: no errors, warnings or remarks; the
# overrides in debian/ say why each is right.
out=$(lintian --fail-on error,warning,info --display-info --tag-display-limit 0 "${changes[0]}" 2>&1) ||
    fail "lintian: $out"
out=$(grep -v '^running with root privileges is not recommended!$' <<<"$out" || true)
[ -z "$out" ] || fail "lintian: $out"

# Control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = vornidel ] || fail "package name '$(field Package)'"
[ "$(field Version)" = "$VERSION" ] || fail "version '$(field Version)', the project is $VERSION"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture '$(field Architecture)'"
[ "$(field Section)" = games ] || fail "section '$(field Section)'"
for needed in libqt6widgets6 libsdl2-2.0-0 fonts-liberation2; do
    field Depends | grep -q "\b$needed\b" || fail "Depends lacks $needed: $(field Depends)"
done
field Recommends | grep -q '\bxdg-utils\b' || fail "Recommends lacks xdg-utils: $(field Recommends)"

# Installed with dpkg itself into an empty root; the root has no other packages, so dependencies are waived.
root=$E2E_DIR/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
dpkg --root="$root" --force-depends -i "$deb" >"$E2E_DIR/dpkg.log" 2>&1 || fail "dpkg -i failed: $(cat "$E2E_DIR/dpkg.log")"

game=usr/lib/games/vornidel
expected_files=(
    usr/games/vornidel
    usr/share/man/man6/vornidel.6.gz
    usr/share/doc/vornidel/copyright
    usr/share/doc/vornidel/changelog.gz
    "$game/vornidel"
    "$game/lib/libvornidel_sdl_output.so"
    "$game/lib/libvornidel_sdl_pad.so"
    "$game/sound/title.wav" "$game/sound/target.wav" "$game/sound/next.wav" "$game/sound/gameover.wav"
    "$game/help/index.html"
    "$game/help/de/index.html" "$game/translations/vornidel_de.qm" "$game/translations/vornidel_ja.qm"
    "usr/share/applications/$APP_ID.desktop"
    "usr/share/metainfo/$APP_ID.metainfo.xml"
    "usr/share/icons/hicolor/16x16/apps/$APP_ID.png"
    "usr/share/icons/hicolor/32x32/apps/$APP_ID.png"
    "usr/share/icons/hicolor/48x48/apps/$APP_ID.png"
    "usr/share/icons/hicolor/256x256/apps/$APP_ID.png"
)
for file in "${expected_files[@]}"; do
    [ -e "$root/$file" ] || fail "$file is missing"
done
# Nothing of the build tree may come along, and the help folder holds only the page and what it uses.
stray=$(cd "$root" && find usr -type f ! -path "$game/vornidel" ! -path "$game/lib/libvornidel_sdl_output.so" \
    ! -path "$game/lib/libvornidel_sdl_pad.so" ! -path "$game/sound/*.wav" \
    ! -path "$game/help/*.html" ! -path "$game/help/*.css" ! -path "$game/help/*.png" \
    ! -path "$game/translations/vornidel_*.qm" ! -path "usr/share/*")
[ -z "$stray" ] || fail "unexpected files: $stray"
[ -z "$(cd "$root" && find usr -name CMakeFiles -o -name '*.cmake')" ] || fail "build files were installed"

# The launcher is a relative link to the executable, so the tree works wherever it is unpacked.
link=$(readlink "$root/usr/games/vornidel")
[ "$link" = ../lib/games/vornidel/vornidel ] || fail "the launcher points at '$link'"
[ -x "$root/$game/vornidel" ] || fail "the game is not executable"
[ "$(head -c 4 "$root/$game/vornidel" | od -An -c | tr -d ' ')" = '177ELF' ] || fail "the game is no ELF program"

# The manual page is compressed, renders without a warning and names the game for whatis.
manual=$root/usr/share/man/man6/vornidel.6.gz
[ "$(od -An -tx1 -N2 "$manual" | tr -d ' ')" = 1f8b ] || fail "the manual page is not compressed"
out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$manual" 2>&1 >/dev/null) || fail "man: $out"
[ -z "$out" ] || fail "man: $out"
whatis=$(lexgrog "$manual") || fail "lexgrog cannot read the manual page: $whatis"
[[ "$whatis" == *': "vornidel - '* ]] || fail "the manual page's name line: $whatis"

# Icons: the 16-pixel design enlarged by whole units, with a transparent outer ring and an opaque middle.
icons=$root/usr/share/icons/hicolor
for size in 16 32 48 256; do
    png=$icons/${size}x${size}/apps/$APP_ID.png
    [ "$(identify -format '%wx%h' "$png")" = "${size}x${size}" ] || fail "$png is not ${size}x${size}"
    differing=$(convert "$icons/16x16/apps/$APP_ID.png" -sample "${size}x${size}" png:- |
        compare -metric AE png:- "$png" null: 2>&1 || true)
    [ "$differing" = 0 ] || fail "the ${size}-pixel icon differs from the design enlarged in $differing pixels"
    [ "$(convert "$png" -format '%[fx:p{0,0}.a]' info:)" = 0 ] || fail "the ${size}-pixel icon has an opaque corner"
    [ "$(convert "$png" -format "%[fx:p{$((size / 2)),$((size / 2))}.a]" info:)" = 1 ] ||
        fail "the ${size}-pixel icon is transparent in the middle"
done

# The installed metadata validates and names what the package holds.
desktop=$root/usr/share/applications/$APP_ID.desktop
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop entry: $out"
[ -z "$out" ] || fail "desktop entry: $out"
grep -qx "Icon=$APP_ID" "$desktop" || fail "the desktop entry does not name the icon $APP_ID"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[ "$exec_line" = vornidel ] && [ -L "$root/usr/games/$exec_line" ] ||
    fail "the desktop entry's Exec=$exec_line is not the launcher in /usr/games"
metainfo=$root/usr/share/metainfo/$APP_ID.metainfo.xml
out=$(appstreamcli validate --no-net --strict --explain "$metainfo" 2>&1) || fail "metainfo: $out"
# Its releases are the entries of debian/changelog, newest first, each on the day it was signed off.
releases=$(grep -o '<release version="[^"]*" date="[^"]*"' "$metainfo" | sed 's/<release version="\(.*\)" date="\(.*\)"/\1 \2/')
entries=$(dpkg-parsechangelog -l "$tree/debian/changelog" --format rfc822 --all |
    awk -F': ' '/^Version: / { version = $2 } /^Date: / { print version, $2 }' |
    while read -r version date; do echo "$version $(date -d "$(echo "$date" | cut -d ' ' -f 2-4)" +%F)"; done)
[ -n "$releases" ] && [ "$releases" = "$entries" ] ||
    fail "the metainfo's releases: $releases; debian/changelog's entries: $entries"
grep -q "<release version=\"$VERSION\"" "$metainfo" || fail "the metainfo lacks release $VERSION"
grep -q '<content_rating type="oars-1.1"' "$metainfo" || fail "the metainfo lost its content rating"
grep -q "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $APP_ID.desktop"

# Started through the launcher from elsewhere by an ordinary player (nobody, with a home of its own),
# the game finds its own folder, takes the administrator's settings there as defaults, and keeps the
# player's options and best score under that home; the installed folder cannot be written and is not.
printf '; set by the administrator\n[system]\nspeed=250\n' >"$root/$game/settings.ini"
installed=$(cd "$root" && find usr -printf '%p %m %s\n' | sort)
player=65534
player_home=$E2E_DIR/player-home
player_runtime=$E2E_DIR/player-runtime
mkdir -p "$player_home" "$player_runtime"
chown "$player:$player" "$player_home" "$player_runtime"
chmod 700 "$player_runtime"
chmod 755 "$E2E_DIR"
start_display
cd /
# The command is the desktop entry's, found on the PATH as a desktop session finds it in /usr/games.
setpriv --reuid=$player --regid=$player --clear-groups env -i PATH="$root/usr/games:/usr/bin:/bin" \
    DISPLAY="$DISPLAY" HOME="$player_home" XDG_RUNTIME_DIR="$player_runtime" SDL_AUDIODRIVER=dummy \
    "$exec_line" &
pid=$!
E2E_PIDS+=("$pid")
wait_window Vornidel >/dev/null
kill -TERM "$pid"
code=0
wait "$pid" || code=$?
[ "$code" = 0 ] || fail "the game ended with code $code"
players=$player_home/.config/vornidel/settings.ini
[ -f "$players" ] || fail "no settings file under the player's home: $(find "$E2E_DIR" -name settings.ini)"
[ "$(stat -c %u "$players")" = "$player" ] || fail "the player's file does not belong to the player"
[ "$(head -n 1 "$players")" = "; set by the administrator" ] && grep -qx 'speed=250' "$players" ||
    fail "the player's file does not start from the installed folder's settings: $(cat "$players")"
grep -qx 'highscore=0' "$players" || fail "the player's file lacks the best score: $(cat "$players")"
[ "$(cd "$root" && find usr -printf '%p %m %s\n' | sort)" = "$installed" ] || fail "the installed tree changed"
saved=$(cat "$players")

# Removal takes every file of the package; the administrator's file, which it does not own, and the
# player's file stay.
dpkg --root="$root" -r vornidel >"$E2E_DIR/dpkg.log" 2>&1 || fail "dpkg -r failed: $(cat "$E2E_DIR/dpkg.log")"
left=$(cd "$root" && find usr -type f)
[ "$left" = "$game/settings.ini" ] || fail "left after removal: $left"
[ "$(cat "$players" 2>/dev/null)" = "$saved" ] || fail "removal touched the player's file"
echo "package ok"
