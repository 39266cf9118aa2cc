#!/usr/bin/env bash
# Installs what is missing, builds a normal and a sanitizer configuration,
# and runs every test of both with ctest. Exits non-zero on any failure.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

peelworks_install_missing xvfb xdotool jq

jobs="$(nproc)"
status=0

echo "== normal build"
peelworks_build "$PEELWORKS_ROOT/build/test" -DCMAKE_BUILD_TYPE=RelWithDebInfo
(cd "$PEELWORKS_ROOT/build/test" && ctest --output-on-failure -j "$jobs") || status=1

echo "== AddressSanitizer + UndefinedBehaviorSanitizer build"
peelworks_build "$PEELWORKS_ROOT/build/asan" -DCMAKE_BUILD_TYPE=Debug -DPEELWORKS_SANITIZE=ON \
  -DPEELWORKS_BENCH=OFF
(cd "$PEELWORKS_ROOT/build/asan" &&
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --output-on-failure -j "$jobs") || status=1

if [ "$status" -ne 0 ]; then
  echo "Some tests failed." >&2
fi
exit "$status"
