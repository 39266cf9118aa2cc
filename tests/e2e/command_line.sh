# Bad options and bad values: one clear line, exit 2; --help exits 0.
source "$(dirname "$0")/lib.bash"

expect_exit 0 "$GAME" --help
echo "$OUT" | grep -q -- "--headless" || fail "--help does not list the options"

for args in "--bogus" "--frames" "--frames -3" "--frames ten" "--size 540" "--size 10x10" \
            "--now yesterday" "--now 2026-02-30T10:00:00Z" "--seed -1" "--headless" \
            "--fps" "--fps -1" "--fps 60fps" "--fps 100000" "--stats" "--stats $WORK/no/such/dir/stats.json" \
            "--headless --frames 5 --draw-every 0" "--headless --frames 5 --draw-every 91" \
            "--headless --frames 5 --draw-every two" "--frames 5 --draw-every 2"; do
    # shellcheck disable=SC2086
    expect_exit 2 "$GAME" $args
    [ "$(echo "$ERR" | wc -l)" -eq 1 ] || fail "'$args' printed more than one line: $ERR"
    echo "$ERR" | grep -q "peelworks:" || fail "'$args' gave no message"
done

expect_exit 2 "$GAME" --headless --script "$WORK/missing.txt"
echo "$ERR" | grep -q "cannot read script" || fail "missing script not reported: $ERR"
