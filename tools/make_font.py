#!/usr/bin/env python3
"""Builds the stroke font LITT.CHR from the Hershey simplex Roman font.

Codes follow code page 437: printable ASCII as Hershey draws it, and the
letters that the sheets need beyond ASCII (the umlauts, sharp s and the
degree sign), composed here from Hershey strokes.

Usage: make_font.py ROWMANS_JHF OUTPUT
"""

import sys

import chr_font
import hershey

FIRST_CHAR = 32
DEGREE = 0xF8
CHAR_COUNT = DEGREE - FIRST_CHAR + 1
# Hershey capitals rise 21 units above the baseline and descenders reach 7
# below it, so capHeight units of x span the 32-pixel character width and
# the 28 units from descender to capital top the 40-pixel line height.
CAP_HEIGHT = 21
DESCENDER = -7
X_HEIGHT = 14

UMLAUTS = {0x84: "a", 0x8E: "A", 0x94: "o", 0x99: "O", 0x81: "u", 0x9A: "U"}
# The Hershey simplex Roman file holds, after the 95 ASCII glyphs, Hershey's
# small circle (glyph 718): our degree sign.
DEGREE_GLYPH_INDEX = 95

# A sharp s in the simplex style: the stem rises into the ascender arc, the
# small upper bowl closes at the waist and the larger lower bowl ends on
# the baseline.
SHARP_S = hershey.Glyph([[(4, 0), (4, 15), (5, 18), (6, 20), (8, 21), (10, 21),
                          (12, 20), (13, 18), (13, 16), (12, 14), (10, 13), (8, 13),
                          (11, 12), (13, 11), (14, 9), (14, 5), (13, 2), (11, 0), (8, 0)]],
                        18)


def _with_dots(base):
    """The base letter with the two short strokes of the diaeresis above it."""
    xs = [x for stroke in base.strokes for x, _ in stroke]
    centre = (min(xs) + max(xs)) // 2
    top = max(y for stroke in base.strokes for _, y in stroke)
    low = top + (3 if top > X_HEIGHT else 4)
    dots = [[(centre + dx, low), (centre + dx, low + 1)] for dx in (-3, 3)]
    return hershey.Glyph(base.strokes + dots, base.advance)


def compose(ascii_glyphs):
    """Code -> glyph for every code the font draws."""
    glyphs = {FIRST_CHAR + i: g for i, g in enumerate(ascii_glyphs[:95])}
    for code, letter in UMLAUTS.items():
        glyphs[code] = _with_dots(glyphs[ord(letter)])
    glyphs[0xE1] = SHARP_S
    glyphs[DEGREE] = ascii_glyphs[DEGREE_GLYPH_INDEX]
    return glyphs


DESCRIPTION = ("sternkarte stroke font LITT from the Hershey simplex Roman font "
               "by Dr. A. V. Hershey, U.S. NBS\r\n")


def main(source, output):
    glyphs = compose(hershey.read_font(source))
    data = chr_font.build_font(glyphs, FIRST_CHAR, CHAR_COUNT, CAP_HEIGHT, DESCENDER,
                               DESCRIPTION, "LITT")
    with open(output, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main(*sys.argv[1:])
