#!/usr/bin/env python3
"""Writes weekday_counts.txt: for a table of spans from a start date to a shown date, how often
each weekday occurs among the dates from the earlier to the later one, both included, counted
one date at a time with Python's datetime.

Lines are
    <start yyyy-mm-dd> <shown yyyy-mm-dd> <days> <Mon> <Tue> <Wed> <Thu> <Fri> <Sat> <Sun>
where days is the signed number of days from start to shown. Run once; the tests read the file."""
import datetime
import os
import random

rng = random.Random(31)
first = datetime.date(1753, 1, 1)
last = datetime.date(2150, 12, 31)

spans = []
# Short spans both ways around a few starts, and every length of the first five weeks.
for start in (datetime.date(2012, 3, 1), datetime.date(2000, 2, 26), datetime.date(1999, 12, 31)):
    for days in range(-36, 37):
        spans.append((start, start + datetime.timedelta(days=days)))
# Long spans, up to about 30 years either way, from random starts.
for _ in range(120):
    start = first + datetime.timedelta(days=rng.randrange((last - first).days))
    days = rng.randint(-11000, 11000)
    shown = start + datetime.timedelta(days=days)
    if first <= shown <= last:
        spans.append((start, shown))
# The spans where the labels change: a largest count of 9, 10, 99, 100, 999, 1000.
start = datetime.date(1800, 1, 6)  # a Monday
for count in (9, 10, 99, 100, 999, 1000):
    for extra in (0, 6):
        spans.append((start, start + datetime.timedelta(days=7 * (count - 1) + extra)))

out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "weekday_counts.txt")
with open(out, "w") as f:
    f.write("# start shown days Mon Tue Wed Thu Fri Sat Sun (see generate_weekday_counts.py)\n")
    for start, shown in spans:
        days = (shown - start).days
        counts = [0] * 7
        day, end = min(start, shown), max(start, shown)
        while day <= end:
            counts[day.weekday()] += 1
            day += datetime.timedelta(days=1)
        f.write("%s %s %d %s\n" % (start.isoformat(), shown.isoformat(), days, " ".join(map(str, counts))))
    f.write("# %d spans\n" % len(spans))
