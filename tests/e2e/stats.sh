# --stats: the run's figures as one JSON object when it ends. A short headless run still gives
# every field; a run that reaches a level adds its load time and the first frame that takes input.
source "$(dirname "$0")/lib.bash"
command -v jq >/dev/null || fail "jq is needed to read the stats file"

# has_number FILE PATH: the value at the jq PATH is a number.
has_number() {
    jq -e "($2 | type) == \"number\"" "$1" >/dev/null || fail "$2 is not a number in $1: $(cat "$1")"
}

expect_exit 0 "$GAME" --headless --frames 30 --data-dir "$WORK/short" --stats "$WORK/short.json"
jq -e 'type == "object"' "$WORK/short.json" >/dev/null || fail "not a JSON object: $(cat "$WORK/short.json")"
jq -e '.frames == 30' "$WORK/short.json" >/dev/null || fail "frames is not 30: $(cat "$WORK/short.json")"
has_number "$WORK/short.json" .first_frame_ms
has_number "$WORK/short.json" .peak_rss_mb
for part in logic draw present total; do
    for figure in median p95 max; do has_number "$WORK/short.json" ".frame_work_ms.$part.$figure"; done
done
# Drawing happens headless too, and the total holds its parts.
jq -e '.frame_work_ms.draw.max > 0 and .frame_work_ms.total.max >= .frame_work_ms.logic.max' \
    "$WORK/short.json" >/dev/null || fail "frame parts do not add up: $(cat "$WORK/short.json")"
jq -e '.peak_rss_mb > 1 and (.level_loads | type) == "array"' "$WORK/short.json" >/dev/null ||
    fail "bad memory or level loads: $(cat "$WORK/short.json")"
# Thirty frames are still the loading screen: nothing took input yet.
jq -e '.first_input_frame_ms == null' "$WORK/short.json" >/dev/null ||
    fail "input frame before any scene took input: $(cat "$WORK/short.json")"

# A new player goes straight into main level 0 once the loading screen is done.
printf 'wait 9\nexpect scene GamePlay\nquit\n' >"$WORK/level.txt"
expect_exit 0 "$GAME" --headless --data-dir "$WORK/level" --script "$WORK/level.txt" --stats "$WORK/level.json"
jq -e '.level_loads | length == 1 and .[0].mode == "MAIN" and .[0].index == 0 and .[0].ms > 0' \
    "$WORK/level.json" >/dev/null || fail "no load of main level 0: $(cat "$WORK/level.json")"
jq -e '[.scenes[].name] == ["LoadingScene", "GamePlay"] and ([.scenes[].frames] | add) == .frames' \
    "$WORK/level.json" >/dev/null || fail "the frames are not split by scene: $(cat "$WORK/level.json")"
jq -e '.first_input_frame_ms > .first_frame_ms' "$WORK/level.json" >/dev/null ||
    fail "the first frame taking input is not after the first frame: $(cat "$WORK/level.json")"

# --fps is taken (headless keeps its fixed step, so the run is the same).
expect_exit 0 "$GAME" --headless --frames 5 --fps 0 --data-dir "$WORK/fps" --stats "$WORK/fps.json"
jq -e '.frames == 5' "$WORK/fps.json" >/dev/null || fail "--fps 0 changed the headless run: $(cat "$WORK/fps.json")"
