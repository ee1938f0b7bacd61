#!/usr/bin/env python3
"""Writes ncal_grids.txt: where each day of a month sits in its grid, from Debian's ncal.

ncal -s CC picks the country whose calendar change it follows: US (and GB) changed in
September 1752, IT in October 1582. Each output line is
    <country> <year> <month> <M|S> <day>@<row>,<column> ...
with row 0 the week that holds the 1st and column 0 the first day of the week (Monday for M,
Sunday for S). Run once; the tests read the file."""
import os
import subprocess

MONTHS = [
    # The changeover months of both changes ...
    ("US", 1752, 8), ("US", 1752, 9), ("US", 1752, 10), ("US", 1752, 11), ("US", 1752, 12), ("US", 1753, 1),
    ("IT", 1582, 9), ("IT", 1582, 10), ("IT", 1582, 11), ("IT", 1582, 12), ("IT", 1583, 1),
    # ... the same months under the other change: a plain Julian or Gregorian month ...
    ("GB", 1582, 10), ("IT", 1752, 9),
    # ... February of a year that is leap only in the Julian calendar, and modern months.
    ("GB", 1700, 2), ("IT", 1700, 2), ("US", 2001, 4), ("US", 2010, 2),
]


def grid(country, year, month, start):
    text = subprocess.run(["ncal", "-" + start, "-s", country, str(month), str(year)],
                          check=True, capture_output=True, text=True,
                          env={"LC_ALL": "C", "PATH": os.environ["PATH"]}).stdout
    cells = []
    for column, line in enumerate(text.splitlines()[1:8]):
        body = line[2:]
        for row in range(len(body) // 3 + 1):
            field = body[3 * row:3 * row + 3].strip()
            if field:
                cells.append((int(field), row, column))
    cells.sort(key=lambda c: (c[1], c[2]))
    return cells


here = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(here, "ncal_grids.txt"), "w", newline="\n") as out:
    out.write("# Day positions from ncal: country year month weekstart day@row,column ...\n")
    for country, year, month in MONTHS:
        for start in ("M", "S"):
            cells = " ".join(f"{d}@{r},{c}" for d, r, c in grid(country, year, month, start))
            out.write(f"{country} {year} {month} {start} {cells}\n")
