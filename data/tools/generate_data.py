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
  data/jf.tab                               federal courts' table (CJF manual), month by month
  data/series/tr-diaria.tsv                 the TR by start date, 2015-2026, as a layout A series

With --check nothing is written; the script fails when a committed file differs from what it
would write. Every derivation is explained in data/SOURCES.md.
"""

import datetime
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
CJF_TABLE = SOURCES / "cjf_condenatorias_geral_1964-10_a_2026-04.tsv"
SAVINGS_BY_ANNIVERSARY = SOURCES / "poupanca_sgs25_por_aniversario_2015-01_a_2026-08.tsv"
TR_BY_DAY = SOURCES / "tr_sgs226_diaria_2015-01_a_2026-08.tsv"
SERIES = DATA / "series"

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

    rows = [LAYOUT_A_HEADING]
    for month, _, _, _ in factors[:-1]:
        currency, divisor = first_day_currency(month, changes)
        yield_text = rate_text(variations[next_month(month)])
        rows.append([month_key(month)] + [yield_text] * 31 + [currency, divisor_text(divisor)])
    return rows


LAYOUT_A_HEADING = ["Mês"] + [str(day) for day in range(1, 32)] + ["Moeda", "Divisor"]


def first_day_currency(month, changes):
    """(currency in force on the first day of the month, divisor of the currency changes after
    that day and up to the first day of the next month)."""
    first_day = month + "-01"
    next_first_day = next_month(month) + "-01"
    currency = [s for start, s, _ in changes if start <= first_day][-1]
    divisor = 1
    for start, _, d in changes:
        if first_day < start <= next_first_day:
            divisor *= d
    return currency, divisor


def divisor_text(divisor):
    return str(divisor) if divisor != 1 else ""


def prev(year_month):
    year, month = map(int, year_month.split("-"))
    year, month = (year - 1, 12) if month == 1 else (year, month - 1)
    return f"{year:04d}-{month:02d}"


# ---------------------------------------------------------------- federal courts' table


def year_month(key):
    """"06/1987" -> "1987-06"."""
    month, year = key.split("/")
    return f"{year}-{month}"


# Where the published accumulated index divides by a currency change (the step out of the month
# listed, whole months as the federal manual counts them), and where an independent
# computation of the same table (the JFSP accounting office) folds the divisor into its
# monthly factor. Both are read from the figures and compared with these.
CJF_INDEX_DIVISORS = {"1967-01": 1000, "1986-01": 1000, "1988-12": 1000, "1993-07": 1000,
                      "1994-06": 2750}
CJF_CHECK_DIVISORS = {"1967-01": 1000, "1986-02": 1000, "1993-07": 1000, "1994-06": 2750}

# The purge months: the federal manual applies the same indexes as the São Paulo court, whose
# factor of M + 1 carries the index of M.
CJF_PURGE_INDEXES = {"1989-01": "42.72", "1989-02": "10.14", "1990-03": "84.32",
                     "1990-04": "44.8", "1990-05": "7.87", "1991-02": "21.87"}


def nearest_divisor(ratio):
    """1, 1000 or 2750: the currency divisor a ratio of two published figures stands for."""
    return min((1, 1000, 2750), key=lambda d: abs(ratio * d - 1))


def cjf_rows():
    """[(year_month, variation or None, index, check factor or None)] in month order."""
    rows = []
    for r in read_tsv(CJF_TABLE):
        rows.append((year_month(r[0]), Decimal(r[2]) if r[2] else None, Decimal(r[3]),
                     Decimal(r[4]) if r[4] else None))
    if rows[0][0] != "1964-10" or rows[-1][0] != "2026-04":
        raise ValueError(f"CJF table runs {rows[0][0]} to {rows[-1][0]}")
    for row, following in zip(rows, rows[1:]):
        if next_month(row[0]) != following[0]:
            raise ValueError(f"CJF months not consecutive at {row[0]}")
        if row[1] is None:
            raise ValueError(f"CJF {row[0]}: no variation")
    # The last month is the base of the index (1): its own variation is not yet published.
    if rows[-1][1] is not None or rows[-1][2] != 1:
        raise ValueError("CJF: the last month should be the index base without a variation")
    return rows


# The one month whose published index step is not its own variation to one part in a million:
# 05/2024, IPCA-E 0,44% (the IBGE figure), the index ratio 0,43985% (1,46 in a million).
CJF_INDEX_SLIPS = {"2024-05": Decimal("1.5e-6")}


def check_cjf_index(rows):
    """Each variation is the step of the published index between its month and the next, once
    the currency change is taken out; the index has eight decimals, whose rounding is allowed
    for on top of one part in a million."""
    divisors = {}
    for (month, variation, index, _), (_, _, next_index, _) in zip(rows, rows[1:]):
        step = index / next_index
        divisor = nearest_divisor(step / (1 + variation / 100))
        if divisor != 1:
            divisors[month] = divisor
        rounding = Decimal("0.000000005") / index + Decimal("0.000000005") / next_index
        allowed = CJF_INDEX_SLIPS.get(month, Decimal("1e-6")) + rounding
        if abs(step * divisor / (1 + variation / 100) - 1) > allowed:
            raise ValueError(f"CJF {month}: variation {variation} is not the index step")
    if divisors != CJF_INDEX_DIVISORS:
        raise ValueError(f"CJF index divides at {divisors}")


def check_cjf_second_computation(rows):
    """The JFSP accounting office's monthly factors (to 06/2022) give the same variations
    within 1,3 parts in a million (three UFIR months of 1993 differ by 1,1 to 1,3; the rest by
    less than 0,5), their divisor folded in."""
    divisors = {}
    for month, variation, _, factor in rows:
        if factor is None:
            continue
        divisor = nearest_divisor(factor / (1 + variation / 100))
        if divisor != 1:
            divisors[month] = divisor
        if abs(factor * divisor / (1 + variation / 100) - 1) > Decimal("1.3e-6"):
            raise ValueError(f"CJF {month}: second computation gives {factor}")
    if divisors != CJF_CHECK_DIVISORS:
        raise ValueError(f"CJF second computation divides at {divisors}")


def check_cjf_purges(rows):
    """From 01/1989 to 02/1991 the federal variation of M is the São Paulo court's step to
    M + 1: the same declared purge index, the same published index to its two decimals."""
    tjsp = {r[0]: Decimal(r[1]) for r in read_tsv(TJSP_VARIATION)}
    compared = 0
    for month, variation, _, _ in rows:
        if not "1989-01" <= month <= "1991-02":
            continue
        court = tjsp[next_month(month)]
        if month in CJF_PURGE_INDEXES:
            if variation != Decimal(CJF_PURGE_INDEXES[month]) or court != variation:
                raise ValueError(f"CJF {month}: purge index {variation}, TJSP {court}")
        elif abs(variation - court) > Decimal("0.005"):
            raise ValueError(f"CJF {month}: {variation} against the TJSP's {court}")
        compared += 1
    if compared != 26:
        raise ValueError(f"CJF purge period: {compared} months compared")


def federal_table():
    """Row M holds the federal manual's variation of M (the period that starts in M), with
    its published decimals, in every anniversary-day column; currency and divisor as in
    tjsp.tab. The last published month is the index base, without a variation of its own, so
    the table ends the month before it."""
    rows = cjf_rows()
    check_cjf_index(rows)
    check_cjf_second_computation(rows)
    check_cjf_purges(rows)
    changes = currency_changes()
    table = [LAYOUT_A_HEADING]
    for month, variation, _, _ in rows[:-1]:
        currency, divisor = first_day_currency(month, changes)
        # The published variation with all its decimals (at least four, as rate texts have).
        text = comma(variation, 4)
        table.append([month_key(month)] + [text] * 31 + [currency, divisor_text(divisor)])
    # The first-day divisors and the index's whole-month ones: the same changes, at most one
    # month apart.
    ours = [(month, d) for month, d in ((year_month(r[0]), r[33]) for r in table[1:]) if d]
    theirs = sorted(CJF_INDEX_DIVISORS.items())
    if [int(d) for _, d in ours] != [d for _, d in theirs] or any(
            mine not in (month, next_month(month)) for (mine, _), (month, _) in zip(ours, theirs)):
        raise ValueError(f"currency divisors {ours} do not match the CJF's {theirs}")
    return table


# ---------------------------------------------------------------- official series since 2015


def tr_by_day():
    """{"yyyy-mm-dd": TR text} from the central bank's SGS 226, every date without a gap."""
    rows = read_tsv(TR_BY_DAY)
    tr = {}
    previous = None
    for date, value, _ in rows:
        current = datetime.date.fromisoformat(date)
        if previous and current != previous + datetime.timedelta(days=1):
            raise ValueError(f"TR by day: gap before {date}")
        previous = current
        Decimal(value)  # stops on a value that is not a number
        tr[date] = value
    return tr


