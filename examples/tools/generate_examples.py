#!/usr/bin/env python3
"""Builds the demonstration data directory examples/data/.

The index tables written here are FICTITIOUS: made-up yields with real table layouts, so the
calculators can be tried out without the maker's index package. Their heading row says so in
its first cell. They must never be installed into a user's data directory.

The plan tables (planos.ini, indice.ini) are copies of the factory files in data/.

Run from anywhere:  python3 examples/tools/generate_examples.py [--check]
"""

import sys
from decimal import ROUND_HALF_UP, Decimal
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
OUT = ROOT / "examples" / "data"
FICTITIOUS = "FICTÍCIA - apenas para demonstração"

# Currency on the first day of each month and the divisor of the period that crosses a
# change (see data/SOURCES.md): the layout is real, only the yields are invented.
CURRENCY_FROM = [((1986, 3), "Cz$"), ((1989, 2), "NCz$"), ((1990, 4), "Cr$"),
                 ((1993, 8), "CR$"), ((1994, 7), "R$")]
DIVISORS = {(1989, 1): "1000", (1993, 7): "1000", (1994, 6): "2750"}


def months(first, last):
    year, month = first
    while (year, month) <= last:
        yield year, month
        year, month = (year + 1, 1) if month == 12 else (year, month + 1)


def currency(year, month):
    label = "Cz$"
    for start, symbol in CURRENCY_FROM:
        if (year, month) >= start:
            label = symbol
    return label


def invented_monthly_rate(year, month):
    """A made-up monthly correction in percent: high in the hyperinflation years, low after
    1994. Smooth and round on purpose, so nobody mistakes it for a published index."""
    if (year, month) < (1994, 7):
        level = {1987: 12, 1988: 18, 1989: 25, 1990: 30, 1991: 20, 1992: 22, 1993: 28,
                 1994: 35}[year]
        return Decimal(level) + Decimal(month % 4) / 2
    return Decimal("1.50") - Decimal(min(year - 1994, 5)) / 5


def rate_text(value):
    value = value.quantize(Decimal("0.0001"), rounding=ROUND_HALF_UP)
    return format(value, "f").replace(".", ",")


def grid_bytes(rows):
    return b"".join(b"".join(c.encode("cp1252") + b"\t" for c in r) + b"\r\n" for r in rows)


def layout_a(first, last, by_day):
    """34 columns: month key, the yield for anniversary days 1..31, currency, divisor."""
    rows = [[FICTITIOUS] + [str(d) for d in range(1, 32)] + ["Moeda", "Divisor"]]
    for year, month in months(first, last):
        base = invented_monthly_rate(year, month)
        # A savings period earns the correction plus 0,5%; later days of a month get a
        # slightly different invented figure, as the real day-indexed tables do.
        day_rates = [((1 + base / 100) * Decimal("1.005") - 1) * 100
                     + (Decimal(day % 7) / 100 if by_day else 0) for day in range(1, 32)]
        if not by_day:
            day_rates = [base] * 31
        rows.append([f"{month:02d}/{year}"] + [rate_text(r) for r in day_rates]
                    + [currency(year, month), DIVISORS.get((year, month), "")])
    return rows


def layout_b(first, last):
    """3 columns: month key, accumulated index, currency."""
    rows = [[FICTITIOUS, "Índice acumulado", "Moeda"]]
    index = Decimal(100)
    for year, month in months(first, last):
        rows.append([f"{month:02d}/{year}", rate_text(index), currency(year, month)])
        index = index * (1 + invented_monthly_rate(year, month) / 100)
        index /= Decimal(DIVISORS.get((year, month), "1"))
    return rows


def outputs():
    return {
        "viduvida13.tab": grid_bytes(layout_a((1987, 1), (1995, 12), by_day=True)),
        "jf.tab": grid_bytes(layout_a((1987, 1), (2000, 12), by_day=False)),
        "t0001.tab": grid_bytes(layout_b((1987, 1), (2000, 12))),
        "planos.ini": (ROOT / "data" / "planos2.ini").read_bytes(),
        "indice.ini": (ROOT / "data" / "indice2.ini").read_bytes(),
        # Only its presence counts: the tables are there, so start-up offers no download.
        "lista.tab": b"FICTICIA - apenas para demonstracao\r\n",
    }


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    OUT.mkdir(parents=True, exist_ok=True)
    for name, content in outputs().items():
        target = OUT / name
        if check:
            if not target.exists() or target.read_bytes() != content:
                stale.append(name)
        else:
            target.write_bytes(content)
    if stale:
        print("out of date: " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
