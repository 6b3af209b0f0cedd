#!/usr/bin/env python3
"""The batch tool's input and output going wrong, one table per class.

Usage: input_faults.py BATCH DATA_DIR TABLE [ROW ...]

Tables: rejected (answers the questions cannot take), streams (standard
input and output failing), memory (inputs that would take memory without
bound), out_of_memory (a limit on the address space). Every row runs in a
fresh folder and must end without a crash, a sanitizer report or a partial
or stray file, every message starting with the tool's name, and with the
outcome the row names. The memory bound is checked in a build without
sanitizers only; out_of_memory is skipped (77) in a sanitizer build, which
cannot run under a small address space at all. Prints each row's outcome."""
import os
import pty
import resource
import subprocess
import sys
import tempfile
import threading
import time
import tty
from pathlib import Path

from batch_run import DEFAULTS, Run, answers_input, batch_env, kits_for, make_folder, run_table

SKIP = 77
NAME = "sternkarte-batch: "
SET = ("Grundblatt50nB.bmp", "Zeiger50nB.bmp", "Deckblatt50nB.bmp")
SET_CHART = ("kombinierteSternkarte.bmp",)
# The sheets take about 62 MB and the print kit about 15 MB more, whatever
# the input.
PEAK_LIMIT_KB = 100 * 1024

COLOUR = "Soll farbig gezeichnet werden (j/n) ?"
LATITUDE = "gewünschte geographische Breite in Grad"
MAGNITUDE = "Grenzhelligkeit m der angezeigten Sterne in mag (m<=5)"
LONGITUDE = "östl. geographische Länge des Beobachtungsortes in Grad"
ZONE_MERIDIAN = "östl. Bezugslänge der Zeitzone in Grad (z.B. MEZ: 15)"
TIME = "Uhrzeit (MEZ in hh.mm)"
SPACING = "Abstand der Koordinatenlinien in Grad (90/45/30)"
ZONE_OR_LOCAL = ("Soll bei der Benutzung der Karte Zonenzeit (z. B. MEZ) oder die Ortszeit eingestellt "
                 "werden (Z/O) ?")
EOT_LOOP = "Soll die Zeitgleichungsschleife gezeichnet werden (j/n) ?"

# What each question allows, as its refusals say.
DECIMALS = "Dezimalpunkt oder -komma."
NO_NUMBER = "Keine Zahl. Erlaubt: -90 bis 90 (Süden negativ), " + DECIMALS
TOO_LARGE = "Zu groß. Erlaubt: -90 bis 90 (Süden negativ), " + DECIMALS
LONGITUDES = "Erlaubt: -180 bis 180 (Westen negativ), " + DECIMALS
TIMES = "Erlaubt: 0.00 bis 23.59 (Stunden.Minuten), " + DECIMALS
DAYS = "Erlaubt: ganze Zahlen von 1 bis 31."
SPACINGS = "Erlaubt: ganze Zahlen ab 1."
YES_OR_NO = "Weder ja noch nein. Erlaubt: j oder ja, n oder nein."
ZONE_OR_LOCAL_WORDS = "Weder Zonenzeit noch Ortszeit. Erlaubt: Z oder Zone, O oder Ort."
TOO_LONG = "Zu lang. Erlaubt: höchstens 65536 Bytes je Zeile."


def at(position, text, count=15):
    """The default answers with answer number `position` (from 1) typed."""
    answers = [""] * count
    answers[position - 1] = text
    return answers


def set_moment(day, month, clock):
    return [""] * 13 + ["j", day, month, clock]


# --- outcomes ----------------------------------------------------------------

class Ended:
    """This status, a message containing the text, exactly these sheets (any
    whole ones for None), listed `listed` times when given (0: nothing could
    be listed); the kits of the complete sets among them, or exactly `kits`
    when given."""

    def __init__(self, status, message, written=(), listed=None, kits=None):
        self.status, self.message, self.written, self.listed, self.kits = status, message, written, listed, kits

    def judge(self, run):
        if run.status != self.status or self.message not in run.stderr:
            return f"status {run.status}, stderr {run.stderr.strip()[-400:]!r}, expected {self.status} and {self.message!r}"
        kits = kits_for(self.written or ()) if self.kits is None else list(self.kits)
        if self.kits is not None and run.kits != sorted(kits):
            return f"kits {run.kits}, expected {sorted(kits)}"
        files = sorted(list(self.written or ()) + kits)
        if self.written is not None and (run.sheets != sorted(self.written) or (
                self.listed != 0 and sorted(set(run.listed)) != files)):
            return f"sheets {run.sheets}, listed {sorted(set(run.listed))}, expected {files}"
        if self.listed is not None and len(run.listed) != self.listed:
            return f"{len(run.listed)} files listed, expected {self.listed}"
        return None

    def text(self):
        return f"status {self.status}: {self.message}" + (f" after {len(self.written)} sheets" if self.written else "")


