#!/usr/bin/env bash
# The browser test (or, with --bench [RUNS], the web benchmark): serves build/web/site on a free
# loopback port and drives headless Chromium through tests/web/browser_test.mjs.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
SITE="${PEELWORKS_WEB_SITE:-$ROOT/build/web/site}"
[ -f "$SITE/peelworks.wasm" ] || { echo "error: no web build in $SITE (run ./scripts/web.sh --no-serve)" >&2; exit 2; }
LOG="$(mktemp)"
python3 "$ROOT/scripts/web_serve.py" --port 0 "$SITE" >"$LOG" 2>&1 &
SERVER=$!
trap 'kill $SERVER 2>/dev/null || true; wait $SERVER 2>/dev/null || true; rm -f "$LOG"' EXIT
for _ in $(seq 100); do
  grep -q '^serving ' "$LOG" && break
  kill -0 $SERVER 2>/dev/null || { cat "$LOG" >&2; exit 1; }
  sleep 0.05
done
URL="$(sed -n 's/^serving //p' "$LOG")"
[ -n "$URL" ] || { echo "error: the server did not start" >&2; cat "$LOG" >&2; exit 1; }
node "$ROOT/tests/web/browser_test.mjs" "$URL" "$@"
