# Start-up: a new player goes straight into main level 0 (and "level_start" MAIN/0/1 is logged);
# a player whose tutorial is done starts in the lobby; pausing in the lobby before any level writes
# every progress table; quitting and restarting keeps them.
source "$(dirname "$0")/lib.bash"

DATA="$WORK/new"
printf 'wait 9\nexpect scene GamePlay\nquit\n' >"$WORK/new.txt"
expect_exit 0 "$GAME" --headless --data-dir "$DATA" --script "$WORK/new.txt"
grep '"level_start"' "$DATA/analytics.jsonl" | grep '"level":0' | grep '"mode_play":"MAIN"' |
    grep -q '"count_play":1' || fail "no level_start MAIN/0/1 in analytics.jsonl: $(cat "$DATA/analytics.jsonl")"

DATA="$WORK/back"
returning_player "$WORK/tut.txt"
printf 'wait 9\nexpect scene Lobby\npause\nframes 2\nresume\nquit\n' >"$WORK/back.txt"
expect_exit 0 "$GAME" --headless --data-dir "$DATA" --import-prefs "$WORK/tut.txt" --script "$WORK/back.txt"
expect_exit 0 "$GAME" --data-dir "$DATA" --dump-prefs
for table in MAIN MODE_HARD MODE_COLLECT MODE_CLONE_LEVEL MODE_TEST MODE_ENDLESS; do
    echo "$OUT" | grep -q "^PREF_INFOR_UNLOCK_LEVEL_MODE_${table}_0	{" ||
        fail "the pause did not write the $table table:
$OUT"
done
before="$OUT"

printf 'wait 9\nexpect scene Lobby\nquit\n' >"$WORK/again.txt"
expect_exit 0 "$GAME" --headless --data-dir "$DATA" --script "$WORK/again.txt"
expect_exit 0 "$GAME" --data-dir "$DATA" --dump-prefs
for table in MAIN MODE_HARD MODE_COLLECT MODE_CLONE_LEVEL MODE_TEST MODE_ENDLESS; do
    want="$(echo "$before" | grep "^PREF_INFOR_UNLOCK_LEVEL_MODE_${table}_0	")"
    echo "$OUT" | grep -qF "$want" || fail "$table changed across a restart"
done
