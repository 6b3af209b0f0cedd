#!/usr/bin/env bash
# Whole-program benchmark: the batch tool making the default set of three
# sheets, beside the floor program on the same run. Prints the best CPU and
# wall time and the peak resident memory of each, and their ratios.
# Usage: bench/whole_program/run.sh BUILD_DIR [REPEATS]
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
repeats=${2:-5}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root"/data/* "$work"/
cd "$work"

read -r floor_cpu floor_wall floor_rss < <(python3 "$here/measure.py" "$repeats" "$build/bench/sternkarte_floor" </dev/null)
read -r cpu wall rss < <(printf '\n%.0s' {1..15} | python3 "$here/measure.py" "$repeats" "$build/sternkarte-batch")

python3 - "$floor_cpu" "$floor_wall" "$floor_rss" "$cpu" "$wall" "$rss" <<'PY'
import sys
fc, fw, fr, c, w, r = map(float, sys.argv[1:])
print(f"{'':22} {'cpu (s)':>10} {'wall (s)':>10} {'peak (MB)':>10}")
print(f"{'floor':22} {fc:10.3f} {fw:10.3f} {fr:10.1f}")
print(f"{'sternkarte-batch':22} {c:10.3f} {w:10.3f} {r:10.1f}")
print(f"{'ratio to floor':22} {c / fc:10.2f} {w / fw:10.2f} {r / fr:10.2f}")
PY
