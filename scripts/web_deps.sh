# The web build's libraries, built with emscripten from Debian's source packages, and the game
# built against them. Sourced after common.sh (by web.sh and test.sh), not run.
#
# Each library comes from `apt-get source` at the version of the desktop package it replaces
# (read from dpkg), so the browser runs the code the desktop links. They are built once into
# ${XDG_CACHE_HOME:-~/.cache}/peelworks-web/<key>/, where the key names every source version,
# the emscripten version and this recipe's revision: a change to any of them builds afresh.
#
# Choices and patches, all made here and not in the sources:
# - SDL2_image decodes PNG with its bundled stb_image (Debian's source keeps it) instead of
#   libpng, and SVG with its bundled nanosvg; no other format is built. Its installed package
#   file is patched not to look for libpng then (an upstream slip of 2.6.3).
# - SDL2_ttf links a FreeType built from Debian's freetype source (Debian's SDL2_ttf source
#   bundles none), without HarfBuzz, bzip2, PNG or Brotli (the game's fonts need none), and with
#   the zlib above (else it compiles its own copy, which clashes with it at link time).
# - SDL2_mixer plays WAV, and OGG through its bundled stb_vorbis.
# - SQLite: the amalgamation is generated with the host's tools from Debian's patched tree, then
#   compiled for the web single-threaded, without extensions loading, and with exclusive locking
#   as the default: a browser page has no shared memory between processes for the write-ahead
#   log's index, and in exclusive mode SQLite keeps that index in the heap (one tab owns the file);
#   the log is folded into the database every 100 pages instead of 1000, so the copy the page
#   keeps as it closes (app/web/pre.js) stays small.

PEELWORKS_WEB_RECIPE=2

# What the game's web build makes its smaller assets with (cmake/Web.cmake): oggenc turns the
# sounds into Ogg Vorbis, pyftsubset cuts the fonts down, optipng compresses the PNGs again.
PEELWORKS_WEB_ASSET_TOOLS=(vorbis-tools fonttools optipng)

# emcc's JavaScript optimiser needs Debian's acorn (node-acorn), which a Node from elsewhere on the
# path (e.g. NodeSource's) does not look for.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"

# Desktop package -> the source package it is built from, at the installed version.
PEELWORKS_WEB_SOURCES=(
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libfreetype-dev libsqlite3-dev zlib1g-dev libfmt-dev nlohmann-json3-dev
)

peelworks_as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1; then
    sudo "$@"
  else
    echo "error: needs root or sudo: $*" >&2
    return 1
  fi
}

# "name=version" of each source package, one a line.
peelworks_web_source_versions() {
  local pkg
  for pkg in "${PEELWORKS_WEB_SOURCES[@]}"; do
    dpkg-query -W -f='${source:Package}=${source:Version}\n' "$pkg" 2>/dev/null || {
      echo "error: $pkg is not installed (./scripts/play.sh installs the desktop packages)" >&2
      return 1
    }
  done
}

# The cache folder for these versions; prints it whether or not it has been built.
peelworks_web_cache_dir() {
  local versions key
  versions="$(peelworks_web_source_versions)" || return 1
  key="$( { echo "recipe $PEELWORKS_WEB_RECIPE"; echo "$versions"; emcc --version 2>/dev/null | head -1; } \
          | sha256sum | cut -c1-16)"
  echo "${XDG_CACHE_HOME:-$HOME/.cache}/peelworks-web/$key"
}

# True when the libraries are built (the browser test needs them and nothing else).
peelworks_web_deps_ready() {
  command -v emcc >/dev/null 2>&1 || return 1
  local cache
  cache="$(peelworks_web_cache_dir)" || return 1
  [ -f "$cache/done" ]
}

peelworks_web_add_deb_src() {
  if apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -qx Sources; then return 0; fi
  local list=/etc/apt/sources.list.d/peelworks-src.sources
  echo "Adding Debian source entries ($list) for apt-get source"
  peelworks_as_root tee "$list" >/dev/null <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  peelworks_as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
}

