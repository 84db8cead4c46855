#!/usr/bin/env python3
"""Reads back the sample workbook of workbook_writer_test.cpp: the names mended and made
unique, the frozen heading, every figure with its value and format, the empty cell, the
columns widened for their texts.

Usage: check_sample_workbook.py SAMPLE.xlsx"""
import datetime
import sys

import openpyxl

book = openpyxl.load_workbook(sys.argv[1])
failures = []


def expect(what, got, want):
    if got != want:
        failures.append(f"{what}: {got!r}, expected {want!r}")


expect("sheet names", book.sheetnames, ["Juros 12", "juros 12 (2)", "JUROS 12 (3)"])
first = book.worksheets[0]
expect("frozen pane", first.freeze_panes, "A2")
expect("second sheet's frozen pane", book.worksheets[1].freeze_panes, None)
expect("heading", [c.value for c in first[1]], ["Data", "Valor", "Taxa", "Mês"])
expect("heading bold", first["A1"].font.b, True)
cells = {
    "A2": (datetime.datetime(1990, 1, 1), "dd/mm/yyyy"),
    "B2": (-1234.56, "#,##0.00"),
    "C2": (0.1802, "0.00%"),
    "D2": (datetime.datetime(1987, 6, 1), "mm/yyyy"),
    "A3": (None, "General"),
    "B3": (5000, '"Cz$"#,##0.00'),
}
for address, (value, number_format) in cells.items():
    expect(address, (first[address].value, first[address].number_format), (value, number_format))
expect("B2 is a number", type(first["B2"].value), float)
for letter, narrowest in (("A", 10), ("B", 11), ("C", 8)):
    width = first.column_dimensions[letter].width
    if width is None or width < narrowest:
        failures.append(f"column {letter}: width {width}, at least {narrowest} expected")
expect("second sheet", book.worksheets[1]["A1"].value, "sem cabeçalho")
expect("third sheet is empty", book.worksheets[2].max_row, 1)

for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
