# The win popup's ways on: View puts the popup away and shows the finished picture with the way
# home; Next opens the following main level.
source "$(dirname "$0")/lib.bash"
use_test_garden
{
    echo "wait 11"
    garden_finds
    echo "tap @\"UI Popup Win/Panel/Button View\""
    echo "wait 1"
    echo "expect hidden @\"UI Popup Win\""
    echo "expect visible @\"Completed Banner\""
    echo "expect visible @\"Button Home\""
    echo "tap @\"Button Home\""
    echo "wait 4"
    echo "expect scene Lobby"
    echo "quit"
} >"$WORK/view.txt"
expect_exit 0 "$GAME" --headless --data-dir "$WORK/view" --script "$WORK/view.txt"

{
    echo "wait 11"
    garden_finds
    echo "tap @\"UI Popup Win/Panel/Button Next\""
    echo "wait 4"
    echo "expect scene GamePlay"
    echo "expect hidden @\"UI Popup Win\""
    echo "quit"
} >"$WORK/next.txt"
expect_exit 0 "$GAME" --headless --data-dir "$WORK/next" --script "$WORK/next.txt"
expect_exit 0 "$GAME" --data-dir "$WORK/next" --dump-prefs
echo "$OUT" | grep -q "^PREF_DATA_LEVEL_MODE_MAIN_1	" || fail "Next did not open main level 1"
grep -q '"name":"level_start","params":{"level":1,"mode_play":"MAIN"' "$WORK/next/analytics.jsonl" ||
    fail "no level_start for main level 1 was logged"
exit 0
