#!/usr/bin/env python3
"""Signals and leftovers of sternkarte-batch's saves.

Usage: signals.py BATCH DATA_DIR SHIM CASE

The shim (write_shim.cpp, preloaded) numbers the program's calls on
regular files and raises a signal just before a chosen one, so the signals
fall at many exact moments of a save: between two pieces of a sheet, before
the finished file gets its name, before the rename over the sheet. Each is
tried with unnamed temporary files and, as on a file system without them,
with named ones.

Cases:
  moments_unnamed, moments_named  SIGINT, SIGTERM, SIGHUP, SIGQUIT at many
      moments: the program ends by the signal, no temporary file remains,
      exactly the sheets (and the kit) saved before the moment are there, each whole.
  file_size_signal  a file-size limit (ulimit -f) with SIGXFSZ at its
      default: the save fails as a write error ("zu groß", status 3), no
      temporary file, the earlier sheet intact; both kinds of temporary file.
  stale_files  the temporary files of ended runs are removed at start, and
      only those: a live run's, look-alikes and other files stay.
  parallel_runs  four slowed runs in one folder at once, each starting while
      another writes under a temporary name: all succeed, all sheets and kits whole."""
import os
import resource
import signal
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor

from batch_run import (DEFAULTS, SANITIZER_ENV, Checks, batch_env, kit_problem, make_folder, report, run_batch,
                       sheet_problem, strays_in)

SIGNALS = (signal.SIGINT, signal.SIGTERM, signal.SIGHUP, signal.SIGQUIT)
SET = ["Grundblatt50nB.bmp", "Zeiger50nB.bmp", "Deckblatt50nB.bmp"]
KIT = "Bastelbogen50nB.pdf"  # renamed into place after the three sheets
WRITE_STRIDE = 6


def shim_env(shim, named, **settings):
    asan = os.environ.get("ASAN_OPTIONS", SANITIZER_ENV["ASAN_OPTIONS"])
    env = {"LD_PRELOAD": os.path.abspath(shim), "ASAN_OPTIONS": asan + ":verify_asan_link_order=0"}
    if named:
        env["SHIM_NO_TMPFILE"] = "1"
    env.update({key: str(value) for key, value in settings.items()})
    return env


def no_core():
    resource.setrlimit(resource.RLIMIT_CORE, (0, 0))


def temporary_name(sheet, pid, attempt):
    return f"{sheet}.sternkarte-tmp-{pid}-{attempt}"


def ended_pid():
    child = subprocess.Popen(["true"])
    child.wait()
    return child.pid


def leftovers(folder):
    """Temporary files, and sheets or kits that are not whole."""
    check = {".bmp": sheet_problem, ".pdf": kit_problem}
    return strays_in(folder) + [problem for p in folder.iterdir()
                             if p.suffix in check and (problem := check[p.suffix](p))]


def trace_of(batch, data_dir, shim, named):
    folder = make_folder(data_dir)
    trace_file = folder.parent / (folder.name + ".trace")
    try:
        run = run_batch(batch, folder, DEFAULTS, extra_env=shim_env(shim, named, SHIM_TRACE_FILE=trace_file))
        if run.status != 0 or run.sheets != sorted(SET):
            raise RuntimeError(f"the traced run failed: {run.status} {run.stderr}")
        return trace_file.read_text().strip()
    finally:
        trace_file.unlink(missing_ok=True)
        subprocess.run(["rm", "-rf", str(folder)])


def chosen_moments(trace):
    """(moment, signals): every call that is not a write with each signal;
    the first and last write of each sheet and every few between, with the
    signals in turn."""
    moments, turn = [], 0
    first_write = trace.index("w")
    for at in range(first_write, len(trace)):
        if trace[at] != "w":
            moments.append((at, SIGNALS))
            continue
        edge = trace[at - 1] != "w" or at + 1 == len(trace) or trace[at + 1] != "w"
        if edge or (at - first_write) % WRITE_STRIDE == 0:
            moments.append((at, (SIGNALS[turn % len(SIGNALS)],)))
            turn += 1
    return moments


def signal_at(batch, data_dir, shim, named, trace, at, sig):
    folder = make_folder(data_dir)
    try:
        run = run_batch(batch, folder, DEFAULTS, preexec=no_core,
                        extra_env=shim_env(shim, named, SHIM_SIGNAL_AT=at, SHIM_SIGNAL=int(sig)))
        where = f"{signal.Signals(sig).name} before call {at} ({trace[at]})"
        faults = []
        if run.status != -sig:
            faults.append(f"{where}: status {run.status}, expected the signal; {run.stderr[-300:]!r}")
        saved = trace[:at].count("r")
        if run.sheets != sorted(SET[:saved]) or run.kits != ([KIT] if saved > len(SET) else []):
            faults.append(f"{where}: sheets {run.sheets}, kits {run.kits}, expected {SET[:saved]}")
        if (found := leftovers(folder)):
            faults.append(f"{where}: left {found}")
        return faults
    finally:
        subprocess.run(["rm", "-rf", str(folder)])


