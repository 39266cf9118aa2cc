# DIY decorating: a player with gems and stickers (seeded with --import-prefs) buys a background,
# places three stickers, quits, starts again and finds them where they were, with the counts
# left; too few gems buy nothing and lead to the shop; a first main win pays a sticker that the
# next DIY visit hands over with the new-sticker popup.
source "$(dirname "$0")/lib.bash"

returning_player "$WORK/seed.txt"
printf 'PREF_SAVE_INFO_GEM_ITEM\t30\nPREF_SAVE_ITEM_DIY\t[{"ID":0,"Quantity":2},{"ID":5,"Quantity":1},{"ID":9,"Quantity":1}]\n' \
    >>"$WORK/seed.txt"

# Park Day (background 1) costs 25 of the 30 gems.
write_script decorate <<'EOF2'
wait 11
expect scene Lobby
tap @"Tab DIY"
wait 1
tap @"Level MODE_DIY 1"
wait 1
expect visible @"UI Popup Unlock Map DIY"
expect text @"UI Popup Unlock Map DIY/Panel/Price/Text" "-25"
expect text @"UI Popup Unlock Map DIY/Panel/Price Desc" "Unlock item Park Day with 25 gems?"
tap @"UI Popup Unlock Map DIY/Panel/Button Buy"
wait 1
expect hidden @"UI Popup Unlock Map DIY"
expect text @"Gem Counter/Text" "5"
tap @"Tab DIY"
wait 1
tap @"Level MODE_DIY 1"
wait 4
expect scene "GamePlay DIY"
expect text @"Select Bar DIY/Progress Text" " Sticker: 4"
drag @"DIY Slot 0" 150,330 0.4
wait 1
drag @"DIY Slot 0" 380,300 0.4
wait 1
expect hidden @"DIY Slot 0"
drag @"DIY Slot 1" 270,480 0.4
wait 1.5
expect visible @"DIY Item 0"
expect visible @"DIY Item 1"
expect visible @"DIY Item 2"
expect text @"Select Bar DIY/Progress Text" " Sticker: 1"
locate @"DIY Item 0"
locate @"DIY Item 1"
locate @"DIY Item 2"
quit
EOF2
expect_exit 0 "$GAME" --headless --data-dir "$WORK/data" --import-prefs "$WORK/seed.txt" --script "$WORK/decorate.txt"
PLACED="$(echo "$OUT" | grep -o '[0-9]*,[0-9]*')"
[ "$(echo "$PLACED" | wc -l)" = 3 ] || fail "three placed stickers located: $OUT"

write_script again <<'EOF2'
wait 11
tap @"Tab DIY"
wait 1
tap @"Level MODE_DIY 1"
wait 4
expect scene "GamePlay DIY"
expect hidden @"DIY Item 3"
expect text @"Select Bar DIY/Progress Text" " Sticker: 1"
expect visible @"DIY Slot 2"
expect hidden @"DIY Slot 0"
locate @"DIY Item 0"
locate @"DIY Item 1"
locate @"DIY Item 2"
quit
EOF2
expect_exit 0 "$GAME" --headless --data-dir "$WORK/data" --script "$WORK/again.txt"
[ "$(echo "$OUT" | grep -o '[0-9]*,[0-9]*')" = "$PLACED" ] ||
    fail "the stickers moved after a restart: before $PLACED, after $(echo "$OUT" | grep -o '[0-9]*,[0-9]*')"
# The same in a real window, where one can be made: the stickers are where they were left.
if command -v xvfb-run >/dev/null; then
    # The desktop's own libraries keep a few allocations to the end (see window.sh).
    printf 'leak:libdbus-1.so\nleak:libX11.so\nleak:libxcb.so\nleak:libGLX_mesa.so\nleak:swrast_dri.so\nleak:libLLVM\n' \
        >"$WORK/lsan.supp"
    expect_exit 0 env "LSAN_OPTIONS=suppressions=$WORK/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}" \
        xvfb-run -a -n "$((200 + $$ % 3000))" -s "-screen 0 1280x1024x24" "$GAME" --consent given --data-dir "$WORK/data" --script "$WORK/again.txt"
    [ "$(echo "$OUT" | grep -o '[0-9]*,[0-9]*')" = "$PLACED" ] ||
        fail "in a window the stickers moved: before $PLACED, after $(echo "$OUT" | grep -o '[0-9]*,[0-9]*')"
