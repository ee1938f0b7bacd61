#!/usr/bin/env python3
"""Writes scheme_dates_1753_2150.txt: the dates in every year 1753 to 2150 of the events of
the shipped scheme (factory/sources/scheme601.txt) whose date changes from year to year: the
feasts that move with Easter (python3-dateutil's Gregorian Easter), the first Sunday of
Advent, the weekday rules (dateutil's relativedelta weekdays) and the fixed dates that move
off the weekend. Chinese New Year, Passover and the season starts have their own fixtures
(tests/lunisolar, tests/calendar, tests/astronomy).

Format: a line "names" followed by the event names, tab-separated, in the order of the
columns; then one line a year: the year and, per event, "month/day", tab-separated.
Run once from this folder; the tests read the file."""
import datetime
import os

from dateutil.easter import EASTER_WESTERN, easter
from dateutil.relativedelta import relativedelta, weekday

here = os.path.dirname(os.path.abspath(__file__))
source = os.path.join(here, "..", "..", "..", "factory", "sources", "scheme601.txt")

# Days from Easter Sunday of the rule codes that move with it.
EASTER_CODES = {33: -47, 34: -46, 35: -21, 36: -7, 37: -3, 38: -2, 39: -1, 40: 0, 41: 1, 42: 39, 43: 49,
                44: 50, 45: 56, 46: 60, 54: -47}
# Days to move a Saturday / a Sunday by each weekend shift.
SHIFTS = {1: (-1, -2), 2: (2, 1), 3: (3, 2), 4: (-1, 1), 5: (2, 2)}


def events(active_only=False):
    with open(source, encoding="cp1252") as f:
        for line in f:
            line = line.rstrip("\r\n")
            if not line or line.startswith("#"):
                continue
            name, day, wd, month, shift, active, calculated, _cat, _oneoff, _year = line.split("\t")
            if active_only and active != "True":
                continue
            yield name, int(day), int(wd), int(month), int(shift), calculated == "True"


def date_of(event, year):
    name, day, wd, month, shift, calculated = event
    if calculated:
        if day in EASTER_CODES:
            return easter(year, EASTER_WESTERN) + datetime.timedelta(days=EASTER_CODES[day])
        if day == 51:  # the Sunday from 27 November to 3 December
            return datetime.date(year, 11, 27) + relativedelta(weekday=weekday(6))
        return None
    if wd < 7:
        first = datetime.date(year, month + 1, 1)
        if day in (0, 5):
            return first + relativedelta(day=31, weekday=weekday(wd, -1))
        return first + relativedelta(weekday=weekday(wd, day))
    if shift == 0:
        return None
    d = datetime.date(year, month + 1, day)
    if d.weekday() >= 5:
        moved = d + datetime.timedelta(days=SHIFTS[shift][d.weekday() - 5])
        d = moved if moved.year == year else (datetime.date(year, 1, 1) if moved.year < year else datetime.date(year, 12, 31))
    return d


def main():
    columns = [e for e in events() if date_of(e, 2000) is not None]
    with open(os.path.join(here, "scheme_dates_1753_2150.txt"), "w", newline="\n") as out:
        out.write("# Dates of the shipped scheme's moving events, from python3-dateutil: month/day per event\n")
        out.write("\t".join(["names"] + [e[0] for e in columns]) + "\n")
        for year in range(1753, 2151):
            out.write("\t".join([str(year)] + [f"{d.month}/{d.day}" for d in (date_of(e, year) for e in columns)]) + "\n")


if __name__ == "__main__":
    main()
