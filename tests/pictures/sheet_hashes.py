#!/usr/bin/env python3
"""Every sheet of a table of answer sets, by its SHA-256, against the hashes
recorded in sheet_hashes.txt: a change of the code that should change no
picture must leave every byte of every sheet as it was.

Usage: sheet_hashes.py BATCH DATA_DIR [CASE ...]   compare (all cases by default)
       sheet_hashes.py --record BATCH DATA_DIR      write sheet_hashes.txt anew

Record only after a change that is meant to alter pictures, and look at the
sheets that changed before committing the new hashes."""
import hashlib
import shutil
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "robustness"))
from batch_run import make_folder, run_batch  # noqa: E402

HASH_FILE = Path(__file__).resolve().parent / "sheet_hashes.txt"


def answers(colored="", latitude="", magnitude="", ra="", equator="", ecliptic="", circumpolar="",
            lines="", zone="", longitude="", meridian="", grid="", spacing="", set_chart="",
            moment=("", "", ""), loop=""):
    """The answers in the order the dialog asks; "" takes the proposal. The
    questions that follow from an answer are asked only when it is given."""
    seq = [colored, latitude, magnitude, ra, equator, ecliptic, circumpolar, lines, zone]
    if zone.upper() != "O":
        seq += [longitude, meridian]
    seq.append(grid)
    if grid.lower() != "n":
        seq.append(spacing)
    seq.append(set_chart)
    seq += list(moment) if set_chart.lower() == "j" else [loop]
    return seq


CASES = {
    "defaults": answers(),
    "southern": answers(latitude="-33.9"),
    "equator": answers(latitude="0"),
    "latitude_1": answers(latitude="1"),
    "latitude_66_5": answers(latitude="66.5", circumpolar="j"),
    "latitude_75": answers(latitude="75"),
    "north_pole": answers(latitude="90"),
    "south_pole": answers(latitude="-90"),
    "black_and_white": answers(colored="n"),
    "black_and_white_south": answers(colored="n", latitude="-45", circumpolar="j"),
    "grid_30": answers(spacing="30"),
    "no_grid": answers(grid="n"),
    "local_time": answers(zone="O"),
    "zone_west": answers(latitude="-20", longitude="-70", meridian="-75"),
    "sparse_base": answers(magnitude="3", ra="n", equator="n", ecliptic="n", lines="n"),
    "magnitude_clamped": answers(magnitude="6"),
    "loop": answers(loop="j"),
    "loop_south": answers(latitude="-33.9", loop="j"),
    "set_chart_north": answers(set_chart="j", moment=("24", "12", "21.30")),
    "set_chart_south": answers(latitude="-33.9", set_chart="j", moment=("1", "7", "3.15")),
    "set_chart_black_and_white": answers(colored="n", latitude="60", set_chart="j", grid="n",
                                         moment=("", "", "")),
    # A second set in one run: Esc after the first starts the questions anew
    # with the first set's answers proposed.
    "two_sets": answers() + answers(latitude="-90", loop="j"),
}


def run_case(batch, data_dir, name):
    """The case's sheets as (name, hash) in the order written, or a problem.
    The print kits are left out: they carry the day they were made."""
    folder = make_folder(data_dir)
    try:
        run = run_batch(batch, folder, CASES[name])
        if run.status != 0:
            return None, f"status {run.status}: {run.stderr.strip()}"
        if problems := run.problems():
            return None, "; ".join(problems)
        return [(sheet, hashlib.sha256((folder / sheet).read_bytes()).hexdigest())
                for sheet in run.listed if sheet.endswith(".bmp")], None
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def read_recorded():
    recorded = {}
    for line in HASH_FILE.read_text().splitlines():
        if line and not line.startswith("#"):
            # A sheet's name may hold a space ("Grundblatt 0nB.bmp").
            case, rest = line.split(" ", 1)
            sheet, digest = rest.rsplit(" ", 1)
            recorded.setdefault(case, []).append((sheet, digest))
    return recorded


def main(argv):
    record = argv[1:2] == ["--record"]
    if record:
        argv = argv[:1] + argv[2:]
    batch, data_dir, names = argv[1], argv[2], argv[3:] or list(CASES)
    with ThreadPoolExecutor(max_workers=4) as pool:
        results = dict(zip(names, pool.map(lambda n: run_case(batch, data_dir, n), names)))
    failed = [f"{name}: {problem}" for name, (_, problem) in results.items() if problem]
    if record:
        if failed:
            sys.exit("\n".join(failed))
        lines = ["# case sheet sha256, written by sheet_hashes.py --record"]
        lines += [f"{name} {sheet} {digest}" for name in names for sheet, digest in results[name][0]]
        HASH_FILE.write_text("\n".join(lines) + "\n")
        return 0
    recorded = read_recorded()
    for name, (sheets, problem) in results.items():
        if problem:
            continue
        if name not in recorded:
            failed.append(f"{name}: no recorded hashes")
        elif sheets != recorded[name]:
            changed = [s for s, d in sheets if (s, d) not in recorded[name]]
            failed.append(f"{name}: got {len(sheets)} sheets, {len(recorded[name])} recorded; "
                          f"differing: {changed or [s for s, _ in recorded[name]]}")
        else:
            print(f"{name}: {len(sheets)} sheets as recorded")
    if failed:
        print("\n".join(failed))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
