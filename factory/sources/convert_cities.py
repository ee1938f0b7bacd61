#!/usr/bin/env python3
"""One-off conversion of public city and time-zone data into cities.txt, the text source
from which the factory writes the program's city files (Data\\UK.TXT ... Data\\Caribbean.TXT,
Data\\User Defined.TXT and Data\\Memorised Locations.TXT).

Inputs (Debian packages, read once on the developer's machine; the build never needs them):
  /usr/share/libtimezonemap/ui/cities15000.txt   GeoNames places of 15,000 people or more
  /usr/share/libtimezonemap/ui/countryInfo.txt   GeoNames country names and continents
                                                 (both from libtimezonemap-data, CC BY 4.0)
  the system time-zone database (tzdata) through Python's zoneinfo

For every city the script derives the standard offset and one daylight-saving rule in the
program's model (nth or last weekday of a month, or a fixed date; one hour; switch at
02:00 standard time) from the city's IANA zone over the reference years, then checks the
rule against the time-zone database day by day: at standard noon of every day of the span,
the offset the rule gives must equal the offset the database gives. Zones whose rules the
model can only approximate are listed in the header of the output; zones it cannot
represent at all (a shift other than one hour, rules that follow the lunar calendar) get
"No" and the offset in force for most of the year.

Usage: python3 convert_cities.py [output]   (default: cities.txt beside this script)
"""
import datetime as dt
import os
import sys
import unicodedata
import zoneinfo

GEONAMES = "/usr/share/libtimezonemap/ui/cities15000.txt"
COUNTRIES = "/usr/share/libtimezonemap/ui/countryInfo.txt"
TIMEZONES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "timezones.txt")
YEARS = range(2025, 2031)

# Region files in the program's order, with the population from which a city is listed
# (capitals are always listed).
UK = {"GB", "IM", "JE", "GG"}
MIDDLE_EAST = {"AE", "BH", "CY", "EG", "IQ", "IR", "IL", "JO", "KW", "LB", "OM", "PS", "QA",
               "SA", "SY", "TR", "YE"}
CARIBBEAN = {"AG", "AI", "AW", "BB", "BL", "BQ", "BS", "CU", "CW", "DM", "DO", "GD", "GP", "HT",
             "JM", "KN", "KY", "LC", "MF", "MQ", "MS", "PR", "SX", "TC", "TT", "VC", "VG", "VI"}
REGIONS = [  # file, minimum population
    ("UK.TXT", 100_000),
    ("Europe.TXT", 300_000),
    ("North America.TXT", 300_000),
    ("South America.TXT", 300_000),
    ("Africa.TXT", 500_000),
    ("Middle East.TXT", 300_000),
    ("Asia.TXT", 1_000_000),
    ("Australasia.TXT", 50_000),
    ("Caribbean.TXT", 50_000),
]

# Eight places of the user's own list, a starting point the user overwrites.
USER_DEFINED = [  # city, country, latitude, longitude (east positive), zone
    ("Giza Pyramids", "Egypt", 29.98, 31.13, "Africa/Cairo"),
    ("Greenwich Observatory", "United Kingdom", 51.48, -0.0015, "Europe/London"),
    ("Machu Picchu", "Peru", -13.16, -72.55, "America/Lima"),
    ("Mount Fuji", "Japan", 35.36, 138.73, "Asia/Tokyo"),
    ("Niagara Falls", "Canada", 43.09, -79.07, "America/Toronto"),
    ("Stonehenge", "United Kingdom", 51.18, -1.83, "Europe/London"),
    ("Table Mountain", "South Africa", -33.96, 18.40, "Africa/Johannesburg"),
    ("Uluru", "Australia", -25.34, 131.04, "Australia/Darwin"),
]
USER_DEFINED_AGES = [1, 2, 3, 4, 5, 6, 7, 8]

# The eight favourites: (region file, city); London is the home. Ages: London newest (8).
FAVOURITES = [("Middle East.TXT", "Dubai", 3), ("UK.TXT", "London", 8),
              ("North America.TXT", "Los Angeles", 5), ("Europe.TXT", "Moscow", 2),
              ("North America.TXT", "New York City", 7), ("Europe.TXT", "Paris", 6),
              ("Australasia.TXT", "Sydney", 4), ("Asia.TXT", "Tokyo", 1)]
