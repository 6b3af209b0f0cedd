#!/usr/bin/env python3
"""Faults of the file system under sternkarte-batch.

Usage: fs_faults.py BATCH DATA_DIR CASE

Cases: readonly_folder, base_sheet_is_a_folder, pointer_sheet_is_a_folder,
disk_full, file_size_limit, temporary_names_taken, read_only_sheet,
kit_is_a_folder, kit_disk_full, kit_without_a_font. In each the failed save is reported (status 3, the German
message naming the file), no sheet or kit is left damaged or half written,
and an earlier file of the same name stays as it was. Exits 77
(skipped) when the fault cannot be made here, saying why."""
import os
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
from contextlib import contextmanager
from pathlib import Path

from batch_run import DATA_FILES, DEFAULTS, SHEET_SIZE, WITH_LOOP, Checks, make_folder, report, run_batch

SKIP = 77


class Skip(Exception):
    pass


def can_mount():
    if os.geteuid() != 0 or shutil.which("mount") is None:
        return False
    probe = Path(tempfile.mkdtemp(prefix="sternkarte-mount-probe-"))
    try:
        ok = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=1m", "tmpfs", str(probe)],
                            capture_output=True).returncode == 0
        if ok:
            subprocess.run(["umount", str(probe)], check=True)
        return ok
    finally:
        probe.rmdir()


@contextmanager
def tmpfs(size):
    """A small file system of its own, holding a working folder with the data."""
    if not can_mount():
        raise Skip("no small file system can be mounted here (needs root and mount)")
    point = Path(tempfile.mkdtemp(prefix="sternkarte-tmpfs-"))
    subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={size}", "tmpfs", str(point)], check=True)
    try:
        yield point
    finally:
        subprocess.run(["umount", "-l", str(point)], check=False)
        point.rmdir()


def copy_data(data_dir, folder):
    for name in DATA_FILES:
        shutil.copy(Path(data_dir) / name, folder / name)


def check_failed_save(run, sheet, checks):
    """The common judgement of a failed save of `sheet`."""
    checks.faults += run.problems()
    checks.expect(run.status == 3, f"status {run.status}, expected 3")
    checks.expect(f"{sheet} kann nicht geschrieben werden" in run.stderr,
                  f"no message naming {sheet}: {run.stderr.strip()[-300:]!r}")
    checks.expect(sheet not in run.listed, f"{sheet} listed as written")


def reference_sheet(batch, data_dir, answers, name):
    folder = make_folder(data_dir)
    try:
        run = run_batch(batch, folder, answers)
        if run.status != 0:
            raise RuntimeError(f"reference run failed: {run.stderr}")
        return (folder / name).read_bytes()
    finally:
        shutil.rmtree(folder)


def readonly_folder(batch, data_dir, checks):
    """Nothing can be created in the working folder. Root may write into a
    folder without write permission, so as root the folder is a file
    system mounted read-only, or else the tool runs as nobody."""
    if os.geteuid() != 0:
        folder = make_folder(data_dir)
        try:
            folder.chmod(0o555)
            run = run_batch(batch, folder, DEFAULTS)
            folder.chmod(0o755)
            check_failed_save(run, "Grundblatt50nB.bmp", checks)
            checks.expect(run.sheets == [], f"sheets written: {run.sheets}")
        finally:
            folder.chmod(0o755)
            shutil.rmtree(folder)
        return
    if can_mount():
        with tmpfs("1m") as point:
            copy_data(data_dir, point)
            subprocess.run(["mount", "-o", "remount,ro", str(point)], check=True)
            run = run_batch(batch, point, DEFAULTS)
            check_failed_save(run, "Grundblatt50nB.bmp", checks)
            checks.expect(run.sheets == [], f"sheets written: {run.sheets}")
        return
    # No mount here: the tool runs as nobody in a folder only root may write.
    folder = make_folder(data_dir)
    try:
        folder.chmod(0o755)
        run = run_batch(batch, folder, DEFAULTS, preexec=become_nobody)
        check_failed_save(run, "Grundblatt50nB.bmp", checks)
        checks.expect(run.sheets == [], f"sheets written: {run.sheets}")
    finally:
        shutil.rmtree(folder)


def become_nobody():
    os.setgroups([])
    os.setgid(65534)
    os.setuid(65534)


def sheet_is_a_folder(batch, data_dir, checks, sheet, before):
    folder = make_folder(data_dir)
    try:
        (folder / sheet).mkdir()
        (folder / sheet / "inside").write_bytes(b"kept")
        run = run_batch(batch, folder, DEFAULTS)
        check_failed_save(run, sheet, checks)
        checks.expect((folder / sheet / "inside").read_bytes() == b"kept", f"the folder {sheet} was changed")
        checks.expect(run.sheets == before, f"sheets {run.sheets}, expected {before}")
    finally:
        shutil.rmtree(folder)


