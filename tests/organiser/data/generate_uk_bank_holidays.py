#!/usr/bin/env python3
"""Writes uk_bank_holidays_2000_2040.txt: the bank holidays of the United Kingdom's three
holiday regions (England and Wales, Scotland, Northern Ireland) in 2000 to 2040, worked out
from the published rules, not from the program's weekend shifts:

- the days of the Banking and Financial Dealings Act 1971 (Schedule 1) and of the yearly
  proclamations that keep New Year's Day and the first Monday of May; St Andrew's Day in
  Scotland from 2007 (St Andrew's Day Bank Holiday (Scotland) Act 2007);
- the substitute days as they are announced every year: first every holiday that falls on
  a weekday keeps its day; then each holiday on a Saturday or a Sunday, in date order, goes
  to the first weekday after it that is not a holiday already (so Christmas Day on a Sunday
  gives Tuesday 27 December, Boxing Day being on the Monday);
- the one-off changes made by proclamation in these years: holidays moved for a jubilee or
  for VE Day, and extra days (jubilees, a royal wedding, a state funeral, a coronation).

Easter comes from python3-dateutil.

Format: one holiday a line, tab-separated: region, date (YYYY-MM-DD), source, name.
Source "rule": the day the standing rules give; "moved YYYY-MM-DD": a proclamation moved
the rule's day (given) to this date in that year; "extra": a one-off day. Run once from this
folder; the tests read the file."""
import datetime
import os

from dateutil.easter import EASTER_WESTERN, easter
from dateutil.relativedelta import MO, relativedelta

here = os.path.dirname(os.path.abspath(__file__))
YEARS = range(2000, 2041)
REGIONS = ("england-and-wales", "scotland", "northern-ireland")
D = datetime.date


def first_monday(year, month):
    return D(year, month, 1) + relativedelta(weekday=MO(1))


def last_monday(year, month):
    return D(year, month, 1) + relativedelta(day=31, weekday=MO(-1))


def standing_days(region, year):
    """(name, day) of the region's holidays in `year` before any substitute day."""
    e = easter(year, EASTER_WESTERN)
    days = [("New Year's Day", D(year, 1, 1))]
    if region == "scotland":
        days.append(("2nd January", D(year, 1, 2)))
    if region == "northern-ireland":
        days.append(("St Patrick's Day", D(year, 3, 17)))
    days.append(("Good Friday", e - datetime.timedelta(days=2)))
    if region != "scotland":
        days.append(("Easter Monday", e + datetime.timedelta(days=1)))
    days.append(("Early May bank holiday", first_monday(year, 5)))
    days.append(("Spring bank holiday", last_monday(year, 5)))
    if region == "northern-ireland":
        days.append(("Battle of the Boyne", D(year, 7, 12)))
    days.append(("Summer bank holiday", first_monday(year, 8) if region == "scotland" else last_monday(year, 8)))
    if region == "scotland" and year >= 2007:
        days.append(("St Andrew's Day", D(year, 11, 30)))
    days += [("Christmas Day", D(year, 12, 25)), ("Boxing Day", D(year, 12, 26))]
    return days


def with_substitutes(days):
    taken = {day for _, day in days if day.weekday() < 5}
    result = []
    for name, day in sorted(days, key=lambda d: d[1]):
        if day.weekday() >= 5:
            while day.weekday() >= 5 or day in taken:
                day += datetime.timedelta(days=1)
            taken.add(day)
        result.append((name, day))
    return result


# One-off changes, the same in all three regions.
MOVED = {  # (year, holiday): the day the proclamation gave it
    (2002, "Spring bank holiday"): D(2002, 6, 4),   # Golden Jubilee
    (2012, "Spring bank holiday"): D(2012, 6, 4),   # Diamond Jubilee
    (2020, "Early May bank holiday"): D(2020, 5, 8),  # 75th anniversary of VE Day
    (2022, "Spring bank holiday"): D(2022, 6, 2),   # Platinum Jubilee
}
EXTRA = [
    (D(2002, 6, 3), "Golden Jubilee bank holiday"),
    (D(2011, 4, 29), "Royal wedding bank holiday"),
    (D(2012, 6, 5), "Diamond Jubilee bank holiday"),
    (D(2022, 6, 3), "Platinum Jubilee bank holiday"),
    (D(2022, 9, 19), "Bank holiday for the State Funeral of Queen Elizabeth II"),
    (D(2023, 5, 8), "Bank holiday for the coronation of King Charles III"),
]


def main():
    with open(os.path.join(here, "uk_bank_holidays_2000_2040.txt"), "w", newline="\n") as out:
        out.write("# UK bank holidays 2000-2040 from the published rules: region, date, source, name\n")
        for region in REGIONS:
            for year in YEARS:
                lines = []
                for name, day in with_substitutes(standing_days(region, year)):
                    lines.append((day, "rule", name))
                    if (year, name) in MOVED:
                        lines.append((MOVED[(year, name)], f"moved {day.isoformat()}", name))
                lines += [(day, "extra", name) for day, name in EXTRA if day.year == year]
                for day, source, name in sorted(lines):
                    out.write(f"{region}\t{day.isoformat()}\t{source}\t{name}\n")


if __name__ == "__main__":
    main()
