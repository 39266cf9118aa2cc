# Analytics batches to the reference server (tools/live): every line the game logs arrives once,
# across a kill -9 before anything was sent and one while a batch waited for its answer; consent
# denied sends nothing; a failing server is said once and the game plays on.
E2E_SCHEDULE=1
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/live.bash"
write_event_settings weekend
returning_player "$WORK/returning.txt"

# kill_when FILE PATTERN PID: kill -9 PID once FILE has a line matching PATTERN (at most 20 s).
kill_when() {
    local i
    for ((i = 0; i < 200; i++)); do
        grep -E -q -- "$2" "$1" 2>/dev/null && break
        sleep 0.1
    done
    grep -E -q -- "$2" "$1" 2>/dev/null || { kill -9 "$3"; fail "never saw '$2' in $1"; }
    kill -9 "$3"
    wait "$3" 2>/dev/null
}

write_script long <<'EOF_SCRIPT'
wait 3
wait network
wait 600
quit
EOF_SCRIPT
write_script lobby <<'EOF_SCRIPT'
wait 6
wait network
wait 4
wait network
quit
EOF_SCRIPT

DATA="$WORK/data"
expect_exit 0 "$GAME" --headless --frames 1 --data-dir "$DATA" --import-prefs "$WORK/returning.txt"
start_server hold --hold 1
URL="http://127.0.0.1:$PORT"
# 1. Written, never sent: offline, killed once the start's events are queued.
"$GAME" --headless --data-dir "$DATA" --script "$WORK/long.txt" --offline --analytics-url "$URL/analytics" \
    >"$WORK/run1.out" 2>&1 &
kill_when "$DATA/analytics_outbox.jsonl" '"seq":3,' $!
[ ! -s "$WORK/hold.log" ] || fail "an offline run sent something: $(cat "$WORK/hold.log")"
# 2. Sent, never answered: the server keeps the batch and holds its answer; killed meanwhile.
"$GAME" --headless --data-dir "$DATA" --script "$WORK/long.txt" --analytics-url "$URL/analytics" \
    >"$WORK/run2.out" 2>&1 &
kill_when "$WORK/hold.log" '^POST /analytics held' $!
# 3. The batch that was not acknowledged goes again under its id (the server drops the copy), then
# the rest.
expect_exit 0 "$GAME" --headless --data-dir "$DATA" --script "$WORK/lobby.txt" --analytics-url "$URL/analytics"
[ "$(count_lines "$WORK/hold.log" '^POST /analytics 200 .* duplicate$')" = 1 ] ||
    fail "the unacknowledged batch was not sent again once: $(cat "$WORK/hold.log")"
check_each_once "$WORK/hold.analytics" "$DATA/analytics.jsonl"
[ ! -s "$DATA/analytics_outbox.jsonl" ] || fail "lines left in the queue: $(cat "$DATA/analytics_outbox.jsonl")"
stop_server

# Consent denied: nothing is sent, nothing is kept for later.
DENIED="$WORK/denied"
expect_exit 0 "$GAME" --headless --frames 1 --data-dir "$DENIED" --import-prefs "$WORK/returning.txt"
start_server denied
expect_exit 0 "$GAME" --headless --data-dir "$DENIED" --script "$WORK/lobby.txt" --consent denied \
    --analytics-url "http://127.0.0.1:$PORT/analytics"
[ -s "$DENIED/analytics.jsonl" ] || fail "the game logged nothing to send"
[ ! -s "$WORK/denied.log" ] || fail "sent without consent: $(cat "$WORK/denied.log")"
[ ! -s "$DENIED/analytics_outbox.jsonl" ] || fail "queued without consent"
stop_server

# A server that fails: said once, the game plays on, the lines wait for the next time.
FAILING="$WORK/failing"
expect_exit 0 "$GAME" --headless --frames 1 --data-dir "$FAILING" --import-prefs "$WORK/returning.txt"
start_server failing --mode error
write_script failing <<'EOF_SCRIPT'
wait 11
expect scene Lobby
wait 20
wait network
quit
EOF_SCRIPT
expect_exit 0 "$GAME" --headless --data-dir "$FAILING" --script "$WORK/failing.txt" \
    --analytics-url "http://127.0.0.1:$PORT/analytics"
[ "$(count_lines "$WORK/failing.log" '^POST /analytics 500')" -ge 2 ] || fail "no retry: $(cat "$WORK/failing.log")"
[ "$(count_lines "$WORK/failing.log" '^POST /analytics 500')" -le 4 ] || fail "no back-off: $(cat "$WORK/failing.log")"
[ "$(printf '%s\n' "$ERR" | count_lines /dev/stdin 'analytics upload: .*HTTP 500')" = 1 ] ||
    fail "the failure was not said once: $ERR"
[ -s "$FAILING/analytics_sending.jsonl" ] || fail "the unsent batch was not kept"
exit 0
