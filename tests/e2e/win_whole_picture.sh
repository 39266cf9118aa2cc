# Every win ends on the whole picture: a map as wide as the shipped ones (26.67 x 20), won in
# portrait and landscape, ends with both of its corners on screen at the win popup and after View.
# A map whose last stickers lie in its bonus close-up, won from inside the close-up, closes it as
# the win starts, so the reveal is seen and the finished picture can be looked at.
source "$(dirname "$0")/lib.bash"
use_test_map MAIN
returning_player "$WORK/returning.txt"
cat >"$PEELWORKS_ASSETS/MAP/MAIN/Map_0.json" <<'JSON'
{"name": "Wide Garden",
 "itemBGMap": {"IconFull": "backgrounds/garden", "position": [0, 0], "height": 20},
 "items": [
  {"index": 0, "IconFull": "stickers/tree", "position": [0, 5.5], "height": 2.4},
  {"index": 1, "IconFull": "stickers/sun", "position": [-3, 5], "height": 2.4, "containPopup": true, "indexPopup": 0},
  {"index": 2, "IconFull": "stickers/house", "position": [-1.5, 0], "height": 1.6, "OnPopup": true, "indexParentPopup": 0},
  {"index": 3, "IconFull": "stickers/flower", "position": [1.5, 0], "height": 1.6, "OnPopup": true, "indexParentPopup": 0}],
 "popups": [{"indexBonusPopup": 0, "BGPopup": {"IconFull": "backgrounds/farm", "position": [0, 0], "height": 7.0}}],
 "LeftDownPos": [-13.333, -10], "UpRightPos": [13.333, 10], "centerMap": [0, 0]}
JSON

# corners_on_screen W H: the map's two corners lie inside the window, as `locate` printed them.
corners_on_screen() {
    local w="$1" h="$2" line xy x y n=0
    while read -r line; do
        case "$line" in
            locate\ @LeftDownPos:* | locate\ @UpRightPos:*) ;;
            *) continue ;;
        esac
        n=$((n + 1))
        xy="${line#*: }"
        xy="${xy%% *}"
        x="${xy%,*}"
        y="${xy#*,}"
        [ "$x" -ge 0 ] && [ "$x" -le "$w" ] && [ "$y" -ge 0 ] && [ "$y" -le "$h" ] ||
            fail "a corner off screen at ${w}x$h: $line"
    done <<<"$OUT"
    [ "$n" = 4 ] || fail "expected four corner positions at ${w}x$h, got: $OUT"
}

for size in 540x960 1280x720; do
    write_script "win-$size" <<'EOF_SCRIPT'
wait 11
tap @"Level MAIN 0"
wait 4
expect scene GamePlay
drag @"Slot 0" @"Item 0" 0.4
wait 0.6
drag @"Slot 0" @"Item 1" 0.4
wait 1
tap @"Item 1"
wait 1
expect visible @"Popup 0/Content"
drag @"Slot 0" @"Item 2" 0.4
wait 0.6
drag @"Slot 0" @"Item 3" 0.4
wait 1.5
expect hidden @"Popup 0/Content"
wait 5
expect visible @"UI Popup Win"
locate @LeftDownPos
locate @UpRightPos
tap @"UI Popup Win/Panel/Button View"
wait 1
expect visible @"Completed Banner"
locate @LeftDownPos
locate @UpRightPos
quit
EOF_SCRIPT
    expect_exit 0 "$GAME" --headless --frames 1 --data-dir "$WORK/d-$size" --import-prefs "$WORK/returning.txt"
    expect_exit 0 "$GAME" --headless --size "$size" --data-dir "$WORK/d-$size" --script "$WORK/win-$size.txt"
    corners_on_screen "${size%x*}" "${size#*x}"
done
exit 0
