# The login calendar across launches and UTC days: the first visit to the lobby shows it with
# day 1 to claim, a claim pays day 1's keys once, a second launch the same day shows nothing, the
# first launch after midnight offers day 2, and a clock moved back pays no day again.
source "$(dirname "$0")/lib.bash"
DATA="$WORK/data"
printf 'PREF_KEY_TUTORIAL\t[{"state":0,"IsActive":false,"IsDone":true},{"state":1,"IsActive":false,"IsDone":true}]\n' \
    >"$WORK/tut.txt"
field() { echo "$OUT" | grep "^$1	" | cut -f2; }

write_script first <<'SCRIPT'
wait 9
expect scene Lobby
wait 0.5
expect visible @"UI Popup Daily Login"
expect text @"UI Popup Daily Login/Panel/Day 1/Title" "Day 1"
expect visible @"Day 1/Glow"
expect hidden @"Day 2/Glow"
tap @"UI Popup Daily Login/Panel/Claim Buttons/Button Claim"
wait 0.5
expect visible @"UI Popup REWARD"
expect text @"UI Popup REWARD/Panel/Reward Key/Quantity" "x5"
expect hidden @"UI Popup Daily Login/Panel/Claim Buttons"
expect visible @"Day 1/Claimed"
quit
SCRIPT
expect_exit 0 "$GAME" --headless --data-dir "$DATA" --import-prefs "$WORK/tut.txt" --now 2026-12-24T09:00:00Z \
    --script "$WORK/first.txt"
expect_exit 0 "$GAME" --data-dir "$DATA" --dump-prefs
[ "$(field PREF_SAVE_INFO_KEY_ITEM)" = '{"QuantityKey":5}' ] || fail "day 1 paid $(field PREF_SAVE_INFO_KEY_ITEM)"
field PREF_INFO_DAILY_REWARD | grep -q '{"indexDay":0,"isLogin":true,"isClaim":true}' ||
    fail "day 1 is not claimed: $(field PREF_INFO_DAILY_REWARD)"

# Later the same UTC day: nothing to show, nothing paid.
write_script again <<'SCRIPT'
wait 9
expect scene Lobby
wait 0.5
expect hidden @"UI Popup Daily Login"
quit
SCRIPT
expect_exit 0 "$GAME" --headless --data-dir "$DATA" --now 2026-12-24T23:50:00Z --script "$WORK/again.txt"
expect_exit 0 "$GAME" --data-dir "$DATA" --dump-prefs
[ "$(field PREF_SAVE_INFO_KEY_ITEM)" = '{"QuantityKey":5}' ] || fail "the same day paid again"
field PREF_INFO_DAILY_LOGIN | grep -q '"RealLoginDay":1,' ||
    fail "the same day counted as a new one: $(field PREF_INFO_DAILY_LOGIN)"

# Just after midnight: day 2 (two glasses) is offered and pays.
write_script next <<'SCRIPT'
wait 9
expect scene Lobby
wait 0.5
expect visible @"UI Popup Daily Login"
expect visible @"Day 2/Glow"
expect hidden @"Day 3/Glow"
expect text @"Day 2/Quantity" "+2"
tap @"UI Popup Daily Login/Panel/Claim Buttons/Button Claim"
wait 0.5
expect visible @"UI Popup REWARD"
quit
SCRIPT
expect_exit 0 "$GAME" --headless --data-dir "$DATA" --now 2026-12-25T00:05:00Z --script "$WORK/next.txt"
expect_exit 0 "$GAME" --data-dir "$DATA" --dump-prefs
[ "$(field PREF_LOGIN_DAY)" = 2 ] || fail "the second day was not counted: $(field PREF_LOGIN_DAY)"
field PREF_SAVE_ITEM_HINT | grep -q '{"EHint":0,"quantityHint":2}' || fail "day 2's glasses: $(field PREF_SAVE_ITEM_HINT)"

# The clock moved back a day: no calendar, no day counted.
expect_exit 0 "$GAME" --headless --data-dir "$DATA" --now 2026-12-23T12:00:00Z --script "$WORK/again.txt"
expect_exit 0 "$GAME" --data-dir "$DATA" --dump-prefs
[ "$(field PREF_LOGIN_DAY)" = 2 ] || fail "a clock moved back counted a day: $(field PREF_LOGIN_DAY)"
field PREF_INFO_DAILY_LOGIN | grep -q '"RealLoginDay":2,' || fail "the cycle moved: $(field PREF_INFO_DAILY_LOGIN)"
exit 0
