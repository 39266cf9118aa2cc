# A whole level from the first sticker to the win popup, as a player plays it with the mouse:
# a wrong drop shows the cross and changes nothing, each right drop refills the bar, the last one
# wins; the level is then cleared and the next unlocked, and that survives a restart. Leaving a
# level part-way and coming back keeps what was found.
source "$(dirname "$0")/lib.bash"
DATA="$WORK/data"

use_test_garden
n0=5
{
    echo "wait 11"
    echo "expect scene GamePlay"
    echo "expect text @\"Progress Text\" \" Sticker: 0/$n0\""
    echo "drag @\"Slot 0\" @\"Item 1\" 0.4"
    echo "frames 2"
    echo "expect visible @\"Miss Cross\""
    echo "expect text @\"Progress Text\" \" Sticker: 0/$n0\""
    echo "wait 1"
    for ((i = 0; i < n0; i++)); do
        echo "drag @\"Slot 0\" @\"Item $i\" 0.4"
        echo "wait 0.6"
        [ "$i" -lt $((n0 - 1)) ] && echo "expect text @\"Progress Text\" \" Sticker: $((i + 1))/$n0\""
    done
    echo "wait 6"
    echo "expect visible @\"UI Popup Win\""
    echo "screenshot $WORK/win.png"
    echo "quit"
} >"$WORK/win.txt"
expect_exit 0 "$GAME" --headless --data-dir "$DATA" --script "$WORK/win.txt"
[ -s "$WORK/win.png" ] || fail "no screenshot of the win popup"

check_cleared() {
    expect_exit 0 "$GAME" --data-dir "$DATA" --dump-prefs
    echo "$OUT" | grep "^PREF_INFOR_UNLOCK_LEVEL_MODE_MAIN_0	" | grep -q '"isClearLevel":true' ||
        fail "main level 0 is not cleared: $(echo "$OUT" | grep MODE_MAIN_0)"
    echo "$OUT" | grep "^PREF_INFOR_UNLOCK_LEVEL_MODE_MAIN_1	" | grep -q '"isUnlock":true' ||
        fail "main level 1 is not unlocked: $(echo "$OUT" | grep MODE_MAIN_1)"
}
check_cleared
# A restart (start-up, whatever scene it leads to, then quit) keeps it.
printf 'wait 11\nquit\n' >"$WORK/restart.txt"
expect_exit 0 "$GAME" --headless --data-dir "$DATA" --script "$WORK/restart.txt"
check_cleared

# Part-way through main level 0, out to the lobby and back: the same three are found.
DATA="$WORK/partway"
returning_player "$WORK/tut.txt"
{
    echo "wait 11"
    echo "expect scene Lobby"
    echo "key Escape"  # the day's login calendar, when it opens
    echo "wait 0.3"
    echo "key Escape"  # and the challenge introduction that follows it
    echo "wait 0.3"
    echo "tap @\"Level MAIN 0\""
    echo "wait 4"
    echo "expect scene GamePlay"
    for i in 0 1 2; do
        echo "drag @\"Slot 0\" @\"Item $i\" 0.4"
        echo "wait 0.6"
    done
    echo "expect text @\"Progress Text\" \" Sticker: 3/$n0\""
    echo "tap @\"Button Home\""
    echo "wait 4"
    echo "expect scene Lobby"
    echo "key Escape"  # the day's login calendar, when it opens
    echo "wait 0.3"
    echo "key Escape"  # and the challenge introduction that follows it
    echo "wait 0.3"
    echo "tap @\"Level MAIN 0\""
    echo "wait 4"
    echo "expect text @\"Progress Text\" \" Sticker: 3/$n0\""
    echo "quit"
} >"$WORK/partway.txt"
expect_exit 0 "$GAME" --headless --data-dir "$DATA" --import-prefs "$WORK/tut.txt" --script "$WORK/partway.txt"
