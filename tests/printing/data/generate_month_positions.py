#!/usr/bin/env python3
"""Writes month_positions.txt: where each day of a month sits in its week grid, for the 24
months of 2008 and 2009 with weeks starting on Monday (M) and on Sunday (S).

Each line is
    GREG <year> <month> <M|S> <day>@<row>,<column> ...
in the layout of tests/calendar/data/ncal_grids.txt (which comes from ncal): row 0 is the week
that holds the 1st, column 0 the first day of the week. Python's calendar module gives the
positions (the Gregorian calendar); ncal lays out these months the same way. Run once; the
tests read the file."""
import calendar
import os

here = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(here, "month_positions.txt"), "w", newline="\n") as out:
    out.write("# Day positions of the Gregorian calendar: GREG year month weekstart day@row,column ...\n")
    for year in (2008, 2009):
        for month in range(1, 13):
            for start, first_weekday in (("M", calendar.MONDAY), ("S", calendar.SUNDAY)):
                weeks = calendar.Calendar(first_weekday).monthdayscalendar(year, month)
                cells = " ".join(f"{day}@{row},{column}" for row, week in enumerate(weeks)
                                 for column, day in enumerate(week) if day)
                out.write(f"GREG {year} {month} {start} {cells}\n")
