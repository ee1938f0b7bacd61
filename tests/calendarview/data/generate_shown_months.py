#!/usr/bin/env python3
"""Writes shown_months.txt: the first cell of every month grid the Calendar tab can show, and
the home daylight-saving days of a few rules for every year it can show.

Month lines are
    <year> <month> <M|S> <date of cell 1>
for weeks starting on Monday (M) and on Sunday (S); the 42 cells are the 42 days from that
date on. The grid opens with the days of the previous month that fall in the week of the 1st,
and a Sunday-first month that begins on a Sunday opens with a whole week of the previous month.

Daylight lines are
    DST <rule> <year> <start day of the year> <end day of the year>
for the rules below: (week, weekday, month) with week 0 the last such weekday, 1 to 3 the
first to third and any other number the fourth; weekday 0 = Monday .. 6 = Sunday, or 7 for the
fixed date (week, month). Python's datetime and dateutil give the dates. Run once; the tests
read the file."""
import datetime
import os

from dateutil.relativedelta import relativedelta, MO, TU, WE, TH, FR, SA, SU

WEEKDAYS = [MO, TU, WE, TH, FR, SA, SU]
RULES = {
    "EU": ((0, 6, 3), (0, 6, 10)),    # last Sunday of March .. last Sunday of October
    "US": ((2, 6, 3), (1, 6, 11)),    # second Sunday of March .. first Sunday of November
    "AU": ((1, 6, 10), (1, 6, 4)),    # first Sunday of October .. first Sunday of April
    "FIX": ((21, 7, 3), (29, 7, 2)),  # 21 March .. 29 February (1 March in a common year)
    "FOURTH": ((4, 4, 4), (9, 0, 9)), # fourth Friday of April .. fourth Monday of September
}


def boundary(year, week, weekday, month):
    if weekday == 7:
        day = datetime.date(year, month, 1) + datetime.timedelta(days=week - 1)
    elif week == 0:
        day = datetime.date(year, month, 1) + relativedelta(day=31, weekday=WEEKDAYS[weekday](-1))
    else:
        nth = week if 1 <= week <= 3 else 4
        day = datetime.date(year, month, 1) + relativedelta(weekday=WEEKDAYS[weekday](nth))
    return day.timetuple().tm_yday


here = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(here, "shown_months.txt"), "w", newline="\n") as out:
    out.write("# year month weekstart first-cell | DST rule year start end (see generate_shown_months.py)\n")
    for year in range(1753, 2151):
        for month in range(1, 13):
            first = datetime.date(year, month, 1)
            for start, leading in (("M", first.weekday()), ("S", first.weekday() + 1)):
                out.write(f"{year} {month} {start} {(first - datetime.timedelta(days=leading)).isoformat()}\n")
    for name, (begin, end) in RULES.items():
        for year in range(1753, 2151):
            out.write(f"DST {name} {year} {boundary(year, *begin)} {boundary(year, *end)}\n")
