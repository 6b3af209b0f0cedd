#!/usr/bin/env python3
"""Builds ZEITGL.DAT: the equation of time (apparent minus mean solar time)
in minutes for each of the 365 days of a common year, one "%.2f" value per
line with CR LF line ends.

The year is 2026 at 12:00 UT of each day: a common year in the middle of the
four-year leap cycle, so its dates lie near the cycle's average drift
against the seasons. Universal time is taken for Terrestrial Time: the
difference of about 69 s moves the value by less than 0.001 minute.

Usage: make_equation_of_time.py OUTPUT
"""

import sys

import solar_position

YEAR = 2026
DAYS = 365


def daily_values():
    noon = solar_position.julian_day(YEAR, 1, 1.5)
    return [solar_position.equation_of_time(noon + day) for day in range(DAYS)]


def table_text(values):
    # "+ 0.0" keeps a value that rounds to zero from printing as "-0.00".
    return "".join("%.2f\r\n" % (round(v, 2) + 0.0) for v in values)


def main(output):
    with open(output, "wb") as f:
        f.write(table_text(daily_values()).encode("ascii"))


if __name__ == "__main__":
    main(*sys.argv[1:])
