# The game's language: --lang for one run, the settings' language button (shown at once on the
# open screens, saved under Pref_Language and kept at the next start), a bad --lang refused; the
# two comfort switches beside it, saved at once.
source "$(dirname "$0")/lib.bash"
DATA="$WORK/data"
use_test_garden

expect_exit 2 "$GAME" --headless --frames 1 --lang klingon
echo "$ERR" | grep -q -- "--lang wants" || fail "a bad --lang was not explained: $ERR"

{
    echo "wait 11"
    echo "expect scene GamePlay"
    echo "key Escape"
    echo "wait 0.5"
    echo "expect text @\"UI Popup Setting/Panel/Ribbon/Title\" \"EINSTELLUNGEN\""
    echo "expect text @\"UI Popup Setting/Panel/Button Language/Label\" \"Deutsch\""
    echo "screenshot $WORK/settings_de.png"
    echo "tap @\"UI Popup Setting/Panel/Button Language\""
    echo "wait 0.3"
    echo "expect text @\"UI Popup Setting/Panel/Ribbon/Title\" \"PARAMÈTRES\""
    echo "expect text @\"UI Popup Setting/Panel/Label Language\" \"Langue\""
    echo "expect text @\"UI Popup Setting/Panel/Button Reduce Motion/Label\" \"Non\""
    echo "tap @\"UI Popup Setting/Panel/Button Reduce Motion\""
    echo "tap @\"UI Popup Setting/Panel/Button High Contrast\""
    echo "wait 0.3"
    echo "expect text @\"UI Popup Setting/Panel/Button Reduce Motion/Label\" \"Oui\""
    echo "expect text @\"UI Popup Setting/Panel/Button High Contrast/Label\" \"Oui\""
    echo "quit"
} >"$WORK/switch.txt"
expect_exit 0 "$GAME" --headless --data-dir "$DATA" --lang de --script "$WORK/switch.txt"
expect_exit 0 "$GAME" --data-dir "$DATA" --dump-prefs
echo "$OUT" | grep -q "^Pref_Language	fr$" || fail "the chosen language was not saved: $OUT"
for key in Pref_Reduce_Motion Pref_High_Contrast; do
    echo "$OUT" | grep -q "^$key	1$" || fail "$key was not saved as on: $OUT"
done

# The next start speaks the saved choice; --lang wins for its run and saves nothing.
for run in "PARAMÈTRES:" "AJUSTES:--lang es"; do
    title="${run%%:*}"
    args="${run#*:}"
    {
        echo "wait 11"
        echo "key Escape"
        echo "wait 0.5"
        echo "expect text @\"UI Popup Setting/Panel/Ribbon/Title\" \"$title\""
        echo "quit"
    } >"$WORK/restart.txt"
    # shellcheck disable=SC2086
    expect_exit 0 "$GAME" --headless --data-dir "$DATA" $args --script "$WORK/restart.txt"
done
expect_exit 0 "$GAME" --data-dir "$DATA" --dump-prefs
echo "$OUT" | grep -q "^Pref_Language	fr$" || fail "a --lang run changed the saved language: $OUT"
echo ok