# Configure, build and install one CMake project into the prefix.
peelworks_web_cmake() {
  local name="$1" src="$2"; shift 2
  echo "== $name"
  emcmake cmake -S "$src" -B "$PEELWORKS_WEB_WORK/build-$name" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PEELWORKS_WEB_PREFIX" -DCMAKE_PREFIX_PATH="$PEELWORKS_WEB_PREFIX" \
    -DCMAKE_FIND_ROOT_PATH="$PEELWORKS_WEB_PREFIX" -DBUILD_SHARED_LIBS=OFF "$@" >"$PEELWORKS_WEB_WORK/$name.log" 2>&1 &&
  cmake --build "$PEELWORKS_WEB_WORK/build-$name" -j "$PEELWORKS_WEB_JOBS" >>"$PEELWORKS_WEB_WORK/$name.log" 2>&1 &&
  cmake --install "$PEELWORKS_WEB_WORK/build-$name" >>"$PEELWORKS_WEB_WORK/$name.log" 2>&1 || {
    echo "error: building $name for the web failed; the last lines of $PEELWORKS_WEB_WORK/$name.log:" >&2
    tail -n 20 "$PEELWORKS_WEB_WORK/$name.log" >&2
    return 1
  }
}

peelworks_web_sqlite() {
  local src="$1" log="$PEELWORKS_WEB_WORK/sqlite.log"
  echo "== sqlite"
  mkdir -p "$PEELWORKS_WEB_WORK/build-sqlite" "$PEELWORKS_WEB_PREFIX/include" "$PEELWORKS_WEB_PREFIX/lib"
  (
    set -e
    cd "$PEELWORKS_WEB_WORK/build-sqlite"
    # The host's compiler builds the generators; only the generated amalgamation goes to emcc.
    "$src/configure" --disable-tcl --disable-readline
    make -j "$PEELWORKS_WEB_JOBS" sqlite3.c
    emcc -O2 -c sqlite3.c -o sqlite3.o -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION \
      -DSQLITE_DEFAULT_LOCKING_MODE=1 -DSQLITE_DEFAULT_WAL_AUTOCHECKPOINT=100 -DSQLITE_ENABLE_COLUMN_METADATA
    emar rcs "$PEELWORKS_WEB_PREFIX/lib/libsqlite3.a" sqlite3.o
    cp sqlite3.h sqlite3ext.h "$PEELWORKS_WEB_PREFIX/include/"
  ) >"$log" 2>&1 || {
    echo "error: building sqlite for the web failed; the last lines of $log:" >&2
    tail -n 20 "$log" >&2
    return 1
  }
}

peelworks_web_zlib() {
  local src="$1" log="$PEELWORKS_WEB_WORK/zlib.log"
  echo "== zlib"
  rm -rf "$PEELWORKS_WEB_WORK/build-zlib"
  cp -a "$src" "$PEELWORKS_WEB_WORK/build-zlib"
  (
    set -e
    cd "$PEELWORKS_WEB_WORK/build-zlib"
    emconfigure ./configure --static --prefix="$PEELWORKS_WEB_PREFIX"
    emmake make -j "$PEELWORKS_WEB_JOBS" libz.a
    emmake make install
  ) >"$log" 2>&1 || {
    echo "error: building zlib for the web failed; the last lines of $log:" >&2
    tail -n 20 "$log" >&2
    return 1
  }
}

