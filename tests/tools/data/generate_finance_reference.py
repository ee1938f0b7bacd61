#!/usr/bin/env python3
"""Writes finance_reference.txt: results of the finance calculator's thirteen calculations,
worked out once from the textbook closed forms of compound interest, loans and annuities in
50-digit decimal arithmetic (not the algebra the program uses), with the zero-interest limits
where the rate is 0.

Each output line is
    <mode> <input 1> <input 2> <input 3> <input 4> <result>
with the inputs in the order of the window. The term modes (4, 7, 10, 13) give the whole
number of periods, rounded up; 7 and 13 give 0 when the payments never clear the sum.
Run once; the tests read the file and never call Python."""
import decimal
import os
from decimal import Decimal as D

decimal.getcontext().prec = 50

CASES = {
    # P, r, n, m
    1: [("1000", "5", "12", "12"), ("2500.5", "7.25", "4", "30"), ("100", "0", "12", "60"),
        ("15000", "3.1", "365", "120"), ("1", "12", "1", "18")],
    # FV, r, n, m
    2: [("1051.16", "5", "12", "12"), ("20000", "4.5", "4", "60"), ("500", "0", "2", "24"),
        ("1e6", "9", "12", "360")],
    # P, FV, n, m
    3: [("1000", "1051.16", "12", "12"), ("5000", "7500", "4", "60"), ("800", "800", "12", "12"),
        ("1000", "900", "1", "24")],
    # P, FV, r, n
    4: [("1000", "2000", "6", "12"), ("1000", "1051.16", "5", "12"), ("250", "1000", "3.5", "1"),
        ("1000", "1000", "0", "12")],
    # P, r, N, n
    5: [("10000", "6", "12", "12"), ("200000", "4.75", "300", "12"), ("1200", "0", "12", "12"),
        ("5000", "18", "36", "12"), ("750", "9.5", "26", "26")],
    # payment, r, N, n
    6: [("860.66", "6", "12", "12"), ("1043.30", "4.75", "300", "12"), ("100", "0", "24", "12"),
        ("50", "12", "52", "52")],
    # P, payment, r, n
    7: [("1000", "100", "12", "12"), ("10000", "860.66", "6", "12"), ("5000", "200", "0", "12"),
        ("1000", "10", "12", "12"), ("1000", "11", "12", "12"), ("200000", "1500", "5", "12")],
    # deposit, r, N, n
    8: [("100", "5", "120", "12"), ("1000", "3", "10", "1"), ("25", "0", "52", "52"),
        ("500", "8.5", "40", "4")],
    # FV, r, N, n
    9: [("10000", "5", "120", "12"), ("50000", "4", "20", "1"), ("1200", "0", "12", "12")],
    # deposit, FV, r, n
    10: [("100", "10000", "5", "12"), ("1000", "50000", "4", "1"), ("100", "1250", "0", "12"),
         ("20", "1000", "6.5", "52")],
    # withdrawal, r, N, n
    11: [("500", "5", "120", "12"), ("1000", "6", "20", "1"), ("100", "0", "36", "12")],
    # P, r, N, n
    12: [("100000", "5", "120", "12"), ("20000", "6", "20", "1"), ("3600", "0", "36", "12")],
    # P, withdrawal, r, n
    13: [("100000", "1000", "5", "12"), ("10000", "30", "5", "365"), ("1000", "4", "12", "12"),
         ("500", "30", "0", "12"), ("10000", "500", "4", "1")],
}


def ceil(x):
    whole = x.to_integral_value(rounding=decimal.ROUND_FLOOR)
    return whole if whole == x else whole + 1


def power(base, exponent):
    return (exponent * base.ln()).exp()


def result(mode, a, b, c, d):
    if mode in (1, 2):
        growth = power(1 + b / 100 / c, c * d / 12)
        return a * growth if mode == 1 else a / growth
    if mode == 3:
        return c * 100 * (power(b / a, D(12) / (c * d)) - 1)
    if mode == 4:
        i = c / 100 / d
        return D(0) if b == a else ceil(12 * (b / a).ln() / (d * (1 + i).ln()))
    if mode in (5, 6, 8, 9, 11, 12):
        per_year = d
        i = b / 100 / per_year
        n = int(c)
        if i == 0:
            return {5: a / n, 6: a * n, 8: a * n, 9: a / n, 11: a * n, 12: a / n}[mode]
        grown = (1 + i) ** n
        return {5: a * i / (1 - 1 / grown),
                6: a * (1 - 1 / grown) / i,
                8: a * (grown - 1) / i,
                9: a * i / (grown - 1),
                11: a * (1 - 1 / grown) / i,
                12: a * i * grown / (grown - 1)}[mode]
    if mode in (7, 13):
        i = c / 100 / d
        if i == 0:
            return ceil(a / b)
        if a * i >= b:
            return D(0)
        return ceil(-(1 - a * i / b).ln() / (1 + i).ln())
    if mode == 10:
        i = c / 100 / d
        if i == 0:
            return ceil(b / a)
        return ceil((1 + b * i / a).ln() / (1 + i).ln())
    raise ValueError(mode)


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "finance_reference.txt")
    with open(out, "w") as f:
        f.write("# mode input1 input2 input3 input4 result (50-digit closed forms)\n")
        for mode, cases in CASES.items():
            for case in cases:
                value = result(mode, *(D(x) for x in case))
                f.write("%d %s %s\n" % (mode, " ".join(case), format(value, ".17g")))


if __name__ == "__main__":
    main()
