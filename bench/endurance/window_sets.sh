#!/usr/bin/env bash
# The window program under Xvfb making SETS sets of sheets in one run, typed
# as a user does with xdotool: the answers in the input dialog (the latitude
# changing each time), a key after each sheet, Esc between the sets. Prints
# the peak and the current resident size after 1, 10 and 50 sets (and after
# the last), from /proc.
#
# usage: bench/endurance/window_sets.sh [PROGRAM] [SETS]
#   default: build/sternkarte, 50 sets
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tests/e2e/lib.sh"
program=$(realpath "${1:-$root/build/sternkarte}")
sets=${2:-50}
latitudes=(50.24 -33.9 10 65.5 -5)

kb() { awk -v key="$1:" '$1 == key {print $2}' "/proc/$PROGRAM_PID/status"; }
new_sheets() { find "$work" -name '*.bmp' -newer "$E2E_TMP/marker" | wc -l; }

start_display
work=$(make_workdir window "$root/data")
start_program "$program" "$work"
wait_until 30 "the main window" find_main_window

printf '%6s %12s %12s %8s\n' sets "peak RSS MB" "RSS MB" "wall s"
start=$SECONDS
for ((set = 1; set <= sets; set++)); do
    touch "$E2E_TMP/marker"
    sleep 0.01  # the sheets' times must be later than the marker's
    answer_dialog ""
    answer_dialog "${latitudes[(set - 1) % ${#latitudes[@]}]}"
    for ((i = 0; i < 13; i++)); do answer_dialog ""; done
    for sheet in 1 2 3; do
        wait_until 120 "sheet $sheet of set $set" eval '(($(new_sheets) >= sheet))'
        wait_until 10 "the keyboard back in the main window" main_window_focused
        ((sheet < 3)) && xdotool key space
    done
    if ((set == 1 || set == 10 || set == 50 || set == sets)); then
        printf '%6d %12.1f %12.1f %8d\n' "$set" "$(echo "$(kb VmHWM) / 1024" | bc -l)" \
            "$(echo "$(kb VmRSS) / 1024" | bc -l)" $((SECONDS - start))
    fi
    ((set < sets)) && xdotool key Escape
done
xdotool key ctrl+c
wait_for_exit 30
((EXIT_STATUS == 0)) || fail "exit status $EXIT_STATUS: $(cat "$E2E_TMP/program.log")"
