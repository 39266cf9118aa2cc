# Remote settings from the reference server (tools/live): an event the server switches on opens in
# the lobby in the run that fetched it, an unchanged file costs a 304 and keeps it on, an edited
# file moves it away at the next start. No new build, no file handed to the game.
E2E_SCHEDULE=1  # no --remote-config: the server is the only source
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/live.bash"
DATA="$WORK/data"
returning_player "$WORK/returning.txt"
expect_exit 0 "$GAME" --headless --frames 1 --data-dir "$DATA" --import-prefs "$WORK/returning.txt"
write_event_settings weekend
start_server live
URL="http://127.0.0.1:$PORT"

write_script lobby <<'EOF_SCRIPT'
wait 11
expect scene Lobby
wait network
expect visible @ButtonEverntEndless
quit
EOF_SCRIPT
expect_exit 0 "$GAME" --headless --data-dir "$DATA" --now "$SATURDAY" --script "$WORK/lobby.txt" \
    --remote-url "$URL/settings"
[ "$(count_lines "$WORK/live.log" '^GET /settings 200$')" = 1 ] || fail "no first fetch: $(cat "$WORK/live.log")"
[ -z "$ERR" ] || fail "a good fetch said something: $ERR"

# The same file again: If-None-Match, answered 304, and the kept copy still opens the event.
expect_exit 0 "$GAME" --headless --data-dir "$DATA" --now "$SATURDAY" --script "$WORK/lobby.txt" \
    --remote-url "$URL/settings"
[ "$(count_lines "$WORK/live.log" '^GET /settings 304$')" = 1 ] || fail "no 304: $(cat "$WORK/live.log")"

# The windows are worked out on the game's clock: on the Wednesday after, the same answer is closed.
write_script closed <<'EOF_SCRIPT'
wait 11
expect scene Lobby
wait network
expect hidden @ButtonEverntEndless
quit
EOF_SCRIPT
expect_exit 0 "$GAME" --headless --data-dir "$DATA" --now 2026-06-17T10:00:00Z --script "$WORK/closed.txt" \
    --remote-url "$URL/settings"

# The studio moves the event to December: a new ETag, a full answer, and the lobby follows.
write_event_settings december
expect_exit 0 "$GAME" --headless --data-dir "$DATA" --now "$SATURDAY" --script "$WORK/closed.txt" \
    --remote-url "$URL/settings"
[ "$(count_lines "$WORK/live.log" '^GET /settings 200$')" = 2 ] || fail "the edit was not fetched: $(cat "$WORK/live.log")"

# --offline reaches nothing.
before="$(wc -l <"$WORK/live.log")"
expect_exit 0 "$GAME" --headless --data-dir "$DATA" --now "$SATURDAY" --script "$WORK/closed.txt" \
    --remote-url "$URL/settings" --analytics-url "$URL/analytics" --offline
[ "$(wc -l <"$WORK/live.log")" = "$before" ] || fail "an offline run reached the server: $(cat "$WORK/live.log")"
exit 0
