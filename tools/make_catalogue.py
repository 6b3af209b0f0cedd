#!/usr/bin/env python3
"""Builds the star catalogue STERNE.DAT and the constellation figures
STERNB.LIN from xplanet's copy of the Bright Star Catalogue and its
constellation segments.

STERNE.DAT: 1628 records of three little-endian int16 (magnitude in 1/1000,
declination in 1/300 degree, right ascension in 1/1000 hour), J2000 as the
catalogue gives it, each value rounded to the nearest unit with halves to
even. It holds every star that a figure uses and then the brightest of the
others, brightest first, equal magnitudes by BSC number.

STERNB.LIN: chains of record numbers, one per line, an empty line after
each chain, CR LF line ends, Ctrl-Z (the end mark) last.

The segment list written for the tests pairs each source segment with the
record numbers of its end points.

Usage: make_catalogue.py BSC CONSTELLATIONS STERNE_DAT STERNB_LIN SEGMENT_LIST
"""

import struct
import sys

import figure_chains
import sky_sources
import star_match

STAR_COUNT = 1628


def match_segments(stars, segments):
    index = star_match.StarIndex(stars)
    matched = []
    for segment in segments:
        ends = [index.nearest(dec, ra) for dec, ra in segment]
        if None in ends:
            raise ValueError("segment end without a star within 0.1 degree: %r" % (segment,))
        matched.append(tuple(ends))
    return matched


def select_stars(stars, figure_stars):
    """Figure stars first, then the brightest others, to STAR_COUNT; the
    result in record order."""
    brightness = lambda s: (s.mag, s.number)
    chosen = set(figure_stars)
    others = sorted((s for s in stars if s not in chosen), key=brightness)
    if len(chosen) > STAR_COUNT:
        raise ValueError("%d figure stars do not fit" % len(chosen))
    chosen.update(others[:STAR_COUNT - len(chosen)])
    return sorted(chosen, key=brightness)


def star_record(star):
    dec, ra, mag = star.exact()
    return struct.pack("<3h", round(mag * 1000), round(dec * 300), round(ra * 1000))


def figure_text(chains):
    lines = []
    for chain in chains:
        lines += ["%d" % n for n in chain] + [""]
    # Ctrl-Z, the format's end mark, closes the file: the program refuses a
    # figure file without it as cut short.
    return "".join(line + "\r\n" for line in lines) + "\x1a"


def segment_list_text(segments, matched, record_of):
    rows = ["# dec1 ra1 dec2 ra2 (degrees, hours) and the record numbers of the two stars"]
    for ((d1, r1), (d2, r2)), (a, b) in zip(segments, matched):
        rows.append("%.4f %.4f %.4f %.4f %d %d" % (d1, r1, d2, r2, record_of[a], record_of[b]))
    return "\n".join(rows) + "\n"


def main(bsc, constellations, stars_out, figures_out, segments_out):
    stars = sky_sources.read_bsc(bsc)
    segments = sky_sources.read_segments(constellations)
    matched = match_segments(stars, segments)
    records = select_stars(stars, {s for pair in matched for s in pair})
    record_of = {s: i + 1 for i, s in enumerate(records)}
    chains = figure_chains.build_chains([(record_of[a], record_of[b]) for a, b in matched])
    with open(stars_out, "wb") as f:
        f.write(b"".join(star_record(s) for s in records))
    with open(figures_out, "wb") as f:
        f.write(figure_text(chains).encode("ascii"))
    with open(segments_out, "wb") as f:
        f.write(segment_list_text(segments, matched, record_of).encode("ascii"))


if __name__ == "__main__":
    main(*sys.argv[1:])
