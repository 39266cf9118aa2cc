# A new player's first steps: the first level opens with the hand showing the first drag; placing
# a sticker ends it and, a second later, the mask shows round the glass with a free glass given;
# using it ends the lesson, and the next launch opens the lobby. A player who leaves during the
# glass lesson gets it again at the next launch, still in the first level.
source "$(dirname "$0")/lib.bash"
use_test_garden
{
    echo "wait 11"
    echo "expect scene GamePlay"
    echo "expect visible @\"Tutorial Hand\""
    echo "expect hidden @\"Tutorial Mask\""
    echo "wait 3"
    echo "expect visible @\"Tutorial Hand\""
    echo "screenshot $WORK/hand.png"
    echo "drag @\"Slot 0\" @\"Item 0\" 0.4"
    echo "wait 0.3"
    echo "expect hidden @\"Tutorial Hand\""
    echo "wait 1.5"
    echo "expect visible @\"Tutorial Mask\""
    echo "expect text @\"Glass Counter/Text\" \"1\""
    echo "screenshot $WORK/mask.png"
    echo "tap @\"Button Hint Glass\""
    echo "wait 1.5"
    echo "expect hidden @\"Tutorial Mask\""
    echo "expect hidden @\"Glass Counter\""
    echo "expect visible @\"Button Hint Glass/Video Badge\""
    echo "quit"
} >"$WORK/first.txt"
expect_exit 0 "$GAME" --headless --data-dir "$WORK/new" --script "$WORK/first.txt"
[ -s "$WORK/hand.png" ] && [ -s "$WORK/mask.png" ] || fail "the lesson's screenshots were not written"
printf 'wait 11\nexpect scene Lobby\nquit\n' >"$WORK/next.txt"
expect_exit 0 "$GAME" --headless --data-dir "$WORK/new" --script "$WORK/next.txt"

# Leaving during the glass lesson.
{
    echo "wait 11"
    echo "drag @\"Slot 0\" @\"Item 0\" 0.4"
    echo "wait 2"
    echo "expect visible @\"Tutorial Mask\""
    echo "quit"
} >"$WORK/leave.txt"
expect_exit 0 "$GAME" --headless --data-dir "$WORK/left" --script "$WORK/leave.txt"
{
    echo "wait 11"
    echo "expect scene GamePlay"
    echo "expect hidden @\"Tutorial Hand\""
    echo "wait 1.5"
    echo "expect visible @\"Tutorial Mask\""
    echo "expect text @\"Glass Counter/Text\" \"1\""
    echo "quit"
} >"$WORK/back.txt"
expect_exit 0 "$GAME" --headless --data-dir "$WORK/left" --script "$WORK/back.txt"
exit 0
