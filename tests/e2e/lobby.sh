# A returning player lands in the lobby on the main page, sees level 1 marked as the level to
# play, and starts it from its tile. On the way the pages turn with a swipe and the tabs, and
# the key page's locked levels say what they cost.
source "$(dirname "$0")/lib.bash"
use_test_garden
returning_player "$WORK/tut.txt"
for size in 540x960 1280x720; do
    cat >"$WORK/lobby.txt" <<'SCRIPT'
wait 11
expect scene Lobby
expect visible @"Level MAIN 0/Current"
expect text @"Level MAIN 0/Current" "PLAY"
expect text @"Level MAIN 0/Name" "Morning Garden"
expect visible @"Level MAIN 1/Lock"
expect hidden @"Level MAIN 1/Current"
drag 500,400 20,400 0.2
wait 1
expect visible @"Level MODE_COLLECT 0"
expect text @"Level MODE_COLLECT 0/Lock/Unlock Price/Text" "10"
expect hidden @"Level MAIN 0"
tap @"Tab Shop"
wait 1
expect hidden @"Level MODE_COLLECT 0"
tap @"Tab Levels"
wait 1
tap @"Level MAIN 0"
wait 4
expect scene GamePlay
quit
SCRIPT
    expect_exit 0 "$GAME" --headless --size "$size" --data-dir "$WORK/data-$size" --import-prefs "$WORK/tut.txt" \
        --script "$WORK/lobby.txt"
done
