#!/usr/bin/env python3
"""Writes perpetual_calendar.txt: for every year 1889 to 2102, its column in a perpetual
calendar's year table and the letter of the weekday on which each of its months begins.

Each line is
    <year> <column> <twelve letters>
The column is 2 x (weekday of 1 January, 0 = Monday) + 1 for a leap year; the letters are
A = Monday .. G = Sunday. Python's calendar module gives the weekdays (the Gregorian calendar).
Run once; the tests read the file."""
import calendar
import os

here = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(here, "perpetual_calendar.txt"), "w", newline="\n") as out:
    out.write("# year column letters-of-months-1-to-12 (A = Monday .. G = Sunday)\n")
    for year in range(1889, 2103):
        column = 2 * calendar.weekday(year, 1, 1) + (1 if calendar.isleap(year) else 0)
        letters = "".join("ABCDEFG"[calendar.weekday(year, month, 1)] for month in range(1, 13))
        out.write(f"{year} {column} {letters}\n")
