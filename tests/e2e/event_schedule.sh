# The designer's schedule stands in for the remote-settings server when none is given: started on
# a Saturday in December with a fresh data folder, the game serves this weekend's endless window
# and this winter's seasonal one (seen in the cached remote settings, which hold what the fetch
# served); a clock moved forward or back serves the windows of that moment; --remote-config still
# overrides everything; a malformed schedule costs one line and serves nothing (the defaults).
# The lobby's endless button on such a Saturday is checked by pending/event_schedule_lobby.sh
# until the lobby holds the button.
E2E_SCHEDULE=1  # the shipped schedule, not the built-in windows
source "$(dirname "$0")/lib.bash"
DATA="$WORK/data"
printf 'PREF_KEY_TUTORIAL\t[{"state":0,"IsActive":false,"IsDone":true},{"state":1,"IsActive":false,"IsDone":true}]\n' \
    >"$WORK/returning.txt"
expect_exit 0 "$GAME" --headless --frames 1 --data-dir "$DATA" --import-prefs "$WORK/returning.txt"
write_script lobby <<'EOF_SCRIPT'
wait 11
expect scene Lobby
quit
EOF_SCRIPT

# served WHEN KEY START END: the game started at WHEN cached KEY's window START .. END (UTC).
served() {
    local when="$1" key="$2" start end
    start="$(date -u -d "$3" +%s)" end="$(date -u -d "$4" +%s)"
    expect_exit 0 "$GAME" --headless --data-dir "$DATA" --now "$when" --script "$WORK/lobby.txt"
    grep -qF "\"$key\":\"{\\\"IsOn\\\":true,\\\"StartTime\\\":$start,\\\"EndTime\\\":$end}\"" \
        "$DATA/remote_config.json" ||
        fail "started at $when, $key is not $3 .. $4: $(cat "$DATA/remote_config.json")"
}
served 2026-12-26T10:00:00Z PRG_CONFIG_EVENT_ENDLESS 2026-12-26T00:00:00Z 2026-12-28T00:00:00Z
served 2026-12-26T10:00:00Z PRG_CONFIG_EVENT 2026-12-01T00:00:00Z 2027-01-06T00:00:00Z
# Forward past both: the next weekend and next winter.
served 2027-01-06T12:00:00Z PRG_CONFIG_EVENT_ENDLESS 2027-01-09T00:00:00Z 2027-01-11T00:00:00Z
served 2027-01-06T12:00:00Z PRG_CONFIG_EVENT 2027-12-01T00:00:00Z 2028-01-06T00:00:00Z
# Back a week, on the Sunday night: that weekend again.
served 2026-12-20T23:30:00Z PRG_CONFIG_EVENT_ENDLESS 2026-12-19T00:00:00Z 2026-12-21T00:00:00Z

# --remote-config is the server: the schedule is not served at all.
printf '{"PRG_CONFIG_EVENT_ENDLESS": "from the file"}\n' >"$WORK/remote.json"
expect_exit 0 "$GAME" --headless --data-dir "$DATA" --now 2026-12-26T10:00:00Z --remote-config "$WORK/remote.json" \
    --script "$WORK/lobby.txt"
grep -q '"active":{"PRG_CONFIG_EVENT_ENDLESS":"from the file"}' "$DATA/remote_config.json" ||
    fail "--remote-config did not override the schedule: $(cat "$DATA/remote_config.json")"

# A malformed schedule in an asset folder of our own: one line, no values served, the game plays.
ASSETS="$(cd "$E2E_DIR/../../assets" && pwd)"
export PEELWORKS_ASSETS="$WORK/assets"
mkdir -p "$PEELWORKS_ASSETS/data"
for entry in "$ASSETS"/*; do
    [ "$(basename "$entry")" = data ] || ln -s "$entry" "$PEELWORKS_ASSETS/"
done
for entry in "$ASSETS"/data/*; do
    [ "$(basename "$entry")" = remote_schedule.json ] || ln -s "$entry" "$PEELWORKS_ASSETS/data/"
done
printf '{"PRG_CONFIG_EVENT_ENDLESS": {"IsOn": true, "$window": {"every": "week", "from": "Sat",\n' \
    >"$PEELWORKS_ASSETS/data/remote_schedule.json"
expect_exit 0 "$GAME" --headless --data-dir "$DATA" --now 2026-12-26T10:00:00Z --script "$WORK/lobby.txt"
[ "$(echo "$ERR" | grep -c 'remote schedule: .*remote_schedule.json: .*; serving no values')" = 1 ] ||
    fail "the malformed schedule was not said in one line: $ERR"
grep -q '"active":{}' "$DATA/remote_config.json" ||
    fail "a malformed schedule served values: $(cat "$DATA/remote_config.json")"
# A bad rule leaves only its key out.
printf '{"PRG_CONFIG_EVENT_ENDLESS": {"IsOn": true, "$window": {"every": "week", "from": "Sat", "to": "Sat"}},
  "PRG_CONFIG_ADS_LEVEL": 3}\n' >"$PEELWORKS_ASSETS/data/remote_schedule.json"
expect_exit 0 "$GAME" --headless --data-dir "$DATA" --now 2026-12-26T10:00:00Z --script "$WORK/lobby.txt"
echo "$ERR" | grep -q 'PRG_CONFIG_EVENT_ENDLESS: the window starts and ends at the same moment' ||
    fail "the bad rule was not said: $ERR"
grep -q '"active":{"PRG_CONFIG_ADS_LEVEL":"3"}' "$DATA/remote_config.json" ||
    fail "the bad rule's key was served or the good one was not: $(cat "$DATA/remote_config.json")"
exit 0
