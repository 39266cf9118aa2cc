# The back key and the settings popup in a level: Escape opens the settings, a slider stores its
# value at once (and it survives a restart), Escape closes the popup again.
source "$(dirname "$0")/lib.bash"
DATA="$WORK/data"
use_test_garden
{
    echo "wait 11"
    echo "expect scene GamePlay"
    echo "key Escape"
    echo "wait 0.5"
    echo "expect visible @\"UI Popup Setting\""
    echo "expect text @\"UI Popup Setting/Panel/Version\" \"Ver.8.24\""
    echo "drag @\"Slider Sound/Handle Area/Handle\" @\"Slider Sound\" 0.3"
    echo "wait 0.3"
    echo "key Escape"
    echo "wait 0.5"
    echo "expect hidden @\"UI Popup Setting\""
    echo "expect scene GamePlay"
    echo "quit"
} >"$WORK/settings.txt"
expect_exit 0 "$GAME" --headless --data-dir "$DATA" --script "$WORK/settings.txt"
expect_exit 0 "$GAME" --data-dir "$DATA" --dump-prefs
sound="$(echo "$OUT" | grep "^FXSound_Vol	" | cut -f2)"
case "$sound" in
    0.4* | 0.5* | 0.6*) ;;
    *) fail "the sound slider dragged to its middle stored \"$sound\"" ;;
esac

# The win popup has nowhere to close to: the back key takes the player to the lobby.
{
    echo "wait 11"
    garden_finds
    echo "key Escape"
    echo "wait 4"
    echo "expect scene Lobby"
    echo "quit"
} >"$WORK/win_back.txt"
expect_exit 0 "$GAME" --headless --data-dir "$WORK/data2" --script "$WORK/win_back.txt"
exit 0
