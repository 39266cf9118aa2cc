# A level played to the win in landscape and portrait windows: the bar and its slots are on screen
# and can be played, the empty bar leaves as the picture turns to colour, and the win popup shows
# its title and both buttons.
source "$(dirname "$0")/lib.bash"

# The game's own assets, except main level 0: five stickers whose spots all show at the start.
ASSETS="$(cd "$E2E_DIR/../../assets" && pwd)"
export PEELWORKS_ASSETS="$WORK/assets"
mkdir -p "$PEELWORKS_ASSETS/MAP/MAIN"
for entry in "$ASSETS"/*; do
    [ "$(basename "$entry")" = MAP ] || ln -s "$entry" "$PEELWORKS_ASSETS/"
done
for entry in "$ASSETS"/MAP/*; do
    [ "$(basename "$entry")" = MAIN ] || ln -s "$entry" "$PEELWORKS_ASSETS/MAP/"
done
for entry in "$ASSETS"/MAP/MAIN/*; do
    [ "$(basename "$entry")" = Map_0.json ] || ln -s "$entry" "$PEELWORKS_ASSETS/MAP/MAIN/"
done
cat >"$PEELWORKS_ASSETS/MAP/MAIN/Map_0.json" <<'JSON'
{"name": "Test Garden",
 "itemBGMap": {"IconFull": "backgrounds/garden", "position": [0, 0], "height": 20},
 "items": [
  {"index": 0, "IconFull": "stickers/sun", "position": [-3, 5], "height": 2.4},
  {"index": 1, "IconFull": "stickers/tree", "position": [0, 5.5], "height": 2.4},
  {"index": 2, "IconFull": "stickers/house", "position": [3, 5], "height": 2.4},
  {"index": 3, "IconFull": "stickers/cloud", "position": [-2, 2], "height": 2.4},
  {"index": 4, "IconFull": "stickers/flower", "position": [2, 2], "height": 2.4}],
 "LeftDownPos": [-6, -10], "UpRightPos": [6, 10], "centerMap": [0, 0]}
JSON

for size in 1280x720 900x600 720x1280; do
    {
        echo "wait 11"
        echo "expect scene GamePlay"
        for slot in 0 1 2; do echo "expect visible @\"Slot $slot\""; done
        for ((i = 0; i < 5; i++)); do
            echo "drag @\"Slot 0\" @\"Item $i\" 0.4"
            echo "wait 0.6"
        done
        # The last find starts the win: the camera glides for 1.5 s, then the picture turns.
        echo "expect visible @\"Select Bar\""
        echo "wait 2"
        echo "expect hidden @\"Select Bar\""
        echo "wait 4"
        for name in "UI Popup Win/Panel/Title" "Button Lobby" "Button Next"; do
            echo "expect visible @\"$name\""
        done
        echo "expect hidden @\"Select Bar\""
        echo "quit"
    } >"$WORK/win-$size.txt"
    expect_exit 0 "$GAME" --headless --size "$size" --data-dir "$WORK/data-$size" --script "$WORK/win-$size.txt"
done
