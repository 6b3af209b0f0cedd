"""ZEITGL.DAT and the solar position it comes from, checked against Meeus's
worked examples, against formulas that reach the equation of time another
way, and against the dates of its known extremes and zeros."""

import math
import os
import re
import sys
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.path.insert(0, os.path.join(ROOT, "tools"))

import make_equation_of_time  # noqa: E402
import solar_position  # noqa: E402


def read_table():
    with open(os.path.join(ROOT, "data", "ZEITGL.DAT"), "rb") as f:
        return f.read().decode("ascii")


def table_values():
    return [float(line) for line in read_table().split("\r\n")[:-1]]


def smart(jd):
    """W. M. Smart's series for the equation of time from the sun's mean
    longitude and anomaly (Meeus, eq. 28.3), in minutes."""
    t = solar_position.centuries(jd)
    l0 = math.radians(solar_position.mean_longitude(t))
    m = math.radians(357.52911 + 35999.05029 * t - 0.0001537 * t * t)
    e = 0.016708634 - 0.000042037 * t - 0.0000001267 * t * t
    y = math.tan(math.radians(solar_position.mean_obliquity(t)) / 2) ** 2
    rad = (y * math.sin(2 * l0) - 2 * e * math.sin(m) + 4 * e * y * math.sin(m) * math.cos(2 * l0)
           - 0.5 * y * y * math.sin(4 * l0) - 1.25 * e * e * math.sin(2 * m))
    return 4 * math.degrees(rad)


def rough(day):
    """The common approximation E = 9.87 sin 2B - 7.53 cos B - 1.5 sin B,
    B = 360 (day - 81) / 364 degrees; good to about a minute."""
    b = math.radians(360.0 * (day - 81) / 364)
    return 9.87 * math.sin(2 * b) - 7.53 * math.cos(b) - 1.5 * math.sin(b)


class SolarPositionTest(unittest.TestCase):
    def test_meeus_example_25a(self):
        # 1992 October 13, 0h TD: apparent longitude 199.90895, right
        # ascension 198.38083, declination -7.78507 degrees.
        jd = solar_position.julian_day(1992, 10, 13.0)
        self.assertEqual(jd, 2448908.5)
        ra, dec = solar_position.apparent_position(jd)
        t = solar_position.centuries(jd)
        self.assertAlmostEqual(solar_position.apparent_longitude(t), 199.90895, delta=1e-4)
        self.assertAlmostEqual(ra, 198.38083, delta=1e-4)
        self.assertAlmostEqual(dec, -7.78507, delta=1e-4)

    def test_meeus_example_28a(self):
        # Same instant, from the full VSOP87 sun: E = 3.427351 degrees.
        e = solar_position.equation_of_time(solar_position.julian_day(1992, 10, 13.0))
        self.assertAlmostEqual(e, 4 * 3.427351, delta=0.02)

    def test_julian_day_of_meeus_examples_7a_and_7b(self):
        self.assertEqual(solar_position.julian_day(1957, 10, 4.81), 2436116.31)
        self.assertEqual(solar_position.julian_day(2000, 1, 1.5), 2451545.0)
        self.assertEqual(solar_position.julian_day(1988, 1, 27.0), 2447187.5)


class TableTest(unittest.TestCase):
    def test_format_is_365_lines_of_two_decimals(self):
        lines = read_table().split("\r\n")
        self.assertEqual(lines[-1], "")
        self.assertEqual(len(lines) - 1, 365)
        for line in lines[:-1]:
            self.assertRegex(line, r"^-?\d+\.\d\d$")
            self.assertNotEqual(line, "-0.00")

    def test_table_is_what_the_generator_computes(self):
        text = make_equation_of_time.table_text(make_equation_of_time.daily_values())
        self.assertEqual(read_table(), text)

    def test_values_agree_with_smarts_series_and_the_rough_formula(self):
        noon = solar_position.julian_day(make_equation_of_time.YEAR, 1, 1.5)
        for day, value in enumerate(table_values(), start=1):
            self.assertLessEqual(abs(value - smart(noon + day - 1)), 0.1, day)
            self.assertLessEqual(abs(value - rough(day)), 1.5, day)
            self.assertTrue(-15 < value < 17, day)

    def test_extremes_and_zeros_fall_on_their_days(self):
        values = table_values()
        # +16.4 on 3 November (day 307), -14.2 on 11 February (day 42).
        top = max(range(365), key=lambda i: values[i]) + 1
        bottom = min(range(365), key=lambda i: values[i]) + 1
        self.assertLessEqual(abs(top - 307), 1)
        self.assertAlmostEqual(values[top - 1], 16.4, delta=0.1)
        self.assertLessEqual(abs(bottom - 42), 1)
        self.assertAlmostEqual(values[bottom - 1], -14.2, delta=0.1)
        # Zero near 15 April, 13 June, 1 September and 25 December: the day
        # before a change of sign, within a day.
        crossings = [d for d in range(1, 365) if (values[d - 1] < 0) != (values[d] < 0)]
        self.assertEqual(len(crossings), 4)
        for found, expected in zip(crossings, (105, 164, 244, 359)):
            self.assertLessEqual(abs(found - expected), 1, crossings)


if __name__ == "__main__":
    unittest.main()
