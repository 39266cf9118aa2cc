# Files named on the command line are read only when they are regular files within their size
# limits: /dev/zero, a FIFO without a writer or an oversized file is refused at once with one
# line and exit 2, before the data folder or the store is touched.
source "$(dirname "$0")/lib.bash"

mkfifo "$WORK/fifo"
head -c $((1024 * 1024 + 1)) /dev/zero | tr '\0' '#' >"$WORK/long_script.txt"       # comments only
head -c $((8 * 1024 * 1024 + 1)) /dev/zero | tr '\0' '#' >"$WORK/long_dump.txt"
printf '{"K": "%s"}' "$(head -c $((4 * 1024 * 1024)) /dev/zero | tr '\0' x)" >"$WORK/long_remote.json"
printf 'frames 1\n' >"$WORK/ok.txt"

# option, file, what the one line must say
while IFS='|' read -r option file said; do
    rm -rf "$WORK/data"
    script=(--script "$WORK/ok.txt")
    [ "$option" = "--script" ] && script=()
    expect_exit 2 "$GAME" --headless --data-dir "$WORK/data" "$option" "$file" "${script[@]}"
    [ "$(echo "$ERR" | wc -l)" -eq 1 ] || fail "$option $file printed more than one line: $ERR"
    echo "$ERR" | grep -q -- "$said" || fail "$option $file: expected '$said', got: $ERR"
    [ ! -e "$WORK/data/prefs.db" ] || [ "$option" = "--import-prefs" ] || fail "$option $file opened the store"
done <<CASES
--script|/dev/zero|cannot read script /dev/zero: not a regular file
--script|$WORK/fifo|not a regular file
--script|$WORK|it is a directory
--script|$WORK/long_script.txt|larger than 1048576 bytes
--import-prefs|/dev/zero|cannot read /dev/zero: not a regular file
--import-prefs|$WORK/fifo|not a regular file
--import-prefs|$WORK/long_dump.txt|larger than 8388608 bytes
--remote-config|/dev/zero|cannot read remote settings /dev/zero: not a regular file
--remote-config|$WORK/fifo|not a regular file
--remote-config|$WORK/missing.json|No such file
--remote-config|$WORK/long_remote.json|larger than 4194304 bytes
CASES

# Within the limits the same files are taken.
printf '{"PRG_CONFIG_ADS_LEVEL": "3"}' >"$WORK/remote.json"
expect_exit 0 "$GAME" --headless --data-dir "$WORK/data" --remote-config "$WORK/remote.json" --script "$WORK/ok.txt"