# Names as the lists show them where GeoNames' name reads oddly in a clock list.
RENAMES = {("US", "New York City"): "New York"}


def cp1252_ok(text):
    try:
        text.encode("cp1252")
        return True
    except UnicodeEncodeError:
        return False


def sort_key(name):
    plain = unicodedata.normalize("NFKD", name).encode("ascii", "ignore").decode()
    return (plain.casefold(), name)


def region_of(cc, continent, lon):
    if cc in UK:
        return "UK.TXT"
    if cc in MIDDLE_EAST:
        return "Middle East.TXT"
    if cc in CARIBBEAN:
        return "Caribbean.TXT"
    if cc == "RU" and lon > 60.0:
        return "Asia.TXT"
    return {"EU": "Europe.TXT", "NA": "North America.TXT", "SA": "South America.TXT",
            "AF": "Africa.TXT", "AS": "Asia.TXT", "OC": "Australasia.TXT"}.get(continent)


# ---- daylight-saving rules -------------------------------------------------------------

def days_in_month(y, m):
    return (dt.date(y + (m == 12), m % 12 + 1, 1) - dt.timedelta(days=1)).day


def transitions(zone, year):
    """(utc instant, offset before, offset after) of every change of offset in the year."""
    tz = zoneinfo.ZoneInfo(zone)
    out = []
    t = dt.datetime(year, 1, 1, 12, tzinfo=dt.timezone.utc)
    end = dt.datetime(year + 1, 1, 1, 12, tzinfo=dt.timezone.utc)
    prev = t.astimezone(tz).utcoffset()
    day = dt.timedelta(days=1)
    while t < end:
        nxt = t + day
        off = nxt.astimezone(tz).utcoffset()
        if off != prev:
            h = t
            while h.astimezone(tz).utcoffset() == prev:
                h += dt.timedelta(minutes=30)
            out.append((h, prev, off))
            prev = off
        t = nxt
    return out


