#!/usr/bin/env python3
"""Writes easter_1583_4099.txt: Western (Gregorian) Easter Sunday of every year 1583 to 4099,
one line "year month day", from Debian's python3-dateutil. Run once; the tests read the file."""
import os
from dateutil.easter import easter, EASTER_WESTERN

here = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(here, "easter_1583_4099.txt"), "w", newline="\n") as out:
    out.write("# Gregorian Easter Sunday from python3-dateutil: year month day\n")
    for year in range(1583, 4100):
        d = easter(year, EASTER_WESTERN)
        out.write(f"{year} {d.month} {d.day}\n")
