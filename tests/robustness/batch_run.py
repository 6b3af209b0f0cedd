"""Runs sternkarte-batch in a fresh working folder and judges what it left.

Shared by the bad-input table and the file-system faults."""
import atexit
import os
import random
import re
import shutil
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

DATA_FILES = ("LITT.CHR", "STERNE.DAT", "STERNB.LIN", "NAMEN.TXT", "ZEITGL.DAT", "sternkarte.txt")
# The answers of the defaults, and the defaults with the equation-of-time
# loop drawn (the last question).
DEFAULTS = [""] * 15
WITH_LOOP = [""] * 14 + ["j"]
SHEET_SIZE = 54 + 2680 * 3 * 2280
# A sanitizer report ends the process with this status (as ./test sets it).
SANITIZER_STATUS = 86
SANITIZER_ENV = {
    "ASAN_OPTIONS": "halt_on_error=1:detect_leaks=1:exitcode=86",
    "UBSAN_OPTIONS": "halt_on_error=1:print_stacktrace=1:exitcode=86",
}



def private_font_cache():
    """A fontconfig configuration that is the system's own with a cache folder
    of this test process in front. A run killed or starved mid-scan (signals,
    a small address space, failing file calls) may leave fontconfig writing a
    cache without fonts; it then lands here and not in the machine's cache,
    where it would hide those fonts from every later program."""
    folder = Path(tempfile.mkdtemp(prefix="sternkarte-fontcache-"))
    atexit.register(shutil.rmtree, folder, True)
    conf = folder / "fonts.conf"
    conf.write_text('<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">\n'
                    f"<fontconfig>\n  <cachedir>{folder / 'cache'}</cachedir>\n"
                    '  <include ignore_missing="no">/etc/fonts/fonts.conf</include>\n</fontconfig>\n')
    return str(conf)


FONT_ENV = {"FONTCONFIG_FILE": private_font_cache()}


def kits_for(sheets):
    """The print kits a run with these sheets writes: one per complete set,
    one per set chart."""
    kits = set()
    for name in sheets:
        if name == "kombinierteSternkarte.bmp":
            kits.add("kombinierteSternkarte.pdf")
        elif name.startswith("Grundblatt"):
            suffix = name[len("Grundblatt"):-len(".bmp")]
            if {f"Zeiger{suffix}.bmp", f"Deckblatt{suffix}.bmp"} <= set(sheets):
                kits.add(f"Bastelbogen{suffix}.pdf")
    return sorted(kits)


def kit_problem(path):
    """What is wrong with a kit file, or None when it is a whole PDF."""
    data = path.read_bytes()
    if not data.startswith(b"%PDF-") or not data.rstrip().endswith(b"%%EOF"):
        return f"{path.name}: not a whole PDF ({len(data)} bytes)"
    return None


def random_bytes(seed, size):
    return random.Random(seed).randbytes(size)


def sheet_problem(path):
    """What is wrong with a sheet file, or None when it is a whole sheet."""
    data = path.read_bytes()
    if len(data) != SHEET_SIZE:
        return f"{path.name}: {len(data)} bytes, a sheet has {SHEET_SIZE}"
    header = (data[:2], int.from_bytes(data[2:6], "little"), int.from_bytes(data[18:22], "little"),
              int.from_bytes(data[22:26], "little"), int.from_bytes(data[28:30], "little"))
    if header != (b"BM", SHEET_SIZE, 2680, 2280, 24):
        return f"{path.name}: not a 2680 x 2280 24-bit BMP header"
    return None


def strays_in(folder):
    """Files that are neither data nor sheets nor kits: temporary ones."""
    return sorted(p.name for p in folder.iterdir() if p.name not in DATA_FILES and p.suffix not in (".bmp", ".pdf"))


