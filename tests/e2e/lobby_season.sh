# The seasonal event in the lobby with the shipped schedule (1 December to 6 January): every tile
# keeps its picture, number and name under the season's frame, on both level pages, in portrait
# and landscape; the season opens and closes within one run and the lobby follows it; the home
# art wears the season only while it is open. And the back key closes the popup drawn on top:
# the login calendar on the top layer before the event banner opened after it underneath.
E2E_SCHEDULE=1  # the shipped schedule, not the built-in windows
source "$(dirname "$0")/lib.bash"
returning_player "$WORK/returning.txt"

# tile_checks MODE INDEX: the tile reads as a tile, season or not.
tile_checks() {
    local t="Level $1 $2"
    printf 'expect visible @"%s/Picture Mono"\nexpect visible @"%s/Number"\nexpect visible @"%s/Name"\n' \
        "$t" "$t" "$t"
}

for size in 540x960 1280x720; do
    # In the season (and on the first visit of the run): frames, markers, and every tile readable.
    {
        echo "wait 11"
        echo "expect scene Lobby"
        echo "expect visible @\"UI Popup Event Banner\""
        echo "key Escape"
        echo "wait 0.5"
        echo "expect hidden @\"UI Popup Event Banner\""
        echo "expect visible @\"Level MAIN 0/Event\""
        echo "expect visible @\"Level MAIN 0/Current\""
        echo "expect visible @\"Tab Levels/Event Marker\""
        tile_checks MAIN 0
        tile_checks MAIN 1
        echo "tap @\"Tab Keys\""
        echo "wait 1"
        echo "expect visible @\"Level MODE_COLLECT 0/Event\""
        echo "expect visible @\"Level MODE_COLLECT 0/Lock\""
        echo "expect visible @\"Level MODE_COLLECT 0/Lock/Unlock Price\""
        # A landscape page is short: its first line of tiles shows whole after a step of the
        # wheel, and the second line (the fourth tile) after three more.
        [ "$size" = 1280x720 ] && printf 'wheel @"Level MODE_COLLECT 0" -1\nwait 1\n'
        echo "expect hidden @\"Level MODE_COLLECT 0/Event/Tag\""
        tile_checks MODE_COLLECT 0
        [ "$size" = 1280x720 ] && printf 'wheel @"Level MODE_COLLECT 0" -3\nwait 1\n'
        echo "expect visible @\"Level MODE_COLLECT 3/Event/Tag\""
        tile_checks MODE_COLLECT 3
        echo "quit"
    } >"$WORK/in.txt"
    expect_exit 0 "$GAME" --headless --frames 1 --data-dir "$WORK/in-$size" --import-prefs "$WORK/returning.txt"
    expect_exit 0 "$GAME" --headless --size "$size" --data-dir "$WORK/in-$size" --now 2026-12-24T09:00:00Z \
        --script "$WORK/in.txt"

    # Out of the season: the same tiles, no frame, no marker, no banner.
    {
        echo "wait 11"
        echo "expect scene Lobby"
        echo "expect hidden @\"UI Popup Event Banner\""
        echo "expect hidden @\"Level MAIN 0/Event\""
        echo "expect hidden @\"Tab Levels/Event Marker\""
        tile_checks MAIN 0
        echo "tap @\"Tab Keys\""
        echo "wait 1"
        [ "$size" = 1280x720 ] && printf 'wheel @"Level MODE_COLLECT 0" -4\nwait 1\n'
        echo "expect hidden @\"Level MODE_COLLECT 3/Event\""
        tile_checks MODE_COLLECT 3
        echo "quit"
    } >"$WORK/out.txt"
    expect_exit 0 "$GAME" --headless --frames 1 --data-dir "$WORK/out-$size" --import-prefs "$WORK/returning.txt"
    expect_exit 0 "$GAME" --headless --size "$size" --data-dir "$WORK/out-$size" --now 2026-06-10T09:00:00Z \
        --script "$WORK/out.txt"
done

# The season opens at midnight on 1 December in a run that started before it, and closes at
# midnight on 6 January in a run that started in it; the lobby follows without being loaded again.
write_script opens <<'EOF_SCRIPT'
wait 11
expect scene Lobby
expect hidden @"Level MAIN 0/Event"
expect hidden @"Tab Keys/Event Marker"
wait 6
expect visible @"UI Popup Event Banner"
key Escape
wait 0.5
expect visible @"Level MAIN 0/Event"
expect visible @"Tab Keys/Event Marker"
expect visible @"Level MAIN 0/Name"
quit
EOF_SCRIPT
expect_exit 0 "$GAME" --headless --frames 1 --data-dir "$WORK/opens" --import-prefs "$WORK/returning.txt"
expect_exit 0 "$GAME" --headless --data-dir "$WORK/opens" --now 2026-11-30T23:59:47Z --script "$WORK/opens.txt"

write_script closes <<'EOF_SCRIPT'
wait 11
expect scene Lobby
expect visible @"UI Popup Event Banner"
expect visible @"Level MAIN 0/Event"
wait 6
expect hidden @"UI Popup Event Banner"
expect hidden @"Level MAIN 0/Event"
expect hidden @"Tab Keys/Event Marker"
expect visible @"Level MAIN 0/Name"
quit
EOF_SCRIPT
expect_exit 0 "$GAME" --headless --frames 1 --data-dir "$WORK/closes" --import-prefs "$WORK/returning.txt"
expect_exit 0 "$GAME" --headless --data-dir "$WORK/closes" --now 2027-01-05T23:59:47Z --script "$WORK/closes.txt"

# Two popups on two layers: a day's login calendar waits (top layer) and the season's banner
# opens after it (dialog layer, under it). The back key closes the calendar the player sees, then
# the banner.
printf 'PREF_KEY_TUTORIAL\t[{"state":0,"IsActive":false,"IsDone":true},{"state":1,"IsActive":false,"IsDone":true}]\n1st_play_challenge\t1\n' \
    >"$WORK/login-due.txt"
write_script back <<'EOF_SCRIPT'
wait 11
expect scene Lobby
expect visible @"UI Popup Daily Login"
expect visible @"UI Popup Event Banner"
key Escape
wait 0.5
expect hidden @"UI Popup Daily Login"
expect visible @"UI Popup Event Banner"
key Escape
wait 0.5
expect hidden @"UI Popup Event Banner"
quit
EOF_SCRIPT
expect_exit 0 "$GAME" --headless --frames 1 --data-dir "$WORK/back" --import-prefs "$WORK/login-due.txt"
expect_exit 0 "$GAME" --headless --data-dir "$WORK/back" --now 2026-12-24T09:00:00Z --script "$WORK/back.txt"
exit 0
