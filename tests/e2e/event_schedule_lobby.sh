# The endless event met with no setting at all: a first run on a Saturday shows the lobby's endless
# button, the Wednesday after does not (both in June, outside the seasonal event's window).
E2E_SCHEDULE=1  # the shipped schedule, not the built-in windows
source "$(dirname "$0")/lib.bash"
DATA="$WORK/data"
returning_player "$WORK/returning.txt"
expect_exit 0 "$GAME" --headless --frames 1 --data-dir "$DATA" --import-prefs "$WORK/returning.txt"
write_script open <<'EOF_SCRIPT'
wait 11
expect scene Lobby
expect visible @ButtonEverntEndless
tap @ButtonEverntEndless
wait 1.2
expect visible @"UI Popup Endless"
quit
EOF_SCRIPT
expect_exit 0 "$GAME" --headless --data-dir "$DATA" --now 2026-06-13T10:00:00Z --script "$WORK/open.txt"
write_script closed <<'EOF_SCRIPT'
wait 11
expect scene Lobby
expect hidden @ButtonEverntEndless
quit
EOF_SCRIPT
expect_exit 0 "$GAME" --headless --data-dir "$DATA" --now 2026-06-17T10:00:00Z --script "$WORK/closed.txt"
exit 0
