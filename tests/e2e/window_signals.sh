#!/usr/bin/env bash
# The window program ended by a signal in the middle of saving a sheet: it
# ends by that signal, and no temporary file remains. The preloaded shim
# (tests/robustness/write_shim.cpp) slows each write of a file, and takes
# unnamed files away so that the sheet is written under a temporary name
# for as long as the write lasts; the signal comes once that name is there.
#
# usage: window_signals.sh PROGRAM DATA_DIR SHIM
set -euo pipefail
source "$(dirname "$0")/lib.sh"

program=$(realpath "$1") data=$2 shim=$(realpath "$3")
export LD_PRELOAD=$shim SHIM_DELAY_US=20000
# The shim is loaded before a sanitizer's run-time, which must allow it.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0"
ulimit -c 0  # SIGQUIT would leave a core file
start_display

temporaries() { ls "$1" | grep -F '.sternkarte-tmp-' || true; }

for case in TERM:named INT:named HUP:named QUIT:named TERM:unnamed; do
    signal=${case%:*} kind=${case#*:}
    if [[ $kind == named ]]; then export SHIM_NO_TMPFILE=1; else unset SHIM_NO_TMPFILE; fi
    work=$(make_workdir "window-$signal-$kind" "$data")
    start_program "$program" "$work"
    wait_until 30 "the main window" find_main_window
    for ((i = 0; i < 15; i++)); do answer_dialog ""; done
    if [[ $kind == named ]]; then
        wait_until 60 "the base sheet's temporary file" eval '[[ -n "$(temporaries "$work")" ]]'
    else
        sleep 0.5  # somewhere in the sheet's drawing or writing
    fi
    kill "-$signal" "$PROGRAM_PID"
    wait_for_exit 30
    number=$(kill -l "$signal")
    ((EXIT_STATUS == 128 + number)) || fail "SIG$signal ($kind): exit status $EXIT_STATUS"
    [[ -z "$(temporaries "$work")" ]] || fail "SIG$signal ($kind) left $(temporaries "$work")"
    [[ $kind == unnamed || ! -e "$work/Grundblatt50nB.bmp" ]] || fail "SIG$signal: the base sheet was completed"
    echo "SIG$signal during a save ($kind temporary file): ended by it, nothing left"
done
echo "PASS"
