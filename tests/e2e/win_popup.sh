# The win popup's ways on: View puts the popup away and shows the finished picture with the way
# home; Next opens the following main level. A level's first win pays its gems, a replay's does not.
source "$(dirname "$0")/lib.bash"
use_test_garden
{
    echo "wait 11"
    garden_finds
    echo "expect visible @\"UI Popup Win/Panel/Gem Reward\""
    echo "expect text @\"Gem Reward/Text\" \"+5\""
    echo "tap @\"UI Popup Win/Panel/Button View\""
    echo "wait 1"
    echo "expect hidden @\"UI Popup Win\""
    echo "expect visible @\"Completed Banner\""
    echo "expect visible @\"Button Home\""
    echo "tap @\"Button Home\""
    echo "wait 4"
    echo "expect scene Lobby"
    echo "expect text @\"Gem Counter/Text\" \"5\""
    first_lobby_visit
    echo "tap @\"Level MAIN 0\""
    echo "wait 1"
    echo "tap @\"UI Popup Play Again/Panel/Button Replay\""
    echo "wait 4"
    garden_finds
    echo "expect hidden @\"UI Popup Win/Panel/Gem Reward\""
    echo "quit"
} >"$WORK/view.txt"
# No interstitial between the play-again popup and the replay: the script plays straight on.
expect_exit 0 "$GAME" --headless --ads nofill --data-dir "$WORK/view" --script "$WORK/view.txt"
expect_exit 0 "$GAME" --data-dir "$WORK/view" --dump-prefs
echo "$OUT" | grep -q "^PREF_SAVE_INFO_GEM_ITEM	5$" ||
    fail "the first win's gems: $(echo "$OUT" | grep PREF_SAVE_INFO_GEM_ITEM)"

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
