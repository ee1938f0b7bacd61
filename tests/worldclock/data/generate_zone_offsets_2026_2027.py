#!/usr/bin/env python3
"""Writes zone_offsets_2026_2027.txt: for every time zone of the shipped cities, its offset
from UTC at the start of 2026 and every change of it up to the end of 2027, by the system
time-zone database.

The zones and whether each fits the program's rule model are read from dst_noon_2026.txt
(written by generate_dst_noon_2026.py from factory/sources/cities.txt). The offsets are
sampled every 15 minutes of UTC, which finds every change of the zones the cities use.

Run once; the tests read the committed output and never the time-zone database.
Usage: python3 generate_zone_offsets_2026_2027.py
"""
import datetime as dt
import os
import zoneinfo

from generate_dst_noon_2026 import tzdata_version

HERE = os.path.dirname(os.path.abspath(__file__))
ZONES = os.path.join(HERE, "dst_noon_2026.txt")
OUTPUT = os.path.join(HERE, "zone_offsets_2026_2027.txt")
START = dt.datetime(2026, 1, 1, tzinfo=dt.timezone.utc)
END = dt.datetime(2028, 1, 1, tzinfo=dt.timezone.utc)
STEP = dt.timedelta(minutes=15)


def read_zones():
    zones = []
    with open(ZONES, encoding="utf-8") as f:
        for line in f:
            p = line.rstrip("\n").split("\t")
            if p[0] == "zone":
                zones.append((p[1], p[3]))
    return zones


def offset_minutes(tz, instant):
    return int(instant.astimezone(tz).utcoffset().total_seconds() // 60)


def changes(zone):
    tz = zoneinfo.ZoneInfo(zone)
    first = offset_minutes(tz, START)
    out, last, t = [], first, START + STEP
    while t < END:
        o = offset_minutes(tz, t)
        if o != last:
            out.append("%d:%d" % (int((t - START).total_seconds() // 60), o))
            last = o
        t += STEP
    return first, out


def main():
    zones = read_zones()
    with open(OUTPUT, "w", encoding="utf-8", newline="\n") as f:
        f.write("# Offsets from UTC of the shipped cities' zones through 2026 and 2027.\n")
        f.write("# Written by generate_zone_offsets_2026_2027.py from the system time-zone database (tzdata %s).\n"
                % tzdata_version())
        f.write("# Do not edit; run the script again.\n")
        f.write("# zone<TAB>name<TAB>fits the rule model (1/0)<TAB>offset in minutes at 2026-01-01 00:00 UTC"
                "<TAB>changes as minute-since-that-moment:new-offset, comma separated, or -\n")
        for name, fits in zones:
            first, out = changes(name)
            f.write("zone\t%s\t%s\t%d\t%s\n" % (name, fits, first, ",".join(out) or "-"))
    print("%d zones" % len(zones))


if __name__ == "__main__":
    main()