def rejected(quoted, reason, question=LATITUDE, written=()):
    """Status 2; the message quotes the answer, names the question and says
    why, with what is allowed."""
    return Ended(2, f'{NAME}Die Antwort {quoted} auf die Frage "{question}" wird nicht angenommen: {reason}\n', written)


def sheets(names=SET, listed=None):
    return Ended(0, "", names, listed)


# --- the runs ------------------------------------------------------------------

def run_with(batch, folder, stdin, stdout=None, preexec=None, args=(), timeout=600):
    """Runs the tool with stdin a file object (or bytes); gives the Run and
    the peak resident size of the tool alone in KiB."""
    out_path = folder.parent / (folder.name + ".out")
    err_path = folder.parent / (folder.name + ".err")
    with open(out_path, "wb") as out, open(err_path, "wb") as err:
        process = subprocess.Popen([os.path.abspath(batch), *args], cwd=folder,
                                   stdin=subprocess.PIPE if isinstance(stdin, bytes) else stdin,
                                   stdout=stdout if stdout is not None else out, stderr=err,
                                   env=batch_env(), preexec_fn=preexec)
        if isinstance(stdin, bytes):
            try:
                process.stdin.write(stdin)
                process.stdin.close()
            except BrokenPipeError:
                pass
        deadline = time.monotonic() + timeout
        while True:
            pid, status, usage = os.wait4(process.pid, os.WNOHANG)
            if pid:
                break
            if time.monotonic() > deadline:
                process.kill()
                _, status, usage = os.wait4(process.pid, 0)
                break
            time.sleep(0.02)
        process.returncode = os.waitstatus_to_exitcode(status)
    run = Run(folder, process.returncode, out_path.read_text("utf-8", "replace"),
              err_path.read_text("utf-8", "replace"))
    return run, usage.ru_maxrss


def read_error_after_a_set(batch, folder):
    """Standard input a terminal whose other side closes once the first set
    and its kit are written and the tool waits for the next answer: a read
    error."""
    master, slave = pty.openpty()
    tty.setraw(slave)
    out_path = folder.parent / (folder.name + ".out")
    with open(out_path, "wb") as out:
        process = subprocess.Popen([os.path.abspath(batch)], cwd=folder, stdin=slave, stdout=out,
                                   stderr=subprocess.PIPE, env=batch_env())
        os.close(slave)
        os.write(master, answers_input(DEFAULTS + ["", "45"]))
        deadline = time.monotonic() + 300
        while ".pdf" not in out_path.read_text() and time.monotonic() < deadline and process.poll() is None:
            time.sleep(0.05)
        time.sleep(0.5)  # the tool takes the answers given and waits for the third
        os.close(master)
        stderr = process.communicate(timeout=300)[1]
    return Run(folder, process.returncode, out_path.read_text(), stderr.decode("utf-8", "replace")), 0


def stdin_from(path, mode=os.O_RDONLY):
    def go(batch, folder):
        fd = os.open(path, mode)
        try:
            return run_with(batch, folder, fd)
        finally:
            os.close(fd)
    return go


def stdin_closed(batch, folder):
    return run_with(batch, folder, answers_input(DEFAULTS), preexec=lambda: os.close(0))


def stdin_non_blocking(batch, folder):
    """Standard input a pipe its writer left non-blocking, the answers coming
    after a pause: the tool waits for them as for any pipe."""
    reader, writer = os.pipe()
    os.set_blocking(reader, False)

    def feed():
        time.sleep(1)
        os.write(writer, answers_input(DEFAULTS))
        os.close(writer)
    feeder = threading.Thread(target=feed)
    feeder.start()
    try:
        return run_with(batch, folder, reader)
    finally:
        feeder.join()
        os.close(reader)


def stdout_to(path, answers=DEFAULTS):
    def go(batch, folder):
        with open(path, "wb") as target:
            return run_with(batch, folder, answers_input(answers), stdout=target)
    return go