def read_layout_a_series(path):
    """{"yyyy-mm": (31 day cells, currency, divisor)} of a layout A series file."""
    months = {}
    for r in read_tsv(path):
        months[year_month(r[0])] = (r[1:32], r[32], r[33])
    return months


def check_savings_series(tr):
    """The savings yield by anniversary day is the TR of the same start date plus 0,5% (to the
    rounding of four decimals), and the layout A series holds the same yields as the listing."""
    listing = read_tsv(SAVINGS_BY_ANNIVERSARY)
    series = read_layout_a_series(SERIES / "poupanca-2015.tsv")
    seen = set()
    for key, day, savings, rate, _ in listing:
        month = year_month(key)
        date = f"{month}-{int(day):02d}"
        if tr[date] != rate:
            raise ValueError(f"savings {date}: TR {rate}, SGS 226 gives {tr[date]}")
        computed = ((1 + Decimal(rate) / 100) * SAVINGS_INTEREST - 1) * 100
        if abs(computed - Decimal(savings)) > Decimal("0.00006"):
            raise ValueError(f"savings {date}: {savings} is not TR {rate} + 0,5%")
        cells, currency, divisor = series[month]
        if cells[int(day) - 1] != savings or currency != "R$" or divisor:
            raise ValueError(f"poupanca-2015.tsv {date}: not {savings}")
        seen.add(date)
    filled = {f"{month}-{day:02d}" for month, (cells, _, _) in series.items()
              for day, cell in enumerate(cells, 1) if cell}
    if filled != seen or len(seen) != 3912:
        raise ValueError("poupanca-2015.tsv and the listing by anniversary differ")


