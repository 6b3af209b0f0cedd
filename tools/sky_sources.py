"""Readers of the xplanet sky files: the Bright Star Catalogue and the
constellation segments. Numbers are kept as their decimal text as well, so
that records are rounded from the exact catalogue values."""

from fractions import Fraction


class Star:
    def __init__(self, number, dec, ra, mag, name=""):
        self.number = number  # BSC (HR) number
        # The name column: Flamsteed number (3), Bayer letter (3), component
        # (1), constellation (3), blank where the catalogue has none.
        self.name = name
        self.dec_text, self.ra_text, self.mag_text = dec, ra, mag
        self.dec, self.ra_hours, self.mag = float(dec), float(ra), float(mag)

    def exact(self):
        """Declination (degrees), right ascension (hours) and magnitude as
        exact fractions of the catalogue's decimal text."""
        return Fraction(self.dec_text), Fraction(self.ra_text), Fraction(self.mag_text)


def _data_lines(path):
    with open(path, encoding="latin-1") as f:
        for line in f:
            text = line.strip()
            if text and not text.startswith("#"):
                yield text


def read_bsc(path):
    """Rows: dec ra mag "name" BSN HD SAO."""
    stars = []
    for line in _data_lines(path):
        before, _, after = line.partition('"')
        dec, ra, mag = before.split()
        name, rest = after.split('"', 1)
        stars.append(Star(int(rest.split()[0]), dec, ra, mag, name))
    return stars


def read_segments(path, with_comments=False):
    """Rows: dec1 ra1 dec2 ra2 # names, as ((dec1, ra1), (dec2, ra2)) in
    degrees and hours; with_comments adds each row's comment, as
    (segment, comment) pairs."""
    segments = []
    for line in _data_lines(path):
        coordinates, _, comment = line.partition("#")
        values = [float(v) for v in coordinates.split()]
        segment = ((values[0], values[1]), (values[2], values[3]))
        segments.append((segment, comment.strip()) if with_comments else segment)
    return segments
