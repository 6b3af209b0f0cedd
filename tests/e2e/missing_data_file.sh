#!/usr/bin/env bash
# A data file missing in the middle of a sheet: the window program shows one
# message box naming the file (the timer must not re-enter the failing step
# behind it), says the same on standard error, and ends with status 1 once the
# message is confirmed.
#
# usage: missing_data_file.sh PROGRAM DATA_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"

program=$(realpath "$1") data=$2
start_display
work=$(make_workdir window "$data")
rm "$work/STERNB.LIN"
start_program "$program" "$work"

wait_until 30 "the main window" find_main_window
for ((i = 0; i < 15; i++)); do answer_dialog ""; done

# The windows besides the main window and the input dialogs: the last dialog
# can still be mapped for a moment after its Enter, on a busy machine, and one
# that is gone before its name is read is no window either.
other_windows() {
    local id name
    for id in $(program_windows); do
        name=$(window_name "$id") || continue
        [[ "$id" != "$MAIN_WINDOW" && "$name" != Eingabe ]] && echo "$id"
    done
    return 0
}
wait_until 30 "the message box" eval '[[ -n "$(other_windows)" ]]'
sleep 0.5
boxes=$(other_windows | wc -l)
((boxes == 1)) || fail "$boxes windows besides the main window, expected one message box"
xdotool key Return
wait_for_exit 30
((EXIT_STATUS == 1)) || fail "exit status $EXIT_STATUS"
grep -q "STERNB.LIN" "$E2E_TMP/program.log" || fail "no message naming the file: $(cat "$E2E_TMP/program.log")"
[[ -z "$(ls "$work"/*.bmp 2>/dev/null)" ]] || fail "a sheet was written"
echo "PASS"
