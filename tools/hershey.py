"""Reader of Hershey fonts in James Hurt's ".jhf" text format.

A glyph line holds a 5-column glyph number, a 3-column count of coordinate
pairs (the bounds pair included), the left and right bound as one pair and
then the pairs themselves. Each coordinate is one character whose value is
its code minus the code of "R"; the pair " R" lifts the pen. Hershey's y axis
points down, with the baseline of the simplex fonts at y = 9.
"""

HERSHEY_BASELINE = 9


class Glyph:
    """Strokes in font units, x to the right, y up from the baseline, the
    left bound at x = 0; advance is the distance between the bounds."""

    def __init__(self, strokes, advance):
        self.strokes = strokes
        self.advance = advance


def _value(char):
    return ord(char) - ord("R")


def parse_glyph(line):
    count = int(line[5:8])
    body = line[8:8 + 2 * count]
    if len(body) != 2 * count:
        raise ValueError("glyph line shorter than its count: %r" % line)
    left, right = _value(body[0]), _value(body[1])
    strokes, current = [], []
    for i in range(2, len(body), 2):
        pair = body[i:i + 2]
        if pair == " R":
            strokes.append(current)
            current = []
        else:
            x, y = _value(pair[0]), _value(pair[1])
            current.append((x - left, HERSHEY_BASELINE - y))
    strokes.append(current)
    return Glyph([s for s in strokes if s], right - left)


def read_font(path):
    """The glyphs of a font file in file order."""
    with open(path, encoding="ascii") as f:
        return [parse_glyph(line.rstrip("\n")) for line in f if line.strip()]
