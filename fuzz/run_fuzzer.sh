#!/usr/bin/env bash
# run_fuzzer.sh FUZZER SEEDS WORK RUNS: a bounded, repeatable libFuzzer run. Starts from the
# committed seeds (read only) and a fresh scratch corpus in WORK, stops after RUNS inputs, always
# with the same random seed. A crashing input lands in WORK/crashes/; keep it under
# fuzz/regressions/<target>/ once fixed.
set -euo pipefail
fuzzer="$1" seeds="$2" work="$3" runs="$4"
rm -rf "$work"
mkdir -p "$work/corpus" "$work/crashes"
# stderr is closed for the target's own diagnostics; libFuzzer and the sanitizers keep a copy for
# their reports.
exec "$fuzzer" -runs="$runs" -seed=1 -timeout=25 -rss_limit_mb=2048 -close_fd_mask=2 \
    -artifact_prefix="$work/crashes/" -print_final_stats=1 "$work/corpus" "$seeds"
