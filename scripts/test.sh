#!/usr/bin/env bash
# Installs what is missing, builds three configurations and runs their tests; exits non-zero on any
# failure. Warnings are errors in all three.
#   build/test        gcc, RelWithDebInfo: every test with ctest (the benchmarks are built too)
#   build/clang-asan  clang, Debug, AddressSanitizer + UndefinedBehaviorSanitizer: every test, and
#                     each fuzzer (fuzz/) for a bounded run plus its kept regression inputs
#   build/tsan        clang, ThreadSanitizer: the test programs of the code that runs on several
#                     threads (the map loader's and the resource loader's parallel rasterising, the
#                     network thread of the live services)
#   build/web         emscripten: the browser test, only once ./scripts/web.sh has built the web
#                     libraries (scripts/web_deps.sh)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

peelworks_install_missing xvfb xdotool x11-utils jq clang libclang-rt-14-dev lld clang-format python3

jobs="$(nproc)"
status=0
clang=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)

echo "== gcc build"
peelworks_build "$PEELWORKS_ROOT/build/test" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPEELWORKS_WERROR=ON
(cd "$PEELWORKS_ROOT/build/test" && ctest --output-on-failure -j "$jobs") || status=1

echo "== clang build: AddressSanitizer + UndefinedBehaviorSanitizer, and the fuzzers"
peelworks_build "$PEELWORKS_ROOT/build/clang-asan" "${clang[@]}" -DCMAKE_BUILD_TYPE=Debug -DPEELWORKS_FUZZ=ON \
  -DPEELWORKS_WERROR=ON -DPEELWORKS_BENCH=OFF
(cd "$PEELWORKS_ROOT/build/clang-asan" &&
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --output-on-failure -j "$jobs") || status=1

echo "== clang build: ThreadSanitizer"
tsan_tests=(engine_resources_tests engine_sdk_tests game_play_tests game_levels_tests)
peelworks_build "$PEELWORKS_ROOT/build/tsan" "${clang[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPEELWORKS_TSAN=ON \
  -DPEELWORKS_WERROR=ON -DPEELWORKS_BENCH=OFF -- "${tsan_tests[@]}"
for t in "${tsan_tests[@]}"; do
  echo "-- $t"
  TSAN_OPTIONS="suppressions=$PEELWORKS_ROOT/scripts/tsan.supp:second_deadlock_stack=1" \
    "$PEELWORKS_ROOT/build/tsan/tests/$t" --gtest_brief=1 || status=1
done

# The web build and the browser test, only where ./scripts/web.sh has built the web libraries
# once (building them here would make the test command far longer).
source "$PEELWORKS_ROOT/scripts/web_deps.sh"
if peelworks_web_deps_ready && command -v chromium >/dev/null 2>&1; then
  echo "== web build: the browser test in headless Chromium"
  { peelworks_web_build_game -DPEELWORKS_WERROR=ON && "$PEELWORKS_ROOT/tests/web/browser.sh"; } || status=1
else
  echo "== web build: skipped (no web libraries yet: ./scripts/web.sh builds them once)"
fi

if [ "$status" -ne 0 ]; then
  echo "Some tests failed." >&2
fi
exit "$status"