def stdout_closed(batch, folder):
    return run_with(batch, folder, answers_input(DEFAULTS), preexec=lambda: os.close(1))


def stdout_pipe_closed(batch, folder):
    """Standard output a pipe whose reader has gone."""
    reader, writer = os.pipe()
    os.close(reader)
    try:
        return run_with(batch, folder, answers_input(DEFAULTS), stdout=writer)
    finally:
        os.close(writer)


def typed(answers, args=()):
    return lambda batch, folder: run_with(batch, folder, answers_input(answers), args=args)


def raw(data):
    return lambda batch, folder: run_with(batch, folder, data)


def address_space(kib, answers=DEFAULTS):
    def limit():
        resource.setrlimit(resource.RLIMIT_AS, (kib * 1024, kib * 1024))
    return lambda batch, folder: run_with(batch, folder, answers_input(answers), preexec=limit)


def sets(count, latitudes=("50.24", "-33.9", "10")):
    answers = []
    for i in range(count):
        answers += ["", latitudes[i % len(latitudes)]] + [""] * 11 + ["j", "", "", ""]
    return answers


# --- the tables ------------------------------------------------------------------

TABLES = {
    "rejected": {
        "trailing_blank": (typed(at(2, "45 ")), rejected('"45 "', NO_NUMBER)),
        "tab": (typed(at(2, "4\t5")), rejected(r'"4\t5"', NO_NUMBER)),
        "nan": (typed(at(2, "nan")), rejected('"nan"', NO_NUMBER)),
        "hex_real": (typed(at(2, "0x10")), rejected('"0x10"', NO_NUMBER)),
        "degree_sign": (typed(at(2, "45°")), rejected('"45°"', NO_NUMBER)),
        "nul_byte": (typed(at(2, "4\x005")), rejected(r'"4\05"', NO_NUMBER)),
        "terminal_escape": (typed(at(2, "\x1b[2J")), rejected(r'"\x1B[2J"', NO_NUMBER)),
        "no_break_space": (typed(at(2, "45\u00a0")), rejected(r'"45\xA0"', NO_NUMBER)),
        "not_utf8_taken_as_windows_1252": (typed(at(2, "4\udcff5")), rejected('"4ÿ5"', NO_NUMBER)),
        "latitude_91": (typed(at(2, "91")), rejected('"91"', TOO_LARGE)),
        "latitude_1e4932": (typed(at(2, "1e4932")), rejected('"1e4932"', TOO_LARGE)),
        "beyond_extended_range": (typed(at(2, "1e5000")), rejected('"1e5000"', TOO_LARGE)),
        "long_text_cut": (typed(at(2, "9" * 1000)), rejected('"' + "9" * 40 + '"...', TOO_LARGE)),
        "line_over_64_KiB": (
            typed(at(2, "4" * 70000)), rejected('"' + "4" * 40 + '"...', TOO_LONG)),
        "magnitude_word": (typed(at(3, "hell")),
                           rejected('"hell"', "Keine Zahl. Erlaubt: jede Zahl (mehr als 5 gilt als 5), " + DECIMALS, MAGNITUDE)),
        "longitude_two_commas": (typed(at(10, "7,36,5")), rejected('"7,36,5"', "Keine Zahl. " + LONGITUDES, LONGITUDE)),
        "spacing_0": (typed(at(13, "0")), rejected('"0"', "Zu klein. " + SPACINGS, SPACING)),
        "spacing_beyond_32_bits": (typed(at(13, "$100000000")), rejected('"$100000000"', "Zu groß. " + SPACINGS, SPACING)),
        "spacing_with_decimals": (typed(at(13, "45.0")), rejected('"45.0"', "Keine ganze Zahl. " + SPACINGS, SPACING)),
        "month_13": (typed(set_moment("21", "13", "12")), rejected('"13"', "Zu groß. Erlaubt: ganze Zahlen von 1 bis 12.", "Monat")),
        "longitude_1e4932": (typed(at(10, "1e4932")), rejected('"1e4932"', "Zu groß. " + LONGITUDES, LONGITUDE)),
        "longitude_180.01": (typed(at(10, "180.01")), rejected('"180.01"', "Zu groß. " + LONGITUDES, LONGITUDE)),
        "longitude_-1e4932": (typed(at(10, "-1e4932")), rejected('"-1e4932"', "Zu klein. " + LONGITUDES, LONGITUDE)),
        "zone_meridian_-181": (typed(at(11, "-181")), rejected('"-181"', "Zu klein. " + LONGITUDES, ZONE_MERIDIAN)),
        "day_largest_integer": (typed(set_moment("2147483647", "3", "12")), rejected('"2147483647"', "Zu groß. " + DAYS, "Tag")),
        "day_most_negative": (typed(set_moment("-2147483648", "3", "12")), rejected('"-2147483648"', "Zu klein. " + DAYS, "Tag")),
        "day_31_april": (typed(set_moment("31", "4", "12")),
                         rejected('"31"', "Der April hat 30 Tage. Erlaubt: ganze Zahlen von 1 bis 30.", "Tag")),
        "time_99.99": (typed(set_moment("21", "3", "99.99")), rejected('"99.99"', "Die Stunden gehen nur bis 23. " + TIMES, TIME)),
        "time_12.60": (typed(set_moment("21", "3", "12.60")), rejected('"12.60"', "Die Minuten gehen nur bis 59. " + TIMES, TIME)),
        "time_-5": (typed(set_moment("21", "3", "-5")), rejected('"-5"', "Zu klein. " + TIMES, TIME)),
        "time_1e4932": (typed(set_moment("21", "3", "1e4932")), rejected('"1e4932"', "Die Stunden gehen nur bis 23. " + TIMES, TIME)),
        "time_in_words": (typed(set_moment("21", "3", "halb zehn")), rejected('"halb zehn"', "Keine Zahl. " + TIMES, TIME)),
        "time_with_a_colon": (typed(set_moment("21", "3", "21:00")), rejected('"21:00"', "Keine Zahl. " + TIMES, TIME)),
        # A word that is neither answer of a two-way question; the answers
        # after it are not taken for the next questions.
        "jein": (typed(at(1, "jein")), rejected('"jein"', YES_OR_NO, COLOUR)),
        "x_at_the_last_question": (typed(at(15, "x")), rejected('"x"', YES_OR_NO, EOT_LOOP)),
        "ja_with_a_blank": (typed(at(1, "ja ")), rejected('"ja "', YES_OR_NO, COLOUR)),
        "zeit_for_zone_or_local": (typed(at(9, "Zeit")), rejected('"Zeit"', ZONE_OR_LOCAL_WORDS, ZONE_OR_LOCAL)),
        "in_the_second_set": (typed(DEFAULTS + at(2, "45 ")), rejected('"45 "', NO_NUMBER, written=SET)),
        # what is no rejected answer
        "cr_lf_line_ends": (typed([a + "\r" for a in DEFAULTS]), sheets()),
        "decimal_comma": (typed(at(2, "50,24")), sheets()),
        "longitude_-180": (typed(at(10, "-180")), sheets()),
        "february_29_at_23.59": (typed(set_moment("29", "2", "23.59")), sheets(SET_CHART)),
        # The words of the two-way questions in any case: "ja" is yes (it
        # used to be no, its last letter), "Zone" zone time, so the same 15
        # answers make the same three sheets as the defaults.
        "ja_nein_zone_in_words": (typed(["JA", "", "", "Ja", "ja", "J", "nein", "ja", "Zone", "", "", "ja", "", "Nein", "NEIN"]),
                                  sheets()),
        "ort_leaves_out_two_questions": (typed(at(9, "ort", 13)), sheets()),
        "zone_in_capitals": (typed(at(9, "ZONE")), sheets()),
    },
    "streams": {
        "stdin_is_a_folder": (stdin_from("/"), Ended(2, NAME + "Fehler beim Lesen der Antworten: es ist ein Ordner.")),
        "stdin_closed": (stdin_closed, Ended(2, NAME + "Fehler beim Lesen der Antworten: die Eingabe ist nicht zum Lesen ge\u00f6ffnet.")),
        "stdin_write_only": (stdin_from("/dev/null", os.O_WRONLY),
                             Ended(2, NAME + "Fehler beim Lesen der Antworten: die Eingabe ist nicht zum Lesen ge\u00f6ffnet.")),
        "stdin_non_blocking": (stdin_non_blocking, sheets()),
        "read_error_after_a_set": (read_error_after_a_set, Ended(2, NAME + "Fehler beim Lesen der Antworten: Ein-/Ausgabefehler.", SET)),
        "answers_end_mid_sequence": (typed(DEFAULTS[:5]), Ended(2, NAME + "Die Antworten enden mitten in der Fragenfolge")),
        "no_answers": (typed([]), Ended(2, NAME + "Die Antworten enden mitten in der Fragenfolge")),
        "arguments": (typed(DEFAULTS, args=("x",)), Ended(2, NAME + "Unerwartetes Argument \"x\"")),
        # The first sheet is whole on the disk when its name cannot be listed.
        "stdout_full": (stdout_to("/dev/full"), Ended(3, NAME + "Fehler beim Schreiben der Ausgabe: der Datentr\u00e4ger ist voll.", SET[:1], listed=0)),
        "stdout_closed": (stdout_closed, Ended(3, NAME + "Fehler beim Schreiben der Ausgabe: die Ausgabe ist nicht zum Schreiben ge\u00f6ffnet.", SET[:1], listed=0)),
        "stdout_reader_gone": (stdout_pipe_closed, Ended(3, NAME + "Fehler beim Schreiben der Ausgabe: niemand liest die Ausgabe mehr.", SET[:1], listed=0)),
    },
    "memory": {
        "endless_line": (stdin_from("/dev/zero"), rejected(r'"' + r"\0" * 40 + '"...', TOO_LONG, COLOUR)),
        "line_of_10_MB": (raw(b"\n" + b"7" * (10 << 20) + b"\n"), rejected('"' + "7" * 40 + '"...', TOO_LONG)),
        "answers_of_60_KiB": (typed(["j", " " * 61440 + "50.24", " " * 61440 + "4.5"] + ["n"] * 5 +
                                    ["Z", " " * 61440 + "7.36", " " * 61440 + "15", "j", " " * 61440 + "45", "n", "n"]),
                              sheets()),
        # Each set chart and its kit.
        "sixty_sets": (typed(sets(60)), sheets(SET_CHART, listed=120)),
    },
    "out_of_memory": {
        # Where memory ends depends on the libraries' own needs: any sheets
        # before it must be whole.
        "address_space_60000_KiB": (address_space(60000), Ended(3, NAME + "Nicht genug Arbeitsspeicher", None)),
        "address_space_40000_KiB": (address_space(40000), Ended(3, NAME + "Nicht genug Arbeitsspeicher")),
        # The kit's libraries abort or crash when memory runs out in them, so
        # without room enough for them it is not begun; its sheets stay.
        "address_space_110000_KiB": (address_space(110000), Ended(3, NAME + "Nicht genug Arbeitsspeicher", SET, kits=())),
        "address_space_130000_KiB": (address_space(130000), Ended(3, NAME + "Nicht genug Arbeitsspeicher", SET, kits=())),
        "address_space_400000_KiB": (address_space(400000), sheets()),
    },
}