class Run:
    """One run of the batch tool: status, output, the files it left."""

    def __init__(self, folder, status, stdout, stderr):
        self.folder, self.status, self.stdout, self.stderr = folder, status, stdout, stderr
        self.listed = [line for line in stdout.splitlines() if line]
        # A folder in the way of a sheet is no sheet, and no stray either.
        self.sheets = sorted(p.name for p in folder.iterdir() if p.suffix == ".bmp" and p.is_file())
        self.kits = sorted(p.name for p in folder.iterdir() if p.suffix == ".pdf" and p.is_file())
        self.strays = strays_in(folder)

    def sanitizer_report(self):
        return (self.status == SANITIZER_STATUS or "runtime error:" in self.stderr
                or "Sanitizer" in self.stderr)

    def problems(self):
        """Faults that no outcome excuses: a crash, a sanitizer report, a
        partial or stray file (sheet or kit), a listed file that is not there."""
        found = []
        if self.status < 0 or self.status >= 128:
            found.append(f"ended by signal (status {self.status})")
        if self.sanitizer_report():
            found.append("sanitizer report:\n" + self.stderr[-3000:])
        if self.strays:
            found.append(f"stray files: {self.strays}")
        for name in self.sheets:
            if (problem := sheet_problem(self.folder / name)):
                found.append(problem)
        for name in self.kits:
            if (problem := kit_problem(self.folder / name)):
                found.append(problem)
        for name in self.listed:
            if name not in self.sheets + self.kits:
                found.append(f"listed but not written: {name}")
        return found


def answers_input(answers):
    """The answers as the tool reads them, a line each."""
    return "".join(a + "\n" for a in answers).encode("utf-8", "surrogateescape")


def batch_env(extra_env=None):
    """The environment of a run with the sanitizer options unless set;
    `extra_env` adds to it, a value None takes the variable out."""
    env = {k: v for k, v in dict(os.environ, **(extra_env or {})).items() if v is not None}
    for key, value in {**SANITIZER_ENV, **FONT_ENV}.items():
        env.setdefault(key, value)
    return env


def run_batch(batch, folder, answers, timeout=600, preexec=None, extra_env=None):
    """`extra_env` adds to the environment; a value None takes the variable out."""
    env = batch_env(extra_env)
    try:
        done = subprocess.run([os.path.abspath(batch)], cwd=folder, input=answers_input(answers),
                              capture_output=True, timeout=timeout, env=env, preexec_fn=preexec)
    except subprocess.TimeoutExpired:
        return Run(folder, -1000, "", f"no end within {timeout} s")
    return Run(folder, done.returncode, done.stdout.decode("utf-8", "replace"),
               done.stderr.decode("utf-8", "replace"))


def make_folder(data_dir, files=None, parent=None):
    """A working folder with the data files; `files` replaces some (bytes),
    leaves them out (None) or makes them (a function of the path); a
    function under "." changes the folder itself."""
    folder = Path(tempfile.mkdtemp(prefix="sternkarte-robust-", dir=parent))
    for name in DATA_FILES:
        if files and name in files:
            if callable(files[name]):
                files[name](folder / name)
            elif files[name] is not None:
                (folder / name).write_bytes(files[name])
        else:
            shutil.copy(Path(data_dir) / name, folder / name)
    if files and callable(files.get(".")):
        files["."](folder)
    return folder


def message_matches(run, pattern):
    return re.search(pattern, run.stderr) is not None


class Checks:
    """The faults a case finds, in its words."""

    def __init__(self):
        self.faults = []

    def expect(self, condition, text):
        if not condition:
            self.faults.append(text)


def report(case, checks):
    """Prints the faults and the verdict; the exit status of the case."""
    for fault in checks.faults:
        print("FAIL: " + fault)
    print(f"{case}: " + ("ok" if not checks.faults else f"{len(checks.faults)} faults"))
    return 1 if checks.faults else 0


def run_table(check, names, parent, width=42):
    """Runs check(name) for the rows four at a time, then removes `parent`;
    check gives (expected text, status, note, faults). Prints each row's
    outcome and gives the exit status: 1 if any row has a fault."""
    try:
        with ThreadPoolExecutor(max_workers=4) as pool:
            results = list(pool.map(check, names))
    finally:
        shutil.rmtree(parent, ignore_errors=True)
    failed = 0
    for name, (expected, status, note, faults) in zip(names, results):
        failed += bool(faults)
        print(f"{'ok  ' if not faults else 'FAIL'} {name:{width}} status {status:<4} {expected}{note}")
        for fault in faults:
            print("       " + fault.replace("\n", "\n       "))
    print(f"{len(results) - failed} of {len(results)} rows pass")
    return 1 if failed else 0