fi
expect_exit 0 "$GAME" --data-dir "$WORK/data" --dump-prefs
echo "$OUT" | grep -q "^KEY_UNLOCK_DIY_1	1$" || fail "background 1 is not bought: $OUT"
echo "$OUT" | grep -q "^PREF_SAVE_INFO_GEM_ITEM	5$" || fail "the price was not paid: $OUT"
echo "$OUT" | grep -q '^PREF_SAVE_ITEM_DIY	\[{"ID":0,"Quantity":0},{"ID":5,"Quantity":0},{"ID":9,"Quantity":1}\]$' ||
    fail "the counts after three placements: $(echo "$OUT" | grep PREF_SAVE_ITEM_DIY)"

# Download saves the decorated background as a won picture is saved: after the video, drawn at
# 2048 pixels on its long side, under the background's name.
write_script download <<'EOF2'
wait 11
tap @"Tab DIY"
wait 1
tap @"Level MODE_DIY 1"
wait 4
expect scene "GamePlay DIY"
expect visible @"Button Download"
tap @"Button Download"
wait 1
expect visible @"Ad Overlay"
wait 8
tap @"Button Close Ad"
wait 2
expect hidden @"Ad Overlay"
quit
EOF2
expect_exit 0 "$GAME" --headless --ads fill --data-dir "$WORK/data" --script "$WORK/download.txt"
SAVED="$XDG_PICTURES_DIR/Pagora Varnel Studio/Park Day.png"
[ -s "$SAVED" ] || fail "no picture of the background was saved: $(ls -R "$XDG_PICTURES_DIR" 2>&1)"
[ "$(od -An -tu1 -j16 -N8 "$SAVED" | awk '{ print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8 }')" = 2048x1536 ] ||
    fail "the saved background is not 2048x1536"

# Five gems do not buy Seaside (50): nothing changes and the shop opens.
write_script short <<'EOF2'
wait 11
tap @"Tab DIY"
wait 1
tap @"Level MODE_DIY 2"
wait 1
tap @"UI Popup Unlock Map DIY/Panel/Button Buy"
wait 1
expect hidden @"UI Popup Unlock Map DIY"
expect visible @"Gem Count"
expect text @"Gem Counter/Text" "5"
quit
EOF2
expect_exit 0 "$GAME" --headless --data-dir "$WORK/data" --script "$WORK/short.txt"
expect_exit 0 "$GAME" --data-dir "$WORK/data" --dump-prefs
! echo "$OUT" | grep -q "^KEY_UNLOCK_DIY_2" || fail "background 2 was unlocked without its gems"

# A new player's first win pays stickers of its picture (three of the garden's five), shown on
# the win popup; the next DIY visit hands over the first with the new-sticker popup.
use_test_garden
{
    echo "wait 11"
    garden_finds lesson
    echo "expect visible @\"UI Popup Win/Panel/Sticker Reward\""
    echo "expect text @\"UI Popup Win/Panel/Sticker Reward/Text\" \"+3\""
    echo "tap @\"UI Popup Win/Panel/Button Lobby\""
    echo "wait 4"
    echo "expect scene Lobby"
    first_lobby_visit
    echo "tap @\"Tab DIY\""
    echo "wait 1"
    echo "tap @\"Level MODE_DIY 0\""
    echo "wait 4"
    echo "expect scene \"GamePlay DIY\""
    echo "expect visible @\"UI Popup NEW STICKER\""
    echo "tap @\"UI Popup NEW STICKER/Panel/Button Claim\""
    echo "wait 1"
    echo "expect hidden @\"UI Popup NEW STICKER\""
    echo "expect visible @\"DIY Slot 0\""
    echo "expect text @\"Select Bar DIY/Progress Text\" \" Sticker: 3\""
    echo "quit"
} >"$WORK/grant.txt"
expect_exit 0 "$GAME" --headless --ads nofill --data-dir "$WORK/grant" --script "$WORK/grant.txt"