def check_monthly_tr(tr):
    """The TR of the month is the SGS 226 of day 1 from 2015 on, and runs without a gap."""
    rows = read_tsv(SERIES / "tr-mensal.tsv")
    months = [year_month(r[0]) for r in rows]
    if months[0] != "1991-02" or months[-1] != "2026-03" or any(
            next_month(a) != b for a, b in zip(months, months[1:])):
        raise ValueError("tr-mensal.tsv: months not 02/1991 to 03/2026 without a gap")
    same = [m for m, r in zip(months, rows) if m >= "2015-01" and tr[m + "-01"] == r[1]]
    if len(same) != 135:
        raise ValueError(f"tr-mensal.tsv: {len(same)} of 135 months equal SGS 226 day 1")


TR_SERIES_NOTES = [
    "# TR (BCB SGS 226 \"Taxa referencial\"), % no periodo de 1 mes iniciado na data, em grade layout A: "
    "linha = mes de inicio, coluna dNN = dia de inicio (aniversario); dias que o mes nao tem ficam vazios; 08/2026 so ate o dia 20.",
    "# Gerado por data/tools/generate_data.py de data/sources/tr_sgs226_diaria_2015-01_a_2026-08.tsv "
    "(github iosbilario/observatorio-taxas data/226_history.json @a364a1ca, coleta diaria da API do BCB). Decimal = ponto.",
    "# Conferido pelo gerador: dia 1 = TR mensal (tr-mensal.tsv) em 135/135 meses; poupanca SGS 25 da mesma data = TR + 0,5% em 3912/3912 datas.",
]


def tr_series(tr):
    by_month = {}
    for date, value in tr.items():
        by_month.setdefault(date[:7], {})[int(date[8:])] = value
    lines = TR_SERIES_NOTES + ["\t".join(["mes"] + [f"d{d:02d}" for d in range(1, 32)]
                                         + ["moeda", "divisor"])]
    for month, days in by_month.items():
        cells = [days.get(day, "") for day in range(1, 32)]
        lines.append("\t".join([month_key(month)] + cells + ["R$", ""]))
    return "\n".join(lines) + "\n"


def official_series():
    tr = tr_by_day()
    check_savings_series(tr)
    check_monthly_tr(tr)
    return tr_series(tr)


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
    "jf.tab": federal_table,
}

# Series files (UTF-8 text with "#" notes, as the other files of series/).
TEXT_OUTPUTS = {
    "series/tr-diaria.tsv": official_series,
}


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    builds = [(name, lambda build=build: grid_bytes(build())) for name, build in OUTPUTS.items()]
    builds += [(name, lambda build=build: build().encode("utf-8"))
               for name, build in TEXT_OUTPUTS.items()]
    for name, build in builds:
        content = build()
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
