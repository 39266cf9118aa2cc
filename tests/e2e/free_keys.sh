# The free-keys pack over a day change: the day's free claim pays 3 keys and leaves the three video
# claims; a start later the same day still has them; the first start of the next UTC day brings
# the free claim back. Reached in a level through the key counter's mini shop.
source "$(dirname "$0")/lib.bash"
use_test_garden
DATA="$WORK/data"
returning_player "$WORK/returning.txt"

# open_pack: script lines from the lobby to the mini shop scrolled up to its free-keys pack. With
# "new_day", the day's login calendar opens first (the player's record lies far ahead of the
# clock, which counts a day again once it has moved on a day) and is closed.
open_pack() {
    echo "wait 11"
    echo "expect scene Lobby"
    if [ "${1:-}" = new_day ]; then
        echo "expect visible @\"UI Popup Daily Login\""
        echo "key Escape"
        echo "wait 0.5"
    fi
    echo "tap @\"Level MAIN 0\""
    echo "wait 4"
    echo "tap @\"Key Counter\""
    echo "wait 1"
    echo "expect visible @\"UI Popup Mini Shop\""
    echo "expect visible @\"Button Video Key\""
    echo "wheel @\"Shop Scroll\" 10"
    echo "wait 0.5"
}
{
    open_pack
    echo "expect visible @\"Button Free Keys\""
    echo "expect hidden @\"Pack Ads Free/Remaining\""
    echo "tap @\"Button Free Keys\""
    echo "wait 1"
    echo "expect visible @\"UI Popup REWARD\""
    echo "expect text @\"Key Counter/Text\" \"3\""
    echo "tap @\"UI Popup REWARD/Panel/Button Claim\""
    echo "wait 1"
    echo "expect visible @\"Button Video Keys\""
    echo "expect text @\"Pack Ads Free/Remaining\" \"Remaining: 3/3\""
    echo "quit"
} >"$WORK/claim.txt"
expect_exit 0 "$GAME" --headless --now 2026-12-24T23:40:00Z --data-dir "$DATA" --import-prefs "$WORK/returning.txt" \
    --script "$WORK/claim.txt"
expect_exit 0 "$GAME" --data-dir "$DATA" --dump-prefs
echo "$OUT" | grep -q "^PREF_FREE_ADS_KEY	3$" || fail "the claim was not stored: $(echo "$OUT" | grep FREE_ADS)"

{
    open_pack
    echo "expect hidden @\"Button Free Keys\""
    echo "expect visible @\"Button Video Keys\""
    echo "expect text @\"Pack Ads Free/Remaining\" \"Remaining: 3/3\""
    echo "quit"
} >"$WORK/same_day.txt"
expect_exit 0 "$GAME" --headless --now 2026-12-24T23:55:00Z --data-dir "$DATA" --script "$WORK/same_day.txt"

{
    open_pack new_day
    echo "expect visible @\"Button Free Keys\""
    echo "expect text @\"Key Counter/Text\" \"3\""
    echo "quit"
} >"$WORK/next_day.txt"
expect_exit 0 "$GAME" --headless --now 2026-12-25T00:05:00Z --data-dir "$DATA" --script "$WORK/next_day.txt"
exit 0
