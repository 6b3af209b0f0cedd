#!/usr/bin/env python3
"""The print kit as independent readers see it (poppler-utils, qpdf).

Usage: kit_pdf.py BATCH DATA_DIR CASE

Each case runs sternkarte-batch in a fresh folder and checks the PDF it
wrote: the pages and their paper, the sheet images (2680 x 2280 at 300 ppi,
pixel for pixel the BMPs), the instruction page's words, a clean structure,
and what is drawn over the images as a page renders: the card cover's
strut cut lines, the set chart's shade below the horizon and its line, and the
names on the star disc where they belong."""
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "robustness"))
from batch_run import DEFAULTS, WITH_LOOP, make_folder, run_batch  # noqa: E402

A4 = "841.89 x 595.276 pts"
LETTER = "792 x 612 pts"
SHEET_WIDTH, SHEET_HEIGHT = 2680, 2280
# What the instruction page must tell, whatever the answers.
KEY_WORDS = ["Tatsächliche Größe", "100 %", "Querformat", "160 g/m²", "Grundblatt", "Deckblatt", "Zeiger",
             "blauen Kreises", "schwarzen Umrisslinie", "schwarzen Rechtecks", "Mittelkreuz",
             "Sommerzeit", "Horizont", "Deklination", "Zeitgleichungsschleife", "Overheadfolie", "Steg",
             "gestrichelten Linien", "Musterbeutelklammer"]
# The disc's centre and radius on the sheet, and a sheet pixel's centre.
CENTRE_X, CENTRE_Y, DISC_RADIUS = 1340.5, 1140.5, 971
STRUT_HALF_WIDTH = 2.5 * 300 / 25.4
STRUT_END = CENTRE_Y + 4 * 300 / 25.4


def tool(*command):
    done = subprocess.run(command, capture_output=True, text=True)
    if done.returncode != 0 or done.stderr.strip():
        raise AssertionError(f"{command[0]}: status {done.returncode}, {done.stderr.strip()}")
    return done.stdout


def bmp_as_rgb(path):
    """The pixels of one of our BMPs (bottom-up, blue-green-red) as top-down RGB."""
    data = path.read_bytes()
    row_bytes = SHEET_WIDTH * 3
    rows = [data[54 + y * row_bytes:54 + (y + 1) * row_bytes] for y in reversed(range(SHEET_HEIGHT))]
    bgr = b"".join(rows)
    rgb = bytearray(len(bgr))
    rgb[0::3], rgb[1::3], rgb[2::3] = bgr[2::3], bgr[1::3], bgr[0::3]
    return bytes(rgb)


def ppm_pixels(path):
    data = path.read_bytes()
    match = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", data)
    if not match:
        raise AssertionError(f"{path.name}: not an 8-bit PPM")
    return (int(match[1]), int(match[2])), data[match.end():]


def is_red(p):
    return p[0] > 150 and p[1] < 100 and p[2] < 100


def is_orange(p):
    return p[0] > 200 and 80 < p[1] < 180 and p[2] < 80


