#!/usr/bin/env bash
# The screen atlas: every screen a player can reach, photographed by the game itself.
#   tools/screen_atlas.sh GAME OUT [SIZE...]
# GAME is a peelworks binary, OUT a folder (made if missing). Each screen is opened the way a
# player opens it, by headless scene scripts (taps, drags, waits, the back key) from a seeded save
# (--import-prefs), at every SIZE (default 540x960 and 1280x720), in the seasonal event and out of
# it (--now, with the shipped schedule; both moments fall on a weekend, so the endless event is
# open in each). It writes the single pictures as OUT/SIZE/SEASON/NN-screen.png and one contact
# sheet per size, OUT/atlas-SIZE.png (the season's row of each screen beside the plain one), and
# prints one line per script that did not run through (the screens it reached are kept).
# CONTACT_SHEET (default: the contact_sheet tool beside GAME's build) lays the sheets out.
set -uo pipefail
source "$(dirname "$(realpath "$0")")/../tests/e2e/test_map.bash"
if [ $# -lt 2 ]; then
    echo "usage: tools/screen_atlas.sh GAME OUT [SIZE...]" >&2
    exit 2
fi
GAME="$(realpath "$1")"
OUT="$(realpath -m "$2")"
shift 2
SIZES=("$@")
[ ${#SIZES[@]} -gt 0 ] || SIZES=(540x960 1280x720)
BUILD="$(dirname "$(dirname "$GAME")")"
SHEET="${CONTACT_SHEET:-$BUILD/tools/contact_sheet/contact_sheet}"
[ -x "$GAME" ] || { echo "screen_atlas: $GAME is not a program" >&2; exit 2; }
[ -x "$SHEET" ] || { echo "screen_atlas: no contact_sheet at $SHEET (set CONTACT_SHEET)" >&2; exit 2; }
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
export XDG_DATA_HOME="$WORK/xdg-data" XDG_CONFIG_HOME="$WORK/xdg-config" XDG_PICTURES_DIR="$WORK/pictures"
declare -A NOW=([season]=2026-12-26T09:00:00Z [plain]=2026-06-13T09:00:00Z)

# Saves the scripts start from. A returning player: the lessons done, today's login calendar
# claimed, the challenge introduced, keys, gems and hints to spend, a few levels won, DIY stickers.
returning() {
    local claims='[{"indexDay":0,"isLogin":true,"isClaim":true}' d i
    for d in 1 2 3 4 5 6; do claims="$claims,{\"indexDay\":$d,\"isLogin\":false,\"isClaim\":false}"; done
    printf 'PREF_KEY_TUTORIAL\t[{"state":0,"IsActive":false,"IsDone":true},{"state":1,"IsActive":false,"IsDone":true}]\n'
    printf 'PREF_INFO_DAILY_LOGIN\t{"RealLoginDay":1,"CurrentNextDay":4102444800}\n'
    printf 'PREF_INFO_DAILY_REWARD\t%s]\n' "$claims"
    printf '1st_play_challenge\t1\n'
    printf 'PREF_SAVE_INFO_KEY_ITEM\t{"QuantityKey":12}\nPREF_SAVE_INFO_GEM_ITEM\t40\n'
    printf 'PREF_SAVE_ITEM_HINT\t[{"EHint":0,"quantityHint":3},{"EHint":1,"quantityHint":3}]\n'
    printf 'PREF_SAVE_ITEM_DIY\t[{"ID":0,"Quantity":2},{"ID":5,"Quantity":1},{"ID":9,"Quantity":1},{"ID":3,"Quantity":2}]\n'
    for i in 0 1 2; do
        printf 'PREF_INFOR_UNLOCK_LEVEL_MODE_MAIN_%d\t{"index":%d,"isUnlock":true,"isClearLevel":true,"CountCurrent":1,"CountAll":1}\n' "$i" "$i"
    done
}
# A player who comes back on a new day: the login calendar and the day's popups open by themselves.
new_day() {
    returning | grep -v -e '^PREF_INFO_DAILY_LOGIN' -e '^PREF_INFO_DAILY_REWARD'
}
returning >"$WORK/returning.txt"
new_day >"$WORK/new_day.txt"
returning | grep -v '^PREF_INFOR_UNLOCK_LEVEL' >"$WORK/first_win.txt"
: >"$WORK/new_player.txt"

# Each script is a list of screens: "shot NAME" lines become screenshots into the run's folder,
# "season LINE" lines run only in the season (where the event's banner opens over the lobby).
# Screens are numbered by their order here, so the sheets read in the order a player meets them.
script_startup() {  # a new player: the start-up screen, the first level with its lesson
    cat <<'EOF'
frames 20
shot loading-start
wait 3
shot loading-progress
wait 8
shot tutorial-first-find
drag @"Slot 0" @"Item 0" 0.4
wait 1.6
shot tutorial-glass
tap @"Button Hint Glass"
wait 1.2
shot hint-glass-in-use
EOF
}
script_lobby() {  # the lobby's pages, tabs and the popups behind its buttons
    cat <<'EOF'
wait 11
key Escape
wait 0.5
shot lobby-levels
tap @"Button Hard"
wait 1
shot lobby-levels-hard
tap @"Button Normal"
wait 0.5
tap @"Tab Keys"
wait 1
shot lobby-keys
tap @"Button Chest"
wait 0.8
shot popup-open-chest
key Escape
wait 0.5
tap @"Tab Shop"
wait 1
shot lobby-shop
tap @"Tab DIY"
wait 1
shot lobby-diy
tap @"Level MODE_DIY 1"
wait 0.8
shot popup-unlock-diy
key Escape
wait 0.5
tap @"Tab Challenge"
wait 1
shot lobby-challenge
tap @"Tab Levels"
wait 1
tap @"Button Settings"
wait 0.8
shot popup-settings
key Escape
wait 0.5
tap @ButtonEverntEndless
wait 1.2
shot popup-endless
tap @"Leaderboard Self/Avatar"
wait 0.6
shot popup-change-name
quit
EOF
}
script_new_day() {  # the popups that open by themselves on a new day, one after another
    cat <<'EOF'
wait 10
shot popup-daily-login
key Escape
wait 0.6
shot popup-after-login
key Escape
wait 0.6
shot popup-after-that
quit
EOF
}
script_level() {  # a main level: the HUD, both hints, the settings, the shop, the win
    cat <<'EOF'
wait 11
season key Escape
season wait 0.5
tap @"Level MAIN 3"
wait 0.4
shot loading-level
wait 4
shot hud-main
tap @"Button Hint Compass"
wait 1.2
shot hint-compass-in-use
wait 3
tap @"Button Hint Glass"
wait 1.2
shot hint-glass-lobby-player
wait 3
key Escape
wait 0.6
shot popup-pause
key Escape
wait 0.5
tap @"Button Shop"
wait 0.8
shot popup-mini-shop
key Escape
wait 0.5
tap @"Key Counter"
wait 0.8
shot popup-key-counter
quit
EOF
}
script_win() {  # the five-sticker test picture won: the win moment and the popup after it
    local i
    echo "wait 11"
    echo "season key Escape"
    echo "season wait 0.5"
    echo "tap @\"Level MAIN 0\""
    echo "wait 4"
    echo "shot hud-test-garden"
    for ((i = 0; i < 4; i++)); do
        echo "drag @\"Slot 0\" @\"Item $i\" 0.4"
        echo "wait 0.6"
    done
    echo "shot hud-one-left"
    echo "drag @\"Slot 0\" @\"Item 4\" 0.4"
    echo "wait 1.5"
    echo "shot win-moment"
    echo "wait 5"
    echo "shot popup-win"
    # In the season the picture is the event's invitation; the win popup opens as it closes.
    echo "season tap @\"UI Popup Win Event/Panel/Button Close\""
    echo "season wait 0.5"
    echo "tap @\"UI Popup Win/Panel/Button View\""
    echo "wait 2.5"
    echo "shot win-view"
    echo "quit"
}
script_challenge() {  # a challenge day: hearts, a miss, the lose popup
    cat <<'EOF'
wait 11
season key Escape
season wait 0.5
tap @"Tab Challenge"
wait 1
tap @"Level MODE_CHALLENGE 0"
wait 4
shot hud-challenge
drag @"Slot 0" @"Item 4" 0.4
wait 0.4
drag @"Slot 0" @"Item 4" 0.4
wait 0.4
drag @"Slot 0" @"Item 4" 0.4
wait 0.6
shot popup-lose-challenge
wait 2
shot popup-lose-challenge-settled
quit
EOF
}
script_endless() {  # the endless event's level
    cat <<'EOF'
wait 11
season key Escape
season wait 0.5
tap @ButtonEverntEndless
wait 1.2
tap @"UI Popup Endless/Panel/Button Play"
wait 4
shot hud-endless
quit
EOF
}
script_diy() {  # DIY: the decorating scene with stickers placed
    cat <<'EOF'
wait 11
season key Escape
season wait 0.5
tap @"Tab DIY"
wait 1
tap @"Level MODE_DIY 0"
wait 4
shot diy-empty
drag @"DIY Slot 0" 150,330 0.4
wait 1
drag @"DIY Slot 0" 380,300 0.4
wait 1
shot diy-decorated
quit
EOF
}

# run SIZE SEASON NAME SEED [MAP_MODE]: one script from a fresh save. Numbers its shots from the
# screens' order in ORDER, writes what did not run through to the failures list.
declare -a ORDER=(startup lobby new_day level win challenge endless diy)
run() {
    local size="$1" season="$2" name="$3" seed="$4" map="${5:-}" n=0 line shots="$OUT/$1/$2"
    local data="$WORK/data-$size-$season-$name" script="$WORK/$size-$season-$name.txt" prefix
    prefix="$(printf '%02d' "$(index_of "$name")")"
    mkdir -p "$shots"
    "script_$name" | while IFS= read -r line; do
        if [[ "$line" == season\ * ]]; then
            [ "$season" = season ] && echo "${line#season }"
        elif [[ "$line" == shot\ * ]]; then
            n=$((n + 1))
            echo "screenshot $shots/$prefix$(printf '%02d' $n)-${line#shot }.png"
        else
            echo "$line"
        fi
    done >"$script"
    local env=()
    [ -n "$map" ] && env=(PEELWORKS_ASSETS="$(test_map "$map")")
    env "${env[@]}" "$GAME" --headless --frames 1 --data-dir "$data" --import-prefs "$seed" >/dev/null 2>&1
    if ! env "${env[@]}" "$GAME" --headless --size "$size" --data-dir "$data" --now "${NOW[$season]}" \
        --script "$script" >"$WORK/$size-$season-$name.out" 2>&1; then
        echo "$size $season $name: $(grep -m1 -e 'script line' -e 'expect' "$WORK/$size-$season-$name.out" ||
            tail -1 "$WORK/$size-$season-$name.out")" >>"$WORK/failures"
    fi
}
index_of() {
    local i
    for i in "${!ORDER[@]}"; do [ "${ORDER[$i]}" = "$1" ] && echo $((i + 1)) && return; done
}
# test_map MODE: the shipped assets with level 0 of MODE replaced by a five-sticker picture whose
# spots all show at the start (the same picture the end-to-end tests play), so a script can win
# or lose a level without panning.
test_map() {
    local mode="$1" dst="$WORK/assets-$1"
    [ -d "$dst" ] || test_map_assets "$(cd "$(dirname "$(realpath "$0")")/../assets" && pwd)" "$dst" "$mode"
    echo "$dst"
}

for mode in MAIN MODE_CHALLENGE; do test_map "$mode" >/dev/null; done

for size in "${SIZES[@]}"; do
    for season in season plain; do
        run "$size" "$season" startup "$WORK/new_player.txt" &
        run "$size" "$season" lobby "$WORK/returning.txt" &
        run "$size" "$season" new_day "$WORK/new_day.txt" &
        run "$size" "$season" level "$WORK/returning.txt" &
        wait
        run "$size" "$season" win "$WORK/first_win.txt" MAIN &
        run "$size" "$season" challenge "$WORK/returning.txt" MODE_CHALLENGE &
        run "$size" "$season" endless "$WORK/returning.txt" &
        run "$size" "$season" diy "$WORK/returning.txt" &
        wait
    done
done


status=0
for size in "${SIZES[@]}"; do
    # One row per screen: the season's picture, then the plain one, so the two read side by side.
    files=()
    for shot in "$OUT/$size/season"/*.png; do
        [ -e "$shot" ] || continue
        base="$(basename "$shot")"
        files+=("$shot")
        [ -e "$OUT/$size/plain/$base" ] && files+=("$OUT/$size/plain/$base")
    done
    w="${size%x*}" h="${size#*x}"
    thumb=$((w > h ? 420 : 240))
    cols=$((w > h ? 4 : 8))
    if [ ${#files[@]} -gt 0 ]; then
        "$SHEET" "$OUT/atlas-$size.png" "$cols" "$thumb" "${files[@]}" || status=1
        echo "$OUT/atlas-$size.png: ${#files[@]} pictures"
    fi
done
if [ -s "$WORK/failures" ]; then
    echo "scripts that did not run through:"
    sort "$WORK/failures"
    status=1
fi
exit $status
