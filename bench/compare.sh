#!/usr/bin/env bash
# The key benchmarks of two builds, side by side: each figure measured in both builds in turn,
# round after round (A then B, then B then A, ...), so that whatever else the machine does falls
# on both alike; then the median of each side over the rounds and their ratio B/A.
#   bench/compare.sh [--runs N] [--window] [--only REGEX] BUILD_A BUILD_B
# BUILD_A and BUILD_B are build folders (say, build/test of the tree before a change and after
# it). Every benchmark runs in a process of its own, so a peak memory figure is its own. Besides
# the benchmarks, each round plays main level 5 and the endless level headless through the game
# (bench/window_stats.sh of the build's own tree, or this one's when it has none): frame median
# and p95 of play, load time and peak memory as --stats reports them; --window plays them in a
# window under Xvfb as well. --only keeps the rows whose name matches REGEX (grep -E).
# A figure one build does not have (a benchmark added since) shows as "-".
set -euo pipefail
RUNS=5 WINDOW=0 ONLY=.
while [ $# -gt 2 ]; do
    case "$1" in
        --runs) RUNS="$2"; shift 2 ;;
        --window) WINDOW=1; shift ;;
        --only) ONLY="$2"; shift 2 ;;
        *) break ;;
    esac
done
if [ $# -ne 2 ] || [ ! -d "$1" ] || [ ! -d "$2" ]; then
    echo "usage: bench/compare.sh [--runs N] [--window] [--only REGEX] BUILD_A BUILD_B" >&2
    exit 2
fi
case "$RUNS" in '' | *[!0-9]* | 0) echo "--runs takes a whole number above 0, not '$RUNS'" >&2; exit 2 ;; esac
A="$(cd "$1" && pwd)" B="$(cd "$2" && pwd)"
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

# program|filter|figures: each a benchmark counter, or "time" for the time an iteration takes.
BENCHES=(
    "heavy_level_bench|BM_EndlessFrame\$|time peak_rss_MB texture_MB"
    "heavy_level_bench|BM_EndlessFoundFrame\$|time peak_rss_MB texture_MB"
    "heavy_level_bench|BM_EndlessZoomFrame\$|time"
    "heavy_level_bench|BM_EndlessWinFrame|time mean_ms"
    "heavy_level_bench|BM_EndlessLoad\$|time"
    "heavy_level_bench|BM_EndlessTextures|start_total_MB closest_total_MB start_background_MB closest_full_MB closest_mono_MB closest_clone_MB closest_outline_MB closest_other_MB"
    "heavy_level_bench|BM_FrameStickers/240\$|time"
    "level_bench|BM_LoadLevel30\$|time"
    "level_bench|BM_Frame30\$|time"
    "lobby_bench|BM_LobbyOpenCold\$|time"
    "lobby_bench|BM_PageSwipeFrame\$|time"
    "frame_bench|BM_FrameRender\$|time"
    "startup_bench|BM_StartToFirstFrame\$|time"
)
PLAYS=("main5 headless" "endless headless")
[ "$WINDOW" = 1 ] && PLAYS+=("main5 window" "endless window")

# Appends "SIDE<TAB>NAME<TAB>VALUE" lines of one benchmark run to the figures.
run_bench() {
    local side="$1" build="$2" program="$3" filter="$4" figures="$5"
    local exe="$build/bench/$program" out="$WORK/out.json"
    [ -x "$exe" ] || return 0
    rm -f "$out"
    "$exe" --benchmark_filter="$filter" --benchmark_out="$out" --benchmark_out_format=json \
        >/dev/null 2>&1 || return 0
    [ -s "$out" ] || return 0
    local figure
    for figure in $figures; do
        if [ "$figure" = time ]; then
            jq -r --arg s "$side" '.benchmarks[] | select(.error_occurred | not) |
                   "\($s)\t\(.name) (\(.time_unit))\t\(.real_time)"' "$out"
        else
            jq -r --arg s "$side" --arg f "$figure" '.benchmarks[] | select(.error_occurred | not) |
                   select(.[$f] != null) | "\($s)\t\(.name) \($f)\t\(.[$f])"' "$out"
        fi
    done >>"$WORK/figures.tsv"
}

# Appends one play of a level through the game (window_stats.sh, one run).
run_play() {
    local side="$1" build="$2" level="$3" mode="$4"
    local game="$build/app/peelworks"
    [ -x "$game" ] || return 0
    "$HERE/window_stats.sh" "$game" "$level" "$mode" 1 2>/dev/null | tail -n +2 |
        awk -F'\t' -v s="$side" -v p="play $level $mode" 'NF >= 7 {
            print s "\t" p " peak_rss_MB\t" $1; print s "\t" p " frame_median_ms\t" $2
            print s "\t" p " frame_p95_ms\t" $3; print s "\t" p " draw_median_ms\t" $5
            print s "\t" p " load_ms\t" $7 }' >>"$WORK/figures.tsv" || true
}

: >"$WORK/figures.tsv"
for ((round = 1; round <= RUNS; round++)); do
    echo "round $round of $RUNS" >&2
    if ((round % 2)); then order="a b"; else order="b a"; fi
    for entry in "${BENCHES[@]}"; do
        IFS='|' read -r program filter figures <<<"$entry"
        echo "$program $filter" | grep -qE -- "$ONLY" || continue
        for side in $order; do
            build="$A"
            [ "$side" = b ] && build="$B"
            run_bench "$side" "$build" "$program" "$filter" "$figures"
        done
    done
    for play in "${PLAYS[@]}"; do
        read -r level mode <<<"$play"
        echo "play $level $mode" | grep -qE -- "$ONLY" || continue
        for side in $order; do
            build="$A"
            [ "$side" = b ] && build="$B"
            run_play "$side" "$build" "$level" "$mode"
        done
    done
done

# The median of each figure on each side, in the order the figures first came, and B/A.
echo "A: $A"
echo "B: $B"
echo "medians of $RUNS rounds"
awk -F'\t' '
    {
        side = $1 == "a" ? 1 : 2; key = $2
        if (!(key in seen)) { seen[key] = 1; order[++n] = key }
        count[side, key]++
        v[side, key, count[side, key]] = $3 + 0
    }
    function median(s, k,    m, i, j, t, a) {
        m = count[s, k]
        if (!m) return ""
        for (i = 1; i <= m; i++) a[i] = v[s, k, i]
        for (i = 2; i <= m; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
        return m % 2 ? a[(m + 1) / 2] : (a[m / 2] + a[m / 2 + 1]) / 2
    }
    END {
        printf "%-52s %12s %12s %8s\n", "figure", "A", "B", "B/A"
        for (i = 1; i <= n; i++) {
            k = order[i]; ma = median(1, k); mb = median(2, k)
            ratio = (ma != "" && mb != "" && ma != 0) ? sprintf("%.3f", mb / ma) : "-"
            printf "%-52s %12s %12s %8s\n", k, ma == "" ? "-" : sprintf("%.3f", ma),
                mb == "" ? "-" : sprintf("%.3f", mb), ratio
        }
    }' "$WORK/figures.tsv"
