# The lobby's first-visit queue as scripts see it: `wait lobby-clear` waits through the start-up
# screen for a returning player; on a new day it holds while the login calendar and then the
# challenge introduction are up, fails naming what is open when its limit passes, and lets the
# script go on once both are closed.
source "$(dirname "$0")/lib.bash"
use_test_garden
returning_player "$WORK/returning-prefs.txt"
write_script returning <<'EOF_SCRIPT'
wait lobby-clear 20
expect scene Lobby
expect hidden @"UI Popup Daily Login"
expect visible @"Level MAIN 0/Current"
quit
EOF_SCRIPT
expect_exit 0 "$GAME" --headless --frames 1 --data-dir "$WORK/returning" --import-prefs "$WORK/returning-prefs.txt"
expect_exit 0 "$GAME" --headless --data-dir "$WORK/returning" --script "$WORK/returning.txt"

# A new day, the challenge introduction not yet seen.
printf 'PREF_KEY_TUTORIAL\t[{"state":0,"IsActive":false,"IsDone":true},{"state":1,"IsActive":false,"IsDone":true}]\n' \
    >"$WORK/new-day-prefs.txt"
write_script held <<'EOF_SCRIPT'
wait 11
expect visible @"UI Popup Daily Login"
wait lobby-clear 1
quit
EOF_SCRIPT
expect_exit 0 "$GAME" --headless --frames 1 --data-dir "$WORK/held" --import-prefs "$WORK/new-day-prefs.txt"
expect_exit 1 "$GAME" --headless --data-dir "$WORK/held" --script "$WORK/held.txt"
case "$ERR" in
*'"UI Popup Daily Login" is open'*) ;;
*) fail "the failed wait should name the open calendar: $ERR" ;;
esac

{
    echo "wait 11"
    first_lobby_visit
    echo "expect hidden @\"UI Popup Daily Login\""
    echo "expect hidden @\"UI Introduce Feature\""
    echo "expect visible @\"Level MAIN 0/Current\""
    echo "quit"
} >"$WORK/through.txt"
expect_exit 0 "$GAME" --headless --frames 1 --data-dir "$WORK/through" --import-prefs "$WORK/new-day-prefs.txt"
expect_exit 0 "$GAME" --headless --data-dir "$WORK/through" --script "$WORK/through.txt"

# A condition nobody registered is a bad script line, found before the game starts.
printf 'wait lobby-soon\n' >"$WORK/bad.txt"
expect_exit 2 "$GAME" --headless --data-dir "$WORK/bad" --script "$WORK/bad.txt"
exit 0
