#!/usr/bin/env bash
# The window program started as the desktop entry starts it: the Exec line
# of the entry, run from the home folder, works in Sternkarten inside the
# pictures folder that user-dirs.dirs names, made on first use; the window
# shows and the first answer set writes the sheets there.
#
# usage: desktop_start.sh PROGRAM DATA_DIR DESKTOP_ENTRY
set -euo pipefail
source "$(dirname "$0")/lib.sh"

program=$(realpath "$1") data=$2 entry=$3
exec_line=$(sed -n 's/^Exec=//p' "$entry")
[[ $exec_line == "sternkarte "* ]] || fail "the entry's Exec line is \"$exec_line\""
read -r -a arguments <<< "${exec_line#sternkarte }"

home=$E2E_TMP/home
mkdir -p "$home/.config"
echo 'XDG_PICTURES_DIR="$HOME/Fotos"' > "$home/.config/user-dirs.dirs"
charts=$home/Fotos/Sternkarten
# The program in the build tree reads its data from the working folder only:
# the data go where the entry's folder will be. The folder itself is made by
# the program, so only Fotos is left missing until then.
mkdir -p "$E2E_TMP/data"
cp -r "$data/." "$E2E_TMP/data/"

start_display openbox
# start_entry: runs the Exec line from the home folder, as a desktop does.
start_entry() {
    (cd "$home" && exec env HOME="$home" XDG_CONFIG_HOME= "$program" "${arguments[@]}") \
        >"$E2E_TMP/program.log" 2>&1 &
    PROGRAM_PID=$!
    E2E_PIDS+=("$PROGRAM_PID")
}

# The first start makes the folder and works in it: without the data there
# it reports the missing file.
start_entry
wait_until 30 "the folder $charts" test -d "$charts"
wait_until 30 "the missing data reported" grep -q "Datei nicht gefunden" "$E2E_TMP/program.log"
cwd=$(readlink "/proc/$PROGRAM_PID/cwd" || true)
[[ -z $cwd || $cwd == "$charts" ]] || fail "the program works in $cwd"
kill "$PROGRAM_PID" 2>/dev/null || true
wait "$PROGRAM_PID" 2>/dev/null || true
echo "ok: \"$exec_line\" made $charts"

# With the data there, the sheets of a set are written into it.
cp -r "$E2E_TMP/data/." "$charts/"
start_entry
wait_until 30 "the main window" find_main_window
for ((i = 0; i < 15; i++)); do answer_dialog ""; done
wait_until 120 "Grundblatt50nB.bmp" test -f "$charts/Grundblatt50nB.bmp"
wait_until 10 "the keyboard back in the main window" main_window_focused
xdotool key space
wait_until 120 "Zeiger50nB.bmp" test -f "$charts/Zeiger50nB.bmp"
xdotool key space
wait_until 120 "Bastelbogen50nB.pdf" test -f "$charts/Bastelbogen50nB.pdf"
caption="sternkarte: Bastelbogen50nB.pdf gespeichert in $(cd "$charts" && pwd -P)"
wait_until 10 "the caption naming $charts" eval '[[ "$(window_name "$MAIN_WINDOW")" == "$caption" ]]'
xdotool key ctrl+c
wait_for_exit 30
((EXIT_STATUS == 0)) || fail "exit status $EXIT_STATUS after Ctrl+C: $(cat "$E2E_TMP/program.log")"
echo "ok: the set is written into $charts"
echo "PASS"
