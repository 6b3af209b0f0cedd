#!/usr/bin/env bash
# What the 1 ms timer costs while the window program waits: its CPU share
# (user + system time over wall time, from /proc/PID/stat) over SECONDS,
# with the first input dialog open, at the prompt after the base sheet and
# in the turnable view after the set, under Xvfb.
#
# usage: bench/endurance/idle_cpu.sh [PROGRAM] [SECONDS]
#   default: build/sternkarte, 60 seconds
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tests/e2e/lib.sh"
program=$(realpath "${1:-$root/build/sternkarte}")
seconds=${2:-60}
ticks_per_second=$(getconf CLK_TCK)

# utime + stime of the program, in clock ticks (fields 14 and 15; the name
# in field 2 holds no blanks here).
cpu_ticks() { awk '{print $14 + $15}' "/proc/$PROGRAM_PID/stat"; }

measure() {
    local before after
    before=$(cpu_ticks)
    sleep "$seconds"
    after=$(cpu_ticks)
    printf '%-40s %6.2f %% of one core (%d ticks in %d s)\n' "$1" \
        "$(echo "100 * ($after - $before) / ($ticks_per_second * $seconds)" | bc -l)" \
        $((after - before)) "$seconds"
}

start_display
work=$(make_workdir window "$root/data")
start_program "$program" "$work"
wait_until 30 "the main window" find_main_window
wait_until 30 "the first input dialog" find_new_dialog
sleep 1
measure "waiting in the first input dialog"
LAST_DIALOG=""
for ((i = 0; i < 15; i++)); do answer_dialog ""; done
wait_until 120 "the base sheet" test -f "$work/Grundblatt50nB.bmp"
sleep 1
measure "waiting at the prompt after a sheet"
xdotool key space
wait_until 120 "the pointer" test -f "$work/Zeiger50nB.bmp"
xdotool key space
wait_until 120 "the kit" test -f "$work/Bastelbogen50nB.pdf"
sleep 1
xdotool key d
sleep 2
measure "the turnable view, untouched"
xdotool key ctrl+c
wait_for_exit 30
