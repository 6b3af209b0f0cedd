#!/usr/bin/env python3
"""The table of bad inputs, each through sternkarte-batch in a fresh folder.

Usage: bad_inputs.py BATCH DATA_DIR [ROW ...]

Every row must end without a crash, a sanitizer report or a partial file,
with the outcome the row names: the sheets (or the very sheets of a
reference run), the reported error of a step (status 3: a damaged data
file among them), or the halt for a missing file (status 1). Prints each row's behaviour."""
import os
import re
import sys
from pathlib import Path

from batch_run import DEFAULTS, WITH_LOOP, kits_for, make_folder, message_matches, random_bytes, run_batch, run_table

SET = ("Grundblatt50nB.bmp", "Zeiger50nB.bmp", "Deckblatt50nB.bmp")


def sheets_for(suffix):
    return tuple(f"{kind}{suffix}.bmp" for kind in ("Grundblatt", "Zeiger", "Deckblatt"))


def latitude(text):
    return ["", text] + [""] * 13


def spacing(*texts):
    return [""] * 12 + list(texts) + [""] * 2


# --- expected outcomes -------------------------------------------------------

class Sheets:
    """Status 0 and exactly these sheets and their kit; with `like`, each
    sheet byte for byte as a run on the original data (or on `like` files)
    makes them."""

    def __init__(self, names=SET, like=None):
        self.names, self.like = names, like

    def judge(self, run, reference):
        if run.status != 0:
            return f"status {run.status}: {run.stderr.strip()[-300:]}"
        files = sorted(self.names) + kits_for(self.names)
        if run.sheets + run.kits != files or sorted(run.listed) != sorted(files):
            return f"sheets {run.sheets}, kits {run.kits}, listed {run.listed}, expected {files}"
        if self.like is not None:
            ref = reference(self.like)
            for name in self.names:
                if (run.folder / name).read_bytes() != (ref.folder / name).read_bytes():
                    return f"{name} differs from the reference run"
        return None

    def text(self):
        return "sheets" + (" as with the original" if self.like is not None else "")


class StepFailed:
    """Status 3 with the message; only the sheets before the failed step,
    and their kits unless `kits` names those written (none when the kit's
    own step failed)."""

    def __init__(self, pattern, written=(), kits=None):
        self.pattern, self.written, self.kits = pattern, written, kits

    def judge(self, run, reference):
        if run.status != 3 or not message_matches(run, self.pattern):
            return f"status {run.status}, stderr {run.stderr.strip()[-300:]!r}, expected 3 and /{self.pattern}/"
        kits = kits_for(self.written) if self.kits is None else sorted(self.kits)
        if run.sheets != sorted(self.written) or run.kits != kits:
            return f"sheets {run.sheets}, kits {run.kits}, expected {sorted(self.written)}"
        return None

    def text(self):
        return f"error /{self.pattern}/, status 3" + (f", after {', '.join(self.written)}" if self.written else "")


class Halted:
    """Status 1, "Datei nicht gefunden: NAME", only the sheets before the
    step that needed the file, and their kits unless `kits` names those
    written."""

    def __init__(self, name, written=(), kits=None):
        self.name, self.written, self.kits = name, written, kits

    def judge(self, run, reference):
        if run.status != 1 or not message_matches(run, f"Datei nicht gefunden: {self.name}"):
            return f"status {run.status}, stderr {run.stderr.strip()[-300:]!r}"
        kits = kits_for(self.written) if self.kits is None else sorted(self.kits)
        if run.sheets != sorted(self.written) or run.kits != kits:
            return f"sheets {run.sheets}, kits {run.kits}, expected {sorted(self.written)}"
        return None

    def text(self):
        return f"halt: Datei nicht gefunden: {self.name}, status 1" + (
            f", after {', '.join(self.written)}" if self.written else "")


# --- the table ---------------------------------------------------------------

ORIGINAL = {}  # name -> bytes, filled from DATA_DIR


def edit(name, change):
    return lambda: {name: change(ORIGINAL[name])}


