"""Matching the end points of the constellation segments to catalogue stars."""

import math

MATCH_LIMIT_DEG = 0.1
TIE_DEG = 1e-9


def separation_deg(dec1, ra1_hours, dec2, ra2_hours):
    """Angular distance of two sky positions by the haversine formula, which
    stays accurate for the tiny distances of a match."""
    p1, p2 = math.radians(dec1), math.radians(dec2)
    dra = math.radians(15.0 * (ra2_hours - ra1_hours))
    h = math.sin((p2 - p1) / 2) ** 2 + math.cos(p1) * math.cos(p2) * math.sin(dra / 2) ** 2
    return math.degrees(2 * math.asin(min(1.0, math.sqrt(h))))


class StarIndex:
    """Stars bucketed by whole degrees of declination, so that a search looks
    only at the bands within the match limit."""

    def __init__(self, stars):
        self.bands = {}
        for star in stars:
            self.bands.setdefault(math.floor(star.dec), []).append(star)

    def nearest(self, dec, ra_hours):
        """The nearest star within the match limit, or None. Some end points
        lie midway between the two parts of a close double: of stars equally
        near (to 1e-9 degree) the brighter one wins, then the lower number."""
        band = math.floor(dec)
        near = [(separation_deg(dec, ra_hours, s.dec, s.ra_hours), s)
                for b in (band - 1, band, band + 1) for s in self.bands.get(b, [])]
        near = [(d, s) for d, s in near if d <= MATCH_LIMIT_DEG]
        if not near:
            return None
        closest = min(d for d, _ in near)
        return min((s for d, s in near if d <= closest + TIE_DEG), key=lambda s: (s.mag, s.number))
