#!/usr/bin/python3
"""Writes the Jewish-calendar fixtures from Debian's python3-convertdate. Run once; the tests
read the files.

passover_1753_2150.txt   15 Nisan of every year 1753 to 2150: "year month day" (Gregorian).
passover_far_years.txt   15 Nisan of every 17th year from 359 to 9999 and of 9999 itself, as a
                         Julian day at midnight: "year julian_day" (no calendar reform involved).
jewish_dates.txt         the Jewish date of every day of a few whole Gregorian years:
                         "year month day jewish_year jewish_month jewish_day", months numbered
                         1 = Nisan .. 12 = Adar (Adar 1 in a leap year), 13 = Adar 2.
"""
import datetime
import os

from convertdate import hebrew

here = os.path.dirname(os.path.abspath(__file__))


def passover(year):
    return hebrew.to_gregorian(year + 3760, hebrew.NISAN, 15)


with open(os.path.join(here, "passover_1753_2150.txt"), "w", newline="\n") as out:
    out.write("# 15 Nisan from python3-convertdate: year month day (Gregorian)\n")
    for year in range(1753, 2151):
        y, m, d = passover(year)
        assert y == year
        out.write(f"{year} {m} {d}\n")

with open(os.path.join(here, "passover_far_years.txt"), "w", newline="\n") as out:
    out.write("# 15 Nisan from python3-convertdate: year julian_day (at midnight)\n")
    for year in list(range(359, 10000, 17)) + [9999]:
        out.write(f"{year} {hebrew.to_jd(year + 3760, hebrew.NISAN, 15):.1f}\n")

# Years that hold every one of the six kinds of Jewish year between them, the first year of the
# calendar view and the last of the reference range.
YEARS = [1753, 1999, 2000, 2005, 2006, 2008, 2010, 2013, 2021, 2024, 2150]
with open(os.path.join(here, "jewish_dates.txt"), "w", newline="\n") as out:
    out.write("# Jewish dates from python3-convertdate: year month day jewish_year jewish_month jewish_day\n")
    for year in YEARS:
        day = datetime.date(year, 1, 1)
        while day.year == year:
            jy, jm, jd = hebrew.from_gregorian(day.year, day.month, day.day)
            out.write(f"{day.year} {day.month} {day.day} {jy} {jm} {jd}\n")
            day += datetime.timedelta(days=1)
