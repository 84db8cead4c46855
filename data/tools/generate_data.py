#!/usr/bin/env python3
"""Builds the factory data files in data/ from the published figures in data/sources/.

Run from anywhere:  python3 data/tools/generate_data.py [--check]

Outputs (grid files: every cell followed by TAB, every line ended by CR LF, Windows-1252):
  data/planos2.ini                          factory plan table
  data/indice2.ini                          factory index override table
  data/exp.ini                              comparison table of official indexes
  data/Tribunal de Justiça São Paulo.tab    TJSP accumulated factors (layout B)
  data/tjsp.tab                             TJSP month-by-month variations (layout A)
  data/t0001.tab                            the state wizard's start table: the TJSP factors

With --check nothing is written; the script fails when a committed file differs from what it
would write. Every derivation is explained in data/SOURCES.md.
"""

import re
import sys
from decimal import ROUND_HALF_UP, Decimal
from pathlib import Path

DATA = Path(__file__).resolve().parent.parent
SOURCES = DATA / "sources"

TJSP_FACTORS = SOURCES / "tjsp_tabela_pratica_fatores_1964-10_a_2023-03.tsv"
TJSP_VARIATION = SOURCES / "tjsp_variacao_mensal_derivada.tsv"
PURGES = SOURCES / "expurgos_percentuais.tsv"
CURRENCIES = SOURCES / "moedas_padroes_monetarios.tsv"

# The savings account earns 0,5% a month on top of the correction index, so a yield is
# (1 + index) x 1,005 - 1 and a missing index difference costs the balance 1,005 times itself.
SAVINGS_INTEREST = Decimal("1.005")


# ---------------------------------------------------------------- reading the sources


def read_tsv(path):
    """Rows of a TAB-separated UTF-8 source file, without comment lines and the heading."""
    rows = []
    for line in path.read_text(encoding="utf-8").splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        rows.append(line.split("\t"))
    return rows[1:]


def leading_number(text):
    """The first number of a published cell ("18,02 (18,02497 em uma fonte)" -> 18.02)."""
    match = re.match(r"\s*(-?\d+(?:,\d+)?)", text)
    if not match:
        raise ValueError(f"no leading number in {text!r}")
    return Decimal(match.group(1).replace(",", "."))


def month_key(year_month):
    """"1987-06" -> "06/1987"."""
    year, month = year_month.split("-")
    return f"{month}/{year}"


def next_month(year_month):
    year, month = map(int, year_month.split("-"))
    year, month = (year + 1, 1) if month == 12 else (year, month + 1)
    return f"{year:04d}-{month:02d}"


# ---------------------------------------------------------------- number texts


def comma(value, min_decimals, max_decimals=None):
    """Decimal comma, no thousands separator, at least min_decimals and no trailing zeros
    beyond them; rounds half up at max_decimals when given."""
    if max_decimals is not None:
        value = value.quantize(Decimal(1).scaleb(-max_decimals), rounding=ROUND_HALF_UP)
    text = format(value.normalize(), "f")
    whole, _, frac = text.partition(".")
    frac = frac.ljust(min_decimals, "0")
    if whole == "-0" and not frac.strip("0"):
        whole = "0"
    return whole + ("," + frac if frac else "")


def rate_text(value):
    """The system's rate text "#,##0.0000" (thousands dot, decimal comma, four decimals)."""
    value = value.quantize(Decimal("0.0001"), rounding=ROUND_HALF_UP)
    sign = "-" if value < 0 else ""
    whole, frac = format(abs(value), "f").split(".")
    groups = []
    while len(whole) > 3:
        groups.insert(0, whole[-3:])
        whole = whole[:-3]
    groups.insert(0, whole)
    return sign + ".".join(groups) + "," + frac


# ---------------------------------------------------------------- grid files


def grid_bytes(rows):
    out = bytearray()
    for row in rows:
        for cell in row:
            if any(ch in cell for ch in "\t\r\n"):
                raise ValueError(f"cell with a TAB or line break: {cell!r}")
            out += cell.encode("cp1252") + b"\t"
        out += b"\r\n"
    return bytes(out)


# ---------------------------------------------------------------- plan table


