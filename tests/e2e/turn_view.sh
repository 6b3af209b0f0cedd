#!/usr/bin/env bash
# The turnable planisphere in the window program: after a set of three
# sheets, "d" shows it at the computer's clock; the arrows, Page Down, the
# wheel and a drag on the disc turn it, each by what the caption then names;
# "s" writes the set chart, which must equal the batch tool's set chart for
# the same day, month and time (the PDFs but for their creation time and the
# identifier made from it); Esc
# brings the last prompt back and the program goes on as before.
# With SHOTS set to a folder, the view is kept there as now.png, plus6h.png
# and plus3months.png.
#
# usage: turn_view.sh PROGRAM DATA_DIR BATCH_TOOL
set -euo pipefail
source "$(dirname "$0")/lib.sh"

program=$(realpath "$1") data=$2 batch=$(realpath "$3")
start_display
work=$(make_workdir window "$data")
start_program "$program" "$work"
wait_until 30 "the main window" find_main_window
for ((i = 0; i < 15; i++)); do answer_dialog ""; done
wait_until 120 "the base sheet" test -f "$work/Grundblatt50nB.bmp"
wait_until 10 "the keyboard back in the main window" main_window_focused
xdotool key space
wait_until 120 "the pointer" test -f "$work/Zeiger50nB.bmp"
xdotool key space
wait_until 120 "the kit" test -f "$work/Bastelbogen50nB.pdf"
wait_until 10 "the last prompt" eval '[[ "$(window_name "$MAIN_WINDOW")" == *"Bastelbogen50nB.pdf gespeichert"* ]]'
[[ "$(pixel_colour 1900 540)" == "#FFFFFF" ]] || fail "the last prompt is not white beside the sheet"

