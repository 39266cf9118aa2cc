# The data folder: one copy of the game at a time (a second exits 3, a dump may still read),
# paths that are not what they should be refused in one line, and a dump that reads the save
# exactly as it was written.
source "$(dirname "$0")/lib.bash"

DATA="$WORK/data"
printf 'code\t"007"\nlevel_reach\t4\nname\t"\\"Ada\\""\n' >"$WORK/progress.txt"
expect_exit 0 "$GAME" --headless --frames 1 --data-dir "$DATA" --import-prefs "$WORK/progress.txt"
expect_exit 0 "$GAME" --data-dir "$DATA" --dump-prefs
[ "$OUT" = "$(cat "$WORK/progress.txt")" ] || fail "the dump is not what was imported:
$OUT"

# A first copy that keeps running; wait until it holds the folder.
"$GAME" --headless --frames 100000000 --data-dir "$DATA" >"$WORK/first.out" 2>"$WORK/first.err" &
FIRST=$!
trap 'kill $FIRST 2>/dev/null; rm -rf "$WORK"' EXIT
for _ in $(seq 1 300); do
    flock -n "$DATA/peelworks.lock" true 2>/dev/null || break
    kill -0 $FIRST 2>/dev/null || fail "the first copy ended early: $(cat "$WORK/first.err")"
    sleep 0.1
done
flock -n "$DATA/peelworks.lock" true 2>/dev/null && fail "the first copy never locked $DATA"

expect_exit 3 "$GAME" --headless --frames 5 --data-dir "$DATA"
[ "$(echo "$ERR" | wc -l)" -eq 1 ] || fail "the second copy printed more than one line: $ERR"
echo "$ERR" | grep -q "another copy of the game is using the data folder" || fail "no reason given: $ERR"
expect_exit 3 "$GAME" --headless --frames 5 --data-dir "$DATA" --import-prefs "$WORK/progress.txt"
expect_exit 0 "$GAME" --data-dir "$DATA" --dump-prefs
echo "$OUT" | grep -q '^level_reach	4$' || fail "a dump beside a running copy does not read the save: $OUT"

kill $FIRST
wait $FIRST 2>/dev/null
expect_exit 0 "$GAME" --headless --frames 5 --data-dir "$DATA"  # the lock ends with its process

# Paths that are not what they should be: one line, never a bare "Success".
mkdir -p "$WORK/folder"
while IFS='|' read -r code want args; do
    # shellcheck disable=SC2086
    expect_exit "$code" "$GAME" $args
    [ "$(echo "$ERR" | wc -l)" -eq 1 ] || fail "'$args' printed more than one line: $ERR"
    echo "$ERR" | grep -q "$want" || fail "'$args' said: $ERR"
    echo "$ERR" | grep -q "Success" && fail "'$args' said: $ERR"
done <<LIST
1|cannot use the data folder /dev/null: it exists and is not a directory|--data-dir /dev/null --dump-prefs
1|cannot use the data folder /dev/null/sub: /dev/null exists and is not a directory|--headless --frames 1 --data-dir /dev/null/sub
2|cannot read script $WORK/folder: it is a directory|--headless --script $WORK/folder --data-dir $DATA
2|cannot read $WORK/folder: it is a directory|--headless --frames 1 --import-prefs $WORK/folder --data-dir $DATA
LIST

# Control bytes from the input are shown escaped, never sent to the terminal.
expect_exit 2 "$GAME" --frames "$(printf '\033[2J')"
case "$ERR" in *$'\033'*) fail "a raw escape byte reached stderr" ;; esac
echo "$ERR" | grep -qF '\x1B[2J' || fail "the bad value is not shown escaped: $ERR"
