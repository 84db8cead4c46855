"""resumo.xlsx of a batch read back: every line of resumo.csv, in order, with the same texts, and
every amount of the figure columns a number equal to the printed one with the money format.

Usage: check_batch_summary.py resumo.csv resumo.xlsx
"""
import csv
import re
import sys
from decimal import Decimal

import openpyxl


AMOUNT = re.compile(r"^-?(\d{1,3}(\.\d{3})+|\d+)(,\d+)?$")


def amount(text):
    """The value of a Brazilian amount ("1.234,56", "-7,00", "2500"), or None for other text."""
    if not AMOUNT.match(text):
        return None
    return Decimal(text.replace(".", "").replace(",", "."))


def main(summary_csv, summary_xlsx):
    with open(summary_csv, encoding="utf-8", newline="") as f:
        lines = list(csv.reader(f, delimiter=";"))
    sheet = openpyxl.load_workbook(summary_xlsx)["Resumo"]
    rows = list(sheet.iter_rows(values_only=True))
    assert len(rows) == len(lines), f"{len(rows)} rows for {len(lines)} lines"
    assert sheet.freeze_panes == "A2", sheet.freeze_panes
    numbers = 0
    for r, (line, row) in enumerate(zip(lines, rows), start=1):
        for c, text in enumerate(line):
            value = row[c] if c < len(row) else None
            figure = r > 1 and 7 <= c < len(line) - 3 and amount(text) is not None
            if figure:
                numbers += 1
                assert isinstance(value, (int, float)), f"row {r} col {c}: {value!r} for {text}"
                assert Decimal(str(round(value, 2))) == amount(text), f"row {r} col {c}: {value} != {text}"
                assert sheet.cell(r, c + 1).number_format == "#,##0.00"
            else:
                assert (value or "") == text, f"row {r} col {c}: {value!r} != {text!r}"
    assert numbers > 0, "no amount in the summary"


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
