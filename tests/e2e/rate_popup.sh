# The rate popup after the win the remote setting chooses (here the very first), once per
# installation: a low rating gets the thanks and no review; five stars reach the review stand-in,
# which says so on stderr and in the event log; a later win never offers it again.
source "$(dirname "$0")/lib.bash"
use_test_garden
printf '{"PRG_CONFIG_RATE_POPUP": "{\\"IsOn\\":true,\\"IndexMap\\":0}"}\n' >"$WORK/remote.json"

{
    echo "wait 11"
    garden_finds lesson
    echo "wait 1"
    echo "expect visible @\"UI Popup Rate\""
    echo "tap @\"UI Popup Rate/Panel/Choice/Star 2\""
    echo "tap @\"UI Popup Rate/Panel/Choice/Button Submit\""
    echo "wait 0.5"
    echo "expect visible @\"UI Popup Rate/Panel/Thanks\""
    echo "tap @\"UI Popup Rate/Panel/Thanks/Button OK\""
    echo "wait 1"
    echo "expect hidden @\"UI Popup Rate\""
    echo "expect visible @\"UI Popup Win\""
    echo "quit"
} >"$WORK/low.txt"
expect_exit 0 "$GAME" --headless --remote-config "$WORK/remote.json" --data-dir "$WORK/low" --script "$WORK/low.txt"
expect_exit 0 "$GAME" --data-dir "$WORK/low" --dump-prefs
echo "$OUT" | grep -q "^Pref_Show_Rate	1$" || fail "the offer was not recorded as shown"
! grep -q review_request "$WORK/low/analytics.jsonl" || fail "a low rating reached the review"

{
    echo "wait 11"
    garden_finds lesson
    echo "wait 1"
    echo "tap @\"UI Popup Rate/Panel/Choice/Button Submit\""
    echo "wait 2.5"
    echo "expect visible @\"UI Popup Rate/Panel/Thanks\""
    echo "tap @\"UI Popup Rate/Panel/Button Close\""
    echo "wait 1"
    # A replay's win: the offer is used up.
    echo "tap @\"UI Popup Win/Panel/Button View\""
    echo "wait 1"
    echo "tap @\"Button Home\""
    echo "wait 4"
    first_lobby_visit
    echo "tap @\"Level MAIN 0\""
    echo "wait 1"
    echo "tap @\"UI Popup Play Again/Panel/Button Replay\""
    echo "wait 4"
    garden_finds
    echo "wait 1"
    echo "expect hidden @\"UI Popup Rate\""
    echo "quit"
} >"$WORK/high.txt"
expect_exit 0 "$GAME" --headless --ads nofill --remote-config "$WORK/remote.json" --data-dir "$WORK/high" \
    --script "$WORK/high.txt"
echo "$ERR" | grep -q "^review: " || fail "the review stand-in said nothing: $ERR"
[ "$(grep -c '"type":"review_request"' "$WORK/high/analytics.jsonl")" = 1 ] || fail "not one review request logged"
exit 0