def insert_after_line(data, n, extra):
    lines = data.split(b"\n")
    return b"\n".join(lines[:n] + [extra.rstrip(b"\n")] + lines[n:])


def DAMAGED(name):
    """The start of the refusal of a data file whose content is damaged."""
    return re.escape(name) + r" ist besch.digt: "


FIGURES_CUT = r"ihr Endezeichen \(Strg\+Z\) fehlt, sie ist abgeschnitten"


def star_field(data, record, field, value):
    """The catalogue with one field (0 magnitude, 1 declination, 2 right
    ascension) of one record (from 1) set to value."""
    at = 6 * (record - 1) + 2 * field
    return data[:at] + value.to_bytes(2, "little", signed=True) + data[at + 2:]


def first_lines(data, n):
    return b"".join(data.splitlines(keepends=True)[:n])


def bad_figure_numbers(data):
    for n, bad in ((3, b"0\r"), (6, b"1629\r"), (9, b"-5\r"), (12, b"abc\r"), (15, b"x12\r")):
        data = insert_after_line(data, n, bad)
    return data


def half_at_line(data):
    return first_lines(data, len(data.splitlines()) // 2)


def ctrl_z_in_the_middle(data):
    return half_at_line(data) + b"\x1a" + data[len(half_at_line(data)):]


def blank_between_lines(data):
    return data.replace(b"\n", b"\n\r\n \t\r\n")


def value_on_line(data, n, value):
    lines = data.splitlines(keepends=True)
    lines[n - 1] = value + b"\r\n"
    return b"".join(lines)


def cr_only(data):
    return data.replace(b"\r\n", b"\r")


def without_end_marks(data):
    """The font grown to its largest size, with pen-down steps in place of
    every stroke byte and every end mark."""
    start = 128 + int.from_bytes(data[133:135], "little")
    return data[:start] + b"\x85\x83" * ((256 * KB - start) // 2)


# What is there under a data file's name but is no file to read, and how
# the refusal names it; none may keep the program waiting.
SPECIAL_ENTRIES = {
    "folder": (lambda p: p.mkdir(), "es ist ein Ordner"),
    "fifo": (lambda p: os.mkfifo(p), "es ist keine gew.hnliche Datei"),
    "link_to_dev_zero": (lambda p: p.symlink_to("/dev/zero"), "es ist keine gew.hnliche Datei"),
    "link_to_a_folder": (lambda p: p.symlink_to("/"), "es ist ein Ordner"),
    "link_in_a_circle": (lambda p: p.symlink_to(p.name), "zu viele symbolische Verkn.pfungen"),
}
# The sheets written before the step that reads the file; the names are
# read for the kit, which is then not written.
READ_AFTER = {"LITT.CHR": (), "STERNE.DAT": (), "STERNB.LIN": (), "ZEITGL.DAT": SET[:1], "sternkarte.txt": (),
              "NAMEN.TXT": SET}
NO_KIT = {"NAMEN.TXT": ()}


def special_rows():
    rows = {}
    for name, written in READ_AFTER.items():
        for kind, (make, reason) in SPECIAL_ENTRIES.items():
            pattern = re.escape(name) + " kann nicht gelesen werden: " + reason
            rows[f"{name}_{kind}"] = (lambda make=make, name=name: {name: make}, DEFAULTS,
                                      StepFailed(pattern, written=written, kits=NO_KIT.get(name)))
    return rows


KB = 1 << 10
MB = 1 << 20
ROWS = {
    # the stroke font
    "font_missing": (lambda: {"LITT.CHR": None}, DEFAULTS, Halted("LITT.CHR")),
    "font_empty": (edit("LITT.CHR", lambda d: b""), DEFAULTS, StepFailed(DAMAGED("LITT.CHR") + "sie ist leer")),
    "font_truncated": (edit("LITT.CHR", lambda d: d[: len(d) // 2]), DEFAULTS,
                       StepFailed(DAMAGED("LITT.CHR") + r"die Striche des Zeichens \d+ enden nicht in der Datei")),
    "font_header_only": (edit("LITT.CHR", lambda d: d[:140]), DEFAULTS,
                         StepFailed(DAMAGED("LITT.CHR") + "der Kopf des Zeichensatzes ist abgeschnitten")),
    "font_tables_beyond_the_end": (edit("LITT.CHR", lambda d: d[:400]), DEFAULTS,
                                   StepFailed(DAMAGED("LITT.CHR") + "die Tabellen der 217 Zeichen passen nicht")),
    "font_without_signature": (edit("LITT.CHR", lambda d: b"XX" + d[2:]), DEFAULTS,
                               StepFailed(DAMAGED("LITT.CHR") + "die Kennung eines Strichzeichensatzes fehlt")),
    "font_oversized": (edit("LITT.CHR", lambda d: d + random_bytes("font", 128 * KB)), DEFAULTS, Sheets(like={})),
    "font_beyond_its_bound": (edit("LITT.CHR", lambda d: d + bytes(256 * KB)), DEFAULTS,
                              StepFailed(r"LITT\.CHR ist zu gro")),
    # every character runs on to the end of a font of the largest size
    "font_without_end_marks": (edit("LITT.CHR", without_end_marks), DEFAULTS,
                               StepFailed(DAMAGED("LITT.CHR") + r"die Striche des Zeichens 32 enden nicht in der Datei")),
    "font_random": (lambda: {"LITT.CHR": random_bytes("font", 3679)}, DEFAULTS,
                    StepFailed(DAMAGED("LITT.CHR") + "die Kennung eines Strichzeichensatzes fehlt")),
    # the star catalogue
    "stars_missing": (lambda: {"STERNE.DAT": None}, DEFAULTS, Halted("STERNE.DAT")),
    "stars_empty": (edit("STERNE.DAT", lambda d: b""), DEFAULTS, StepFailed("STERNE.DAT ist zu kurz")),
    "stars_truncated": (edit("STERNE.DAT", lambda d: d[:-1]), DEFAULTS, StepFailed("STERNE.DAT ist zu kurz")),
    "stars_oversized": (edit("STERNE.DAT", lambda d: d + random_bytes("stars", 32 * KB)), DEFAULTS, Sheets(like={})),
    "stars_beyond_its_bound": (edit("STERNE.DAT", lambda d: d + bytes(64 * KB)), DEFAULTS,
                               StepFailed(r"STERNE\.DAT ist zu gro")),
    "stars_random": (lambda: {"STERNE.DAT": random_bytes("stars", 9768)}, DEFAULTS,
                     StepFailed(DAMAGED("STERNE.DAT") + "Stern 1: ")),
    "stars_magnitude_-2.001": (edit("STERNE.DAT", lambda d: star_field(d, 1, 0, -2001)), DEFAULTS,
                               StepFailed(DAMAGED("STERNE.DAT") + r"Stern 1: die Helligkeit -2\.001 mag liegt "
                                                                  "nicht zwischen -2 und 30")),
    "stars_declination_beyond_the_pole": (
        edit("STERNE.DAT", lambda d: star_field(d, 700, 1, 27001)), DEFAULTS,
        StepFailed(DAMAGED("STERNE.DAT") + "Stern 700: die Deklination 90.003. liegt nicht zwischen")),
    "stars_right_ascension_24h": (
        edit("STERNE.DAT", lambda d: star_field(d, 1628, 2, 24000)), DEFAULTS,
        StepFailed(DAMAGED("STERNE.DAT") + "Stern 1628: die Rektaszension 24.000 h liegt nicht zwischen")),
    # the constellation figures
    "figures_missing": (lambda: {"STERNB.LIN": None}, DEFAULTS, Halted("STERNB.LIN")),
    "figures_empty": (edit("STERNB.LIN", lambda d: b""), DEFAULTS,
                      StepFailed(DAMAGED("STERNB.LIN") + "sie ist leer")),
    "figures_truncated_mid_line": (edit("STERNB.LIN", lambda d: d[: len(d) // 2 + 1]), DEFAULTS,
                                   StepFailed(DAMAGED("STERNB.LIN") + FIGURES_CUT)),
    "figures_truncated_at_a_line_end": (edit("STERNB.LIN", half_at_line), DEFAULTS,
                                        StepFailed(DAMAGED("STERNB.LIN") + FIGURES_CUT)),
    "figures_end_mark_alone": (edit("STERNB.LIN", lambda d: b"\x1a"), DEFAULTS,
                               StepFailed(DAMAGED("STERNB.LIN") + "sie enth.lt keine Figur")),
    "figures_oversized": (edit("STERNB.LIN", lambda d: d + b"\r\n" * (256 * KB)), DEFAULTS, Sheets(like={})),
    "figures_beyond_its_bound": (edit("STERNB.LIN", lambda d: d + b"\r\n" * (MB // 2)), DEFAULTS,
                                 StepFailed(r"STERNB\.LIN ist zu gro")),
    "figures_line_too_long": (edit("STERNB.LIN", lambda d: insert_after_line(d, 10, b" " * 257 + b"\r")), DEFAULTS,
                              StepFailed(r"STERNB\.LIN, Zeile 11: die Zeile ist l.nger als 256 Zeichen")),
    "figures_cr_only": (edit("STERNB.LIN", cr_only), DEFAULTS, Sheets(like={})),
    "figures_random": (lambda: {"STERNB.LIN": random_bytes("figures", 4880)}, DEFAULTS,
                       StepFailed(r"STERNB\.LIN(, Zeile 1| ist besch.digt)")),
    "figures_numbers_0_1629_-5_letters": (
        edit("STERNB.LIN", bad_figure_numbers), DEFAULTS,
        StepFailed(r"Fehler in STERNB\.LIN, Zeile 4: die Sternnummer 0 ist keine des Katalogs \(1 bis 1628\)")),
    "figures_number_1629": (
        edit("STERNB.LIN", lambda d: insert_after_line(d, 20, b"1629\r")), DEFAULTS,
        StepFailed(r"Fehler in STERNB\.LIN, Zeile 21: die Sternnummer 1629 ist keine des Katalogs")),
    "figures_ctrl_z_in_the_middle": (
        edit("STERNB.LIN", ctrl_z_in_the_middle), DEFAULTS,
        Sheets(like={"STERNB.LIN": "half_at_line_with_end_mark"})),
    "figures_no_final_line_end": (edit("STERNB.LIN", lambda d: d.rstrip(b"\x1a").rstrip(b"\r\n") + b"\x1a"),
                                  DEFAULTS, Sheets(like={})),
    # the equation-of-time table, read for the loop
    "eot_missing": (lambda: {"ZEITGL.DAT": None}, WITH_LOOP, Halted("ZEITGL.DAT", written=SET[:1])),
    "eot_empty": (edit("ZEITGL.DAT", lambda d: b""), WITH_LOOP,
                  StepFailed(DAMAGED("ZEITGL.DAT") + "nur 0 Werte statt 365", written=SET[:1])),
    "eot_fewer_than_365_lines": (edit("ZEITGL.DAT", lambda d: first_lines(d, 100)), WITH_LOOP,
                                 StepFailed(DAMAGED("ZEITGL.DAT") + "nur 100 Werte statt 365", written=SET[:1])),
    "eot_cut_in_half": (edit("ZEITGL.DAT", lambda d: d[: len(d) // 2]), WITH_LOOP,
                        StepFailed(DAMAGED("ZEITGL.DAT") + "nur 180 Werte statt 365", written=SET[:1])),
    "eot_oversized": (edit("ZEITGL.DAT", lambda d: d + b"1.5\r\n" * (200 * KB // 5)), WITH_LOOP,
                      StepFailed(DAMAGED("ZEITGL.DAT") + "mehr als 365 Werte", written=SET[:1])),
    "eot_beyond_its_bound": (edit("ZEITGL.DAT", lambda d: d + b" " * (256 * KB)), WITH_LOOP,
                             StepFailed(r"ZEITGL\.DAT ist zu gro", written=SET[:1])),
    "eot_cr_only": (edit("ZEITGL.DAT", cr_only), WITH_LOOP, Sheets(like={})),
    "eot_random": (lambda: {"ZEITGL.DAT": random_bytes("eot", 2501)}, WITH_LOOP,
                   StepFailed(r"ZEITGL\.DAT", written=SET[:1])),
    "eot_decimal_comma": (
        edit("ZEITGL.DAT", lambda d: value_on_line(d, 40, b"-13,5")), WITH_LOOP,
        StepFailed(r"ZEITGL\.DAT, Zeile 40: \"-13,5\" ist keine Zahl", written=SET[:1])),
    "eot_blank_lines": (edit("ZEITGL.DAT", blank_between_lines), WITH_LOOP, Sheets(like={})),
    "eot_huge_values": (
        edit("ZEITGL.DAT", lambda d: value_on_line(value_on_line(d, 10, b"1e4000"), 20, b"-1e4932")),
        WITH_LOOP, StepFailed(r'Fehler in ZEITGL\.DAT, Zeile 10: "1e4000" ist kein Wert der Zeitgleichung '
                              r'\(-20 bis 20 Minuten\)', written=SET[:1])),
    "eot_value_beyond_the_equation_of_time": (
        edit("ZEITGL.DAT", lambda d: value_on_line(d, 300, b"-20.01")), WITH_LOOP,
        StepFailed(r'Fehler in ZEITGL\.DAT, Zeile 300: "-20.01" ist kein Wert der Zeitgleichung', written=SET[:1])),
    "eot_value_beyond_range": (
        edit("ZEITGL.DAT", lambda d: value_on_line(d, 7, b"1e5000")), WITH_LOOP,
        StepFailed(r"ZEITGL\.DAT, Zeile 7", written=SET[:1])),
    # the names, read for the kit: the sheets are written in any case
    "names_missing": (lambda: {"NAMEN.TXT": None}, DEFAULTS, Halted("NAMEN.TXT", written=SET, kits=())),
    "names_empty": (edit("NAMEN.TXT", lambda d: b""), DEFAULTS, Sheets(like={})),
    "names_comments_only": (edit("NAMEN.TXT", lambda d: first_lines(d, 6)), DEFAULTS, Sheets(like={})),
    "names_cr_only": (edit("NAMEN.TXT", lambda d: d.replace(b"\n", b"\r")), DEFAULTS, Sheets(like={})),
    "names_crlf": (edit("NAMEN.TXT", lambda d: d.replace(b"\n", b"\r\n")), DEFAULTS, Sheets(like={})),
    "names_beyond_its_bound": (edit("NAMEN.TXT", lambda d: d + b"#" * (64 * KB)), DEFAULTS,
                               StepFailed(r"NAMEN\.TXT ist zu gro", written=SET, kits=())),
    "names_record_number_beyond_the_catalogue": (
        edit("NAMEN.TXT", lambda d: value_on_line(d, 100, b"Stern\t1629\tNirgends")), DEFAULTS,
        StepFailed(r"NAMEN\.TXT, Zeile 100: eine Satznummer ist keine Zahl von 1 bis 1628", written=SET, kits=())),
    "names_figure_without_pairs": (
        edit("NAMEN.TXT", lambda d: value_on_line(d, 7, b"Sternbild\tAnd\t5.26\t37.42\tAndromeda\t12 13")),
        DEFAULTS, StepFailed(r"NAMEN\.TXT, Zeile 7: eine Linie der Figur ist kein Paar", written=SET, kits=())),
    "names_latin1": (edit("NAMEN.TXT", lambda d: d.decode("utf-8").encode("latin-1")), DEFAULTS,
                     StepFailed(r"NAMEN\.TXT, Zeile \d+: der Name ist kein UTF-8", written=SET, kits=())),
    "names_random": (lambda: {"NAMEN.TXT": random_bytes("names", 10240)}, DEFAULTS,
                     StepFailed(r"NAMEN\.TXT, Zeile \d+: ", written=SET, kits=())),
    # the intro text: shown on the window only, so the sheets stay the same
    "intro_missing": (lambda: {"sternkarte.txt": None}, DEFAULTS, Sheets(like={})),
    "intro_empty": (edit("sternkarte.txt", lambda d: b""), DEFAULTS, Sheets(like={})),
    "intro_long_lines": (edit("sternkarte.txt", lambda d: (b"x" * 12000 + b"\r\n") * 5), DEFAULTS, Sheets(like={})),
    "intro_cr_only": (edit("sternkarte.txt", cr_only), DEFAULTS, Sheets(like={})),
    "intro_every_byte": (edit("sternkarte.txt", lambda d: bytes(range(256)) * 4), DEFAULTS, Sheets(like={})),
    "intro_oversized_random": (lambda: {"sternkarte.txt": random_bytes("intro", 60 * KB)}, DEFAULTS, Sheets(like={})),
    "intro_beyond_its_bound": (lambda: {"sternkarte.txt": random_bytes("intro", 64 * KB + 1)}, DEFAULTS,
                               StepFailed(r"sternkarte\.txt ist zu gro")),
    # a folder others can write to: anyone could have put the files there
    "working_folder_writable_by_others": (lambda: {".": lambda f: f.chmod(0o777)}, DEFAULTS,
                                          StepFailed(r"sternkarte\.txt kann nicht gelesen werden: der Ordner "
                                                     r"\S+ ist auch f.r andere beschreibbar")),
    **special_rows(),
    # answers (those the questions refuse are in input_faults.py)
    "latitude_89.999": (lambda: {}, latitude("89.999"), Sheets(sheets_for("90nB"))),
    "latitude_-89.999": (lambda: {}, latitude("-89.999"), Sheets(sheets_for("90sB"))),
    "latitude_0.0001": (lambda: {}, latitude("0.0001"), Sheets(sheets_for(" 0nB"))),
    "latitude_-0.0001": (lambda: {}, latitude("-0.0001"), Sheets(sheets_for(" 0sB"))),
    "magnitude_huge_exponents": (lambda: {}, ["", "", "-1e4932"] + [""] * 12, Sheets()),
    "magnitude_underflow": (lambda: {}, ["", "", "1e-4960"] + [""] * 12, Sheets()),
    "spacing_1": (lambda: {}, spacing("1"), Sheets()),
    "spacing_360": (lambda: {}, spacing("360"), Sheets()),
    "spacing_hex_largest": (lambda: {}, spacing("$7FFFFFFF"), Sheets()),
}

NAMED_EDITS = {"half_at_line_with_end_mark": lambda d: half_at_line(d) + b"\x1a"}


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    batch, data_dir = sys.argv[1], Path(sys.argv[2])
    for name in ("LITT.CHR", "STERNE.DAT", "STERNB.LIN", "NAMEN.TXT", "ZEITGL.DAT", "sternkarte.txt"):
        ORIGINAL[name] = (data_dir / name).read_bytes()
    names = sys.argv[3:] or list(ROWS)
    unknown = [n for n in names if n not in ROWS]
    if unknown:
        print(f"unknown rows: {unknown}")
        return 2
    parent = Path(__import__("tempfile").mkdtemp(prefix="sternkarte-bad-inputs-"))
    references = {}

    def reference(answers, like):
        key = (tuple(answers), tuple(sorted(like.items())))
        if key not in references:
            files = {n: NAMED_EDITS[e](ORIGINAL[n]) for n, e in like.items()}
            references[key] = run_batch(batch, make_folder(data_dir, files, parent), answers)
        return references[key]

    def check(name):
        files, answers, expected = ROWS[name]
        run = run_batch(batch, make_folder(data_dir, files(), parent), answers)
        faults = run.problems()
        verdict = expected.judge(run, lambda like: reference(answers, like))
        if verdict:
            faults.append(verdict)
        shown = run.stderr.strip().splitlines()[-1:] if run.status else []
        return expected.text(), run.status, f"  [{shown[0]}]" if shown else "", faults

    return run_table(check, names, parent)

if __name__ == "__main__":
    sys.exit(main())
