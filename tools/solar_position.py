"""The sun's apparent position and the equation of time after Jean Meeus,
Astronomical Algorithms (2nd ed., 1998): the Julian Day (ch. 7), the sun of
low accuracy (ch. 25, about 0.01 degree), the obliquity and the nutation in
longitude (ch. 22) and the equation of time (ch. 28, eq. 28.1). Angles in
degrees, times as Julian Days of Terrestrial Time."""

import math

J2000 = 2451545.0


def julian_day(year, month, day):
    """Julian Day of a Gregorian calendar date; day may carry a fraction."""
    if month <= 2:
        year, month = year - 1, month + 12
    a = year // 100
    b = 2 - a + a // 4
    return math.floor(365.25 * (year + 4716)) + math.floor(30.6001 * (month + 1)) + day + b - 1524.5


def centuries(jd):
    return (jd - J2000) / 36525.0


def _sin(deg):
    return math.sin(math.radians(deg))


def _cos(deg):
    return math.cos(math.radians(deg))


def mean_longitude(t):
    """The sun's geometric mean longitude (eq. 25.2)."""
    return (280.46646 + 36000.76983 * t + 0.0003032 * t * t) % 360.0


def ascending_node(t):
    """Longitude of the moon's ascending node, as ch. 25 uses it."""
    return 125.04 - 1934.136 * t


def apparent_longitude(t):
    """Mean anomaly (25.3), equation of centre, true longitude, and the
    correction for nutation and aberration."""
    m = 357.52911 + 35999.05029 * t - 0.0001537 * t * t
    c = ((1.914602 - 0.004817 * t - 0.000014 * t * t) * _sin(m)
         + (0.019993 - 0.000101 * t) * _sin(2 * m) + 0.000289 * _sin(3 * m))
    return mean_longitude(t) + c - 0.00569 - 0.00478 * _sin(ascending_node(t))


def mean_obliquity(t):
    """Eq. 22.2, the arc seconds of the polynomial turned into degrees."""
    seconds = 21.448 - 46.8150 * t - 0.00059 * t * t + 0.001813 * t ** 3
    return 23.0 + 26.0 / 60.0 + seconds / 3600.0


def apparent_obliquity(t):
    """The obliquity corrected for nutation, as ch. 25 gives it (eq. 25.8)."""
    return mean_obliquity(t) + 0.00256 * _cos(ascending_node(t))


def nutation_in_longitude(t):
    """Delta psi in degrees, the four leading terms of ch. 22 (0.5")."""
    omega = 125.04452 - 1934.136261 * t
    sun = 280.4665 + 36000.7698 * t
    moon = 218.3165 + 481267.8813 * t
    seconds = (-17.20 * _sin(omega) - 1.32 * _sin(2 * sun) - 0.23 * _sin(2 * moon)
               + 0.21 * _sin(2 * omega))
    return seconds / 3600.0


def apparent_position(jd):
    """Apparent right ascension (0..360) and declination of the sun."""
    t = centuries(jd)
    lam, eps = apparent_longitude(t), apparent_obliquity(t)
    ra = math.degrees(math.atan2(_cos(eps) * _sin(lam), _cos(lam))) % 360.0
    dec = math.degrees(math.asin(_sin(eps) * _sin(lam)))
    return ra, dec


def equation_of_time(jd):
    """Apparent minus mean solar time in minutes (eq. 28.1)."""
    t = centuries(jd)
    ra, _ = apparent_position(jd)
    e = (mean_longitude(t) - 0.0057183 - ra
         + nutation_in_longitude(t) * _cos(apparent_obliquity(t)))
    e = (e + 180.0) % 360.0 - 180.0
    return 4.0 * e
