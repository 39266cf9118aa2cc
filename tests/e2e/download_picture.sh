# The win popup's Download: with a video to be had it plays the ad, and once the ad is watched
# the finished picture lands in the pictures folder; with no video the no-connection notice
# opens and nothing is written.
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
exit 0
