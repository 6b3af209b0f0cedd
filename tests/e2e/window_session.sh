#!/usr/bin/env bash
# The window program under a real X server, as a user runs it: the window
# covers the screen without decorations and shows the caption, the questions
# come in the input dialog centred over it, the three sheets follow the
# answers and the keys between them, and Ctrl+C ends the program with status 0.
# With a batch tool given, the sheets must equal the batch tool's byte for byte.
#
# usage: window_session.sh openbox|bare PROGRAM DATA_DIR [BATCH_TOOL]
#   openbox: under a window manager, every question answered with Enter;
#   bare:    no window manager, the default answers typed out in full.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

mode=$1 program=$2 data=$3 batch=${4:-}
sheets=(Grundblatt50nB.bmp Zeiger50nB.bmp Deckblatt50nB.bmp)
# What the defaults are, typed: each replaces the selected proposal.
typed_defaults=(j 50.24 4.5 j j j n j Z 7.36 15 j 45 n n)

if [[ $mode == openbox ]]; then start_display openbox; else start_display; fi
work=$(make_workdir window "$data")
start_program "$program" "$work"

wait_until 30 "the main window" find_main_window
geometry=$(window_geometry "$MAIN_WINDOW")
[[ "$geometry" == "0 0 1920 1080" ]] || fail "main window at x y w h = $geometry"
caption=$(window_name "$MAIN_WINDOW")
[[ "$caption" == sternkarte || "$caption" == "sternkarte: "* ]] || fail "caption '$caption'"
if [[ $mode == openbox ]]; then
    xprop -id "$MAIN_WINDOW" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN ||
        fail "main window not full-screen: $(xprop -id "$MAIN_WINDOW" _NET_WM_STATE)"
    extents=$(xprop -id "$MAIN_WINDOW" _NET_FRAME_EXTENTS)
    [[ "$extents" == *"= 0, 0, 0, 0" ]] || fail "main window decorated: $extents"
fi

# The first dialog stands centred over the window (under a window manager
# its frame may shift it by the height of the title bar).
wait_until 30 "the first input dialog" find_new_dialog
read -r dx dy dw dh <<<"$(window_geometry "$DIALOG_WINDOW")"
tolerance=$([[ $mode == openbox ]] && echo 30 || echo 1)
((${dx} + dw / 2 - 960 <= 1 && 960 - (dx + dw / 2) <= 1)) || fail "dialog not centred: x $dx, width $dw"
((dy + dh / 2 - 540 <= tolerance && 540 - (dy + dh / 2) <= tolerance)) ||
    fail "dialog not centred: y $dy, height $dh"

for answer in "${typed_defaults[@]}"; do
    if [[ $mode == openbox ]]; then answer_dialog ""; else answer_dialog "$answer"; fi
done

# Keys between the sheets: any key draws the next one.
wait_until 120 "${sheets[0]}" test -f "$work/${sheets[0]}"
wait_until 10 "the keyboard back in the main window" main_window_focused
xdotool key space
wait_until 120 "${sheets[1]}" test -f "$work/${sheets[1]}"
xdotool key x
wait_until 120 "${sheets[2]}" test -f "$work/${sheets[2]}"
program_running || fail "the program ended early: $(cat "$E2E_TMP/program.log")"

# After the cover sheet Esc starts the questions again, the window stays, and
# Enter keeps every last answer; the base sheet follows at once.
touch "$E2E_TMP/before-rerun"
xdotool key Escape
for ((i = 0; i < ${#typed_defaults[@]}; i++)); do answer_dialog ""; done
wait_until 120 "${sheets[0]} again" test "$work/${sheets[0]}" -nt "$E2E_TMP/before-rerun"
wait_until 10 "the keyboard back in the main window" main_window_focused
xdotool key ctrl+c
wait_for_exit 30
((EXIT_STATUS == 0)) || fail "exit status $EXIT_STATUS after Ctrl+C: $(cat "$E2E_TMP/program.log")"

if [[ -n "$batch" ]]; then
    reference=$(make_workdir batch "$data")
    (cd "$reference" && printf '\n%.0s' {1..15} | "$batch") >"$E2E_TMP/batch.log" 2>&1 ||
        fail "batch tool failed: $(cat "$E2E_TMP/batch.log")"
    for sheet in "${sheets[@]}"; do
        cmp "$work/$sheet" "$reference/$sheet" || fail "$sheet differs from the batch tool's"
    done
fi
echo "PASS: $mode"
