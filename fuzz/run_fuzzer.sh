#!/usr/bin/env bash
# run_fuzzer.sh FUZZER SEEDS WORK RUNS: a bounded, repeatable libFuzzer run. Starts from the
# committed seeds (read only) and a fresh scratch corpus in WORK, stops after RUNS inputs, always
# with the same random seed and no re-reading of the corpus folder on a timer, so that two runs take
# the same path (the map loader's threads aside). A crashing input lands in WORK/crashes/; keep it under
# fuzz/regressions/<target>/ once fixed.
set -euo pipefail
fuzzer="$1" seeds="$2" work="$3" runs="$4"
rm -rf "$work"
mkdir -p "$work/corpus" "$work/crashes"
# Address-space randomisation changes the pointer values libFuzzer records from comparisons, and
# with them the inputs it tries next: without it (where the system allows) a run is repeatable.
fixed_layout=()
if setarch "$(uname -m)" -R true 2>/dev/null; then fixed_layout=(setarch "$(uname -m)" -R); fi
# stderr is closed for the target's own diagnostics; libFuzzer and the sanitizers keep a copy for
# their reports.
exec "${fixed_layout[@]}" "$fuzzer" -runs="$runs" -seed=1 -reload=0 -timeout=25 -rss_limit_mb=2048 -close_fd_mask=2 \
    -artifact_prefix="$work/crashes/" -print_final_stats=1 "$work/corpus" "$seeds"