# The caption names the moment the view shows: "Karte drehen: 26. Dezember, 21.00 Uhr MEZ".
moment() { window_name "$MAIN_WINDOW" | sed -n 's/^sternkarte: Karte drehen: //p'; }
months=(Januar Februar März April Mai Juni Juli August September Oktober November Dezember)
# minutes_of MOMENT: the minute of the day; day_of, month_of: the date.
minutes_of() { local t=${1#*, }; t=${t%% Uhr*}; echo $((10#${t%.*} * 60 + 10#${t#*.})); }
day_of() { echo "${1%%.*}"; }
month_of() {
    local name=${1#*. }; name=${name%%,*}
    for i in "${!months[@]}"; do [[ ${months[$i]} == "$name" ]] && { echo $((i + 1)); return; }; done
    fail "no month in '$1'"
}
shot() { [[ -z "${SHOTS:-}" ]] || import -window root "$SHOTS/$1.png"; }
# expect_turn KEYS... : the keys move the moment by DELTA minutes (same day).
turned() { [[ "$(moment)" != "$before" ]]; }
expect_minutes() {
    local delta=$1 what=$2
    wait_until 10 "the view turned by $what" turned
    local now_minutes then_minutes
    then_minutes=$(minutes_of "$before") now_minutes=$(minutes_of "$(moment)")
    (((now_minutes - then_minutes + 1440) % 1440 == (delta + 1440) % 1440)) ||
        fail "$what: from '$before' to '$(moment)', expected $delta minutes"
    before=$(moment)
}

# The view: the table grey around the disc, the computer's clock in MEZ.
xdotool key d
wait_until 20 "the view" eval '[[ "$(pixel_colour 1900 540)" == "#DBDBDB" ]]'
wait_until 10 "the moment in the caption" eval '[[ -n "$(moment)" ]]'
before=$(moment)
expected=$(TZ=UTC-1 date +%-d.%-m.%-H.%M)
IFS=. read -r d m h mm <<<"$expected"
[[ $(day_of "$before").$(month_of "$before") == "$d.$m" ]] || fail "the view opens at '$before', now is $expected MEZ"
(( ($(minutes_of "$before") - (h * 60 + 10#$mm) + 1440) % 1440 <= 1 )) || fail "the view opens at '$before', now is $expected MEZ"
sleep 0.3
shot now

for ((i = 0; i < 6; i++)); do xdotool key Right; sleep 0.05; done
wait_until 10 "six hours later" eval '(( ($(minutes_of "$(moment)") - $(minutes_of "$before") + 1440) % 1440 == 360 ))'
before=$(moment)
sleep 0.3
shot plus6h
for ((i = 0; i < 3; i++)); do xdotool key Next; sleep 0.05; done
wait_until 10 "three months later" eval '[[ "$(moment)" != "$before" ]]'
sleep 0.3
[[ $(( ($(month_of "$(moment)") - $(month_of "$before") + 12) % 12 )) == 3 ]] || fail "Page Down x 3: '$before' to '$(moment)'"
[[ $(minutes_of "$(moment)") == $(minutes_of "$before") ]] || fail "Page Down changed the time: '$(moment)'"
before=$(moment)
shot plus3months

xdotool key shift+Left
expect_minutes -10 "Shift+Left"
xdotool click 5
expect_minutes 10 "a notch of the wheel"
# A quarter turn counter-clockwise by hand: six hours on the northern disc.
xdotool mousemove 1260 540 mousedown 1
for a in 15 30 45 60 75 90; do
    xdotool mousemove "$(echo "960 + 300 * c($a * 3.14159265 / 180)" | bc -l | cut -d. -f1)" \
        "$(echo "540 - 300 * s($a * 3.14159265 / 180)" | bc -l | cut -d. -f1)"
    sleep 0.05
done
xdotool mouseup 1
sleep 0.3
expect_minutes 360 "a quarter turn of the disc"

# "s": the set chart of this moment.
set_moment=$(moment)
xdotool key s
wait_until 120 "the set chart's kit" test -f "$work/kombinierteSternkarte.pdf"
test -f "$work/kombinierteSternkarte.bmp" || fail "no kombinierteSternkarte.bmp"
t=$(minutes_of "$set_moment")
reference=$(make_workdir batch "$data")
(cd "$reference" && printf '%s\n' "" "" "" "" "" "" "" "" "" "" "" "" "" j "$(day_of "$set_moment")" \
    "$(month_of "$set_moment")" "$((t / 60)).$(printf %02d $((t % 60)))" | "$batch") >"$E2E_TMP/batch.log" 2>&1 ||
    fail "batch tool failed: $(cat "$E2E_TMP/batch.log")"
cmp "$work/kombinierteSternkarte.bmp" "$reference/kombinierteSternkarte.bmp" ||
    fail "the view's set chart of '$set_moment' differs from the batch tool's"
# The PDF library writes the time into the file, and an identifier made from it.
strip_date() { sed -e 's|/CreationDate (D:[0-9Z+-]*)||' -e 's|/ID \[<[0-9a-f]*><[0-9a-f]*>\]||' "$1"; }
cmp <(strip_date "$work/kombinierteSternkarte.pdf") <(strip_date "$reference/kombinierteSternkarte.pdf") ||
    fail "the view's set chart PDF differs from the batch tool's"

# Esc: the last prompt again, white beside the sheet; the view opens again.
xdotool key Escape
wait_until 10 "the last prompt again" eval '[[ "$(pixel_colour 1900 540)" == "#FFFFFF" ]]'
[[ -z "$(moment)" ]] || fail "the caption still names the view's moment"
xdotool key d
wait_until 20 "the view again" eval '[[ "$(pixel_colour 1900 540)" == "#DBDBDB" ]]'
xdotool key Escape
wait_until 10 "the last prompt again" eval '[[ "$(pixel_colour 1900 540)" == "#FFFFFF" ]]'
program_running || fail "the program ended: $(cat "$E2E_TMP/program.log")"
xdotool key ctrl+c
wait_for_exit 30
((EXIT_STATUS == 0)) || fail "exit status $EXIT_STATUS: $(cat "$E2E_TMP/program.log")"
echo "PASS: turn view"