def purge_row(rows, plan, month):
    for row in rows:
        if row[0] == plan and row[1] == month:
            return dict(zip(
                ["plano", "mes_ref", "mes_credito", "indice_devido", "pct_devido",
                 "indice_creditado", "pct_creditado", "diferenca_citada"], row))
    raise KeyError(f"{plan} {month} not in {PURGES.name}")


# One entry per plan the calculators offer: (name shown in the plan lists, source row,
# official index name, required index name, currency of the balance, currency change divisor,
# currency after the change). The names and currencies are read against the source below.
PLANS = [
    ("Plano Bresser", ("Bresser", "1987-06"), "LBC", "IPC", "Cz$", "", ""),
    ("Plano Verão", ("Verao", "1989-01"), "LFT", "IPC", "Cz$", "1000", "NCz$"),
    ("Plano Collor I (abril/1990)", ("Collor I", "1990-04"), "BTNF", "IPC", "Cr$", "", ""),
    ("Plano Collor I (maio/1990)", ("Collor I", "1990-05"), "BTN", "IPC", "Cr$", "", ""),
    ("Plano Collor II", ("Collor II", "1991-01"), "TRD", "BTNF", "Cr$", "", ""),
]

# The figures the generator must find in the source; a changed source stops it.
EXPECTED_PERCENTAGES = {
    "1987-06": ("18.02", "26.06"),
    "1989-01": ("22.35", "42.72"),
    "1990-04": ("0", "44.80"),
    "1990-05": ("5.38", "7.87"),
    "1991-01": ("7.00", "20.21"),
}

PLAN_CAPTIONS = [
    "Expurgo", "Data", "Diferença sobre o saldo anterior em %", "Mudança de Moeda", "Moeda",
    "Índice Oficial", "Índice Oficial Valor", "Índice Requerido", "Índice Requerido Valor",
    "Moeda Mudança",
]


def plan_percentages():
    """(plan, source month, credited %, due %) for every shipped plan."""
    rows = read_tsv(PURGES)
    result = []
    for plan in PLANS:
        source = purge_row(rows, *plan[1])
        due = leading_number(source["pct_devido"])
        if source["pct_creditado"].startswith("~0"):
            # Collor I, April 1990: the sources give the difference (44,80 p.p.) equal to the
            # index due, so the credited correction is due minus difference.
            credited = due - leading_number(source["diferenca_citada"])
        else:
            credited = leading_number(source["pct_creditado"])
        expected = EXPECTED_PERCENTAGES[plan[1][1]]
        if (credited, due) != tuple(Decimal(x) for x in expected):
            raise ValueError(f"{plan[0]}: source gives {credited} / {due}, expected {expected}")
        result.append((plan, plan[1][1], credited, due))
    return result


def plan_table():
    rows = [PLAN_CAPTIONS]
    for (name, _, official, required, currency, divisor, new_currency), month, credited, due \
            in plan_percentages():
        missing = (due - credited) * SAVINGS_INTEREST
        rows.append([
            name, month_key(month), comma(missing, 4), divisor, currency,
            official, comma(credited, 2), required, comma(due, 2), new_currency,
        ])
    return rows


def override_table():
    rows = [["Data", "Expurgo", "Aplicar ao índice"]]
    for _, month, _, due in plan_percentages():
        savings_yield = ((1 + due / 100) * SAVINGS_INTEREST - 1) * 100
        rows.append([month_key(month), comma(savings_yield, 4), "Não"])
    return rows


def comparison_table():
    rows = [["Mês", "Índice aplicado pelo banco", "Índice devido"]]
    plans = {month: (plan, credited, due) for plan, month, credited, due in plan_percentages()}
    march_1990 = purge_row(read_tsv(PURGES), "Collor I", "1990-03")
    march_due = leading_number(march_1990["pct_devido"])
    for month in sorted(list(plans) + ["1990-03"]):
        if month == "1990-03":
            rows.append([month_key(month), f"IPC {comma(march_due, 2)}% (1ª quinzena)",
                         f"IPC {comma(march_due, 2)}%"])
            continue
        plan, credited, due = plans[month]
        rows.append([month_key(month), f"{plan[2]} {comma(credited, 2)}%",
                     f"{plan[3]} {comma(due, 2)}%"])
    return rows


