#!/usr/bin/env bash
# Frame work and peak memory of one level in play, in a real window under Xvfb or headless:
#   bench/window_stats.sh GAME LEVEL MODE [RUNS]
# GAME the peelworks binary (a Release build), LEVEL "main5" or "endless", MODE "window" or
# "headless". Each run starts with the tutorial done, opens the level from the lobby, then pans
# and zooms for about ten seconds; it prints the run's peak resident memory and the frame work of
# play (total median and p95, milliseconds; from two seconds after the level's scene came, when the
# loading screen over its start has gone), the medians of its logic, drawing and present parts,
# and the level's load time, one line a run.
set -euo pipefail
GAME="$1" LEVEL="$2" MODE="$3" RUNS="${4:-3}"
case "$LEVEL" in
    # Dates outside the shipped events' windows, so no banner covers the lobby.
    main5) OPEN='tap @"Level MAIN 5"' NOW=(--now 2026-06-10T10:00:00Z) ;;
    # The shipped schedule opens the endless event at weekends: a Saturday outside the season.
    endless) OPEN=$'tap @ButtonEverntEndless\nwait 1.5\ntap @"UI Popup Endless/Panel/Button Play"' \
        NOW=(--now 2026-06-13T10:00:00Z) ;;
    *) echo "LEVEL is main5 or endless, not '$LEVEL'" >&2; exit 2 ;;
esac
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
# Main level 4 cleared and level 5 opened, as the win that cleared 4 left them.
printf 'PREF_KEY_TUTORIAL\t[{"state":0,"IsActive":false,"IsDone":true},{"state":1,"IsActive":false,"IsDone":true}]\n' \
    >"$WORK/tut.txt"
printf 'PREF_INFOR_UNLOCK_LEVEL_MODE_MAIN_4\t{"index":4,"isUnlock":true,"isClearLevel":true,"CountCurrent":1,"CountAll":1}\n' \
    >>"$WORK/tut.txt"
printf 'PREF_INFOR_UNLOCK_LEVEL_MODE_MAIN_5\t{"index":5,"isUnlock":true,"isClearLevel":false,"CountCurrent":0,"CountAll":0}\n' \
    >>"$WORK/tut.txt"
# Today's login calendar claimed and the challenge introduction seen: the lobby opens clear.
claims='[{"indexDay":0,"isLogin":true,"isClaim":true}'
for d in 1 2 3 4 5 6; do claims="$claims,{\"indexDay\":$d,\"isLogin\":false,\"isClaim\":false}"; done
printf 'PREF_INFO_DAILY_LOGIN\t{"RealLoginDay":1,"CurrentNextDay":4102444800}\nPREF_INFO_DAILY_REWARD\t%s]\n1st_play_challenge\t1\n' \
    "$claims" >>"$WORK/tut.txt"
cat >"$WORK/play.txt" <<SCRIPT
wait 9
expect scene Lobby
wait 1
$OPEN
wait 4
expect scene GamePlay
wait 2
section Play
drag 270,450 120,300 1
drag 120,300 400,600 1
wheel 270,450 3
wait 0.5
drag 270,450 100,450 1
wheel 270,450 3
wait 0.5
drag 100,450 450,300 1.5
wheel 270,450 -6
wait 0.5
drag 400,300 150,600 1.5
wheel 150,600 4
drag 150,600 400,300 1
wait 1
quit
SCRIPT
echo -e "peak_rss_mb\tframe_median_ms\tframe_p95_ms\tlogic_ms\tdraw_ms\tpresent_ms\tload_ms"
for ((run = 1; run <= RUNS; run++)); do
    data="$WORK/data-$run"
    if [ "$MODE" = window ]; then
        xvfb-run -a -s "-screen 0 1280x1024x24" "$GAME" "${NOW[@]}" --fps 0 --consent given --data-dir "$data" --import-prefs "$WORK/tut.txt" \
            --script "$WORK/play.txt" --stats "$WORK/stats.json" >/dev/null 2>&1
    else
        "$GAME" "${NOW[@]}" --headless --data-dir "$data" --import-prefs "$WORK/tut.txt" --script "$WORK/play.txt" \
            --stats "$WORK/stats.json" >/dev/null 2>&1
    fi
    jq -r '[.peak_rss_mb, (.scenes[] | select(.name == "Play") | .frame_work_ms |
            (.total | .median, .p95), .logic.median, .draw.median, .present.median),
            .level_loads[0].ms] | @tsv' "$WORK/stats.json"
done
