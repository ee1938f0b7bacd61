#!/usr/bin/env python3
"""Writes dst_noon_2026.txt: for every city of the program's city files, the days of 2026 on
which daylight saving is in force at the city's local noon, by the system time-zone database.

The cities and their IANA zones come from factory/sources/cities.txt, the source of the
shipped city files. For each zone the standard offset is the lowest offset the zone has at
local noon in 2026, and a day counts as daylight saving when the offset at local noon is
above it (so a zone whose summer time is its standard time, as Europe/Dublin's is, still
gives the summer days). Zones that the source lists as approximated by the program's rule
model, or as not representable in it, are marked as not fitting.

Run once; the tests read the committed output and never the time-zone database.
Usage: python3 generate_dst_noon_2026.py
"""
import datetime as dt
import os
import zoneinfo

YEAR = 2026
HERE = os.path.dirname(os.path.abspath(__file__))
CITIES = os.path.join(HERE, "..", "..", "..", "factory", "sources", "cities.txt")
OUTPUT = os.path.join(HERE, "dst_noon_2026.txt")
ZONE_FIELD = 14


def tzdata_version():
    for path in zoneinfo.TZPATH:
        try:
            with open(os.path.join(path, "tzdata.zi"), encoding="utf-8") as f:
                first = f.readline().strip()
            if first.startswith("# version"):
                return first.split()[-1]
        except OSError:
            pass
    return "unknown"


def read_cities():
    """(file, city, zone) for every city, and the zones the source marks as not fitting."""
    cities, unfit, current, in_list = [], set(), None, False
    with open(CITIES, encoding="utf-8") as f:
        for raw in f:
            line = raw.rstrip("\n")
            if line.startswith("#"):
                text = line[1:].strip()
                if text.startswith("Zones whose rule") or text.startswith("Zones the model cannot"):
                    in_list = True
                elif in_list and "/" in text.split(":")[0].split(" ")[0]:
                    unfit.add(text.split(":")[0].split(" ")[0])
                else:
                    in_list = False
                continue
            if not line:
                continue
            if line.startswith("[") and line.endswith("]"):
                current = line[1:-1]
                continue
            fields = line.split("\t")
            cities.append((current, fields[0], fields[ZONE_FIELD]))
    return cities, unfit


def noon_offsets(zone):
    tz = zoneinfo.ZoneInfo(zone)
    day = dt.date(YEAR, 1, 1)
    offsets = []
    while day.year == YEAR:
        noon = dt.datetime(day.year, day.month, day.day, 12, tzinfo=tz)
        offsets.append(int(noon.utcoffset().total_seconds() // 60))
        day += dt.timedelta(days=1)
    return offsets


def ranges(flags):
    """Days of the year (from 1) whose flag is set, as "first-last" runs joined by commas."""
    out, start = [], None
    for i, on in enumerate(flags + [False], start=1):
        if on and start is None:
            start = i
        elif not on and start is not None:
            out.append("%d-%d" % (start, i - 1))
            start = None
    return ",".join(out) or "-"


def main():
    cities, unfit = read_cities()
    zones = sorted({zone for _, _, zone in cities})
    with open(OUTPUT, "w", encoding="utf-8", newline="\n") as f:
        f.write("# Daylight saving in force at local noon on every day of %d, by city of the shipped city files.\n" % YEAR)
        f.write("# Written by generate_dst_noon_2026.py from the system time-zone database (tzdata %s)\n" % tzdata_version())
        f.write("# and the cities' zones in factory/sources/cities.txt. Do not edit; run the script again.\n")
        f.write("# zone<TAB>name<TAB>standard offset in minutes<TAB>fits the rule model (1/0)<TAB>days in force\n")
        f.write("# city<TAB>file<TAB>city<TAB>zone\n")
        for zone in zones:
            offsets = noon_offsets(zone)
            standard = min(offsets)
            flags = [o > standard for o in offsets]
            f.write("zone\t%s\t%d\t%d\t%s\n" % (zone, standard, 0 if zone in unfit else 1, ranges(flags)))
        for file, city, zone in cities:
            f.write("city\t%s\t%s\t%s\n" % (file, city, zone))
    print("%d cities, %d zones, %d not fitting the model" % (len(cities), len(zones), len(unfit & set(zones))))


if __name__ == "__main__":
    main()
