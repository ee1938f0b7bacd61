#!/usr/bin/python3
"""Reference instants from PyEphem (Debian python3-ephem), generated once and committed.

Writes, in universal time:
  ephem_moon_phases.txt  the principal moon phases from 2000 to 2030: phase (0 new, 2 first
                         quarter, 4 full, 6 last quarter), date and time, astronomy day count
  ephem_seasons.txt      equinoxes and solstices from 2000 to 2030: year, n of the 15n-degree
                         point (0, 6, 12, 18), date and time, astronomy day count
The astronomy day count is the Julian day - 2415018.5 (days since 30 December 1899).
Run from this folder: ./generate_ephem_events.py
"""
import ephem

# ephem dates count days from 1899-12-31 12:00 UT.
OFFSET = 1.5


def line(prefix, date):
    d = ephem.Date(date)
    return "%s %s %.6f\n" % (prefix, d.datetime().strftime("%Y-%m-%dT%H:%M:%S"), float(d) + OFFSET)


def phases():
    out = ["# principal moon phases 2000-2030 (UT) from PyEphem %s: phase, instant, day count\n" % ephem.__version__]
    finders = {0: ephem.next_new_moon, 2: ephem.next_first_quarter_moon, 4: ephem.next_full_moon,
               6: ephem.next_last_quarter_moon}
    events = []
    for phase, finder in finders.items():
        d = ephem.Date("2000/1/1")
        while True:
            d = finder(d)
            if d >= ephem.Date("2031/1/1"):
                break
            events.append((float(d), phase, d))
            d = ephem.Date(d + 1)
    for _, phase, d in sorted(events):
        out.append(line(str(phase), d))
    return "".join(out)


def seasons():
    out = ["# equinoxes and solstices 2000-2030 (UT) from PyEphem %s: year, n, instant, day count\n" % ephem.__version__]
    finders = ((0, ephem.next_vernal_equinox), (6, ephem.next_summer_solstice),
               (12, ephem.next_autumnal_equinox), (18, ephem.next_winter_solstice))
    for year in range(2000, 2031):
        for n, finder in finders:
            out.append(line("%d %d" % (year, n), finder(ephem.Date("%d/1/1" % year))))
    return "".join(out)


if __name__ == "__main__":
    with open("ephem_moon_phases.txt", "w", newline="\n") as f:
        f.write(phases())
    with open("ephem_seasons.txt", "w", newline="\n") as f:
        f.write(seasons())
