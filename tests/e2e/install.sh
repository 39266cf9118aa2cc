# The installed game: `cmake --install` of this build into a temporary prefix puts the program, its
# assets, a desktop entry and an icon where XDG desktops look. The prefix is then moved (the game
# finds its assets from where the program is, not from where it was installed to) and main level 0
# is played through from there. The installed copy lies outside the build folder, so it never falls
# back to the source tree's assets: with its own asset folder gone it looks for them there and
# nowhere else.
source "$(dirname "$0")/lib.bash"
unset PEELWORKS_ASSETS

# The build folder: the nearest one up from the program that has a CMake cache.
BUILD="$(dirname "$GAME_BIN")"
while [ "$BUILD" != / ] && [ ! -f "$BUILD/CMakeCache.txt" ]; do BUILD="$(dirname "$BUILD")"; done
[ -f "$BUILD/CMakeCache.txt" ] || fail "no build folder above $GAME_BIN"

expect_exit 0 cmake --install "$BUILD" --prefix "$WORK/prefix"
for file in bin/peelworks share/peelworks/MAP/MAIN/Map_0.json share/peelworks/fonts \
    share/applications/peelworks.desktop share/icons/hicolor/256x256/apps/peelworks.png; do
    [ -e "$WORK/prefix/$file" ] || fail "the install has no $file"
done
grep -qx 'Exec=peelworks' "$WORK/prefix/share/applications/peelworks.desktop" || fail "the desktop entry does not start peelworks"
grep -qx 'Icon=peelworks' "$WORK/prefix/share/applications/peelworks.desktop" || fail "the desktop entry names another icon"
[ "$(head -c 8 "$WORK/prefix/share/icons/hicolor/256x256/apps/peelworks.png" | od -An -tx1 | tr -d ' \n')" = \
    89504e470d0a1a0a ] || fail "the icon is not a PNG"

mv "$WORK/prefix" "$WORK/moved"
INSTALLED="$WORK/moved/bin/peelworks"
DATA="$WORK/data"
n0="$(grep -o '"index"' "$WORK/moved/share/peelworks/MAP/MAIN/Map_0.json" | wc -l)"
[ "$n0" -gt 0 ] || fail "the installed main level 0 has no stickers"
{
    echo "wait 11"
    echo "expect scene GamePlay"
    echo "expect text @\"Progress Text\" \" Sticker: 0/$n0\""
    for ((i = 0; i < n0; i++)); do
        echo "drag @\"Slot 0\" @\"Item $i\" 0.4"
        echo "wait 0.6"
    done
    echo "wait 6"
    echo "expect visible @\"UI Popup Win\""
    echo "quit"
} >"$WORK/win.txt"
# On a June day: in the seasonal event its invitation would come before the win popup.
expect_exit 0 "$INSTALLED" --headless --data-dir "$DATA" --now 2026-06-13T09:00:00Z --script "$WORK/win.txt"
expect_exit 0 "$INSTALLED" --data-dir "$DATA" --dump-prefs
echo "$OUT" | grep "^PREF_INFOR_UNLOCK_LEVEL_MODE_MAIN_0	" | grep -q '"isClearLevel":true' ||
    fail "main level 0 is not cleared: $(echo "$OUT" | grep MODE_MAIN_0)"

# Its own assets gone, the installed copy says where it looked: its own share folder.
mv "$WORK/moved/share/peelworks" "$WORK/moved/share/peelworks.away"
expect_exit 0 "$INSTALLED" --headless --data-dir "$WORK/bare" --frames 30
echo "$ERR" | grep -q "no such asset under $WORK/moved/share/peelworks" ||
    fail "the installed copy did not look for its assets in its own share folder: $ERR"