def disk_full(batch, data_dir, checks):
    """Room for the base sheet and an earlier pointer, not for a new one:
    the earlier pointer must survive byte for byte."""
    earlier = reference_sheet(batch, data_dir, WITH_LOOP, "Zeiger50nB.bmp")
    with tmpfs("40m") as point:
        copy_data(data_dir, point)
        (point / "Zeiger50nB.bmp").write_bytes(earlier)
        run = run_batch(batch, point, DEFAULTS)
        check_failed_save(run, "Zeiger50nB.bmp", checks)
        checks.expect("Grundblatt50nB.bmp" in run.listed, "the base sheet was not written")
        checks.expect((point / "Zeiger50nB.bmp").read_bytes() == earlier, "the earlier pointer was damaged")


def limit_file_size():
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
    resource.setrlimit(resource.RLIMIT_FSIZE, (10 << 20, resource.getrlimit(resource.RLIMIT_FSIZE)[1]))


def file_size_limit(batch, data_dir, checks):
    """A file-size limit below one sheet: each write beyond it fails (with
    SIGXFSZ ignored, as EFBIG), as on a full disk; no root needed. The earlier
    base sheet must survive byte for byte."""
    earlier = reference_sheet(batch, data_dir, WITH_LOOP, "Grundblatt50nB.bmp")
    folder = make_folder(data_dir)
    try:
        (folder / "Grundblatt50nB.bmp").write_bytes(earlier)
        run = run_batch(batch, folder, DEFAULTS, preexec=limit_file_size)
        check_failed_save(run, "Grundblatt50nB.bmp", checks)
        checks.expect((folder / "Grundblatt50nB.bmp").read_bytes() == earlier, "the earlier base sheet was damaged")
    finally:
        shutil.rmtree(folder)


def temporary_names_taken(batch, data_dir, checks):
    """Every temporary name of the run's process is taken (by files a dead
    run of the same process id would have left, written just before the
    program starts): the message names the temporary files, and they stay,
    being the files of a live process as far as the run can tell."""
    folder = make_folder(data_dir)
    try:
        taken = lambda pid: [folder / f"Grundblatt50nB.bmp.sternkarte-tmp-{pid}-{n}" for n in range(100)]

        def take_names():
            for path in taken(os.getpid()):
                path.write_bytes(b"taken")

        (folder / "Grundblatt50nB.bmp").write_bytes(b"earlier sheet")
        run = run_batch(batch, folder, DEFAULTS, preexec=take_names)
        pid = next((int(p.name.split("-")[-2]) for p in folder.iterdir() if ".sternkarte-tmp-" in p.name), 0)
        first, last = (path.name for path in taken(pid)[::99])
        checks.expect(run.status == 3, f"status {run.status}, expected 3")
        checks.expect(f"Die temporären Dateien {first} bis {last} sind alle schon vorhanden" in run.stderr,
                      f"the message does not name the temporary files: {run.stderr.strip()[-300:]!r}")
        checks.expect("Grundblatt50nB.bmp kann nicht" not in run.stderr, "the message blames the sheet")
        checks.expect(all(path.exists() for path in taken(pid)), "a file of a taken name was removed")
        checks.expect((folder / "Grundblatt50nB.bmp").read_bytes() == b"earlier sheet", "the earlier sheet was changed")
        checks.expect(len(list(folder.iterdir())) == len(DATA_FILES) + 101, f"files: {sorted(os.listdir(folder))}")
    finally:
        shutil.rmtree(folder)


def read_only_sheet(batch, data_dir, checks):
    """An earlier pointer the user made read-only: it stays, bytes and mode,
    the message says why, the base sheet before it is written (as root too,
    who could write it: the mode says it is to stay)."""
    earlier = reference_sheet(batch, data_dir, WITH_LOOP, "Zeiger50nB.bmp")
    folder = make_folder(data_dir)
    try:
        pointer = folder / "Zeiger50nB.bmp"
        pointer.write_bytes(earlier)
        pointer.chmod(0o444)
        run = run_batch(batch, folder, DEFAULTS)
        check_failed_save(run, "Zeiger50nB.bmp", checks)
        checks.expect("Zeiger50nB.bmp kann nicht geschrieben werden: sie ist schreibgesch\u00fctzt" in run.stderr,
                      f"no read-only file named: {run.stderr.strip()[-300:]!r}")
        checks.expect(run.listed == ["Grundblatt50nB.bmp"], f"listed {run.listed}")
        checks.expect(pointer.read_bytes() == earlier, "the read-only pointer was replaced")
        checks.expect(pointer.stat().st_mode & 0o777 == 0o444, f"mode {pointer.stat().st_mode & 0o777:o}")
    finally:
        shutil.rmtree(folder)


