#!/usr/bin/env python3
"""Writes next_events_2024_2025.txt: for every day of 2024 and 2025, the next event of the
shipped scheme's active events (factory/sources/scheme601.txt) as the event display counts it:
the events sorted by date; on a day with an event the next one is the event after the day's
first (so a second event of the day comes with the count 0); on a day without one it is the
first event after the day; on 31 December with an event the next year's 1 January, one day on.

The dates of the moving events come from generate_scheme_dates.py (python3-dateutil); the
season starts, Passover and the Chinese New Year, which need astronomy or a lunisolar
calendar, from the committed fixtures tests/astronomy/data/ephem_seasons.txt (universal time;
no start in these two years lies near midnight), tests/calendar/data/passover_1753_2150.txt
and tests/lunisolar/data/chinese_years_1901_2099.txt.

Format: one line a day, tab-separated: the day (YYYY-MM-DD), the count of days to the next
event and the next event's date (YYYY-MM-DD), or "N/A" for both when there is none.
Run once from this folder; the tests read the file."""
import datetime
import os

from generate_scheme_dates import date_of, events, here

tests = os.path.join(here, "..", "..")
YEARS = (2024, 2025)


def fixture_dates(path, year):
    """month, day of `year` from a fixture of lines "year month day ..."."""
    with open(os.path.join(tests, path)) as f:
        for line in f:
            fields = line.split()
            if fields and not line.startswith("#") and int(fields[0]) == year:
                return int(fields[1]), int(fields[2])
    raise LookupError(f"{path}: no {year}")


def season_starts(year):
    starts = {}
    with open(os.path.join(tests, "astronomy", "data", "ephem_seasons.txt")) as f:
        for line in f:
            if line.startswith("#"):
                continue
            y, n, instant = line.split()[:3]
            if int(y) == year:
                starts[47 + int(n) // 6] = datetime.date.fromisoformat(instant[:10])
    return starts


def event_date(event, year, seasons):
    name, day, wd, month, shift, calculated = event
    if calculated and day in seasons:
        return seasons[day]
    if calculated and day == 52:
        return datetime.date(year, *fixture_dates("lunisolar/data/chinese_years_1901_2099.txt", year))
    if calculated and day == 53:
        return datetime.date(year, *fixture_dates("calendar/data/passover_1753_2150.txt", year))
    moved = date_of(event, year)
    if moved is not None:
        return moved
    if calculated:
        raise ValueError(f"{name}: no date for rule {day}")
    return datetime.date(year, month + 1, day)


def main():
    with open(os.path.join(here, "next_events_2024_2025.txt"), "w", newline="\n") as out:
        out.write("# Next event of the shipped scheme per day (python3-dateutil and datetime): day, count, date\n")
        for year in YEARS:
            seasons = season_starts(year)
            dates = sorted(event_date(e, year, seasons) for e in events(active_only=True))
            last = datetime.date(year, 12, 31)
            day = datetime.date(year, 1, 1)
            while day.year == year:
                if day in dates:
                    following = dates.index(day) + 1
                    if day == last:
                        nxt = datetime.date(year + 1, 1, 1)
                    else:
                        nxt = dates[following] if following < len(dates) else None
                else:
                    nxt = next((d for d in dates if d > day), None)
                if nxt is None:
                    out.write(f"{day.isoformat()}\tN/A\tN/A\n")
                else:
                    out.write(f"{day.isoformat()}\t{(nxt - day).days}\t{nxt.isoformat()}\n")
                day += datetime.timedelta(days=1)


if __name__ == "__main__":
    main()
