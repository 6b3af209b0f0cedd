#!/usr/bin/env bash
# Whole-program benchmark: the batch tool making the default set of three
# sheets, beside the floor program on the same run. Prints CPU time, wall
# time and peak resident memory of each, and their ratios.
# Usage: bench/whole_program/run.sh BUILD_DIR [REPEATS]
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
repeats=${2:-3}
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root"/data/* "$work"/
cd "$work"

# Runs a command REPEATS times; prints the best user+sys, wall and peak RSS.
measure() {
    local best_cpu="" best_wall="" peak=0
    for _ in $(seq "$repeats"); do
        /usr/bin/time -f '%U %S %e %M' -o "$work/time.txt" "$@" > /dev/null
        read -r user sys wall rss < "$work/time.txt"
        cpu=$(echo "$user + $sys" | bc -l)
        if [ -z "$best_cpu" ] || (( $(echo "$cpu < $best_cpu" | bc -l) )); then best_cpu=$cpu; fi
        if [ -z "$best_wall" ] || (( $(echo "$wall < $best_wall" | bc -l) )); then best_wall=$wall; fi
        (( rss > peak )) && peak=$rss
    done
    echo "$best_cpu $best_wall $peak"
}

batch() { printf '\n%.0s' {1..15} | "$build/sternkarte-batch"; }
read -r floor_cpu floor_wall floor_rss < <(measure "$build/bench/sternkarte_floor")
read -r cpu wall rss < <(measure bash -c "$(declare -f batch); build='$build'; batch")

printf '%-22s %10s %10s %12s\n' "" "cpu (s)" "wall (s)" "peak (MB)"
printf '%-22s %10.3f %10.3f %12.1f\n' "floor" "$floor_cpu" "$floor_wall" "$(echo "$floor_rss/1024" | bc -l)"
printf '%-22s %10.3f %10.3f %12.1f\n' "sternkarte-batch" "$cpu" "$wall" "$(echo "$rss/1024" | bc -l)"
printf '%-22s %10.2f %10.2f\n' "ratio to floor" "$(echo "$cpu/$floor_cpu" | bc -l)" "$(echo "$wall/$floor_wall" | bc -l)"