SET = ["Grundblatt50nB.bmp", "Zeiger50nB.bmp", "Deckblatt50nB.bmp"]
KIT = "Bastelbogen50nB.pdf"
EARLIER_KIT = b"%PDF-1.5\n% an earlier kit\n%%EOF\n"


def check_failed_kit(run, checks):
    """The kit failed after a whole set: every sheet written and listed."""
    check_failed_save(run, KIT, checks)
    checks.expect(run.listed == SET, f"listed {run.listed}, expected {SET}")


def kit_is_a_folder(batch, data_dir, checks):
    """The kit's name is taken by a folder: the rename over it fails after
    the kit was written in full under its temporary name."""
    folder = make_folder(data_dir)
    try:
        (folder / KIT).mkdir()
        (folder / KIT / "inside").write_bytes(b"kept")
        run = run_batch(batch, folder, DEFAULTS)
        check_failed_kit(run, checks)
        checks.expect((folder / KIT / "inside").read_bytes() == b"kept", f"the folder {KIT} was changed")
    finally:
        shutil.rmtree(folder)


def kit_disk_full(batch, data_dir, checks):
    """Room for the three sheets beside an earlier kit, not for the new kit:
    the earlier kit must survive byte for byte."""
    sheet_pages = 3 * -(-SHEET_SIZE // 4096)
    # The sheets, the data files and the earlier kit, and 40 pages more.
    with tmpfs(f"{(sheet_pages + 10 + 40) * 4}k") as point:
        copy_data(data_dir, point)
        (point / KIT).write_bytes(EARLIER_KIT)
        run = run_batch(batch, point, DEFAULTS)
        check_failed_kit(run, checks)
        checks.expect("der Datentr\u00e4ger ist voll" in run.stderr, f"no full disk named: {run.stderr.strip()!r}")
        checks.expect((point / KIT).read_bytes() == EARLIER_KIT, "the earlier kit was damaged")


def kit_without_a_font(batch, data_dir, checks):
    """A font configuration without any font: no kit without text, but the
    reason and the package to install; the sheets stay, status 3."""
    folder = make_folder(data_dir)
    conf = Path(tempfile.mkdtemp(prefix="sternkarte-fontconfig-")) / "fonts.conf"
    try:
        conf.write_text('<?xml version="1.0"?>\n<fontconfig></fontconfig>\n')
        run = run_batch(batch, folder, DEFAULTS, extra_env={"FONTCONFIG_FILE": str(conf)})
        checks.faults += run.problems()
        checks.expect(run.status == 3, f"status {run.status}, expected 3")
        checks.expect("Der Bastelbogen wird nicht geschrieben: es ist keine Schrift eingerichtet; die Schrift "
                      "\"DejaVu Sans\" kommt mit dem Paket fonts-dejavu-core" in run.stderr,
                      f"no message naming the font's package: {run.stderr.strip()[-300:]!r}")
        checks.expect(run.listed == SET and run.sheets == sorted(SET), f"listed {run.listed}, sheets {run.sheets}")
        checks.expect(run.kits == [], f"kits written: {run.kits}")
    finally:
        shutil.rmtree(folder)
        shutil.rmtree(conf.parent)


CASES = {
    "readonly_folder": readonly_folder,
    "base_sheet_is_a_folder": lambda b, d, c: sheet_is_a_folder(b, d, c, "Grundblatt50nB.bmp", []),
    "pointer_sheet_is_a_folder": lambda b, d, c: sheet_is_a_folder(b, d, c, "Zeiger50nB.bmp", ["Grundblatt50nB.bmp"]),
    "disk_full": disk_full,
    "file_size_limit": file_size_limit,
    "temporary_names_taken": temporary_names_taken,
    "read_only_sheet": read_only_sheet,
    "kit_is_a_folder": kit_is_a_folder,
    "kit_disk_full": kit_disk_full,
    "kit_without_a_font": kit_without_a_font,
}


def main():
    if len(sys.argv) != 4 or sys.argv[3] not in CASES:
        print(__doc__)
        return 2
    batch, data_dir, case = sys.argv[1:]
    checks = Checks()
    try:
        CASES[case](batch, data_dir, checks)
    except Skip as reason:
        print(f"skipped: {reason}")
        return SKIP
    return report(case, checks)


if __name__ == "__main__":
    sys.exit(main())
