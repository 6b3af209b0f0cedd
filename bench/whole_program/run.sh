#!/usr/bin/env bash
# Whole-program benchmark: the batch tool making the default set of three
# sheets, with its print kit and without it, and with its files not synced to
# the disk before their rename (fdatasync preloaded away), beside the floor
# program on the same run. Prints the best CPU and wall time and the peak resident memory of
# each, their ratios to the floor, what the kit adds against its targets
# (0.4 s of CPU, 2 MB of PDF) and the whole peak against the batch tool's
# bound of 100 MB for any input. The working folder is a fresh one in TMPDIR
# (/tmp by default): the sync costs what that file system makes it cost.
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
export PAPERSIZE=a4

answers() { printf '\n%.0s' {1..15}; }
read -r floor_cpu floor_wall floor_rss < <(python3 "$here/measure.py" "$repeats" "$build/bench/sternkarte_floor" </dev/null)
read -r bare_cpu bare_wall bare_rss < <(answers | python3 "$here/measure.py" "$repeats" "$build/bench/sternkarte_batch_without_kit")
read -r cpu wall rss < <(answers | python3 "$here/measure.py" "$repeats" "$build/sternkarte-batch")
read -r nosync_cpu nosync_wall nosync_rss < <(answers | python3 "$here/measure.py" "$repeats" \
    env LD_PRELOAD="$build/bench/libsternkarte_no_sync.so" "$build/sternkarte-batch")
kit_bytes=$(stat -c %s Bastelbogen50nB.pdf)

python3 - "$floor_cpu" "$floor_wall" "$floor_rss" "$bare_cpu" "$bare_wall" "$bare_rss" "$cpu" "$wall" "$rss" \
    "$nosync_cpu" "$nosync_wall" "$nosync_rss" "$kit_bytes" <<'PY'
import sys
fc, fw, fr, bc, bw, br, c, w, r, nc, nw, nr, size = map(float, sys.argv[1:])
print(f"{'':26} {'cpu (s)':>10} {'wall (s)':>10} {'peak (MB)':>10}")
print(f"{'floor':26} {fc:10.3f} {fw:10.3f} {fr:10.1f}")
print(f"{'sternkarte-batch, no kit':26} {bc:10.3f} {bw:10.3f} {br:10.1f}")
print(f"{'sternkarte-batch with kit':26} {c:10.3f} {w:10.3f} {r:10.1f}")
print(f"{'with kit, without sync':26} {nc:10.3f} {nw:10.3f} {nr:10.1f}")
print(f"{'ratio to floor, no kit':26} {bc / fc:10.2f} {bw / fw:10.2f} {br / fr:10.2f}")
print(f"{'ratio to floor, with kit':26} {c / fc:10.2f} {w / fw:10.2f} {r / fr:10.2f}")
print(f"{'the kit adds':26} {c - bc:10.3f} {w - bw:10.3f} {r - br:10.1f}")
print(f"{'the sync adds':26} {c - nc:10.3f} {w - nw:10.3f} {r - nr:10.1f}")
print(f"kit: {size / 1e6:.2f} MB; targets: at most 0.4 s of CPU added "
      f"({'met' if c - bc <= 0.4 else 'NOT met'}), under 2 MB ({'met' if size < 2e6 else 'NOT met'}), "
      f"under 100 MB peak ({'met' if r < 100 else 'NOT met'})")
PY