# ---------------------------------------------------------------- TJSP tables


def tjsp_factors():
    """[(year_month, published factor text, factor, currency label)] in month order."""
    rows = [(r[0], r[2], Decimal(r[1]), r[3]) for r in read_tsv(TJSP_FACTORS)]
    for (month, published, factor, _), following in zip(rows, rows[1:]):
        if next_month(month) != following[0]:
            raise ValueError(f"TJSP months not consecutive at {month}")
        if Decimal(published.replace(".", "").replace(",", ".")) != factor:
            raise ValueError(f"TJSP {month}: published {published} differs from {factor}")
    return rows


def currency_changes():
    """[(first day "yyyy-mm-dd", symbol, divisor)] from the monetary-standard list."""
    changes = []
    for start, _, symbol, conversion, _ in read_tsv(CURRENCIES):
        divisor = 1
        match = re.match(r"\s*\S+\s+([\d.]+)\s*=\s*\S+\s+1\b", conversion)
        if match:
            divisor = int(match.group(1).replace(".", ""))
        changes.append((start, symbol, divisor))
    return changes


def accumulated_table():
    rows = [["Mês", "Fator TJSP", "Moeda"]]
    for month, published, _, currency in tjsp_factors():
        rows.append([month_key(month), published, currency])
    return rows


def month_by_month_table():
    """Row M holds the variation from month M to month M+1: the yield period that starts in M.

    Column 32 is the currency in force on the first day of M and column 33 the divisor of a
    currency change that falls after that first day and not after the first day of M+1, so
    the worksheet, which divides the result of a period by its row's divisor, lands every
    amount in the currency of the month it reaches."""
    factors = tjsp_factors()
    variations = {r[0]: Decimal(r[1]) for r in read_tsv(TJSP_VARIATION)}
    changes = currency_changes()

    # The variation file divides by the currency changes at the TJSP's month boundaries;
    # recompute each one from the factors to be sure it was read right.
    tjsp_divisor = {}
    for (_, _, _, before), (month, _, _, after) in zip(factors, factors[1:]):
        if before != after:
            tjsp_divisor[month] = next(d for start, s, d in changes
                                       if s == after and start[:7] in (month, prev(month)))
    for (month, _, factor, _), (following, _, next_factor, _) in zip(factors, factors[1:]):
        ratio = next_factor * tjsp_divisor.get(following, 1) / factor
        derived = ((ratio - 1) * 100).quantize(Decimal("0.0001"), rounding=ROUND_HALF_UP)
        if derived != variations[following]:
            raise ValueError(f"TJSP variation {following}: {derived} vs {variations[following]}")

    rows = [["Mês"] + [str(day) for day in range(1, 32)] + ["Moeda", "Divisor"]]
    for month, _, _, _ in factors[:-1]:
        first_day = month + "-01"
        next_first_day = next_month(month) + "-01"
        currency = [s for start, s, _ in changes if start <= first_day][-1]
        divisor = 1
        for start, _, d in changes:
            if first_day < start <= next_first_day:
                divisor *= d
        yield_text = rate_text(variations[next_month(month)])
        rows.append([month_key(month)] + [yield_text] * 31
                    + [currency, str(divisor) if divisor != 1 else ""])
    return rows


def prev(year_month):
    year, month = map(int, year_month.split("-"))
    year, month = (year - 1, 12) if month == 1 else (year, month - 1)
    return f"{year:04d}-{month:02d}"


# ---------------------------------------------------------------- main


OUTPUTS = {
    "planos2.ini": plan_table,
    "indice2.ini": override_table,
    "exp.ini": comparison_table,
    "Tribunal de Justiça São Paulo.tab": accumulated_table,
    "tjsp.tab": month_by_month_table,
    # The state judicial-debt wizard opens on t0001.tab (its "Tabela atualizada até" and the
    # default final month) and corrects with the table of the radio button chosen; the only
    # accumulated table with a published source is São Paulo's, so both hold its factors.
    "t0001.tab": accumulated_table,
}


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    for name, build in OUTPUTS.items():
        content = grid_bytes(build())
        target = DATA / name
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
