# A level played to the win in landscape and portrait windows: the bar and its slots are on screen
# and can be played, the empty bar leaves as the picture turns to colour, and the win popup shows
# its title and both buttons.
source "$(dirname "$0")/lib.bash"

use_test_garden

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
