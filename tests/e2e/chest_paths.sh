# A chest bought with keys is paid for and holds its contents from the moment "Open" is
# pressed: the app killed (SIGKILL, no pause to save anything) during the opening finds, at the
# next start, the keys taken once and the first chest's contents (2 glasses, 2 compasses, 5
# keys) granted once, with the first-chest flag used up.
source "$(dirname "$0")/lib.bash"
DATA="$WORK/data"
returning_player "$WORK/prefs.txt"
printf 'PREF_SAVE_INFO_KEY_ITEM\t{"QuantityKey":10}\n' >>"$WORK/prefs.txt"
{
    echo "wait 11"
    echo "expect scene Lobby"
    echo "tap @\"Tab Keys\""
    echo "wait 1"
    echo "tap @\"Button Chest\""
    echo "wait 0.5"
    echo "expect visible @\"UI Popup Open Chest/Panel/Button Open\""
    echo "tap @\"UI Popup Open Chest/Panel/Button Open\""
    echo "frames 3"
    echo "locate @\"UI Popup Open Chest\""  # the signal to kill: the chest is opening
    echo "wait 600"
} >"$WORK/open.txt"
"$GAME" --headless --data-dir "$DATA" --import-prefs "$WORK/prefs.txt" --script "$WORK/open.txt" \
    >"$WORK/open.out" 2>"$WORK/open.err" &
PID=$!
for _ in $(seq 1 1200); do
    grep -q "^locate" "$WORK/open.out" && break
    kill -0 $PID 2>/dev/null || break
    sleep 0.05
done
grep -q "^locate .*visible" "$WORK/open.out" ||
    { kill -9 $PID 2>/dev/null; fail "the chest did not open: $(cat "$WORK/open.out" "$WORK/open.err")"; }
kill -9 $PID
wait $PID 2>/dev/null

expect_exit 0 "$GAME" --data-dir "$DATA" --dump-prefs
line() { echo "$OUT" | grep "^$1	" || true; }
[ "$(line PREF_SAVE_INFO_KEY_ITEM)" = "$(printf 'PREF_SAVE_INFO_KEY_ITEM\t{"QuantityKey":5}')" ] ||
    fail "10 keys paid and 5 granted should leave 5: $(line PREF_SAVE_INFO_KEY_ITEM)"
line PREF_SAVE_ITEM_HINT | grep -q '{"EHint":0,"quantityHint":2},{"EHint":1,"quantityHint":2}' ||
    fail "the chest's hints were lost: $(line PREF_SAVE_ITEM_HINT)"
[ "$(line first_open_chest)" = "$(printf 'first_open_chest\t1')" ] ||
    fail "the first chest was opened: $(line first_open_chest)"
exit 0
