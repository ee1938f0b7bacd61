#!/usr/bin/python3
"""Writes the Chinese-calendar fixtures from Debian's python3-lunardate. Run once; the tests
read the files.

chinese_years_1901_2099.txt  for every Chinese year that begins in 1901 to 2099: its New Year's
                             Day and its leap month with the month's first day:
                             "year month day leap_month leap_year leap_month_of_year leap_day",
                             the last four 0 when the year has no leap month.
chinese_dates.txt            the Chinese date of every day of a few whole Gregorian years:
                             "year month day chinese_month chinese_day leap" (leap 1 in a leap month).
"""
import datetime
import os

from lunardate import LunarDate

here = os.path.dirname(os.path.abspath(__file__))
ONE_DAY = datetime.timedelta(days=1)


def leap_month_start(year):
    """(leap month number, its first day) of the Chinese year that begins in `year`, or None."""
    day = LunarDate(year, 1, 1).toSolarDate()
    end = LunarDate(year + 1, 1, 1).toSolarDate() if year < 2099 else datetime.date(2100, 2, 9)
    while day < end:
        ld = LunarDate.fromSolarDate(day.year, day.month, day.day)
        if ld.isLeapMonth:
            return ld.month, day
        day += ONE_DAY
    return None


with open(os.path.join(here, "chinese_years_1901_2099.txt"), "w", newline="\n") as out:
    out.write("# Chinese years from python3-lunardate: year month day leap_month leap_year leap_month_of_year leap_day\n")
    for year in range(1901, 2100):
        ny = LunarDate(year, 1, 1).toSolarDate()
        leap = leap_month_start(year)
        if leap:
            month, start = leap
            out.write(f"{year} {ny.month} {ny.day} {month} {start.year} {start.month} {start.day}\n")
        else:
            out.write(f"{year} {ny.month} {ny.day} 0 0 0 0\n")

# Years with a leap month in spring (2004, 2023), in summer (2006) and right after the winter
# solstice (2033, whose leap 11th month runs into 2034).
YEARS = [2004, 2006, 2023, 2033, 2034]
with open(os.path.join(here, "chinese_dates.txt"), "w", newline="\n") as out:
    out.write("# Chinese dates from python3-lunardate: year month day chinese_month chinese_day leap\n")
    for year in YEARS:
        day = datetime.date(year, 1, 1)
        while day.year == year:
            ld = LunarDate.fromSolarDate(day.year, day.month, day.day)
            out.write(f"{day.year} {day.month} {day.day} {ld.month} {ld.day} {int(ld.isLeapMonth)}\n")
            day += ONE_DAY
