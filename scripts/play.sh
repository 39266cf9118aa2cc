#!/usr/bin/env bash
# Installs what is missing, builds a release build and starts the game.
# Every argument is passed to the game (see ./scripts/play.sh --help).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

peelworks_install_missing
peelworks_build "$PEELWORKS_ROOT/build/release" -DCMAKE_BUILD_TYPE=Release \
  -DPEELWORKS_TESTS=OFF -DPEELWORKS_BENCH=OFF
exec "$PEELWORKS_ROOT/build/release/app/peelworks" "$@"
