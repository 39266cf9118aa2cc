# The endless event from the lobby: its button only inside the event's window, the leaderboard
# with the player's row, a free first name change typed into the field, the name kept across a
# restart, the second change priced in keys (too few: the shop), a pasted page of a name refused,
# and `type` with no field to type into.
source "$(dirname "$0")/lib.bash"
DATA="$WORK/data"
returning_player "$WORK/returning.txt"
expect_exit 0 "$GAME" --headless --frames 1 --data-dir "$DATA" --import-prefs "$WORK/returning.txt"
IN_WINDOW=2024-02-10T00:00:00Z  # a Saturday: inside the shipped schedule's weekend window

write_script first <<'EOF_SCRIPT'
wait 11
expect scene Lobby
expect visible @ButtonEverntEndless
tap @ButtonEverntEndless
wait 1.2
expect visible @"UI Popup Endless"
expect visible @"Leaderboard Row 1"
expect text @"Leaderboard Row 1/Name" "Mia"
expect text @"Leaderboard Self/Score" "---"
tap @"Leaderboard Self/Avatar"
wait 0.5
expect visible @"UI Popup Change Name"
expect visible @"Button Confirm/Free"
tap @"Name Field"
type "Mia Starr"
key Backspace
tap @"Button Confirm"
wait 0.5
expect hidden @"UI Popup Change Name"
expect text @"Leaderboard Self/Name" "Mia Star"
quit
EOF_SCRIPT
expect_exit 0 "$GAME" --headless --data-dir "$DATA" --now "$IN_WINDOW" --script "$WORK/first.txt"
expect_exit 0 "$GAME" --data-dir "$DATA" --dump-prefs
echo "$OUT" | grep -q '^quantity_change_name	1$' || fail "one change was not counted: $OUT"
echo "$OUT" | grep -q '^Pref_Save_User_Point	.*"Name":"Mia Star"' || fail "the name was not saved: $OUT"

write_script second <<'EOF_SCRIPT'
wait 11
tap @ButtonEverntEndless
wait 1.2
expect text @"Leaderboard Self/Name" "Mia Star"
tap @"Leaderboard Self/Avatar"
wait 0.5
expect visible @"Button Confirm/Price"
expect text @"Button Confirm/Price/Quantity" "-3"
expect visible @"Button Confirm/Not Enough"
tap @"Name Field"
type "Zed"
tap @"Button Confirm"
wait 0.5
expect visible @"Key Area/Pack Ads Free"
expect hidden @"UI Popup Change Name"
expect hidden @"UI Popup Endless"
quit
EOF_SCRIPT
expect_exit 0 "$GAME" --headless --data-dir "$DATA" --now "$IN_WINDOW" --script "$WORK/second.txt"
expect_exit 0 "$GAME" --data-dir "$DATA" --dump-prefs
echo "$OUT" | grep -q '"Name":"Mia Star"' || fail "a change without the keys went through: $OUT"

# A name of thousands of characters is refused: the popup stays, nothing is stored.
DATA2="$WORK/data2"
expect_exit 0 "$GAME" --headless --frames 1 --data-dir "$DATA2" --import-prefs "$WORK/returning.txt"
{
    echo "wait 11"
    echo "tap @ButtonEverntEndless"
    echo "wait 1.2"
    echo "tap @\"Leaderboard Self/Avatar\""
    echo "wait 0.5"
    echo "tap @\"Name Field\""
    echo "type \"$(head -c 5000 /dev/zero | tr '\0' 'n')\""
    echo "tap @\"Button Confirm\""
    echo "wait 0.5"
    echo "expect visible @\"UI Popup Change Name\""
    echo "quit"
} >"$WORK/long.txt"
expect_exit 0 "$GAME" --headless --data-dir "$DATA2" --now "$IN_WINDOW" --script "$WORK/long.txt"
expect_exit 0 "$GAME" --data-dir "$DATA2" --dump-prefs
echo "$OUT" | grep -q '^quantity_change_name' && fail "a refused name was counted: $OUT"

# Outside the window (a Wednesday) there is no button; typing with no field to type into fails the script.
write_script closed <<'EOF_SCRIPT'
wait 11
expect scene Lobby
expect hidden @ButtonEverntEndless
type "hello"
quit
EOF_SCRIPT
expect_exit 1 "$GAME" --headless --data-dir "$DATA" --now 2025-06-04T00:00:00Z --script "$WORK/closed.txt"
echo "$ERR" | grep -q 'type "hello": no text field has the focus' || fail "the failed type did not say why: $ERR"
exit 0
