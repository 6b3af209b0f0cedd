#!/bin/bash
# Runs sternkarte-batch in a fresh working folder holding the data files.
# Usage: batch_test.sh CASE BATCH_EXE DATA_DIR INSTALLED_DATA_DIR
set -u
case_name=$1 batch=$2 data=$3 installed=$4

work=$(mktemp -d "${TMPDIR:-/tmp}/sternkarte-batch-XXXXXX")
trap 'rm -rf "$work"' EXIT
cp "$data"/* "$work"/
cd "$work" || exit 1

fail() { echo "FAIL: $*"; echo "--- stdout:"; cat out.txt; echo "--- stderr:"; cat err.txt; exit 1; }
empty_lines() { for ((i = 0; i < $1; i++)); do echo; done; }
# Uncompressed 24-bit BMP of 2680 x 2280 pixels: 54 header bytes, rows of 8040.
sheet_size=$((54 + 2680 * 3 * 2280))
# The files, sheets and print kits, written and listed; no others listed.
expect_files() {
    for name in "$@"; do
        [[ -f $name ]] || fail "$name was not written"
        if [[ $name == *.bmp ]]; then
            [[ $(stat -c %s "$name") -eq $sheet_size ]] || fail "$name has the wrong size"
        else
            [[ $(head -c 5 "$name") == %PDF- ]] || fail "$name is no PDF"
        fi
        grep -qxF "$name" out.txt || fail "$name was not listed"
    done
    [[ $(wc -l < out.txt) -eq $# ]] || fail "more files listed than written"
}

case $case_name in
defaults)
    empty_lines 15 | "$batch" > out.txt 2> err.txt || fail "status $?"
    expect_files Grundblatt50nB.bmp Zeiger50nB.bmp Deckblatt50nB.bmp Bastelbogen50nB.pdf
    ;;
two_latitudes_with_windows_input)
    # The second set proposes the first set's answers; only the latitude changes.
    { empty_lines 15; printf '\r\n-33.9\r\n'; empty_lines 13; } | "$batch" > out.txt 2> err.txt || fail "status $?"
    expect_files Grundblatt50nB.bmp Zeiger50nB.bmp Deckblatt50nB.bmp Bastelbogen50nB.pdf \
        Grundblatt34sB.bmp Zeiger34sB.bmp Deckblatt34sB.bmp Bastelbogen34sB.pdf
    ;;
missing_data_file)
    [[ -e $installed/STERNE.DAT ]] && { echo "an installed STERNE.DAT would be found"; exit 77; }
    rm STERNE.DAT
    empty_lines 15 | "$batch" > out.txt 2> err.txt
    status=$?
    [[ $status -eq 1 ]] || fail "status $status, expected 1"
    grep -q "Datei nicht gefunden: STERNE.DAT" err.txt || fail "no message naming STERNE.DAT"
    [[ ! -e Grundblatt50nB.bmp ]] || fail "a base sheet was written"
    ;;
sheet_not_writable)
    mkdir Grundblatt50nB.bmp  # in the way of the base sheet, also for root
    empty_lines 15 | "$batch" > out.txt 2> err.txt
    status=$?
    [[ $status -eq 3 ]] || fail "status $status, expected 3"
    grep -q "Grundblatt50nB.bmp kann nicht geschrieben werden" err.txt || fail "no message naming the sheet"
    [[ ! -s out.txt ]] || fail "a sheet was listed"
    ;;
installed_anywhere)
    # Installed under a prefix of its own, run from a folder without data.
    prefix=$(mktemp -d "${TMPDIR:-/tmp}/sternkarte-prefix-XXXXXX")
    trap 'rm -rf "$work" "$prefix"' EXIT
    cmake --install "$(dirname "$batch")" --prefix "$prefix" > /dev/null || fail "install failed"
    rm -f ./*.CHR ./*.DAT ./*.LIN ./*.txt ./*.md
    empty_lines 15 | "$prefix/bin/sternkarte-batch" > out.txt 2> err.txt || fail "status $?"
    expect_files Grundblatt50nB.bmp Zeiger50nB.bmp Deckblatt50nB.bmp Bastelbogen50nB.pdf
    ;;
build_tree_reads_no_share)
    # A program outside a bin/ folder is no installed one: data two folders
    # above it (here in a folder anyone might have made) are not read.
    tree=$(mktemp -d "${TMPDIR:-/tmp}/sternkarte-tree-XXXXXX")
    trap 'rm -rf "$work" "$tree"' EXIT
    mkdir -p "$tree/build" "$tree/share/sternkarte"
    cp "$batch" "$tree/build/"
    cp "$data"/* "$tree/share/sternkarte/"
    rm -f ./*.CHR ./*.DAT ./*.LIN ./*.txt ./*.md
    empty_lines 15 | "$tree/build/sternkarte-batch" > out.txt 2> err.txt
    status=$?
    [[ $status -eq 1 ]] || fail "status $status, expected 1"
    grep -q "Datei nicht gefunden: LITT.CHR" err.txt || fail "no message naming LITT.CHR"
    ;;
installed_share_writable_by_others)
    prefix=$(mktemp -d "${TMPDIR:-/tmp}/sternkarte-prefix-XXXXXX")
    trap 'rm -rf "$work" "$prefix"' EXIT
    cmake --install "$(dirname "$batch")" --prefix "$prefix" > /dev/null || fail "install failed"
    chmod 0777 "$prefix/share"
    rm -f ./*.CHR ./*.DAT ./*.LIN ./*.txt ./*.md
    empty_lines 15 | "$prefix/bin/sternkarte-batch" > out.txt 2> err.txt
    status=$?
    [[ $status -eq 3 ]] || fail "status $status, expected 3"
    grep -q "kann nicht gelesen werden: der Ordner $prefix/share ist auch f" err.txt || fail "no message naming the folder"
    [[ -z $(ls ./*.bmp 2> /dev/null) ]] || fail "sheets were written"
    ;;
folder_given)
    # The installed tool run from a folder without data, writing into a new one.
    prefix=$(mktemp -d "${TMPDIR:-/tmp}/sternkarte-prefix-XXXXXX")
    trap 'rm -rf "$work" "$prefix"' EXIT
    cmake --install "$(dirname "$batch")" --prefix "$prefix" > /dev/null || fail "install failed"
    rm -f ./*.CHR ./*.DAT ./*.LIN ./*.txt ./*.md
    empty_lines 15 | "$prefix/bin/sternkarte-batch" -C Karten/neu > out.txt 2> err.txt || fail "status $?"
    mv out.txt err.txt Karten/neu/ && cd Karten/neu || exit 1
    expect_files Grundblatt50nB.bmp Zeiger50nB.bmp Deckblatt50nB.bmp Bastelbogen50nB.pdf
    [[ -z $(ls "$work"/*.bmp 2> /dev/null) ]] || fail "sheets were written in the starting folder"
    ;;
pictures_folder)
    # The desktop entry's folder: Sternkarten in the pictures folder that
    # the user directories name, made on first use.
    mkdir -p home/.config
    echo 'XDG_PICTURES_DIR="$HOME/Fotos"' > home/.config/user-dirs.dirs
    empty_lines 15 | HOME=$work/home XDG_CONFIG_HOME= "$batch" --bilderordner > out.txt 2> err.txt
    status=$?
    # The build tree's tool reads the data from the working folder alone.
    [[ $status -eq 1 ]] || fail "status $status, expected 1 (no data files in the new folder)"
    [[ -d home/Fotos/Sternkarten ]] || fail "home/Fotos/Sternkarten was not made"
    cp "$data"/* home/Fotos/Sternkarten/
    empty_lines 15 | HOME=$work/home XDG_CONFIG_HOME= "$batch" --bilderordner > out.txt 2> err.txt ||
        fail "status $?"
    mv out.txt err.txt home/Fotos/Sternkarten/ && cd home/Fotos/Sternkarten || exit 1
    expect_files Grundblatt50nB.bmp Zeiger50nB.bmp Deckblatt50nB.bmp Bastelbogen50nB.pdf
    ;;
answers_run_out)
    empty_lines 5 | "$batch" > out.txt 2> err.txt
    status=$?
    [[ $status -eq 2 ]] || fail "status $status, expected 2"
    grep -q "Antworten enden mitten in der Fragenfolge" err.txt || fail "no message"
    [[ -z $(ls ./*.bmp 2> /dev/null) ]] || fail "sheets were written"
    ;;
arguments_refused)
    "$batch" extra < /dev/null > out.txt 2> err.txt && fail "status 0"
    grep -q "Unerwartetes Argument \"extra\"" err.txt || fail "no message"
    ;;
*)
    echo "unknown case $case_name"
    exit 2
    ;;
esac
