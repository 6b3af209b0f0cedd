#!/usr/bin/env python3
"""Builds NAMEN.TXT, the German names of the constellations and of the
bright stars, from xplanet's Bright Star Catalogue and constellation
segments and the names of german_names.py.

One record a line, the fields separated by tabs, UTF-8, "#" starts a
comment line:

  Sternbild  abbreviation  ra  dec  name  figure
  Stern      record        name

A constellation's record holds the place of its label (right ascension and
declination in degrees, J2000) and its figure: the segments between the
stars, as pairs of STERNE.DAT record numbers "a-b" separated by blanks.
The place is the mean direction of the figure's stars moved onto the
nearest point of the figure's lines. Serpens, whose figure has two parts,
has a record for each. A star's record is keyed by its STERNE.DAT record
number.

Usage: make_names.py BSC CONSTELLATIONS NAMEN_TXT
"""

import math
import sys

import german_names
import make_catalogue
import sky_sources

# Stars as bright as this are all named, except the fainter part of a pair
# that the chart shows as one point.
NAMED_BRIGHTER_THAN = 1.5
SAME_POINT_DEG = 0.1

HEADER = """\
# NAMEN.TXT: die deutschen Namen der Sternbilder und der hellen Sterne.
# Erzeugt von tools/make-data (make_names.py) aus dem Bright Star Catalogue
# und den Sternbildlinien von xplanet; Quellen: data/SOURCES.md.
# Sternbild<Tab>Abkürzung<Tab>Rektaszension<Tab>Deklination<Tab>Name<Tab>Linien
#   Ort des Namens in Grad (J2000); Linien: Paare von Satznummern in STERNE.DAT
# Stern<Tab>Satznummer in STERNE.DAT<Tab>Name
"""


def constellation_of(star):
    return star.name[7:10].strip()


def designation(star):
    return star.name[3:10]


def assign_constellations(comments, matched):
    """The constellation of each segment: the one of its end stars, where
    they agree; of two, the one the comment names; else the one of the
    segment before, for the file keeps a constellation's segments together
    (some end stars have no designation in the catalogue)."""
    known = german_names.CONSTELLATIONS
    result = []
    for comment, (a, b) in zip(comments, matched):
        ends = {constellation_of(a), constellation_of(b)} & set(known)
        named = ends & {word for word in comment.replace(",", " ").split()}
        if len(ends) == 1:
            result.append(ends.pop())
        elif len(named) == 1:
            result.append(named.pop())
        elif result and (not ends or result[-1] in ends):
            result.append(result[-1])
        else:
            raise ValueError("no constellation for the segment %r" % comment)
    missing = set(known) - set(result)
    if missing:
        raise ValueError("constellations without a figure: %s" % sorted(missing))
    return result


def parts(segments):
    """The connected parts of a figure (pairs of stars), largest first."""
    groups = []
    for a, b in segments:
        touching = [g for g in groups if a in g["stars"] or b in g["stars"]]
        merged = {"stars": {a, b}, "segments": [(a, b)]}
        for g in touching:
            merged["stars"] |= g["stars"]
            merged["segments"] = g["segments"] + merged["segments"]
            groups.remove(g)
        groups.append(merged)
    return sorted(groups, key=lambda g: -len(g["segments"]))


def unit(star):
    dec, ra = math.radians(star.dec), math.radians(star.ra_hours * 15)
    return (math.cos(dec) * math.cos(ra), math.cos(dec) * math.sin(ra), math.sin(dec))


def dot(u, v):
    return sum(a * b for a, b in zip(u, v))


def cross(u, v):
    return (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])


def normalised(v):
    n = math.sqrt(dot(v, v))
    return tuple(c / n for c in v)


def label_place(segments):
    """Right ascension and declination (degrees) of the point of the
    figure's lines nearest to the mean direction of its stars. In the
    gnomonic projection about that direction the lines are straight, so
    the nearest point is found in the plane."""
    stars = {s for pair in segments for s in pair}
    mean = normalised(tuple(sum(c) for c in zip(*(unit(s) for s in stars))))
    east = normalised(cross((0.0, 0.0, 1.0), mean))
    north = cross(mean, east)

    def plane(star):
        v = unit(star)
        return (dot(v, east) / dot(v, mean), dot(v, north) / dot(v, mean))

    best = None
    for a, b in segments:
        (ax, ay), (bx, by) = plane(a), plane(b)
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, -(ax * dx + ay * dy) / (dx * dx + dy * dy)))
        x, y = ax + t * dx, ay + t * dy
        if best is None or x * x + y * y < best[0] * best[0] + best[1] * best[1]:
            best = (x, y)
    v = normalised(tuple(m + best[0] * e + best[1] * n for m, e, n in zip(mean, east, north)))
    ra = math.degrees(math.atan2(v[1], v[0])) % 360
    return ra, math.degrees(math.asin(v[2]))


def named_stars(stars):
    """(star, German name) for every star of the name table, checking that
    every star brighter than NAMED_BRIGHTER_THAN is among them."""
    # The parts of a double share a designation: the brighter is meant.
    by_designation = {}
    for s in sorted((s for s in stars if s.name.strip()), key=lambda s: (-s.mag, -s.number)):
        by_designation[designation(s)] = s
    named = [(by_designation[d], name) for d, name in german_names.STARS.items()]
    points = [s for s, _ in named]
    for star in stars:
        if star.mag < NAMED_BRIGHTER_THAN and star not in points:
            near = [p for p in points if p.mag < star.mag and
                    make_catalogue.star_match.separation_deg(p.dec, p.ra_hours, star.dec, star.ra_hours) < SAME_POINT_DEG]
            if not near:
                raise ValueError("bright star %d (%s) has no name" % (star.number, star.name))
    return named


def names_text(stars, segments, comments):
    matched = make_catalogue.match_segments(stars, segments)
    records = make_catalogue.select_stars(stars, {s for pair in matched for s in pair})
    record_of = {s: i + 1 for i, s in enumerate(records)}
    figure_of = {}
    for constellation, pair in zip(assign_constellations(comments, matched), matched):
        figure_of.setdefault(constellation, []).append(pair)
    lines = [HEADER.rstrip("\n")]
    for abbreviation in sorted(german_names.CONSTELLATIONS, key=str.lower):
        figure = parts(figure_of[abbreviation])
        # Serpens alone is two figures; another figure's loose segment is
        # still part of its one figure.
        shown = figure if abbreviation == "Ser" else [{"segments": [p for g in figure for p in g["segments"]]}]
        for part in shown:
            ra, dec = label_place(part["segments"])
            pairs = " ".join("%d-%d" % (record_of[a], record_of[b]) for a, b in part["segments"])
            lines.append("Sternbild\t%s\t%.2f\t%.2f\t%s\t%s" % (
                abbreviation, ra, dec, german_names.CONSTELLATIONS[abbreviation], pairs))
    for star, name in sorted(named_stars(stars), key=lambda sn: record_of[sn[0]]):
        lines.append("Stern\t%d\t%s" % (record_of[star], name))
    return "\n".join(lines) + "\n"


def main(bsc, constellations, names_out):
    stars = sky_sources.read_bsc(bsc)
    rows = sky_sources.read_segments(constellations, with_comments=True)
    text = names_text(stars, [s for s, _ in rows], [c for _, c in rows])
    with open(names_out, "wb") as f:
        f.write(text.encode("utf-8"))


if __name__ == "__main__":
    main(*sys.argv[1:])
