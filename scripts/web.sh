#!/usr/bin/env bash
# ./scripts/web.sh [--no-serve] [--port N]: the game for a browser.
#
# Installs what is missing (Debian's emscripten and chromium, and the deb-src entries apt-get
# source needs), builds the libraries the game links from Debian's own source packages, at the
# versions the desktop build links, into a cache outside the clone, then the game into build/web
# and serves that folder on 127.0.0.1 (default port 8080) until interrupted.
#
# Emscripten's own SDL2 and zlib ports download their sources while linking; nothing here may
# come from anywhere but Debian's archive, so the ports are never asked for.
#
# The build is single-threaded: without pthreads the page needs no cross-origin isolation, so any
# static server can host it, and the map loader's pool runs its work on the calling thread.
set -euo pipefail

serve=1
port=8080
while [ $# -gt 0 ]; do
  case "$1" in
    --no-serve) serve=0 ;;
    --port) shift; port="${1:?--port needs a number}" ;;
    *) echo "usage: $0 [--no-serve] [--port N]" >&2; exit 2 ;;
  esac
  shift
done

source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$PEELWORKS_ROOT/scripts/web_deps.sh"

# dpkg-dev unpacks the sources; tcl (tclsh) generates the SQLite amalgamation; the game's build
# needs the web asset tools (scripts/web_deps.sh).
peelworks_install_missing emscripten chromium dpkg-dev tcl "${PEELWORKS_WEB_ASSET_TOOLS[@]}"
peelworks_web_deps
peelworks_web_build_game

if [ "$serve" = 1 ]; then
  echo "Serving build/web/site (Ctrl-C stops)"
  exec python3 "$PEELWORKS_ROOT/scripts/web_serve.py" --port "$port" "$PEELWORKS_ROOT/build/web/site"
fi
