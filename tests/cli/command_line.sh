#!/bin/bash
# Both programs' command line, with no display and no data files in reach:
# what --help and --version print and end with, and the status 2 of an
# argument or folder that is refused, with a message naming it.
# Usage: command_line.sh VERSION PROGRAM...
set -u
version=$1
shift

work=$(mktemp -d "${TMPDIR:-/tmp}/sternkarte-cli-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/run"
cd "$work/run" || exit 1
out=$work/out.txt err=$work/err.txt
unset DISPLAY WAYLAND_DISPLAY

failures=0
fail() { echo "FAIL: $*"; echo "--- stdout:"; cat "$out"; echo "--- stderr:"; cat "$err"; failures=$((failures + 1)); }

# expect STATUS STDOUT_TEXT STDERR_TEXT PROGRAM ARGUMENT...: the run ends with
# STATUS, each text (when not empty) found in its stream.
expect() {
    local status=$1 out_text=$2 err_text=$3
    shift 3
    "$@" < /dev/null > "$out" 2> "$err"
    local got=$?
    local shown="${1##*/} ${*:2}"
    ((got == status)) || { fail "$shown: status $got, expected $status"; return; }
    [[ -z $out_text ]] || grep -qF -- "$out_text" "$out" || { fail "$shown: no \"$out_text\" on stdout"; return; }
    [[ -z $err_text ]] || grep -qF -- "$err_text" "$err" || { fail "$shown: no \"$err_text\" on stderr"; return; }
    ((status != 0)) || [[ ! -s $err ]] || fail "$shown: a message on stderr"
    ((status == 0)) || [[ ! -s $out ]] || fail "$shown: output on stdout"
    echo "ok: $shown"
}

touch Datei
for program in "$@"; do
    name=${program##*/}
    expect 0 "Aufruf: $name [OPTION]..." "" "$program" --help
    expect 0 "man $name" "" "$program" -h
    expect 0 "" "" "$program" --version
    [[ $(cat "$out") == "$name $version" ]] || fail "--version printed \"$(cat "$out")\", not \"$name $version\""
    "$program" --help > /dev/full 2> "$err"
    status=$?
    ((status == 3)) && grep -qF "$name: Fehler beim Schreiben der Ausgabe" "$err" ||
        fail "$name --help into a full disk: status $status"
    expect 2 "" "$name: Unerwartetes Argument \"50\"" "$program" 50
    expect 2 "" "$name: Unbekannte Option \"--farbig\"" "$program" --farbig
    expect 2 "" "$name: Die Option --ordner braucht einen Ordner" "$program" --ordner
    expect 2 "" "$name: Der Ordner \"Datei\" kann nicht benutzt werden: es ist kein Ordner." "$program" -C Datei
    expect 2 "" "Der Ordner \"Datei/neu\" kann nicht benutzt werden" "$program" --ordner=Datei/neu
    [[ $(ls) == Datei ]] || fail "$name left $(ls | tr '\n' ' ')"
done
((failures == 0)) && echo PASS
