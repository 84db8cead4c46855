#!/usr/bin/env python3
"""Builds the demonstration data directory examples/data/.

The index tables written here are FICTITIOUS: made-up yields with real table layouts, so the
calculators can be tried out without the maker's index package. Their heading row says so in
its first cell. They must never be installed into a user's data directory.

The plan tables (planos.ini, indice.ini) and the São Paulo court table ("Tribunal de Justiça
São Paulo.tab", published factors) are copies of the factory files in data/.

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
        level = {1985: 10, 1986: 8, 1987: 12, 1988: 18, 1989: 25, 1990: 30, 1991: 20, 1992: 22, 1993: 28,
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


def court_table(first, last, shift):
    """A month-by-month court table in layout A: one invented correction for every anniversary
    day, shifted by `shift` percent so that each court's table differs from the others."""
    rows = layout_a(first, last, by_day=False)
    for row in rows[1:]:
        value = Decimal(row[1].replace(",", ".")) + Decimal(shift)
        row[1:32] = [rate_text(value)] * 31
    return rows


def layout_b(first, last, scale=Decimal(1)):
    """3 columns: month key, accumulated index, currency. `scale` multiplies the invented
    monthly rate, so that each court table of the state wizard gives a different result."""
    rows = [[FICTITIOUS, "Índice acumulado", "Moeda"]]
    index = Decimal(100)
    for year, month in months(first, last):
        rows.append([f"{month:02d}/{year}", rate_text(index), currency(year, month)])
        index = index * (1 + invented_monthly_rate(year, month) * scale / 100)
        index /= Decimal(DIVISORS.get((year, month), "1"))
    return rows


# The JAM coefficients of a month with no correction (TR zero), as the CAIXA notice of October
# 2021 publishes them for 3%, 4%, 5% and 6% a year (data/SOURCES.md): the interest part of the
# fictitious FGTS tables below. Only the correction added to them is invented.
JAM = {3: Decimal("0.002466"), 4: Decimal("0.003273"), 5: Decimal("0.004074"),
       6: Decimal("0.004867")}
# The two fixed factors of the balance-mode report (1 + the yield of the first Verão month).
FIRST_VERAO_YIELD = {3: Decimal("0.879083"), 6: Decimal("0.893071")}
MONTH_LABELS = ["jan", "fev", "mar", "abr", "mai", "jun", "jul", "ago", "set", "out", "nov",
                "dez"]


def fgts_currency(year, month):
    return "Cr$" if (year, month) < (1986, 3) else currency(year, month)


def fraction_text(value, places="0.000001"):
    return format(value.quantize(Decimal(places), rounding=ROUND_HALF_UP), "f").replace(".", ",")


def jam_rate(year, month, rate):
    """The fictitious JAM of a month: invented correction plus the published interest part."""
    correction = invented_monthly_rate(year, month) / 100
    return (1 + correction) * (1 + JAM[rate]) - 1


def fgts_index():
    """fgts.tab: month key, five unused columns, the accumulated JAM index of 3% and 6%
    accounts, the currency of the month."""
    rows = [[FICTITIOUS, "", "", "", "", "", "JAM 3%", "JAM 6%", "Moeda"]]
    index = {3: Decimal(100), 6: Decimal(100)}
    for year, month in months((1987, 1), (2000, 12)):
        rows.append([f"{month:02d}/{year}", "", "", "", "", ""]
                    + [fraction_text(index[r]) for r in (3, 6)] + [currency(year, month)])
        for r in (3, 6):
            index[r] = index[r] * (1 + jam_rate(year, month, r))
            index[r] /= Decimal(DIVISORS.get((year, month), "1"))
    return rows


def fgts_credit_dates():
    """Credit dates of the balance-mode month table: quarterly in 1989, monthly on the 10th from
    1990, with the credit of 02/05/1990 (row 9) before the first Collor I month (row 10)."""
    dates = [(1, 3, 1989), (1, 6, 1989), (1, 9, 1989), (1, 12, 1989), (10, 1, 1990),
             (10, 2, 1990), (10, 3, 1990), (10, 4, 1990), (2, 5, 1990)]
    dates += [(10, m, y) for y, m in months((1990, 6), (2000, 12))]
    return dates


def fgts_months(rate):
    """fgtsmes3.tab / fgtsmes6.tab: credit date, three information columns, the yield of the
    credit as a fraction, and the two difference columns the wizard fills."""
    rows = [[FICTITIOUS, "Mês", "Moeda", "Rendimento", "JAM", "", "Diferença Verão",
             "Diferença Collor I"]]
    for row, (day, month, year) in enumerate(fgts_credit_dates(), start=1):
        if row == 1:
            yield_ = FIRST_VERAO_YIELD[rate]
        elif row == 10:
            yield_ = JAM[rate]
        else:
            yield_ = jam_rate(year, month, rate)
        rows.append([f"{day:02d}/{month:02d}/{year}", f"{month:02d}/{year}",
                     currency(year, month), fraction_text(yield_),
                     fraction_text(JAM[rate]), "", "", ""])
    return rows


