# A challenge day as a player meets it: a wrong drop costs a heart, and a day played through is
# won (no next map, the day stored as done). Another day lost: three wrong drops open the lose
# popup, whose home button waits; a revive (after its video) gives the hearts back, a replay
# starts the day from nothing, and going home leaves. In the challenge the HUD's home asks first.
source "$(dirname "$0")/lib.bash"

# Challenge day 1 becomes a five-sticker picture whose spots all show clear of the interface.
use_test_map MODE_CHALLENGE
returning_player "$WORK/tut.txt"

start_day() {
    echo "wait 11"
    echo "expect scene Lobby"
    echo "tap @\"Tab Challenge\""
    echo "wait 1"
    echo "tap @\"Level MODE_CHALLENGE 0\""
    echo "wait 4"
    echo "expect scene GamePlay"
    echo "expect visible @\"Heart 2\""
}
# Sticker 0 is always first in the bar until found; dropped on item 4's spot it is a miss.
miss() {
    echo "drag @\"Slot 0\" @\"Item 4\" 0.4"
    echo "wait 0.4"
}

# Played to a win, one heart lost on the way.
{
    start_day
    miss
    echo "expect hidden @\"Heart 2\""
    echo "expect visible @\"Heart 1\""
    for i in 0 1 2 3 4; do
        echo "drag @\"Slot 0\" @\"Item $i\" 0.4"
        echo "wait 0.6"
    done
    echo "wait 6"
    echo "expect visible @\"UI Popup Win\""
    echo "expect hidden @\"UI Popup Win/Panel/Button Next\""
    echo "screenshot $WORK/win.png"
    echo "quit"
} >"$WORK/win.txt"
DATA="$WORK/win"
expect_exit 0 "$GAME" --headless --data-dir "$DATA" --import-prefs "$WORK/tut.txt" --frames 1
expect_exit 0 "$GAME" --headless --data-dir "$DATA" --script "$WORK/win.txt"
expect_exit 0 "$GAME" --data-dir "$DATA" --dump-prefs
echo "$OUT" | grep -q "^map_challenge_0	1$" || fail "the won day is not stored: $(echo "$OUT" | grep challenge)"
echo "$OUT" | grep -q "^PREF_DATA_LEVEL_MODE_MODE_CHALLENGE" && fail "a challenge day's progress was saved"

# Lost, revived, lost again, replayed from nothing, lost and home.
{
    start_day
    miss
    miss
    miss
    echo "expect visible @\"UI Popup Lose Challenge\""
    echo "expect visible @\"UI Popup Lose Challenge/Panel/Lose 1\""
    echo "expect hidden @\"UI Popup Lose Challenge/Panel/Button Home\""
    echo "screenshot $WORK/lose.png"
    echo "wait 2"
    echo "expect visible @\"UI Popup Lose Challenge/Panel/Button Home\""
    echo "tap @\"UI Popup Lose Challenge/Panel/Button Revive\""
    echo "wait 1"
    echo "expect visible @\"Ad Overlay\""
    echo "wait 8"
    echo "tap @\"Button Close Ad\""
    echo "wait 1"
    echo "expect hidden @\"UI Popup Lose Challenge\""
    echo "expect visible @\"Heart 2\""
    echo "drag @\"Slot 0\" @\"Item 0\" 0.4"
    echo "wait 0.6"
    echo "expect text @\"Progress Text\" \" Sticker: 1/5\""
    miss
    miss
    miss
    echo "expect visible @\"UI Popup Lose Challenge/Panel/Lose 2\""
    echo "expect visible @\"UI Popup Lose Challenge/Panel/Button Home\""
    echo "tap @\"UI Popup Lose Challenge/Panel/Button Replay\""
    echo "wait 1"
    echo "wait 8"
    echo "tap @\"Button Close Ad\""
    echo "wait 4"
    echo "expect scene GamePlay"
    echo "expect hidden @\"UI Popup Lose Challenge\""
    echo "expect visible @\"Heart 2\""
    echo "expect text @\"Progress Text\" \" Sticker: 0/5\""
    # The HUD's home asks first; no stays.
    echo "tap @\"Button Home\""
    echo "wait 0.5"
    echo "expect visible @\"UI Popup Warning\""
    echo "tap @\"UI Popup Warning/Panel/Button No\""
    echo "wait 0.5"
    echo "expect hidden @\"UI Popup Warning\""
    echo "expect scene GamePlay"
    miss
    miss
    miss
    echo "expect visible @\"UI Popup Lose Challenge/Panel/Lose 1\""
    echo "wait 2.2"
    echo "tap @\"UI Popup Lose Challenge/Panel/Button Home\""
    echo "wait 1"
    echo "wait 8"
    echo "tap @\"Button Close Ad\""
    echo "wait 4"
    echo "expect scene Lobby"
    echo "quit"
} >"$WORK/lose.txt"
DATA="$WORK/lose"
expect_exit 0 "$GAME" --headless --data-dir "$DATA" --import-prefs "$WORK/tut.txt" --frames 1
expect_exit 0 "$GAME" --headless --data-dir "$DATA" --script "$WORK/lose.txt"
expect_exit 0 "$GAME" --data-dir "$DATA" --dump-prefs
echo "$OUT" | grep -q "^map_challenge_0	" && fail "a lost day was stored as won"
exit 0