peelworks_web_deps() {
  local cache
  cache="$(peelworks_web_cache_dir)" || return 1
  if [ -f "$cache/done" ]; then
    echo "Web libraries: $cache (built)"
    return 0
  fi
  echo "Building the web libraries from Debian sources into $cache"
  peelworks_web_add_deb_src || return 1
  PEELWORKS_WEB_PREFIX="$cache/prefix"
  PEELWORKS_WEB_WORK="$cache/work"
  PEELWORKS_WEB_JOBS="${PEELWORKS_WEB_JOBS:-$(nproc)}"
  rm -rf "$cache"
  mkdir -p "$PEELWORKS_WEB_PREFIX" "$PEELWORKS_WEB_WORK/src"
  local versions
  versions="$(peelworks_web_source_versions)" || return 1
  # shellcheck disable=SC2046
  (cd "$PEELWORKS_WEB_WORK/src" && apt-get source -q $versions >"$PEELWORKS_WEB_WORK/apt-source.log" 2>&1) || {
    echo "error: apt-get source failed; see $PEELWORKS_WEB_WORK/apt-source.log" >&2
    return 1
  }
  src() {  # the unpacked tree of a source package
    local dir
    dir="$(find "$PEELWORKS_WEB_WORK/src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1)"
    [ -n "$dir" ] || { echo "error: no unpacked source for $1" >&2; return 1; }
    echo "$dir"
  }
  local s
  s="$(src zlib)" && peelworks_web_zlib "$s" || return 1
  s="$(src sqlite3)" && peelworks_web_sqlite "$s" || return 1
  s="$(src fmtlib)" && peelworks_web_cmake fmt "$s" -DFMT_DOC=OFF -DFMT_TEST=OFF || return 1
  s="$(src nlohmann-json3)" && peelworks_web_cmake nlohmann_json "$s" -DJSON_BuildTests=OFF -DJSON_Install=ON || return 1
  s="$(src libsdl2)" && peelworks_web_cmake SDL2 "$s" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_THREADS=OFF || return 1
  s="$(src freetype)" && peelworks_web_cmake freetype "$s" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON || return 1
  s="$(src libsdl2-ttf)" && peelworks_web_cmake SDL2_ttf "$s" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
    -DSDL2TTF_SAMPLES=OFF || return 1
  s="$(src libsdl2-image)" && peelworks_web_cmake SDL2_image "$s" -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON \
    -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
    -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
    -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF || return 1
  # 2.6.3's installed package file asks for libpng even when stb_image decodes PNG.
  sed -i 's/^if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_VENDORED /if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_BACKEND_STB AND NOT SDL2IMAGE_VENDORED /' \
    "$PEELWORKS_WEB_PREFIX/lib/cmake/SDL2_image/SDL2_imageConfig.cmake" || return 1
  s="$(src libsdl2-mixer)" && peelworks_web_cmake SDL2_mixer "$s" -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF \
    -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF || return 1
  echo "$versions" >"$cache/versions"
  touch "$cache/done"
  echo "Web libraries built: $cache"
}

# The game into build/web/site (index.html, peelworks.js, .wasm and the packed assets in .data),
# against the cached libraries; arguments go to CMake.
peelworks_web_build_game() {
  local cache
  cache="$(peelworks_web_cache_dir)" || return 1
  [ -f "$cache/done" ] || { echo "error: the web libraries are not built (run ./scripts/web.sh)" >&2; return 1; }
  peelworks_install_missing "${PEELWORKS_WEB_ASSET_TOOLS[@]}" || return 1
  local dir="$PEELWORKS_ROOT/build/web"
  # A folder configured against another cache would keep finding that cache's libraries.
  if [ "$(cat "$dir/web-deps" 2>/dev/null)" != "$cache" ]; then
    rm -f "$dir/CMakeCache.txt"
    mkdir -p "$dir"
    echo "$cache" >"$dir/web-deps"
  fi
  emcmake cmake -S "$PEELWORKS_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=Release \
    -DPEELWORKS_TESTS=OFF -DPEELWORKS_BENCH=OFF \
    -DCMAKE_PREFIX_PATH="$cache/prefix" -DCMAKE_FIND_ROOT_PATH="$cache/prefix" "$@" >/dev/null || return 1
  cmake --build "$dir" -j "${PEELWORKS_WEB_JOBS:-$(nproc)}" --target peelworks || return 1
  echo "Built $dir/site (index.html, peelworks.js, .wasm, .data)"
}