class Sheet:
    """Pixels of a sheet by sheet position: of its BMP, or of its page as
    rendered at 300 ppi, where the sheet stands in the middle."""

    def __init__(self, size, pixels, offset=(0.0, 0.0)):
        self.width, self.height = size
        self.pixels = pixels
        self.offset = offset

    @classmethod
    def of_page(cls, pdf, page):
        out = Path(tempfile.mkdtemp(prefix="sternkarte-kit-page-"))
        try:
            tool("pdftoppm", "-r", "300", "-f", str(page), "-l", str(page), str(pdf), str(out / "page"))
            size, pixels = ppm_pixels(next(out.iterdir()))
        finally:
            shutil.rmtree(out)
        return cls(size, pixels, ((size[0] - SHEET_WIDTH) / 2, (size[1] - SHEET_HEIGHT) / 2))

    def at(self, x, y):
        px, py = int(x + self.offset[0]), int(y + self.offset[1])
        i = (py * self.width + px) * 3
        return tuple(self.pixels[i:i + 3])

    def count(self, test, xs, ys):
        return sum(test(self.at(x, y)) for x in xs for y in ys)

    def median(self, x, y, half=10):
        """Per colour the median of a square, which lines and stars leave alone."""
        patch = [self.at(x + dx, y + dy) for dx in range(-half, half + 1) for dy in range(-half, half + 1)]
        return tuple(sorted(p[c] for p in patch)[len(patch) // 2] for c in range(3))


class Kit:
    def __init__(self, batch, data_dir, answers, paper_env, kit_name, sheets):
        self.folder = make_folder(data_dir)
        # Only the paper named here: none from the caller's environment.
        env = dict({"PAPERSIZE": None, "PAPERCONF": None}, **paper_env)
        self.run = run_batch(batch, self.folder, answers, extra_env=env)
        self.pdf = self.folder / kit_name
        self.sheets = sheets
        self.faults = []
        problems = self.run.problems()
        if self.run.status != 0 or problems:
            raise AssertionError(f"status {self.run.status}, {problems}, {self.run.stderr.strip()}")
        if self.run.listed != sheets + [kit_name]:
            raise AssertionError(f"listed {self.run.listed}")

    def close(self):
        shutil.rmtree(self.folder)

    def expect(self, condition, text):
        if not condition:
            self.faults.append(text)

    def info(self, key):
        return re.search(rf"^{key}:\s+(.*)$", tool("pdfinfo", str(self.pdf)), re.M)[1]

    def check_pages(self, count, size):
        self.expect(self.info("Pages") == str(count), f"{self.info('Pages')} pages, expected {count}")
        self.expect(self.info("Page size").startswith(size), f"page size {self.info('Page size')}, expected {size}")
        tool("qpdf", "--check", str(self.pdf))

    def check_sheet_images(self, first_page):
        """One image on each sheet page, listed at 300 ppi, and extracted it
        equals its BMP."""
        last_page = first_page + len(self.sheets) - 1
        listed = tool("pdfimages", "-list", "-f", str(first_page), "-l", str(last_page), str(self.pdf))
        rows = [line.split() for line in listed.splitlines()[2:]]
        self.expect([int(r[0]) for r in rows] == list(range(first_page, last_page + 1)), f"images: {listed}")
        for r in rows:
            self.expect(r[3:5] == ["2680", "2280"] and r[12:14] == ["300", "300"], f"image {r}")
        out = Path(tempfile.mkdtemp(prefix="sternkarte-kit-images-"))
        try:
            tool("pdfimages", "-f", str(first_page), "-l", str(last_page), str(self.pdf), str(out / "sheet"))
            extracted = sorted(out.iterdir())
            self.expect(len(extracted) == len(self.sheets), f"extracted {extracted}")
            for sheet, image in zip(self.sheets, extracted):
                size, pixels = ppm_pixels(image)
                self.expect(size == (SHEET_WIDTH, SHEET_HEIGHT), f"{sheet}: image {size}")
                self.expect(pixels == bmp_as_rgb(self.folder / sheet), f"{sheet}: the PDF's image differs")
        finally:
            shutil.rmtree(out)

    def check_strut(self, page, cover):
        """Red dashes beside the meridian, from above the centre to the
        strut's end and across it, on the page only; none further out."""
        sheet = Sheet.of_page(self.pdf, page)
        bmp = Sheet((SHEET_WIDTH, SHEET_HEIGHT), bmp_as_rgb(self.folder / cover))
        rows = range(int(CENTRE_Y) - 100, int(STRUT_END) - 2)
        for side in (-1, 1):
            x = CENTRE_X + side * STRUT_HALF_WIDTH
            band = range(int(x) - 2, int(x) + 3)
            self.expect(sheet.count(is_red, band, rows) > 40, f"no cut line at x {x:.1f}")
            self.expect(bmp.count(is_red, band, rows) == 0, f"the cover's BMP has red at x {x:.1f}")
            away = range(int(CENTRE_X + side * 3 * STRUT_HALF_WIDTH) - 2, int(CENTRE_X + side * 3 * STRUT_HALF_WIDTH) + 3)
            self.expect(sheet.count(is_red, away, rows) == 0, f"red beside the strut, at x {away[0]}")
        across = range(int(CENTRE_X - STRUT_HALF_WIDTH) + 3, int(CENTRE_X + STRUT_HALF_WIDTH) - 2)
        ends = range(int(STRUT_END) - 2, int(STRUT_END) + 3)
        self.expect(sheet.count(is_red, across, ends) > 10, "no cut line across the strut's end")

    def check_horizon_shade(self, page, chart, above, below):
        """The sky below the horizon (at sheet point `below`) darker on the
        page than in the BMP, the sky above (at `above`) as it is, an orange
        horizon on the page only."""
        sheet = Sheet.of_page(self.pdf, page)
        bmp = Sheet((SHEET_WIDTH, SHEET_HEIGHT), bmp_as_rgb(self.folder / chart))
        shown, drawn = sheet.median(*below), bmp.median(*below)
        self.expect(sum(shown) < 0.7 * sum(drawn), f"below the horizon {shown} on the page, {drawn} in the BMP")
        shown, drawn = sheet.median(*above), bmp.median(*above)
        self.expect(all(abs(a - b) <= 12 for a, b in zip(shown, drawn)),
                    f"above the horizon {shown} on the page, {drawn} in the BMP")
        disc = range(int(CENTRE_Y - DISC_RADIUS), int(CENTRE_Y + DISC_RADIUS), 2)
        meridian = range(int(CENTRE_X) - 2, int(CENTRE_X) + 3)
        self.expect(sheet.count(is_orange, meridian, disc) > 0, "no orange horizon across the meridian")
        self.expect(bmp.count(is_orange, meridian, disc) == 0, "the chart's BMP has orange on the meridian")

    def page_text(self, page):
        return tool("pdftotext", "-f", str(page), "-l", str(page), str(self.pdf), "-")

    def check_words(self, page, words):
        # Lines end anywhere; the no-break spaces of "100 %" count as blanks,
        # the word joiner that keeps "g/m²" whole as nothing.
        text = " ".join(self.page_text(page).replace("\u00a0", " ").replace("\u2060", "").split())
        for word in words:
            self.expect(word in text, f"page {page} lacks {word!r}")


def planisphere(batch, data_dir, answers, env, suffix, size, words, stderr_pattern=None):
    sheets = [f"{kind}{suffix}.bmp" for kind in ("Grundblatt", "Zeiger", "Deckblatt")]
    kit = Kit(batch, data_dir, answers, env, f"Bastelbogen{suffix}.pdf", sheets)
    try:
        kit.check_pages(4, size)
        kit.check_sheet_images(2)
        kit.check_words(1, KEY_WORDS + words)
        for page, name in zip((2, 3, 4), ("Grundblatt", "Zeiger", "Deckblatt")):
            kit.check_words(page, [name, "bei 100 % drucken"])
        kit.check_strut(4, sheets[2])
        if stderr_pattern:
            kit.expect(re.search(stderr_pattern, kit.run.stderr), f"stderr {kit.run.stderr.strip()!r}")
        else:
            kit.expect(kit.run.stderr == "", f"stderr {kit.run.stderr.strip()!r}")
        return kit.faults
    finally:
        kit.close()


def papersize_file(batch, data_dir):
    """No PAPERSIZE: libpaper reads the papersize file (PAPERCONF names it
    in place of /etc/papersize)."""
    conf = Path(tempfile.mkdtemp(prefix="sternkarte-paperconf-")) / "papersize"
    conf.write_text("letter\n")
    try:
        return planisphere(batch, data_dir, DEFAULTS, {"PAPERCONF": str(conf)}, "50nB", LETTER, [])
    finally:
        shutil.rmtree(conf.parent)


A4_NOTICE = "; der Bastelbogen wird f\u00fcr A4 quer angelegt\\.$"


def unusable_papersize_file(make, reason):
    """No PAPERSIZE and a papersize file that names no paper: A4 with the
    notice why, at once (a FIFO must not hold the kit, /dev/zero not be read
    to the end)."""
    def case(batch, data_dir):
        conf = Path(tempfile.mkdtemp(prefix="sternkarte-paperconf-")) / "papersize"
        try:
            make(conf)
            return planisphere(batch, data_dir, DEFAULTS, {"PAPERCONF": str(conf)}, "50nB", A4, [],
                               re.escape(reason.replace("CONF", f'"{conf}"')) + A4_NOTICE)
        finally:
            shutil.rmtree(conf.parent)
    return case


def set_chart(batch, data_dir):
    kit = Kit(batch, data_dir, [""] * 13 + ["j", "22", "12", "21.00"], {"PAPERSIZE": "a4"},
              "kombinierteSternkarte.pdf", ["kombinierteSternkarte.bmp"])
    try:
        kit.check_pages(1, A4)
        kit.check_sheet_images(1)
        kit.check_words(1, ["kombinierte Sternkarte", "50° n.B.", "bei 100 % drucken"])
        # At 50° the zenith lies 299 pixels below the pole; the top of the
        # disc shows stars under the northern horizon.
        kit.check_horizon_shade(1, "kombinierteSternkarte.bmp", (CENTRE_X + 150, CENTRE_Y + 150),
                                (CENTRE_X + 100, CENTRE_Y - 850))
        return kit.faults
    finally:
        kit.close()


# --- the names on the star disc ----------------------------------------------

MM = 72 / 25.4  # points


def name_table(data_dir):
    """Star names by record number, and single-word constellation names
    (as set, in capitals) with their figures' segments."""
    stars, constellations = {}, {}
    for line in (Path(data_dir) / "NAMEN.TXT").read_text(encoding="utf-8").splitlines():
        fields = line.split("\t")
        if fields[0] == "Stern":
            stars[fields[2]] = int(fields[1])
        elif fields[0] == "Sternbild" and " " not in fields[4]:
            pairs = [tuple(int(n) for n in pair.split("-")) for pair in fields[5].split()]
            constellations.setdefault(fields[4].upper(), []).extend(pairs)
    return stars, constellations


def star_places(data_dir):
    """(declination, right ascension in degrees) of each record, from 1."""
    data = (Path(data_dir) / "STERNE.DAT").read_bytes()
    places = {}
    for n in range(1, 1629):
        _, dec, ra = (int.from_bytes(data[6 * (n - 1) + i:6 * (n - 1) + i + 2], "little", signed=True)
                      for i in (0, 2, 4))
        places[n] = (dec / 300, ra / 1000 * 15)
    return places


def page_point(latitude, dec, ra, page_size):
    """Where a sky position lies on the base sheet's page, in the points of
    pdftotext (origin top left): the disc's projection, linear in the
    declination, then the sheet at 300 dpi in the middle of the page."""
    north = latitude > 0
    if north:
        r = 971 * (90 - dec) / (180 - latitude)
        t = -math.radians(ra)
    else:
        r = 971 * (dec + 90) / (latitude + 180)
        t = math.radians(ra)
    x, y = 1340 + r * math.sin(t), 1140 + r * math.cos(t)
    scale = 72 / 300
    left = (page_size[0] - SHEET_WIDTH * scale) / 2
    top = (page_size[1] - SHEET_HEIGHT * scale) / 2
    return left + x * scale, top + y * scale


def segment_distance(p, a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    length = dx * dx + dy * dy
    t = 0 if length == 0 else max(0.0, min(1.0, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / length))
    return math.hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy)


def found_words(kit, page):
    """(text, centre) of every word pdftotext finds on the page; of names set
    at a slant it finds only those turned near a quarter."""
    xml = tool("pdftotext", "-f", str(page), "-l", str(page), "-bbox", str(kit.pdf), "-")
    words = []
    for m in re.finditer(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>', xml):
        x0, y0, x1, y1 = (float(v) for v in m.groups()[:4])
        words.append((m[5], ((x0 + x1) / 2, (y0 + y1) / 2)))
    return words


def names_on_base_page(batch, data_dir, answers, suffix, latitude):
    """The star names found lie within 8 mm of their stars, the one-word
    constellation names within 10 mm of their figures' lines, and some of
    each are found."""
    sheets = [f"{kind}{suffix}.bmp" for kind in ("Grundblatt", "Zeiger", "Deckblatt")]
    kit = Kit(batch, data_dir, answers, {"PAPERSIZE": "a4"}, f"Bastelbogen{suffix}.pdf", sheets)
    try:
        page_size = (841.89, 595.276)
        stars, constellations = name_table(data_dir)
        places = star_places(data_dir)
        at = lambda n: page_point(latitude, *places[n], page_size)
        seen_stars, seen_constellations = [], []
        for text, centre in found_words(kit, 2):
            if text in stars:
                seen_stars.append(text)
                distance = math.dist(centre, at(stars[text]))
                kit.expect(distance <= 8 * MM, f"{text} {distance / MM:.1f} mm from its star")
            elif text in constellations:
                seen_constellations.append(text)
                distance = min(segment_distance(centre, at(a), at(b)) for a, b in constellations[text])
                kit.expect(distance <= 10 * MM, f"{text} {distance / MM:.1f} mm from its figure")
        kit.expect(seen_stars and seen_constellations,
                   f"found only the stars {seen_stars} and the constellations {seen_constellations}")
        # The sheet's image is the BMP still, the names are text over it.
        kit.check_sheet_images(2)
        return kit.faults
    finally:
        kit.close()


def names_on_set_chart(batch, data_dir):
    kit = Kit(batch, data_dir, [""] * 13 + ["j", "22", "12", "21.00"], {"PAPERSIZE": "a4"},
              "kombinierteSternkarte.pdf", ["kombinierteSternkarte.bmp"])
    try:
        stars, constellations = name_table(data_dir)
        words = {text for text, _ in found_words(kit, 1)}
        kit.expect(words & set(stars) and words & set(constellations), f"no names among {sorted(words)}")
        return kit.faults
    finally:
        kit.close()


LATITUDE_50 = "50° n.B."
CASES = {
    "a4": lambda b, d: planisphere(b, d, DEFAULTS, {"PAPERSIZE": "a4"}, "50nB", A4,
                                   [LATITUDE_50, "MEZ", "keine Zeitgleichungsschleife"]),
    "letter_with_loop": lambda b, d: planisphere(b, d, WITH_LOOP, {"PAPERSIZE": "letter"}, "50nB", LETTER,
                                                 [LATITUDE_50, "dicken Strich"]),
    "papersize_file": papersize_file,
    "southern_local_time": lambda b, d: planisphere(b, d, ["", "-33.9"] + [""] * 6 + ["o"] + [""] * 4,
                                                    {"PAPERSIZE": "a4"}, "34sB", A4,
                                                    ["34° s.B.", "mittlere Ortszeit", "Himmelss\u00fcdpol"]),
    "paper_too_small": lambda b, d: planisphere(b, d, DEFAULTS, {"PAPERSIZE": "a5"}, "50nB", A4, [],
                                                r'Papierformat "a5" fasst ein Blatt von 226,9 x 193,0 mm'
                                                r' mit Rand nicht; der Bastelbogen wird f\u00fcr A4 quer angelegt'),
    "paper_unknown": lambda b, d: planisphere(b, d, DEFAULTS, {"PAPERSIZE": "quadrat"}, "50nB", A4, [],
                                              r'Papierformat "quadrat" ist unbekannt'),
    "papersize_file_missing": unusable_papersize_file(
        lambda conf: None, "Kein Papierformat eingestellt: weder PAPERSIZE noch die Papierformatdatei CONF"),
    "papersize_file_empty": unusable_papersize_file(
        lambda conf: conf.write_text("# only a comment\n\n"), "Die Papierformatdatei CONF nennt kein Papierformat"),
    "papersize_file_a_fifo": unusable_papersize_file(
        os.mkfifo, "Die Papierformatdatei CONF ist keine gew\u00f6hnliche Datei"),
    "papersize_file_dev_zero": unusable_papersize_file(
        lambda conf: conf.symlink_to("/dev/zero"), "Die Papierformatdatei CONF ist keine gew\u00f6hnliche Datei"),
    "papersize_file_too_large": unusable_papersize_file(
        lambda conf: conf.write_text("a4\n" + "#" * 5000), "Die Papierformatdatei CONF ist zu gro\u00df (mehr als 4096 Bytes)"),
    # The name quoted as an answer is: escapes shown, UTF-8 kept, cut at 40.
    "paper_name_hostile": lambda b, d: planisphere(
        b, d, DEFAULTS, {"PAPERSIZE": "\x1b[31mrot\u00e4" + "x" * 100000}, "50nB", A4, [],
        re.escape('Papierformat "\\x1B[31mrot\u00e4' + "x" * 31 + '"... ist unbekannt') + A4_NOTICE),
    "set_chart": set_chart,
    "names_north": lambda b, d: names_on_base_page(b, d, DEFAULTS, "50nB", 50.24),
    "names_south": lambda b, d: names_on_base_page(b, d, ["", "-33.9"] + [""] * 13, "34sB", -33.9),
    "names_set_chart": names_on_set_chart,
}


def main():
    if len(sys.argv) != 4 or sys.argv[3] not in CASES:
        print(__doc__)
        return 2
    batch, data_dir, case = sys.argv[1:]
    try:
        faults = CASES[case](batch, data_dir)
    except AssertionError as error:
        faults = [str(error)]
    for fault in faults:
        print("FAIL: " + fault)
    if not faults:
        print(f"ok {case}")
    return 1 if faults else 0


sys.exit(main())
