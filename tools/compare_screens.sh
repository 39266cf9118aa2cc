#!/usr/bin/env bash
# Screenshots of two builds at the same zooms and positions, compared channel by channel:
#   tools/compare_screens.sh GAME_A GAME_B IMAGE_DIFF [LEVEL]
# GAME_A and GAME_B are peelworks binaries (say, before and after a change), IMAGE_DIFF the
# image_diff tool, LEVEL "endless" (the default), "main5", or "main5-found" (main level 5 with all
# but its last sticker found: their idle motions tilt them). Each build plays the same script
# headless with the same random seed (a fixed frame step, so both stand at the same place frame for
# frame): the level at its start, then zoomed in by steps and panned, a screenshot at each rest. One line a screenshot:
# its name and image_diff's verdict. The screenshots stay in the folder printed first.
set -euo pipefail
A="$1" B="$2" DIFF="$3" LEVEL="${4:-endless}"
# Opened from the lobby as bench/window_stats.sh opens them, on the same dates.
case "$LEVEL" in
    main5 | main5-found) OPEN='tap @"Level MAIN 5"' NOW=(--now 2026-06-10T10:00:00Z) ;;
    endless) OPEN=$'tap @ButtonEverntEndless\nwait 1.5\ntap @"UI Popup Endless/Panel/Button Play"' \
        NOW=(--now 2026-06-13T10:00:00Z) ;;
    *) echo "LEVEL is main5, main5-found or endless, not '$LEVEL'" >&2; exit 2 ;;
esac
WORK="$(mktemp -d)"
echo "screenshots in $WORK"
printf 'PREF_KEY_TUTORIAL\t[{"state":0,"IsActive":false,"IsDone":true},{"state":1,"IsActive":false,"IsDone":true}]\n' \
    >"$WORK/tut.txt"
printf 'PREF_INFOR_UNLOCK_LEVEL_MODE_MAIN_4\t{"index":4,"isUnlock":true,"isClearLevel":true,"CountCurrent":1,"CountAll":1}\n' \
    >>"$WORK/tut.txt"
if [ "$LEVEL" = main5-found ]; then
    count="$(jq '.items | length' "$(dirname "$0")/../assets/MAP/MAIN/Map_5.json")"
    found="$(jq -c --argjson n "$count" -n '[range(0; $n) | {index: ., isFound: (. < $n - 1)}]')"
    printf 'PREF_DATA_LEVEL_MODE_MAIN_5\t{"index":5,"lstItem":%s}\n' "$found" >>"$WORK/tut.txt"
fi
# Today's login calendar claimed and the challenge introduction seen: the lobby opens clear.
claims='[{"indexDay":0,"isLogin":true,"isClaim":true}'
for d in 1 2 3 4 5 6; do claims="$claims,{\"indexDay\":$d,\"isLogin\":false,\"isClaim\":false}"; done
printf 'PREF_INFO_DAILY_LOGIN\t{"RealLoginDay":1,"CurrentNextDay":4102444800}\nPREF_INFO_DAILY_REWARD\t%s]\n1st_play_challenge\t1\n' \
    "$claims" >>"$WORK/tut.txt"
# Rests long enough for the camera's glide to end; shots at the start, three closer zooms, pans
# between them (also across the picture's edges), and one while the zoom still moves.
cat >"$WORK/play.txt" <<SCRIPT
wait 9
expect scene Lobby
wait 1
$OPEN
wait 4
expect scene GamePlay
wait 2
screenshot SHOTS/01-start.png
wheel 270,450 2
wait 1.5
screenshot SHOTS/02-zoom2.png
drag 270,450 130,330 1
wait 1.5
screenshot SHOTS/03-zoom2-pan.png
wheel 270,450 3
wait 1.5
screenshot SHOTS/04-zoom5.png
drag 150,300 420,700 1
wait 1.5
screenshot SHOTS/05-zoom5-pan.png
wheel 200,200 4
frames 3
screenshot SHOTS/06-zooming.png
wait 1.5
screenshot SHOTS/07-zoom9.png
drag 100,800 500,100 1
wait 1.5
screenshot SHOTS/08-zoom9-pan.png
drag 500,100 40,900 1
drag 500,100 40,900 1
wait 1.5
screenshot SHOTS/09-zoom9-edge.png
quit
SCRIPT
for side in a b; do
    game="$A"
    [ "$side" = b ] && game="$B"
    mkdir -p "$WORK/$side"
    sed "s|SHOTS|$WORK/$side|" "$WORK/play.txt" >"$WORK/play-$side.txt"
    "$game" "${NOW[@]}" --seed 7 --headless --data-dir "$WORK/data-$side" --import-prefs "$WORK/tut.txt" \
        --script "$WORK/play-$side.txt" >/dev/null 2>"$WORK/$side.log" ||
        { echo "$game failed, see $WORK/$side.log" >&2; exit 1; }
done
for shot in "$WORK"/a/*.png; do
    name="$(basename "$shot")"
    printf '%s\t%s\n' "$name" "$("$DIFF" "$shot" "$WORK/b/$name")"
done
