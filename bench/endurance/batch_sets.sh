#!/usr/bin/env bash
# Peak resident size of sternkarte-batch making 1, 10 and 50 sets of sheets
# in one run (Esc between the sets, the latitude changing each time).
# Memory that grows with the sets shows as a peak rising with their number.
#
# usage: bench/endurance/batch_sets.sh [BATCH_TOOL] [COUNTS...]
#   default: build/sternkarte-batch, counts 1 10 50
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
batch=$(realpath "${1:-$root/build/sternkarte-batch}")
shift || true
counts=("${@:-1}")
(($#)) || counts=(1 10 50)

# Five latitudes in turn, so that the folder holds at most fifteen sheets.
latitudes=(50.24 -33.9 10 65.5 -5)
answers() {
    local sets=$1 i
    for ((i = 0; i < sets; i++)); do
        echo
        echo "${latitudes[i % ${#latitudes[@]}]}"
        printf '\n%.0s' {1..13}
    done
}

work=$(mktemp -d "${TMPDIR:-/tmp}/sternkarte-endurance-XXXXXX")
trap 'rm -rf "$work"' EXIT
cp "$root"/data/* "$work"/

printf '%6s %12s %10s %8s\n' sets "peak RSS MB" "wall s" sheets
for sets in "${counts[@]}"; do
    answers "$sets" > "$work/answers.txt"
    (cd "$work" && /usr/bin/time -f '%M %e' -o time.txt "$batch" < answers.txt > listed.txt 2> err.txt) ||
        { echo "sternkarte-batch failed after $(wc -l < "$work/listed.txt") sheets:"; cat "$work/err.txt"; exit 1; }
    read -r kb wall < "$work/time.txt"
    printf '%6d %12.1f %10.2f %8d\n' "$sets" "$(echo "$kb / 1024" | bc -l)" "$wall" "$(wc -l < "$work/listed.txt")"
done
