# A headless run with a screenshot line writes a PNG of what the scene draws.
source "$(dirname "$0")/lib.bash"

printf 'frames 5\nscreenshot %s\n' "$WORK/shot.png" >"$WORK/shot.txt"
expect_exit 0 "$GAME" --headless --size 270x480 --data-dir "$WORK/data" --script "$WORK/shot.txt"
[ -s "$WORK/shot.png" ] || fail "no screenshot written"
head -c 8 "$WORK/shot.png" | od -An -tx1 | grep -q "89 50 4e 47 0d 0a 1a 0a" || fail "not a PNG"
# IHDR width and height (big-endian at bytes 16..23): 270 x 480
dims="$(od -An -tu1 -j16 -N8 "$WORK/shot.png" | tr -s ' ')"
[ "$dims" = " 0 0 1 14 0 0 1 224" ] || fail "unexpected size bytes: $dims"