def rule_candidates(date):
    """Every way the model can name this date: (ordinal, weekday, month)."""
    y, m, d = date.year, date.month, date.day
    w = date.weekday()  # 0 = Monday
    c = [(d, 7, m)]
    if d + 7 > days_in_month(y, m):
        c.append((0, w, m))
    if d <= 28:
        c.append(((d - 1) // 7 + 1, w, m))
    return c


def rule_date(rule, year):
    o, w, m = rule
    if w == 7:
        return dt.date(year, m, min(o, days_in_month(year, m)))
    first = dt.date(year, m, 1)
    d1 = 1 + (w - first.weekday()) % 7
    if o == 0:
        d = d1
        while d + 7 <= days_in_month(year, m):
            d += 7
        return dt.date(year, m, d)
    return dt.date(year, m, d1 + 7 * (min(o, 4) - 1))


def best_rule(dates):
    """The rule that names the most of the dates (the whole list when it can), preferring
    a last weekday, then an nth weekday, then a fixed date."""
    counts = {}
    for d in dates:
        for r in rule_candidates(d):
            counts[r] = counts.get(r, 0) + 1
    def rank(r):
        kind = 0 if (r[1] != 7 and r[0] == 0) else (1 if r[1] != 7 else 2)
        return (-counts[r], kind, r)
    best = min(counts, key=rank)
    return best, counts[best] == len(dates)


def dst_in_force(start, end, day_number, hour=12):
    """The program's test for daylight saving on a day at a standard-time hour."""
    s, e, n = start, end, day_number
    if s < e:
        return (n == s and hour >= 2) or (s < n < e) or (n == e and hour < 2)
    return n < e or (n == e and hour < 2) or (n == s and hour >= 2) or n > s


def derive(zone):
    """(standard offset hours, rule or None, exact) for a zone."""
    tz = zoneinfo.ZoneInfo(zone)
    all_offsets = {}
    starts, ends, steps = [], [], set()
    for y in YEARS:
        tr = transitions(zone, y)
        for instant, before, after in tr:
            steps.add(abs((after - before).total_seconds()))
        d = dt.date(y, 1, 1)
        while d.year == y:
            off = dt.datetime(d.year, d.month, d.day, 12, tzinfo=dt.timezone.utc).astimezone(tz).utcoffset()
            all_offsets[off] = all_offsets.get(off, 0) + 1
            d += dt.timedelta(days=1)
    offsets = sorted(all_offsets)
    if len(offsets) == 1:
        return offsets[0].total_seconds() / 3600, None, True
    std = offsets[0]
    dominant = max(all_offsets, key=all_offsets.get).total_seconds() / 3600
    if len(offsets) != 2 or steps != {3600.0}:
        return dominant, None, False
    for y in YEARS:
        for instant, before, after in transitions(zone, y):
            local_std_date = (instant + std).date()
            (starts if after > before else ends).append(local_std_date)
    if len(starts) != len(YEARS) or len(ends) != len(YEARS):
        return dominant, None, False
    srule, s_ok = best_rule(starts)
    erule, e_ok = best_rule(ends)
    return std.total_seconds() / 3600, (srule, erule), s_ok and e_ok


def check(zone, std_hours, rule):
    """Days of the span on which the model disagrees with the database."""
    tz = zoneinfo.ZoneInfo(zone)
    bad = 0
    for y in YEARS:
        if rule:
            s = rule_date(rule[0], y).timetuple().tm_yday
            e = rule_date(rule[1], y).timetuple().tm_yday
        d = dt.date(y, 1, 1)
        while d.year == y:
            model = std_hours + (1 if rule and dst_in_force(s, e, d.timetuple().tm_yday) else 0)
            instant = dt.datetime(y, d.month, d.day, 12, tzinfo=dt.timezone.utc) - dt.timedelta(hours=std_hours)
            real = instant.astimezone(tz).utcoffset().total_seconds() / 3600
            bad += model != real
            d += dt.timedelta(days=1)
    return bad


def offset_text(hours):
    sign = "-" if hours < 0 else "+"
    h = abs(hours)
    return "%s%02d.%02d" % (sign, int(h), round((h - int(h)) * 100))


# ---- reading ---------------------------------------------------------------------------

def tzdata_version():
    try:
        with open("/usr/share/zoneinfo/tzdata.zi", encoding="utf-8") as f:
            first = f.readline().split()
            return first[-1] if first[:2] == ["#", "version"] else "unknown"
    except OSError:
        return "unknown"


def read_countries():
    names, continents = {}, {}
    with open(COUNTRIES, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            p = line.rstrip("\n").split("\t")
            names[p[0]] = p[4]
            continents[p[0]] = p[8]
    return names, continents


def read_zone_lines():
    offs = set()
    with open(TIMEZONES, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            offs.add(line[1:7])
    return offs


def main():
    out_path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "cities.txt")
    country_names, continents = read_countries()
    known_zones = zoneinfo.available_timezones()
    zone_offsets = read_zone_lines()
    lists = {r: {} for r, _ in REGIONS}
    minimum = dict(REGIONS)
    skipped = []
    with open(GEONAMES, encoding="utf-8") as f:
        for line in f:
            p = line.rstrip("\n").split("\t")
            name, ascii_name, lat, lon, code, cc, pop, zone = p[1], p[2], float(p[4]), float(p[5]), p[7], p[8], int(p[14] or 0), p[17]
            if code in ("PPLX", "PPLH", "PPLQ", "PPLW"):
                continue
            region = region_of(cc, continents.get(cc), lon)
            if region is None:
                continue
            if pop < minimum[region] and code != "PPLC":
                continue
            if zone not in known_zones:
                skipped.append((name, zone, "zone unknown to the system database"))
                continue
            name = RENAMES.get((cc, name), name)
            if not cp1252_ok(name):
                name = ascii_name
            country = country_names[cc]
            if not cp1252_ok(country) or not cp1252_ok(name):
                skipped.append((name, zone, "not representable in Windows-1252"))
                continue
            # One entry per name in a list: the most populous place keeps it.
            old = lists[region].get(name)
            if old is None or old["pop"] < pop:
                lists[region][name] = dict(city=name, country=country, lat=lat, lon=lon, zone=zone, pop=pop)

    rules, approx, unrepresentable = {}, [], []

    def rule_of(zone):
        if zone not in rules:
            std, rule, exact = derive(zone)
            bad = check(zone, std, rule)
            if rule is None and not exact:
                unrepresentable.append((zone, bad))
            elif bad:
                approx.append((zone, bad))
            if offset_text(std) not in zone_offsets:
                raise SystemExit("no line in timezones.txt for %s (%s)" % (offset_text(std), zone))
            rules[zone] = (std, rule)
        return rules[zone]

    def fields(city, country, lat, lon, zone):
        std, rule = rule_of(zone)
        f = [city, country, "%.2f" % abs(lat), "N" if lat >= 0 else "S",
             "%.2f" % abs(lon), "W" if lon < 0 else "E", offset_text(std)]
        if rule:
            (so, sw, sm), (eo, ew, em) = rule
            f += ["Yes", str(so), str(sw), str(sm), str(eo), str(ew), str(em)]
        else:
            f += ["No"] + ["0"] * 6
        return f + [zone]

    sections = []
    for region, _ in REGIONS:
        cities = sorted(lists[region].values(), key=lambda c: sort_key(c["city"]))
        sections.append((region, [fields(c["city"], c["country"], c["lat"], c["lon"], c["zone"]) for c in cities]))
    user = [fields(*u) + [str(a)] for u, a in zip(USER_DEFINED, USER_DEFINED_AGES)]
    sections.append(("User Defined.TXT", sorted(user, key=lambda r: r[0].encode("cp1252"))))
    favs = []
    for region, city, age in FAVOURITES:
        c = lists[region].get(RENAMES.get(("US", city), city))
        if c is None:
            raise SystemExit("favourite %s missing from %s" % (city, region))
        favs.append(fields(c["city"], c["country"], c["lat"], c["lon"], c["zone"]) + [str(age)])
    favs.sort(key=lambda r: r[0].encode("cp1252"))
    sections.append(("Memorised Locations.TXT", favs))

    with open(out_path, "w", encoding="utf-8", newline="\n") as f:
        f.write("# The cities of the program's location lists, one tab-separated record per line,\n")
        f.write("# under the name of the file the factory writes them to.\n")
        f.write("# Written by convert_cities.py; do not edit by hand, run the script again.\n")
        f.write("#\n")
        f.write("# Place names, countries and coordinates: GeoNames (www.geonames.org), licensed under\n")
        f.write("# CC BY 4.0 (https://creativecommons.org/licenses/by/4.0/), from the cities15000 and\n")
        f.write("# countryInfo lists as packaged in Debian's libtimezonemap-data 0.4.6-3. Changes: places\n")
        f.write("# selected by region and population, coordinates rounded to 0.01 degree, names outside\n")
        f.write("# Windows-1252 replaced by GeoNames' ASCII name, one place kept per name and list.\n")
        f.write("# Standard offsets and daylight-saving rules: derived from the IANA time zone database\n")
        f.write("# (public domain), Debian tzdata %s, for the years %d to %d.\n" % (tzdata_version(), YEARS[0], YEARS[-1]))
        f.write("# The eight places of User Defined.TXT are our own picks with rounded coordinates.\n")
        f.write("#\n")
        if approx:
            f.write("# Zones whose rule the program's model only approximates (days off in %d years):\n" % len(YEARS))
            for zone, bad in sorted(approx):
                f.write("#   %s: %d\n" % (zone, bad))
        if unrepresentable:
            f.write("# Zones the model cannot represent, written without daylight saving:\n")
            for zone, bad in sorted(unrepresentable):
                f.write("#   %s (%d days differ)\n" % (zone, bad))
        f.write("#\n")
        f.write("# Fields: city, country, latitude, N/S, longitude, W/E, standard offset (+HH.FF hours),\n")
        f.write("# daylight saving Yes/No, start ordinal (0 last, 1-4), start weekday (0 Monday .. 6 Sunday,\n")
        f.write("# 7 fixed date), start month (1-12), end ordinal, end weekday, end month, IANA zone,\n")
        f.write("# and for the two eight-slot files the slot's age (1-8).\n")
        for name, records in sections:
            f.write("\n[%s]\n" % name)
            for r in records:
                f.write("\t".join(r) + "\n")
    total = sum(len(r) for _, r in sections[:len(REGIONS)])
    print("%d cities in %d region files; %d zones; %d approximate; %d without a rule; %d skipped"
          % (total, len(REGIONS), len(rules), len(approx), len(unrepresentable), len(skipped)))
    for region, records in sections:
        print("  %-26s %d" % (region, len(records)))
    for s in skipped:
        print("  skipped:", *s)


if __name__ == "__main__":
    main()
