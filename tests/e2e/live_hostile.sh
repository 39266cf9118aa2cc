# Hostile remote-settings servers (tools/live --mode, and HTTPS with a certificate no one signed):
# one byte a second, an endless answer, a redirect loop, HTML instead of JSON, a 500, a connection
# cut mid-answer, a TLS failure. Each time the game plays on with what it had (the event it cached
# from a good server stays open), says once on stderr why the fetch failed, gives up by its own
# timeout and keeps its memory bounded.
E2E_SCHEDULE=1
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/live.bash"
write_event_settings weekend
returning_player "$WORK/returning.txt"
GOOD="$WORK/good"
expect_exit 0 "$GAME" --headless --frames 1 --data-dir "$GOOD" --import-prefs "$WORK/returning.txt"
write_script lobby <<'EOF_SCRIPT'
wait 11
expect scene Lobby
expect visible @ButtonEverntEndless
wait network
expect visible @ButtonEverntEndless
quit
EOF_SCRIPT
start_server good
expect_exit 0 "$GAME" --headless --data-dir "$GOOD" --now "$SATURDAY" --script "$WORK/lobby.txt" \
    --remote-url "http://127.0.0.1:$PORT/settings" --stats "$WORK/good.stats"
stop_server
# The same visit against a good server is the measure of memory (a sanitized build's is several
# times a plain one's): a hostile server may cost a few megabytes more, never an unbounded answer.
GOOD_RSS="$(jq .peak_rss_mb "$WORK/good.stats")"

# hostile NAME SCHEME WHY [server options...]: the cached player against that server.
hostile() {
    local name="$1" scheme="$2" why="$3"
    shift 3
    rm -rf "$WORK/$name.data"
    cp -r "$GOOD" "$WORK/$name.data"
    rm -f "$WORK/$name.data/peelworks.lock"
    start_server "$name" "$@"
    expect_exit 0 "$GAME" --headless --data-dir "$WORK/$name.data" --now "$SATURDAY" --script "$WORK/lobby.txt" \
        --remote-url "$scheme://127.0.0.1:$PORT/settings" --stats "$WORK/$name.stats"
    stop_server
    echo "$name: $ERR"
    [ "$(printf '%s\n' "$ERR" | count_lines /dev/stdin '^remote config: fetch failed: ')" = 1 ] ||
        fail "$name: the failure was not said once: $ERR"
    printf '%s\n' "$ERR" | grep -E -q -- "$why" || fail "$name: expected '$why' in: $ERR"
    python3 -c 'import json,sys; sys.exit(0 if json.load(open(sys.argv[1]))["peak_rss_mb"] < float(sys.argv[2]) + 64 else 1)' \
        "$WORK/$name.stats" "$GOOD_RSS" || fail "$name: memory grew past the good server's $GOOD_RSS MB: $(cat "$WORK/$name.stats")"
}

# The settings file a byte a second would take minutes: the game's timeout ends it.
hostile slow http 'timed out' --mode slow
hostile huge http 'larger than 4194304 bytes' --mode huge
hostile redirect http 'redirect' --mode redirect-loop
hostile html http 'text/html, not application/json' --mode wrong-type
hostile error http 'answered HTTP 500' --mode error
hostile cut http 'closed|partial|remaining' --mode cut
if command -v openssl >/dev/null; then
    openssl req -x509 -newkey rsa:2048 -nodes -keyout "$WORK/key.pem" -out "$WORK/cert.pem" -days 1 \
        -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 >/dev/null 2>&1 || fail "openssl could not make a certificate"
    hostile tls https 'certificate' --tls "$WORK/cert.pem" "$WORK/key.pem"
else
    echo "openssl is missing: the TLS case is not tried"
fi
exit 0