def fgts_progressive():
    """fgtsjuros.tab: two heading rows (the second holds the opening accumulated difference),
    then one row per credit month 01/1985 to 12/1995. The progressive rate sits in column 4
    (4% a year) up to 1987, column 5 (5%) up to 1992 and column 6 (6%) from 1993."""
    rows = [[FICTITIOUS, "a) JAM creditado", "b) Taxa aplicada", "c) Base", "d) 4%", "d) 5%",
             "d) 6%", "e) JAM devido", "f) Diferença", "g) Rendimento",
             "h) Diferença acumulada", "Moeda"],
            ["Mês", "", "", "", "", "", "", "", "", "", "0,00", ""]]
    for year, month in months((1985, 1), (1995, 12)):
        step = 4 if year <= 1987 else 5 if year <= 1992 else 6
        rates = ["", "", ""]
        rates[step - 4] = fraction_text(jam_rate(year, month, step))
        rows.append([f"{MONTH_LABELS[month - 1]}/{year % 100:02d}", "",
                     fraction_text(jam_rate(year, month, 3)), ""] + rates
                    + ["", "", "", "", fgts_currency(year, month)])

# The month tables of the configured-savings calculators: one row per period, a purge row
# (label, yield due, credited yield) at each fixed position before the ordinary periods that
# follow it. Purge rows: (label, invented yield due, credited yield as the banks credited it).
PURGES_MES = [("JUL/87", "0,2650", "0,186106"), ("FEV/89", "0,4300", "0,229708"),
              ("MAI/90", "0,0900", "0,005"), ("JUN/90", "0,1000", "0,059069")]
PURGES_MES2 = [("JUL/87", "0,2650", "0,186106"), ("FEV/89", "0,4300", "0,229708"),
               ("ABR/90", "0,4500", "0,419865"), ("MAI/90", "0,0900", "0,005"),
               ("JUN/90", "0,1000", "0,059069"), ("MAR/91", "0,2200", "0,07535")]
PURGES_MES3 = PURGES_MES2[:5] + [("FEV/91", "0,2200", "0,2081")]
MONTH_NAMES = ["JAN", "FEV", "MAR", "ABR", "MAI", "JUN", "JUL", "AGO", "SET", "OUT", "NOV",
               "DEZ"]


def month_label(year, month):
    return f"{MONTH_NAMES[month - 1]}/{year % 100:02d}"


def month_table(purges, last):
    """8 columns: label, yield (fraction), yield amount, credited yield, amount credited,
    difference, accumulated difference, the currency printed before the result. Each purge
    row stands before the ordinary periods of its own month up to the next purge month."""
    rows = [[FICTITIOUS, "Rendimento devido", "Rendimento", "Rendimento creditado",
             "Valor creditado", "Diferença", "Diferença acumulada", "Moeda"]]
    keys = [(1900 + int(p[0][4:]), MONTH_NAMES.index(p[0][:3]) + 1) for p in purges]
    for i, (label, due, credited) in enumerate(purges):
        year, month = keys[i]
        rows.append([label, due, "", credited, "", "", "", currency(year, month)])
        end = keys[i + 1] if i + 1 < len(purges) else last
        for y, m in months(keys[i], end):
            if i + 1 < len(purges) and (y, m) == end:
                break
            factor = ((1 + invented_monthly_rate(y, m) / 100) * Decimal("1.005") - 1)
            value = factor.quantize(Decimal("0.000001"), rounding=ROUND_HALF_UP)
            rows.append([month_label(y, m), format(value, "f").replace(".", ","), "", "",
                         "", "", "", currency(y, m)])
    return rows


def outputs():
    return {
        "viduvida13.tab": grid_bytes(layout_a((1987, 1), (1995, 12), by_day=True)),
        "jf.tab": grid_bytes(layout_a((1987, 1), (2000, 12), by_day=False)),
        # The month-by-month state tables: ENCOGE without and with the purges, and Paraná.
        "tjmg.tab": grid_bytes(court_table((1987, 1), (2000, 12), "0")),
        "tjmg1.tab": grid_bytes(court_table((1987, 1), (2000, 12), "0.25")),
        "tjpr.tab": grid_bytes(court_table((1987, 1), (2000, 12), "-0.25")),
        "tjpre.tab": grid_bytes(court_table((1987, 1), (2000, 12), "0.5")),
        "t0001.tab": grid_bytes(layout_b((1987, 1), (2000, 12))),
        "tjsp.tab": (ROOT / "data" / "tjsp.tab").read_bytes(),
        # The state wizard's court tables other than São Paulo's, for trying each radio button.
        "tjmgc2.tab": grid_bytes(layout_b((1987, 1), (2000, 12), Decimal("0.95"))),
        "tjdf.tab": grid_bytes(layout_b((1987, 1), (2000, 12), Decimal("0.90"))),
        "tjmgn.tab": grid_bytes(layout_b((1987, 1), (2000, 12), Decimal("0.85"))),
        "tjmgc.tab": grid_bytes(layout_b((1987, 1), (2000, 12), Decimal("1.05"))),
        # The São Paulo court's published factors: a copy of the factory table, not invented.
        "Tribunal de Justiça São Paulo.tab":
            (ROOT / "data" / "Tribunal de Justiça São Paulo.tab").read_bytes(),
        "fgts.tab": grid_bytes(fgts_index()),
        "fgtsmes3.tab": grid_bytes(fgts_months(3)),
        "fgtsmes6.tab": grid_bytes(fgts_months(6)),
        "fgtsjuros.tab": grid_bytes(fgts_progressive()),

        "mes.tab": grid_bytes(month_table(PURGES_MES, (2000, 12))),
        "mes2.tab": grid_bytes(month_table(PURGES_MES2, (2000, 12))),
        "mes3.tab": grid_bytes(month_table(PURGES_MES3, (2000, 12))),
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