def moments(batch, data_dir, shim, checks, named):
    trace = trace_of(batch, data_dir, shim, named)
    checks.expect(trace.count("r") == len(SET) + 1, f"trace without the renames of three sheets and a kit: {trace}")
    checks.expect(("l" in trace) != named, f"unnamed files {'used' if named else 'not used'}: {trace}")
    runs = [(at, sig) for at, signals in chosen_moments(trace) for sig in signals]
    with ThreadPoolExecutor(max_workers=6) as pool:
        for faults in pool.map(lambda m: signal_at(batch, data_dir, shim, named, trace, *m), runs):
            checks.faults += faults
    print(f"{len(runs)} signals at {len(set(at for at, _ in runs))} moments of {len(trace)} calls")


def limit_file_size():
    signal.signal(signal.SIGXFSZ, signal.SIG_DFL)  # the program itself must not die of it
    resource.setrlimit(resource.RLIMIT_FSIZE, (10 << 20, resource.getrlimit(resource.RLIMIT_FSIZE)[1]))


def file_size_signal(batch, data_dir, shim, checks):
    for named in (False, True):
        folder = make_folder(data_dir)
        try:
            (folder / "Grundblatt50nB.bmp").write_bytes(b"earlier sheet")
            run = run_batch(batch, folder, DEFAULTS, preexec=limit_file_size, extra_env=shim_env(shim, named))
            kind = "named" if named else "unnamed"
            checks.expect(run.status == 3, f"{kind}: status {run.status}, expected 3")
            checks.expect("Grundblatt50nB.bmp kann nicht geschrieben werden: die Datei wäre zu groß" in run.stderr,
                          f"{kind}: message {run.stderr.strip()[-300:]!r}")
            checks.expect((folder / "Grundblatt50nB.bmp").read_bytes() == b"earlier sheet",
                          f"{kind}: the earlier sheet was changed")
            checks.expect(not strays_in(folder), f"{kind}: left {strays_in(folder)}")
        finally:
            subprocess.run(["rm", "-rf", str(folder)])


def stale_files(batch, data_dir, shim, checks):
    folder = make_folder(data_dir)
    try:
        dead, alive = ended_pid(), os.getpid()
        stale = [temporary_name("Grundblatt50nB.bmp", dead, 0), temporary_name("Zeiger20sB.bmp", dead, 3)]
        kept = [temporary_name("Deckblatt50nB.bmp", alive, 0),        # a parallel run's
                f"Grundblatt50nB.bmp.tmp{dead}-0",                    # not our naming
                f"Notiz.sternkarte-tmp-{dead}-0.txt"]
        for name in stale + kept:
            (folder / name).write_bytes(b"half a sheet")
        run = run_batch(batch, folder, DEFAULTS)
        checks.expect(run.status == 0, f"status {run.status}: {run.stderr[-300:]!r}")
        for name in stale:
            checks.expect(not (folder / name).exists(), f"{name} stayed")
        for name in kept:
            checks.expect((folder / name).exists(), f"{name} was removed")
    finally:
        subprocess.run(["rm", "-rf", str(folder)])


def parallel_runs(batch, data_dir, shim, checks):
    """Named temporary files, each write slowed: a run that starts while
    another writes must leave that run's temporary file alone."""
    folder = make_folder(data_dir)
    answers = folder.parent / (folder.name + ".answers")
    try:
        env = batch_env(shim_env(shim, True, SHIM_DELAY_US=4000))
        answers.write_bytes(b"\n" * len(DEFAULTS))
        runs = []
        for _ in range(4):
            with answers.open("rb") as stdin:
                runs.append(subprocess.Popen([os.path.abspath(batch)], cwd=folder, env=env, stdin=stdin,
                                             stdout=subprocess.PIPE, stderr=subprocess.PIPE))
            # The next run starts while this one writes under a temporary name.
            deadline = time.monotonic() + 60
            while not strays_in(folder) and runs[-1].poll() is None and time.monotonic() < deadline:
                time.sleep(0.005)
        for number, run in enumerate(runs):
            stdout, stderr = run.communicate(timeout=600)
            checks.expect(run.returncode == 0, f"run {number}: status {run.returncode}: {stderr[-300:]!r}")
            checks.expect(stdout.decode().split() == SET + [KIT], f"run {number} listed {stdout!r}")
        checks.expect(not leftovers(folder), f"left {leftovers(folder)}")
        checks.expect(all((folder / name).exists() for name in SET + [KIT]), "a sheet or the kit is missing")
    finally:
        answers.unlink(missing_ok=True)
        subprocess.run(["rm", "-rf", str(folder)])


CASES = {
    "moments_unnamed": lambda b, d, s, c: moments(b, d, s, c, named=False),
    "moments_named": lambda b, d, s, c: moments(b, d, s, c, named=True),
    "file_size_signal": file_size_signal,
    "stale_files": stale_files,
    "parallel_runs": parallel_runs,
}


def main():
    if len(sys.argv) != 5 or sys.argv[4] not in CASES:
        print(__doc__)
        return 2
    batch, data_dir, shim, case = sys.argv[1:]
    checks = Checks()
    CASES[case](batch, data_dir, shim, checks)
    return report(case, checks)


if __name__ == "__main__":
    sys.exit(main())
