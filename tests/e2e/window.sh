# The real window under a virtual X server: the game opens it, plays into the lobby and a level
# with a script, and writes its figures. Without a GPU device the window draws with SDL's own
# software renderer; forcing OpenGL (Mesa's software rasteriser here) must keep working too.
source "$(dirname "$0")/lib.bash"
if ! command -v xvfb-run >/dev/null; then
    echo "SKIP: xvfb-run is not installed"
    exit 77
fi
command -v jq >/dev/null || fail "jq is needed to read the stats file"
# The desktop's own libraries keep a few allocations to the end of the process; under the leak
# checker only the game's count.
printf 'leak:libdbus-1.so\nleak:libX11.so\nleak:libxcb.so\nleak:libGLX_mesa.so\nleak:swrast_dri.so\nleak:libLLVM\n' \
    >"$WORK/lsan.supp"
export LSAN_OPTIONS="suppressions=$WORK/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

returning_player "$WORK/tut.txt"
cat >"$WORK/play.txt" <<'SCRIPT'
wait 9
expect scene Lobby
key Escape
wait 1
tap @"Level MAIN 0"
wait 4
expect scene GamePlay
drag 270,450 150,300 0.5
wheel 270,450 3
wait 1
screenshot WORK/shot.png
quit
SCRIPT
sed -i "s|WORK|$WORK|" "$WORK/play.txt"

for driver in default opengl; do
    rm -f "$WORK/shot.png"
    envs=()
    # Mesa unloads its driver before the process ends, so what that leaves behind cannot be told
    # from the game's by library: the OpenGL run is checked for memory errors, not for leaks.
    [ "$driver" = opengl ] && envs=(SDL_RENDER_DRIVER=opengl "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0")
    expect_exit 0 env "${envs[@]}" xvfb-run -a -n "$((200 + $$ % 3000))" -s "-screen 0 1280x1024x24" "$GAME" --fps 0 --consent given --data-dir "$WORK/data-$driver" \
        --import-prefs "$WORK/tut.txt" --script "$WORK/play.txt" --stats "$WORK/$driver.json"
    [ -s "$WORK/shot.png" ] || fail "$driver: no screenshot from the window"
    jq -e '.level_loads[0].mode == "MAIN" and .level_loads[0].index == 0 and
           ([.scenes[].name] | index("GamePlay")) != null and .frame_work_ms.present.max > 0' \
        "$WORK/$driver.json" >/dev/null || fail "$driver: bad figures from the window: $(cat "$WORK/$driver.json")"
done
