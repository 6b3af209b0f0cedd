#!/usr/bin/env bash
# The window program without a display: none named, one that does not
# answer, the X server going away while the program waits in the dialog,
# and the dialog destroyed by another client.
# Each time a German message naming the display on standard error and
# status 4, no sheet and no temporary file.
#
# usage: no_display.sh PROGRAM DATA_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"

program=$(realpath "$1") data=$2
NoDisplay=4

# expect_no_display WORK WHAT: the run in WORK ended as it must without a display.
expect_no_display() {
    ((EXIT_STATUS == NoDisplay)) || fail "$2: exit status $EXIT_STATUS: $(cat "$E2E_TMP/program.log")"
    grep -q "^sternkarte: Keine Verbindung zum Bildschirm" "$E2E_TMP/program.log" ||
        fail "$2: message $(cat "$E2E_TMP/program.log")"
    local left
    left=$(cd "$1" && ls | grep -v -x -F -f <(ls "$data") || true)
    [[ -z "$left" ]] || fail "$2: left $left"
    echo "ok: $2: $(head -1 "$E2E_TMP/program.log")"
}

work=$(make_workdir unset "$data")
(unset DISPLAY; start_program "$program" "$work"; wait_for_exit 30; expect_no_display "$work" "DISPLAY unset")

work=$(make_workdir nobody "$data")
(export DISPLAY=:4711; start_program "$program" "$work"; wait_for_exit 30; expect_no_display "$work" "no server at :4711")
grep -q '":4711"' "$E2E_TMP/program.log" || fail "the display is not named"

# Lost while a dialog is open: the server ends under it.
start_display
server=${E2E_PIDS[0]}
work=$(make_workdir lost "$data")
start_program "$program" "$work"
wait_until 30 "the main window" find_main_window
answer_dialog ""
kill "$server"
wait_for_exit 30
expect_no_display "$work" "server ended mid-run"
grep -q "mehr" "$E2E_TMP/program.log" || fail "the loss is not told as a loss"

# The dialog destroyed by another client: a failed request of the program's
# own, not Xlib's English report and status 1. A second server, the first
# one being gone.
rm -f "$E2E_TMP/displayfd"
LAST_DIALOG=""  # the new server may give the same window ids
start_display
work=$(make_workdir closed "$data")
start_program "$program" "$work"
wait_until 30 "the main window" find_main_window
wait_until 30 "an input dialog" find_new_dialog
xdotool windowclose "$DIALOG_WINDOW"
wait_for_exit 30
expect_no_display "$work" "dialog destroyed by another client"
grep -q "X Error" "$E2E_TMP/program.log" && fail "Xlib's own report: $(cat "$E2E_TMP/program.log")"
echo "PASS"
