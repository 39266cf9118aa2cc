# A real window under a virtual X server, played without a script as a person would (so app-open
# ads come): keyboard focus moving to another window and back is not a trip to the background (no
# app-open ad, no full save), while hiding the window and showing it again is (one app-open ad and
# the full save). xdotool drives the window; the analytics log tells which ads were shown.
source "$(dirname "$0")/lib.bash"
for tool in xvfb-run xdotool xmessage; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done
printf 'leak:libdbus-1.so\nleak:libX11.so\nleak:libxcb.so\nleak:libGLX_mesa.so\nleak:swrast_dri.so\nleak:libLLVM\n' \
    >"$WORK/lsan.supp"
export LSAN_OPTIONS="suppressions=$WORK/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

# A returning player whose lesson record is written with spaces: the game reads it as it is, and
# only a full save writes it again, in its own compact form.
returning_player "$WORK/seed.txt"
sed -i 's/^PREF_KEY_TUTORIAL\t.*/PREF_KEY_TUTORIAL\t[{"state": 0, "IsActive": false, "IsDone": true}, {"state": 1, "IsActive": false, "IsDone": true}]/' \
    "$WORK/seed.txt"

cat >"$WORK/inside.sh" <<'INSIDE'
set -u
GAME="$1" WORK="$2"
LOG="$WORK/data/analytics.jsonl"
app_open_ads() { grep -c '"type":"ad_shown","format":"app_open"' "$LOG" 2>/dev/null || true; }
saved_fully() { "$GAME" --data-dir "$WORK/data" --dump-prefs | grep -q '^PREF_KEY_TUTORIAL	\[{"state":0,'; }
# wait_for SECONDS COMMAND...: polls the command every 0.2 s.
wait_for() {
    local n=$(($1 * 5)); shift
    for ((; n > 0; n--)); do "$@" && return 0; sleep 0.2; done
    return 1
}
one_ad() { [ "$(app_open_ads)" = 1 ]; }
two_ads() { [ "$(app_open_ads)" = 2 ]; }
quit() { kill "$GAME_PID" "$OTHER_PID" 2>/dev/null; wait "$GAME_PID" 2>/dev/null; echo "$1"; exit "${2:-1}"; }

"$GAME" --consent given --fps 30 --data-dir "$WORK/data" --import-prefs "$WORK/seed.txt" --frames 100000 &
GAME_PID=$!
OTHER_PID=
wait_for 20 xdotool search --pid "$GAME_PID" >/dev/null || quit "FAIL: no game window"
WIN="$(xdotool search --pid "$GAME_PID" | head -n 1)"
# The other window once the server has shown the game's (on a loaded machine a client started
# with the server could find it not yet taking connections); tried again should it still fail.
for try in 1 2 3; do
    xmessage -name peelworks-other -geometry +700+0 "another window" &
    OTHER_PID=$!
    wait_for 10 xdotool search --classname peelworks-other >/dev/null && break
    kill "$OTHER_PID" 2>/dev/null
done
wait_for 1 xdotool search --classname peelworks-other >/dev/null || quit "FAIL: no other window"
OTHER="$(xdotool search --classname peelworks-other | head -n 1)"

# The start's app-open ad: watch it to its end, then close it (its close button is at 480,220).
wait_for 20 one_ad || quit "FAIL: no app-open ad at the start: $(cat "$LOG")"
sleep 4
xdotool mousemove --window "$WIN" 480 220 click 1
sleep 12  # the start-up screen ends and the lobby is in
saved_fully && quit "FAIL: a full save before any trip to the background"

for round in 1 2 3; do
    xdotool windowfocus --sync "$OTHER"
    sleep 1
    xdotool windowfocus --sync "$WIN"
    sleep 1
done
[ "$(app_open_ads)" = 1 ] || quit "FAIL: a change of focus showed an app-open ad: $(grep ad_shown "$LOG")"
saved_fully && quit "FAIL: a change of focus made a full save"

xdotool windowunmap --sync "$WIN"
sleep 1
wait_for 5 saved_fully || quit "FAIL: no full save when the window was hidden"
xdotool windowmap --sync "$WIN"
wait_for 5 two_ads || quit "FAIL: no app-open ad on coming back: $(grep ad_shown "$LOG")"
sleep 2
[ "$(app_open_ads)" = 2 ] || quit "FAIL: more than one app-open ad for one return: $(grep ad_shown "$LOG")"
quit "ok" 0
INSIDE

expect_exit 0 xvfb-run -a -n "$((200 + $$ % 3000))" -s "-screen 0 1280x1024x24" bash "$WORK/inside.sh" "$GAME" "$WORK"
[ "$OUT" = ok ] || fail "$OUT"
exit 0
