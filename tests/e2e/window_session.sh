#!/usr/bin/env bash
# The window program under a real X server, as a user runs it: the window
# covers the screen without decorations and shows the caption, the questions
# come in the input dialog centred over it, the three sheets follow the
# answers and the keys between them, the print kit follows the set, and
# Ctrl+C ends the program with status 0.
# With a batch tool given, the sheets must equal what it writes for the same
# answers, byte for byte.
#
# usage: window_session.sh openbox|bare PROGRAM DATA_DIR [BATCH_TOOL]
#   openbox: under a window manager, every question answered with Enter;
#   bare:    no window manager, a southern place typed over the proposals.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

mode=$1 program=$(realpath "$2") data=$3 batch=${4:+$(realpath "$4")}
if [[ $mode == openbox ]]; then
    answers=("" "" "" "" "" "" "" "" "" "" "" "" "" "" "")
    sheets=(Grundblatt50nB.bmp Zeiger50nB.bmp Deckblatt50nB.bmp)
    kit=Bastelbogen50nB.pdf
else
    # Each typed answer replaces the selected proposal; lost or appended
    # keys would change the files or the number of questions.
    answers=(j -33.87 4,5 j n j j j Z 151.21 150 j 30 n j)
    sheets=(Grundblatt34sB.bmp Zeiger34sB.bmp Deckblatt34sB.bmp)
    kit=Bastelbogen34sB.pdf
fi

if [[ $mode == openbox ]]; then start_display openbox; else start_display; fi
work=$(make_workdir window "$data")
start_program "$program" "$work"

wait_until 30 "the main window" find_main_window
geometry=$(window_geometry "$MAIN_WINDOW")
[[ "$geometry" == "0 0 1920 1080" ]] || fail "main window at x y w h = $geometry"
caption=$(window_name "$MAIN_WINDOW")
[[ "$caption" == sternkarte || "$caption" == "sternkarte: "* ]] || fail "caption '$caption'"
if [[ $mode == openbox ]]; then
    state=$(xprop -id "$MAIN_WINDOW" _NET_WM_STATE)
    [[ "$state" == *_NET_WM_STATE_FULLSCREEN* ]] || fail "main window not full-screen: $state"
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
# Around the intro page and the dialog the window is white.
[[ "$(pixel_colour 1900 1060)" == "#FFFFFF" ]] || fail "main window not white: $(pixel_colour 1900 1060)"
# A dialog of fixed size, transient for the main window.
hints=$(xprop -id "$DIALOG_WINDOW" WM_NORMAL_HINTS WM_TRANSIENT_FOR)
[[ "$hints" == *"minimum size: $dw by $dh"* && "$hints" == *"maximum size: $dw by $dh"* ]] ||
    fail "dialog not of fixed size: $hints"
[[ $(($(sed -n 's/.*window id # //p' <<<"$hints"))) == $((MAIN_WINDOW)) ]] ||
    fail "dialog not transient for the main window: $hints"
if [[ $mode == openbox ]]; then
    actions=$(xprop -id "$DIALOG_WINDOW" _NET_WM_ALLOWED_ACTIONS)
    [[ "$actions" != *MAXIMIZE* && "$actions" != *RESIZE* ]] || fail "the dialog can be resized: $actions"
    # openbox offers to minimise it all the same; the dialog comes back.
    xdotool windowminimize "$DIALOG_WINDOW"
    wait_until 10 "the minimised dialog back" eval \
        '[[ "$(xprop -id "$DIALOG_WINDOW" WM_STATE)" == *"window state: Normal"* ]]'
fi

for answer in "${answers[@]}"; do answer_dialog "$answer"; done

# Keys between the sheets: any key draws the next one.
wait_until 120 "${sheets[0]}" test -f "$work/${sheets[0]}"
wait_until 10 "the keyboard back in the main window" main_window_focused
xdotool key space
wait_until 120 "${sheets[1]}" test -f "$work/${sheets[1]}"
xdotool key x
wait_until 120 "${sheets[2]}" test -f "$work/${sheets[2]}"
# The kit comes whole under its name: the instructions and the three sheets.
wait_until 60 "$kit" test -f "$work/$kit"
pages=$(pdfinfo "$work/$kit" | sed -n 's/^Pages: *//p')
[[ $pages == 4 ]] || fail "$kit has ${pages:-no} pages, expected 4"
program_running || fail "the program ended early: $(cat "$E2E_TMP/program.log")"
# Until the next step the caption names the file just saved, the kit after
# the cover, and its folder.
saved_caption="sternkarte: $kit gespeichert in $(cd "$work" && pwd -P)"
wait_until 10 "the caption naming $kit" eval '[[ "$(window_name "$MAIN_WINDOW")" == "$saved_caption" ]]'

# After the cover sheet Esc starts the questions again, the window stays, and
# Enter keeps every last answer; the base sheet follows at once.
touch "$E2E_TMP/before-rerun"
xdotool key Escape
for ((i = 0; i < ${#answers[@]}; i++)); do answer_dialog ""; done
wait_until 120 "${sheets[0]} again" test "$work/${sheets[0]}" -nt "$E2E_TMP/before-rerun"
wait_until 10 "the keyboard back in the main window" main_window_focused
xdotool key ctrl+c
wait_for_exit 30
((EXIT_STATUS == 0)) || fail "exit status $EXIT_STATUS after Ctrl+C: $(cat "$E2E_TMP/program.log")"

if [[ -n "$batch" ]]; then
    reference=$(make_workdir batch "$data")
    (cd "$reference" && printf '%s\n' "${answers[@]}" | "$batch") >"$E2E_TMP/batch.log" 2>&1 ||
        fail "batch tool failed: $(cat "$E2E_TMP/batch.log")"
    for sheet in "${sheets[@]}"; do
        cmp "$work/$sheet" "$reference/$sheet" || fail "$sheet differs from the batch tool's"
    done
fi
echo "PASS: $mode"
