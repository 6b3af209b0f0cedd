# Helpers for driving the window program under a private X server.
# Source it from a test script; every helper fails the test on a timeout.

E2E_PIDS=()

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cleanup() {
    local pid
    for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    [[ -n "${E2E_TMP:-}" ]] && rm -rf "$E2E_TMP"
}
trap cleanup EXIT

E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/sternkarte-e2e.XXXXXX")

# wait_until SECONDS DESCRIPTION COMMAND...: polls COMMAND every 50 ms.
wait_until() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        ((SECONDS < deadline)) || fail "timed out waiting for $what"
        sleep 0.05
    done
}

# start_display [openbox]: an Xvfb of 1920 x 1080 on a free display number,
# with a window manager if asked; exports DISPLAY.
start_display() {
    local fifo="$E2E_TMP/displayfd"
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$fifo" \
        >"$E2E_TMP/xvfb.log" 2>&1 &
    E2E_PIDS+=($!)
    local number
    read -r -t 20 number <"$fifo" || fail "Xvfb did not start: $(cat "$E2E_TMP/xvfb.log")"
    export DISPLAY=":$number"
    if [[ "${1:-}" == openbox ]]; then
        openbox --sm-disable >"$E2E_TMP/openbox.log" 2>&1 &
        E2E_PIDS+=($!)
        wait_until 20 "openbox" window_manager_running
    fi
}

window_manager_running() {
    [[ "$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null)" == *"window id"* ]]
}

# make_workdir NAME DATA_DIR: a working folder holding copies of the data files.
make_workdir() {
    local dir="$E2E_TMP/$1"
    mkdir -p "$dir"
    cp -r "$2/." "$dir/"
    echo "$dir"
}

# start_program PROGRAM DIR: starts it there; sets PROGRAM_PID.
start_program() {
    (cd "$2" && exec "$1") >"$E2E_TMP/program.log" 2>&1 &
    PROGRAM_PID=$!
    E2E_PIDS+=("$PROGRAM_PID")
}

program_running() { kill -0 "$PROGRAM_PID" 2>/dev/null; }

# The windows of the program that are mapped, one id a line.
program_windows() { xdotool search --all --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null; }

window_name() { xdotool getwindowname "$1" 2>/dev/null; }

# Sets MAIN_WINDOW to the program's window that covers the screen.
find_main_window() {
    local id
    for id in $(program_windows); do
        if [[ "$(window_geometry "$id")" == *" 1920 1080" ]]; then
            MAIN_WINDOW=$id
            return 0
        fi
    done
    return 1
}

# Sets DIALOG_WINDOW to a mapped input dialog other than LAST_DIALOG.
LAST_DIALOG=""
find_new_dialog() {
    local id
    for id in $(program_windows); do
        if [[ "$id" != "$LAST_DIALOG" && "$(window_name "$id")" == Eingabe ]]; then
            DIALOG_WINDOW=$id
            return 0
        fi
    done
    return 1
}

# answer_dialog TEXT: waits for the next dialog, types TEXT over the selected
# proposal (nothing for an empty TEXT) and presses Enter.
answer_dialog() {
    wait_until 30 "an input dialog" find_new_dialog
    LAST_DIALOG=$DIALOG_WINDOW
    sleep 0.05
    [[ -n "$1" ]] && xdotool type --delay 10 -- "$1"
    xdotool key Return
}

main_window_focused() { [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$MAIN_WINDOW" ]]; }

# window_geometry ID: "x y width height" of its client area on the screen.
window_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print x, y, w, h}'
}

# pixel_colour X Y: "#RRGGBB" of the screen there.
pixel_colour() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-F]\{6\}' | head -1
}

# wait_for_exit SECONDS: waits for the program to end; sets EXIT_STATUS.
wait_for_exit() {
    wait_until "$1" "the program to end" eval '! program_running'
    EXIT_STATUS=0
    wait "$PROGRAM_PID" || EXIT_STATUS=$?
}
