# A script line that does not parse names the line and exits 2 before anything starts;
# a failed expect prints what it found and exits 1.
source "$(dirname "$0")/lib.bash"

printf 'frames 2\njump over the moon\n' >"$WORK/bad.txt"
expect_exit 2 "$GAME" --headless --data-dir "$WORK/data" --script "$WORK/bad.txt"
echo "$ERR" | grep -q "line 2" || fail "the bad line is not named: $ERR"
[ ! -e "$WORK/data/prefs.db" ] || fail "a bad script still started the game"

printf 'frames 2\ntap @NoSuchThing\n' >"$WORK/missing.txt"
expect_exit 1 "$GAME" --headless --data-dir "$WORK/data" --script "$WORK/missing.txt"
echo "$ERR" | grep -q "NoSuchThing" || fail "the missing target is not named: $ERR"

printf 'frames 2\nexpect scene NotThisOne\n' >"$WORK/scene.txt"
expect_exit 1 "$GAME" --headless --data-dir "$WORK/data" --script "$WORK/scene.txt"
echo "$ERR" | grep -q "the active scene is" || fail "a failed expect does not say what it found: $ERR"

# Typing needs a text field that has the focus; with none the script fails and says so.
printf 'frames 2\ntype "hello"\n' >"$WORK/type.txt"
expect_exit 1 "$GAME" --headless --data-dir "$WORK/data" --script "$WORK/type.txt"
echo "$ERR" | grep -q 'no text field has the focus' || fail "a type with no field does not say why: $ERR"
