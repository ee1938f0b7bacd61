#!/usr/bin/env python3
"""Writes weekday_rows.txt: the weekday of every day of a few months, from Debian's ncal.

`ncal -M -h <month> <year>` prints one line per weekday, Monday first, with that weekday's
days of the month; each output line is
    NCAL <year> <month> <day>:<weekday> ...
with weekday 0 = Monday .. 6 = Sunday. The months cover every weekday of the 1st, 28- to
31-day months, leap Februaries and the years of the diary. Run once; the tests read the file."""
import os
import subprocess

MONTHS = [(2026, m) for m in range(1, 13)] + [
    (2000, 2), (2004, 2), (2009, 2), (2010, 5), (2015, 2), (2021, 2), (2027, 2), (2027, 8), (2028, 2),
]


def weekdays(year, month):
    text = subprocess.run(["ncal", "-M", "-h", str(month), str(year)], check=True, capture_output=True,
                          text=True, env={"LC_ALL": "C", "PATH": os.environ["PATH"]}).stdout
    days = {}
    for weekday, line in enumerate(text.splitlines()[1:8]):
        for field in line[2:].split():
            days[int(field)] = weekday
    return days


here = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(here, "weekday_rows.txt"), "w", newline="\n") as out:
    out.write("# Weekdays from ncal -M: NCAL year month day:weekday (0 = Monday) ...\n")
    for year, month in MONTHS:
        days = weekdays(year, month)
        out.write(f"NCAL {year} {month} " + " ".join(f"{d}:{w}" for d, w in sorted(days.items())) + "\n")
