#!/usr/bin/env python3
"""Writes iso_weeks.txt: the ISO 8601 week numbers of the six rows of a Monday-first month grid
whose first row holds the 1st, for every month of years with 52 and 53 weeks.

Each line is
    <year> <month> <week of row 1> ... <week of row 6>
the week of a row being the ISO week of its Monday (Python's date.isocalendar). Run once; the
tests read the file."""
import datetime
import os

YEARS = (2004, 2009, 2010, 2015, 2016, 2020, 2021, 2026, 2027)

here = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(here, "iso_weeks.txt"), "w", newline="\n") as out:
    out.write("# ISO weeks of the rows of Monday-first month grids: year month w1 .. w6\n")
    for year in YEARS:
        for month in range(1, 13):
            first = datetime.date(year, month, 1)
            monday = first - datetime.timedelta(days=first.weekday())
            weeks = [(monday + datetime.timedelta(weeks=row)).isocalendar()[1] for row in range(6)]
            out.write(f"{year} {month} " + " ".join(map(str, weeks)) + "\n")
