#!/usr/bin/env python3
"""Writes diary_days.txt: for every date of 2000 to 2010, its day of the year (the diary's
row) and its On This Day file, from python3's datetime. Run once; the output is committed.

Line format: YYYY-MM-DD row folder\\DDDMMMdd
"""
import datetime
import os

FOLDERS = ["001 - 031 January", "032 - 060 February", "061 - 091 March", "092 - 121 April",
           "122 - 152 May", "153 - 182 June", "183 - 213 July", "214 - 244 August",
           "245 - 274 September", "275 - 305 October", "306 - 335 November", "336 - 366 December"]


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "diary_days.txt")
    day = datetime.date(2000, 1, 1)
    with open(out, "w", newline="\n") as f:
        while day.year <= 2010:
            row = day.timetuple().tm_yday
            # The files are numbered by the days of a leap year (2000 is one).
            leap_number = datetime.date(2000, day.month, day.day).timetuple().tm_yday
            code = ["JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"][day.month - 1]
            f.write("%s %d %s\\%03d%s%02d\n" % (day.isoformat(), row, FOLDERS[day.month - 1], leap_number, code,
                                                day.day))
            day += datetime.timedelta(days=1)


if __name__ == "__main__":
    main()
