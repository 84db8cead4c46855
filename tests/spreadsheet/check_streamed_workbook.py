#!/usr/bin/env python3
"""Reads back a sheet streamed row by row (workbook_writer_test.cpp) against the same sheet
written whole: the same sheet name, frozen heading, cells with their values, number formats,
bold and wrapped headings, and column widths.

Usage: check_streamed_workbook.py STREAMED.xlsx WHOLE.xlsx"""
import sys

import openpyxl


def describe(path):
    book = openpyxl.load_workbook(path)
    assert len(book.worksheets) == 1, f"{path}: {book.sheetnames}"
    sheet = book.worksheets[0]
    cells = {}
    for row in sheet.iter_rows():
        for cell in row:
            cells[cell.coordinate] = (cell.value, cell.number_format, bool(cell.font.b),
                                      bool(cell.alignment.wrap_text))
    widths = {letter: sheet.column_dimensions[letter].width for letter in "ABCDE"}
    return {"name": sheet.title, "frozen": sheet.freeze_panes, "cells": cells, "widths": widths}


streamed = describe(sys.argv[1])
whole = describe(sys.argv[2])
failures = [f"{key}: {streamed[key]!r}, written whole {whole[key]!r}"
            for key in whole if streamed[key] != whole[key]]
# The comparison must have something to compare: the sample's heading and figures.
if streamed["frozen"] != "A2" or streamed["cells"].get("B2", (None,))[0] != -1234.56:
    failures.append(f"not the sample sheet: {streamed!r}")
for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