def sanitized(batch):
    linked = subprocess.run(["ldd", batch], capture_output=True, text=True).stdout
    return "libasan" in linked or "libubsan" in linked


def main():
    if len(sys.argv) < 4 or sys.argv[3] not in TABLES:
        print(__doc__)
        return 2
    batch, data_dir, table = sys.argv[1], Path(sys.argv[2]), TABLES[sys.argv[3]]
    with_sanitizers = sanitized(batch)
    if sys.argv[3] == "out_of_memory" and with_sanitizers:
        print("skipped: a sanitizer build reserves far more address space than the limit")
        return SKIP
    names = sys.argv[4:] or list(table)
    parent = Path(tempfile.mkdtemp(prefix="sternkarte-input-faults-"))

    def check(name):
        go, expected = table[name]
        run, peak = go(batch, make_folder(data_dir, parent=parent))
        faults = run.problems()
        if (verdict := expected.judge(run)):
            faults.append(verdict)
        strangers = [line for line in run.stderr.splitlines() if line and not line.startswith(NAME)]
        if strangers and not run.sanitizer_report():
            faults.append(f"message without the tool's name: {strangers[0]!r}")
        if sys.argv[3] == "memory" and not with_sanitizers and peak > PEAK_LIMIT_KB:
            faults.append(f"peak resident size {peak / 1024:.1f} MB")
        return expected.text(), run.status, f"  peak {peak / 1024:.1f} MB" if peak else "", faults

    return run_table(check, names, parent, width=32)

if __name__ == "__main__":
    sys.exit(main())
