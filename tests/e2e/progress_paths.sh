# A player's path through saves and starts: progress is written only under the level it belongs
# to, a player who cleared the first level and took the glass lesson starts in the lobby, and a
# locked level does not start.
source "$(dirname "$0")/lib.bash"
DATA="$WORK/data"
use_test_garden

# Win main level 0, go to the lobby, start hard level 0 and leave the app a few frames later,
# before the hard level's own record is loaded. Nothing of main level 0 may land under hard mode.
{
    echo "wait 11"
    echo "expect scene GamePlay"
    garden_finds lesson
    echo "tap @\"Button Lobby\""
    echo "wait 4"
    echo "expect scene Lobby"
    echo "tap @\"Button Close Ad\""  # the interstitial on the way out of a won level
    echo "wait 0.5"
    first_lobby_visit
    echo "tap @\"Button Hard\""
    echo "wait 0.3"
    echo "tap @\"Level MODE_HARD 0\""
    echo "frames 3"
    echo "pause"
    echo "quit"
} >"$WORK/switch.txt"
expect_exit 0 "$GAME" --headless --data-dir "$DATA" --script "$WORK/switch.txt"
expect_exit 0 "$GAME" --data-dir "$DATA" --dump-prefs
dump="$OUT"
line() { echo "$dump" | grep "^$1	" || true; }
line PREF_INFOR_UNLOCK_LEVEL_MODE_MAIN_0 | grep -q '"isClearLevel":true' ||
    fail "main level 0 is not cleared: $(line PREF_INFOR_UNLOCK_LEVEL_MODE_MAIN_0)"
line PREF_INFOR_UNLOCK_LEVEL_MODE_MODE_HARD_0 | grep -q '"isClearLevel":true' &&
    fail "hard level 0 was never played but is saved as cleared: $(line PREF_INFOR_UNLOCK_LEVEL_MODE_MODE_HARD_0)"
line PREF_INFOR_UNLOCK_LEVEL_MODE_MODE_HARD_1 | grep -q '"isUnlock":true' &&
    fail "hard level 1 unlocked without hard level 0 being won"
line PREF_DATA_LEVEL_MODE_MODE_HARD_0 | grep -q '"isFound":true' &&
    fail "hard level 0 holds finds it never had: $(line PREF_DATA_LEVEL_MODE_MODE_HARD_0)"
line PREF_DATA_LEVEL_MODE_MAIN_0 | grep -q '"isFound":false' &&
    fail "main level 0's record lost its finds: $(line PREF_DATA_LEVEL_MODE_MAIN_0)"

# The next launch opens the lobby, not the finished first level; a locked level stays put and an
# open one starts. Looking at the cleared first level afterwards (a cleared level's tile offers to
# view or replay it) adds no play time to the level played before it.
{
    echo "wait 11"
    echo "expect scene Lobby"
    echo "key Escape"  # the day's login calendar, when it opens
    echo "wait 0.3"
    echo "key Escape"  # and the challenge introduction that follows it
    echo "wait 0.3"
    echo "tap @\"Level MAIN 2\""
    echo "wait 4"
    echo "expect scene Lobby"
    echo "key Escape"  # the day's login calendar, when it opens
    echo "wait 0.3"
    echo "key Escape"  # and the challenge introduction that follows it
    echo "wait 0.3"
    echo "tap @\"Level MAIN 1\""
    echo "wait 4"
    echo "expect scene GamePlay"
    echo "wait 3"
    echo "tap @\"Button Home\""
    echo "wait 4"
    echo "key Escape"  # the day's login calendar, when it opens
    echo "wait 0.3"
    echo "key Escape"  # and the challenge introduction that follows it
    echo "wait 0.3"
    echo "tap @\"Level MAIN 0\""
    echo "wait 1"
    echo "expect visible @\"UI Popup Play Again\""
    echo "tap @\"UI Popup Play Again/Panel/Button View\""
    echo "wait 4"
    echo "expect scene GamePlay"
    echo "expect visible @\"Completed Banner\""
    echo "wait 20"
    echo "tap @\"Button Home\""
    echo "wait 4"
    echo "expect scene Lobby"
    echo "key Escape"  # the day's login calendar, when it opens
    echo "wait 0.3"
    echo "key Escape"  # and the challenge introduction that follows it
    echo "wait 0.3"
    echo "quit"
} >"$WORK/return.txt"
expect_exit 0 "$GAME" --headless --data-dir "$DATA" --script "$WORK/return.txt"
expect_exit 0 "$GAME" --data-dir "$DATA" --dump-prefs
time1="$(echo "$OUT" | grep "^PREF_LEVEL_PLAY_MAIN_1	" | sed 's/.*"timeplay":\([0-9]*\).*/\1/')"
[ -n "$time1" ] && [ "$time1" -lt 15 ] ||
    fail "main level 1's play log holds ${time1:-nothing} s; it was played for about 7"
exit 0
