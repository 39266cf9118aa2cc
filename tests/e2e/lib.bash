# Shared by the end-to-end scripts: sourced with the game binary as $1 and this folder as $2.
set -u
GAME="$1"
E2E_DIR="$2"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
export XDG_DATA_HOME="$WORK/xdg-data" XDG_CONFIG_HOME="$WORK/xdg-config" XDG_PICTURES_DIR="$WORK/pictures"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# expect_exit CODE command...: runs the command, checks its exit code, keeps its output in $OUT/$ERR.
expect_exit() {
    local want="$1"; shift
    "$@" >"$WORK/out" 2>"$WORK/err"
    local got=$?
    OUT="$(cat "$WORK/out")"
    ERR="$(cat "$WORK/err")"
    if [ "$got" -ne "$want" ]; then
        echo "--- stdout"; cat "$WORK/out"; echo "--- stderr"; cat "$WORK/err"
        fail "expected exit $want, got $got from: $*"
    fi
}

# run_script NAME <<'EOF' ... EOF: writes the script to $WORK/NAME.txt and runs it headless.
write_script() {
    cat >"$WORK/$1.txt"
}
