# Shared by the live-services scripts (after lib.bash): the reference server of tools/live on a
# free loopback port, stopped at the end of the script (and by itself after a minute at most).
LIVE_SERVER="$E2E_DIR/../../tools/live/live_server.py"
command -v python3 >/dev/null || { echo "python3 is needed for the live-services tests"; exit 77; }
LIVE_PIDS=()
trap 'for p in "${LIVE_PIDS[@]}"; do kill "$p" 2>/dev/null; done; rm -rf "$WORK"' EXIT

# start_server NAME [server options...]: sets PORT and SERVER_PID; its requests are logged in
# $WORK/NAME.log and analytics lines land in $WORK/NAME.analytics.
start_server() {
    local name="$1" i
    shift
    rm -f "$WORK/$name.port"
    python3 "$LIVE_SERVER" --settings "$WORK/settings.json" --analytics-out "$WORK/$name.analytics" \
        --port-file "$WORK/$name.port" --log "$WORK/$name.log" --lifetime 280 --max-requests 200 "$@" \
        >>"$WORK/$name.out" 2>&1 &
    SERVER_PID=$!
    LIVE_PIDS+=("$SERVER_PID")
    for ((i = 0; i < 100; i++)); do
        [ -s "$WORK/$name.port" ] && break
        sleep 0.1
    done
    [ -s "$WORK/$name.port" ] || fail "the $name server did not start: $(cat "$WORK/$name.out")"
    PORT="$(cat "$WORK/$name.port")"
    touch "$WORK/$name.log" "$WORK/$name.analytics"
}

stop_server() {
    kill "$SERVER_PID" 2>/dev/null
    wait "$SERVER_PID" 2>/dev/null
}

# write_event_settings weekend|december: the endless event every weekend (2026-06-13 is a
# Saturday, the 17th a Wednesday), or only in early December. The game's built-in window lies in
# the past, so the lobby's button shows in June only with the server's weekend value.
SATURDAY=2026-06-13T10:00:00Z
write_event_settings() {
    local rule='"every": "week", "from": "Sat", "to": "Mon"'
    [ "$1" = december ] && rule='"every": "year", "from": "12-01", "to": "12-03"'
    printf '{"PRG_CONFIG_EVENT_ENDLESS": {"IsOn": true, "$window": {%s}}}\n' "$rule" >"$WORK/settings.json"
}

# count_lines FILE PATTERN: how many lines of FILE match the extended regular expression.
count_lines() {
    grep -E -c -- "$2" "$1" || true
}

# check_each_once RECEIVED LOG: the server received every line the game logged (LOG, its
# analytics.jsonl) exactly once, numbered 1..N in "seq".
check_each_once() {
    python3 - "$@" <<'PY' || fail "the lines received ($1) are not the game's ($2) once each: $(cat "$1")"
import json, sys
got = [json.loads(l) for l in open(sys.argv[1]) if l.strip()]
logged = [json.loads(l) for l in open(sys.argv[2]) if l.strip()]
seqs = sorted(g.pop("seq") for g in got)
ok = seqs == list(range(1, len(logged) + 1)) and sorted(map(json.dumps, got)) == sorted(map(json.dumps, logged))
sys.exit(0 if ok and logged else 1)
PY
}
