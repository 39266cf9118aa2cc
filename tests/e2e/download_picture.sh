# The win popup's Download, and the play-again popup's (a cleared level picked in the lobby): with
# a video to be had it plays the ad, and once the ad is watched the finished picture lands in the
# pictures folder; with no video the no-connection notice opens and nothing is written. Leaving
# either popup with no network shows the notice too, and the way on is taken all the same.
source "$(dirname "$0")/lib.bash"
use_test_garden
{
    echo "wait 11"
    garden_finds
    echo "tap @\"UI Popup Win/Panel/Button Download\""
    echo "wait 1"
    echo "expect visible @\"Ad Overlay\""
    echo "wait 8"
    echo "expect visible @\"Button Close Ad\""
    echo "tap @\"Button Close Ad\""
    echo "wait 2"
    echo "expect hidden @\"Ad Overlay\""
    echo "quit"
} >"$WORK/fill.txt"
expect_exit 0 "$GAME" --headless --ads fill --data-dir "$WORK/fill" --script "$WORK/fill.txt"
PICTURE="$(ls "$XDG_PICTURES_DIR"/*/*.png 2>/dev/null | head -n 1)"
[ -n "$PICTURE" ] || fail "no picture was saved after the video: $(ls -R "$XDG_PICTURES_DIR" 2>&1)"
[ "$(head -c 8 "$PICTURE" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$PICTURE is not a PNG"
# Drawn from the map's art at the saved size: 2048 pixels on its long side (the header's width and
# height), and a picture's worth of bytes rather than a flat fill.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8 }'; }
SIZE="$(png_size "$PICTURE")"
[ "$(echo "$SIZE" | tr x '\n' | sort -n | tail -n 1)" -ge 2048 ] || fail "$PICTURE is $SIZE, not 2048 on its long side"
[ "$(stat -c %s "$PICTURE")" -gt 100000 ] || fail "$PICTURE ($SIZE) is too small to hold the picture"

rm -rf "$XDG_PICTURES_DIR"
{
    echo "wait 11"
    garden_finds
    echo "tap @\"UI Popup Win/Panel/Button Download\""
    echo "wait 1"
    echo "expect visible @\"UI Popup No Internet\""
    echo "expect hidden @\"Ad Overlay\""
    echo "quit"
} >"$WORK/nofill.txt"
expect_exit 0 "$GAME" --headless --ads nofill --data-dir "$WORK/nofill" --script "$WORK/nofill.txt"
[ ! -e "$XDG_PICTURES_DIR" ] || [ -z "$(ls -A "$XDG_PICTURES_DIR")" ] || fail "a picture was saved without a video"

# The play-again popup: a first win, then the level picked again in the lobby. With "ad" the
# interstitial on the way out of the win popup is closed first.
play_again() {
    echo "wait 11"
    garden_finds lesson
    echo "tap @\"UI Popup Win/Panel/Button Lobby\""
    echo "wait 4"
    [ "${1:-}" = ad ] && printf 'tap @"Button Close Ad"\nwait 1\n'
    echo "expect scene Lobby"
    first_lobby_visit
    echo "tap @\"Level MAIN 0\""
    echo "wait 1"
    echo "expect visible @\"UI Popup Play Again/Panel/Button Download\""
}
rm -rf "$XDG_PICTURES_DIR"
{
    play_again ad
    echo "screenshot $WORK/again.png"
    echo "tap @\"UI Popup Play Again/Panel/Button Download\""
    echo "wait 1"
    echo "expect visible @\"Ad Overlay\""
    echo "wait 8"
    echo "tap @\"Button Close Ad\""
    echo "wait 2"
    echo "expect hidden @\"Ad Overlay\""
    echo "quit"
} >"$WORK/again-fill.txt"
expect_exit 0 "$GAME" --headless --ads fill --data-dir "$WORK/again-fill" --script "$WORK/again-fill.txt"
[ -s "$WORK/again.png" ] || fail "no screenshot of the play-again popup"
PICTURE="$(ls "$XDG_PICTURES_DIR"/*/*.png 2>/dev/null | head -n 1)"
[ -n "$PICTURE" ] || fail "the play-again Download saved no picture: $(ls -R "$XDG_PICTURES_DIR" 2>&1)"
grep -q '"name":"PGR_DOWNLOAD_IMAGE_ui_home"' "$WORK/again-fill/analytics.jsonl" ||
    fail "no PGR_DOWNLOAD_IMAGE_ui_home after the play-again Download"

rm -rf "$XDG_PICTURES_DIR"
{
    play_again
    echo "tap @\"UI Popup Play Again/Panel/Button Download\""
    echo "wait 1"
    echo "expect visible @\"UI Popup No Internet\""
    echo "expect text @\"UI Popup No Internet/Panel/Message\" \"No video available, please try again later\""
    echo "expect hidden @\"Ad Overlay\""
    echo "quit"
} >"$WORK/again-nofill.txt"
expect_exit 0 "$GAME" --headless --ads nofill --data-dir "$WORK/again-nofill" --script "$WORK/again-nofill.txt"
[ ! -e "$XDG_PICTURES_DIR" ] || [ -z "$(ls -A "$XDG_PICTURES_DIR")" ] || fail "a picture was saved without a video"

# No network: leaving the win popup for the lobby, and the play-again popup for the replay, each
# show "Please connect to the internet" and go on.
{
    echo "wait 11"
    garden_finds lesson
    echo "tap @\"UI Popup Win/Panel/Button Lobby\""
    echo "wait 0.2"
    echo "expect visible @\"UI Popup No Internet\""
    echo "expect text @\"UI Popup No Internet/Panel/Message\" \"Please connect to the internet\""
    echo "wait 4"
    echo "expect scene Lobby"
    first_lobby_visit
    echo "tap @\"Level MAIN 0\""
    echo "wait 1"
    echo "tap @\"UI Popup Play Again/Panel/Button Replay\""
    echo "wait 0.2"
    echo "expect visible @\"UI Popup No Internet\""
    echo "wait 4"
    echo "expect scene GamePlay"
    echo "quit"
} >"$WORK/offline.txt"
expect_exit 0 "$GAME" --headless --offline --data-dir "$WORK/offline" --script "$WORK/offline.txt"
exit 0
