#!/usr/bin/python3
"""Writes oldstyle_months.txt: the weekday of the 1st and the number of days of every month the
old-style view can show, January of year 1 to December 1752, under both calendar changes.

Each line is
    <year> <1582 change: 12 x weekday/days> | <1752 change: 12 x weekday/days>
with the weekday of the 1st 0 = Monday .. 6 = Sunday and the days those the month really has:
the changeover month without its dropped days (October 1582: 1-4 and 15-31, so 21; September
1752: 1-2 and 14-30, so 19). Dates up to the change are Julian (python3-convertdate), dates after
it Gregorian (Python's datetime). Run once with Debian's python3; the tests read the file."""
import datetime
import os

from convertdate import julian

# The last Julian day and the first Gregorian day of each change.
CHANGES = {
    1582: ((1582, 10, 4), (1582, 10, 15)),
    1752: ((1752, 9, 2), (1752, 9, 14)),
}


def day_exists(change, y, m, d):
    last_julian, first_gregorian = CHANGES[change]
    if (y, m, d) <= last_julian:
        try:
            julian.to_jd(y, m, d)
        except ValueError:
            return False
        return d <= julian.month_length(y, m)
    if (y, m, d) < first_gregorian:
        return False  # dropped by the change
    try:
        datetime.date(y, m, d)
    except ValueError:
        return False
    return True


def weekday(change, y, m, d):
    if (y, m, d) <= CHANGES[change][0]:
        # Julian day 0 began at noon on a Monday: the day whose number ends in .5 is a Monday
        # when int(jd + 0.5) % 7 == 0.
        return int(julian.to_jd(y, m, d) + 0.5) % 7
    return datetime.date(y, m, d).weekday()


def month_entry(change, y, m):
    days = [d for d in range(1, 32) if day_exists(change, y, m, d)]
    return f"{weekday(change, y, m, days[0])}/{len(days)}"


here = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(here, "oldstyle_months.txt"), "w", newline="\n") as out:
    out.write("# year  1582 change: weekday of the 1st (0 = Monday)/days, January..December"
              "  |  1752 change: the same (see generate_oldstyle_months.py)\n")
    for y in range(1, 1753):
        parts = [" ".join(month_entry(change, y, m) for m in range(1, 13)) for change in (1582, 1752)]
        out.write(f"{y} {parts[0]} | {parts[1]}\n")
