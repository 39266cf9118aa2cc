# A new player's first hour. One who plays the first level through without pressing the glass
# (the mask lets go at the first press elsewhere) is not sent back into that finished picture at
# the next launch: the lobby opens, and the glass lesson comes back in the next level they play,
# where the glass ends it for good. With the consent form unanswered no ad is asked for; DIY
# shows the standard banner and its time stays out of the last level's play log.
source "$(dirname "$0")/lib.bash"
use_test_garden

{
    echo "wait 11"
    echo "expect scene GamePlay"
    echo "drag @\"Slot 0\" @\"Item 0\" 0.4"
    echo "wait 1.6"
    echo "expect visible @\"Tutorial Mask\""
    for ((i = 1; i < 5; i++)); do
        echo "drag @\"Slot 0\" @\"Item $i\" 0.4"
        echo "wait 0.6"
        echo "expect hidden @\"Tutorial Mask\""
    done
    echo "wait 3"
    echo "expect visible @\"UI Popup Win\""
    echo "expect hidden @\"Tutorial Mask\""
    echo "quit"
} >"$WORK/skip.txt"
expect_exit 0 "$GAME" --headless --data-dir "$WORK/new" --script "$WORK/skip.txt"

{
    echo "wait 11"
    echo "expect scene Lobby"
    echo "expect visible @\"UI Introduce Feature\""
    echo "key Escape"
    echo "wait 0.5"
    echo "tap @\"Level MAIN 1\""
    echo "wait 4"
    echo "expect scene GamePlay"
    echo "wait 1.5"
    echo "expect visible @\"Tutorial Mask\""
    echo "screenshot $WORK/later.png"
    echo "tap @\"Button Hint Glass\""
    echo "wait 1"
    echo "expect hidden @\"Tutorial Mask\""
    echo "quit"
} >"$WORK/later.txt"
for launch in 1 2; do
    # Twice: the next launch is the lobby again, never the finished first level.
    [ "$launch" = 2 ] && printf 'wait 11\nexpect scene Lobby\nquit\n' >"$WORK/later.txt"
    expect_exit 0 "$GAME" --headless --data-dir "$WORK/new" --script "$WORK/later.txt"
done
[ -s "$WORK/later.png" ] || fail "no screenshot of the glass lesson in the second level"
expect_exit 0 "$GAME" --data-dir "$WORK/new" --dump-prefs
echo "$OUT" | grep -q '^PREF_KEY_TUTORIAL	\[{"state":0,"IsActive":false,"IsDone":true},{"state":1,"IsActive":false,"IsDone":true}\]$' ||
    fail "the lesson is not done: $(echo "$OUT" | grep PREF_KEY_TUTORIAL)"

# The consent form unanswered for eleven seconds: nothing is asked of the ad networks until the
# player answers. The clock is fixed and runs with game time, so the log's times tell.
returning_player "$WORK/returning.txt"
{
    echo "wait 11"
    echo "expect visible @\"UI Consent\""
    echo "expect hidden @\"Collapsible Banner\""
    echo "expect hidden @\"Banner\""
    echo "tap @\"Button Accept\""
    echo "wait 2"
    echo "expect hidden @\"UI Consent\""
    echo "expect visible @\"Banner\""  # the tap on the form was the lobby's first press
    echo "quit"
} >"$WORK/ask.txt"
expect_exit 0 "$GAME" --headless --consent ask --now 2026-06-01T00:00:00Z --data-dir "$WORK/answer" \
    --import-prefs "$WORK/returning.txt" --script "$WORK/ask.txt"
ASKED="$(grep '"type":"ad_request"' "$WORK/answer/analytics.jsonl")"
[ -n "$ASKED" ] || fail "no ad asked for once consent was given"
FIRST="$(echo "$ASKED" | head -n 1 | jq .t)"
[ "$FIRST" -ge $((1780272000000 + 11000)) ] || fail "an ad was asked for before consent: $(echo "$ASKED" | head -n 1)"

# Five seconds of level 0, then ten seconds of DIY: the level's log keeps only its own time.
{
    echo "wait 11"
    echo "expect scene Lobby"
    echo "tap @\"Level MAIN 0\""
    echo "wait 4"
    echo "expect scene GamePlay"
    echo "wait 5"
    echo "tap @\"Button Home\""
    echo "wait 4"
    echo "expect scene Lobby"
    echo "tap @\"Tab DIY\""
    echo "wait 1"
    echo "tap @\"Level MODE_DIY 0\""
    echo "wait 4"
    echo "expect scene \"GamePlay DIY\""
    echo "expect visible @\"Banner\""
    echo "screenshot $WORK/diy.png"
    echo "wait 10"
    echo "tap @\"Button Home\""
    echo "wait 4"
    echo "expect scene Lobby"
    echo "quit"
} >"$WORK/diy.txt"
expect_exit 0 "$GAME" --headless --data-dir "$WORK/diy" --import-prefs "$WORK/returning.txt" --script "$WORK/diy.txt"
expect_exit 0 "$GAME" --data-dir "$WORK/diy" --dump-prefs
LOG="$(echo "$OUT" | grep '^PREF_LEVEL_PLAY_MAIN_0	' | cut -f2)"
TIME="$(echo "$LOG" | jq -r .timeplay)"
[ -n "$TIME" ] && [ "$TIME" -ge 4 ] && [ "$TIME" -le 12 ] || fail "level 0's play time after a DIY visit: $LOG"
! echo "$OUT" | grep -q '^PREF_LEVEL_PLAY_MODE_DIY' || fail "DIY got a play log: $(echo "$OUT" | grep PREF_LEVEL_PLAY_MODE_DIY)"

# Every key these runs wrote is one of the catalogue's (game/core/PrefKeys.h): a fixed key, or a
# prefix followed by a mode name and an index, or a format filled in.
KEYS="$E2E_DIR/../../game/core/PrefKeys.h"
PATTERNS="$(grep -o 'constexpr const char\* [A-Za-z_0-9]* = "[^"]*"' "$KEYS" | sed 's/.*= "\(.*\)"/\1/' |
    sed 's/[.]/\\./g; s/{0}/[0-9]+/g; s/^\(af_\|revenueAd\|time_login_check_rev\)$/\1.+/; t done
         s/^\(.*_\)$/\1(([A-Z_]+_)?-?[0-9]+)?/; :done; s/^/^(/; s/$/)$/')"
for data in new answer diy; do
    expect_exit 0 "$GAME" --data-dir "$WORK/$data" --dump-prefs
    while IFS="$(printf '\t')" read -r key _; do
        echo "$key" | grep -Eq -f <(echo "$PATTERNS") || fail "a key outside the catalogue: $key"
    done <<<"$OUT"
done
exit 0
