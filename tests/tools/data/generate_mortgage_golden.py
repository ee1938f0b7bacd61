#!/usr/bin/env python3
"""Writes mortgage_1000_12_12.txt: the mortgage schedule file for 1000 borrowed at 12 % over
12 months, line by line in the file's layout, every line ended by CR LF.

The arithmetic is done in exact decimal cents (Python's decimal module), independently of the
program's floating-point sums; the payment is the annuity payment rounded to the even cent,
each month's interest the balance times 1 % rounded to the even cent, and the last payment
clears the balance. Run once; the tests compare against the file and never call Python."""
import os
from decimal import ROUND_HALF_EVEN, Decimal as D, getcontext

getcontext().prec = 50
CENT = D("0.01")


def cents(x):
    return x.quantize(CENT, rounding=ROUND_HALF_EVEN)


def main():
    principal, rate, term = D(1000), D(12), 12
    i = rate / 100 / 12
    pay = cents(principal * i / (1 - (1 + i) ** -term))
    rule = " " + "=" * 63
    lines = ["             MORTGAGE - Analysis of Loan Repayments", rule,
             " Amount Borrowed               = %-10.2f" % principal,
             " Annual Interest Rate (%%)      = %-2.6f" % rate,
             " Term of Loan (Months)         = %-5d" % term,
             " Number of Payments Per Month  = %-1d" % 1,
             " Regular Payment Per Period    = %-10.2f" % pay,
             rule, " " * 23 + "Repayment Schedule" + " " * 23, " " + "-" * 63]
    balance, interest_to_date, capital_to_date, total = principal, D(0), D(0), D(0)
    for k in range(1, term + 1):
        interest = cents(balance * rate / 1200)
        if k == term:
            pay = balance + interest
        capital = pay - interest
        balance -= capital
        total += pay
        interest_to_date += interest
        capital_to_date += capital
        lines.append("%5d %13.2f %10.2f %10.2f %10.2f %11.2f" % (k, balance, interest, interest_to_date, capital,
                                                              capital_to_date))
    lines += [rule, "", " Last payment      = %11.2f" % pay, " Total payments    = %11.2f" % total,
              " Cost of borrowing = %11.2f" % (total - principal)]
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "mortgage_1000_12_12.txt")
    with open(out, "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("ascii"))


if __name__ == "__main__":
    main()
