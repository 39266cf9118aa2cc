# Shared by the end-to-end scripts: sourced with the game binary as $1 and this folder as $2.
set -u
GAME="$1"
GAME_BIN="$1"  # the build's own binary (GAME may become a wrapper below)
E2E_DIR="$2"
source "$E2E_DIR/test_map.bash"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
export XDG_DATA_HOME="$WORK/xdg-data" XDG_CONFIG_HOME="$WORK/xdg-config" XDG_PICTURES_DIR="$WORK/pictures"

# The shipped schedule opens events by the date (the seasonal one around the new year, the
# endless one at weekends), and an open event adds its banner to the lobby. Scripts meet the
# built-in settings, whose windows lie in the past, unless they pass their own --remote-config or
# set E2E_SCHEDULE=1 before sourcing this file.
#
# Headless runs draw one frame in E2E_DRAW_EVERY (6 unless a script sets it; each screenshot's
# frame is drawn): drawing in software is most of a headless frame's cost and nothing looks at the
# frames between. A run that writes --stats draws every frame, as a player's does.
E2E_DRAW_EVERY="${E2E_DRAW_EVERY:-6}"
echo '{}' >"$WORK/no-events.json"
cat >"$WORK/peelworks" <<WRAP
#!/bin/bash
extra=()
schedule=${E2E_SCHEDULE:-0} headless=0 stats=0
for a in "\$@"; do
    case "\$a" in
        --remote-config) schedule=1 ;;
        --headless) headless=1 ;;
        --stats) stats=1 ;;
    esac
done
[ "\$schedule" = 1 ] || extra+=(--remote-config "$WORK/no-events.json")
[ "\$headless" = 1 ] && [ "\$stats" = 0 ] && [ "$E2E_DRAW_EVERY" != 1 ] && extra+=(--draw-every "$E2E_DRAW_EVERY")
exec "$GAME" "\${extra[@]}" "\$@"
WRAP
chmod +x "$WORK/peelworks"
GAME="$WORK/peelworks"

# returning_player FILE: prefs (for --import-prefs) of a player who has done the first-play
# lesson and met the lobby's first-visit popups (today's login calendar claimed, the challenge
# introduction seen), so a script about something else finds the lobby clear.
returning_player() {
    local claims='[{"indexDay":0,"isLogin":true,"isClaim":true}' d
    for d in 1 2 3 4 5 6; do claims="$claims,{\"indexDay\":$d,\"isLogin\":false,\"isClaim\":false}"; done
    {
        printf 'PREF_KEY_TUTORIAL\t[{"state":0,"IsActive":false,"IsDone":true},{"state":1,"IsActive":false,"IsDone":true}]\n'
        printf 'PREF_INFO_DAILY_LOGIN\t{"RealLoginDay":1,"CurrentNextDay":4102444800}\n'  # next day in 2100
        printf 'PREF_INFO_DAILY_REWARD\t%s]\n' "$claims"
        printf '1st_play_challenge\t1\n'
    } >"$1"
}

# first_lobby_visit: script lines that close what the lobby opens by itself when a new player
# first comes in (the day's login calendar, then the challenge introduction after it), then wait
# until nothing is open and nothing is left to open (the first-visit queue, LobbyFirstVisit).
first_lobby_visit() {
    printf 'key Escape\nwait 0.3\nkey Escape\nwait lobby-clear\n'
}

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

# use_test_garden: points the game at its own assets with main level 0 replaced by a five-sticker
# picture whose spots all show at the start, clear of the interface in portrait and landscape, so
# scripts need no panning whatever the shipped content. Sets PEELWORKS_ASSETS.
use_test_garden() {
    use_test_map MAIN
}

# use_test_map MODE: the same five-sticker picture in place of level 0 of MODE (e.g.
# MODE_CHALLENGE), the rest of the shipped assets linked as they are.
use_test_map() {
    ASSETS="$(cd "$E2E_DIR/../../assets" && pwd)"
    export PEELWORKS_ASSETS="$WORK/assets"
    test_map_assets "$ASSETS" "$PEELWORKS_ASSETS" "$1"
}

# garden_finds [lesson]: script lines that drop the test garden's five stickers, the first in the
# bar onto its spot each time, ending on the win popup. With "lesson" (a new player) the glass
# lesson that follows the first find is taken too: the mask shows round the glass, which is used.
garden_finds() {
    local i
    for ((i = 0; i < 5; i++)); do
        echo "drag @\"Slot 0\" @\"Item $i\" 0.4"
        echo "wait 0.6"
        if [ "$i" = 0 ] && [ "${1:-}" = lesson ]; then
            echo "wait 1"
            echo "expect visible @\"Tutorial Mask\""
            echo "tap @\"Button Hint Glass\""
            echo "wait 1.5"
            echo "expect hidden @\"Tutorial Mask\""
        fi
    done
    echo "wait 6"
    echo "expect visible @\"UI Popup Win\""
}
