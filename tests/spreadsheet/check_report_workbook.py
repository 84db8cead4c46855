#!/usr/bin/env python3
"""Reads a report (Windows-1252 HTML) and the workbook written from it, and checks that the
workbook holds the report's figures: one sheet per table with content, in order, every cell
the report prints as a figure stored as a number equal to the printed text to its last
decimal, dates as dates, texts as the same texts; the heading row frozen; valid unique sheet
names; columns at least as wide as their figures; the totals lines and the debt statement.

Usage: check_report_workbook.py REPORT.html WORKBOOK.xlsx
The report is read with Python's own HTML parser, independently of the program's reading."""
import datetime
import re
import sys
from decimal import Decimal
from html.parser import HTMLParser

import openpyxl

STATEMENT_HEADING = "Demonstrativo do débito"
SPECIAL_SHEETS = ("Totais", "Demonstrativo")
FIGURE = re.compile(r"^(-?)(?:([A-Za-z]{1,4}\$) ?)?(-?)(\d{1,3}(?:\.\d{3})+|\d+)(?:,(\d+))?(%?)$")
DAY = re.compile(r"^(\d\d)/(\d\d)/(\d{4})$")
MONTH = re.compile(r"^(\d\d)/(\d{4})$")
BREAKS = {"br", "p", "div", "center", "tr", "td", "th", "table", "body", "hr", "li"}


def squeezed(text):
    return " ".join(text.replace("\xa0", " ").split())


class Report(HTMLParser):
    """Tables (outermost, rows of cell texts) and lines outside tables, in order."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.blocks = []  # ("line", text) or ("table", rows)
        self.depth = 0
        self.skip = None
        self.line = ""
        self.rows = None
        self.cell = None

    def end_line(self):
        text = squeezed(self.line)
        if text:
            self.blocks.append(("line", text))
        self.line = ""

    def end_cell(self):
        if self.cell is not None:
            if not self.rows:
                self.rows.append([])
            self.rows[-1].append(squeezed(self.cell))
        self.cell = None

    def handle_starttag(self, tag, attrs):
        if tag in ("style", "script", "title"):
            self.skip = tag
        elif tag == "table":
            self.depth += 1
            if self.depth == 1:
                self.end_line()
                self.rows = []
        elif self.depth == 1 and tag == "tr":
            self.end_cell()
            self.rows.append([])
        elif self.depth == 1 and tag in ("td", "th"):
            self.end_cell()
            self.cell = ""
        elif self.depth == 0 and tag in BREAKS:
            self.end_line()
        elif self.depth >= 1 and self.cell is not None:
            self.cell += " "

    def handle_endtag(self, tag):
        if tag == self.skip:
            self.skip = None
        elif tag == "table" and self.depth > 0:
            self.depth -= 1
            if self.depth == 0:
                self.end_cell()
                self.blocks.append(("table", [r for r in self.rows]))
                self.rows = None
        elif self.depth == 1 and tag in ("td", "th"):
            self.end_cell()
        elif self.depth == 0 and tag in BREAKS:
            self.end_line()

    def handle_data(self, data):
        if self.skip:
            return
        if self.depth > 0:
            if self.cell is not None:
                self.cell += data
        else:
            self.line += data


failures = []


def fail(text):
    failures.append(text)


def expected_figure(text):
    """(kind, Decimal value as printed, decimals) or None."""
    match = FIGURE.match(text)
    if not match or (match.group(2) and match.group(6)) or (match.group(1) and match.group(3)):
        return None
    digits = match.group(4).replace(".", "") + (match.group(5) or "")
    if len(digits) > 18:
        return None
    decimals = len(match.group(5) or "")
    value = Decimal(match.group(4).replace(".", "") + "." + (match.group(5) or "0"))
    if match.group(1) or match.group(3):
        value = -value
    return ("percentage" if match.group(6) else "number", value, decimals)


def expected_date(text):
    for pattern, has_day in ((DAY, True), (MONTH, False)):
        match = pattern.match(text)
        if match:
            parts = [int(p) for p in match.groups()]
            day, month, year = parts if has_day else [1] + parts
            try:
                return datetime.datetime(year, month, day), "dd/mm/yyyy" if has_day else "mm/yyyy"
            except ValueError:
                return None
    return None


def check_cell(where, text, cell):
    value = cell.value
    date = expected_date(text)
    if date:
        if value != date[0] or cell.number_format != date[1]:
            fail(f"{where}: '{text}' should be the date {date[0]:%d/%m/%Y} shown {date[1]}, "
                 f"is {value!r} shown {cell.number_format}")
        return "figure"
    figure = expected_figure(text)
    if figure:
        kind, printed, decimals = figure
        if isinstance(value, bool) or not isinstance(value, (int, float)):
            fail(f"{where}: '{text}' should be a number, is {value!r}")
            return "figure"
        stored = Decimal(repr(value)) * (100 if kind == "percentage" else 1)
        if stored.quantize(Decimal(1).scaleb(-decimals)) != printed:
            fail(f"{where}: '{text}' is stored as {value!r}")
        shown_decimals = cell.number_format.rstrip("%").split(".")
        if (kind == "percentage") != cell.number_format.endswith("%") or (
                decimals and (len(shown_decimals) != 2 or len(shown_decimals[1]) != decimals)):
            fail(f"{where}: '{text}' is shown with the format {cell.number_format}")
        return "figure"
    if text == "":
        if value is not None:
            fail(f"{where}: an empty cell holds {value!r}")
        return "empty"
    if value != text:
        fail(f"{where}: '{text}' is stored as {value!r}")
    return "text"


def table_has_content(rows):
    return any(text for row in rows for text in row)


def check_table(sheet, rows):
    figures = 0
    for r, row in enumerate(rows, start=1):
        for c, text in enumerate(row, start=1):
            kind = check_cell(f"sheet '{sheet.title}' row {r} column {c}", text,
                              sheet.cell(row=r, column=c))
            figures += kind == "figure"
    first_is_heading = len(rows) > 1 and not any(
        expected_date(t) or expected_figure(t) for t in rows[0])
    frozen = "A2" if first_is_heading else None
    if sheet.freeze_panes != frozen:
        fail(f"sheet '{sheet.title}': frozen at {sheet.freeze_panes}, expected {frozen}")
    for c in range(1, max(len(row) for row in rows) + 1):
        letter = openpyxl.utils.get_column_letter(c)
        longest = max((len(row[c - 1]) for row in rows[1 if first_is_heading else 0:]
                       if len(row) >= c), default=0)
        width = sheet.column_dimensions[letter].width
        if longest and (width is None or width < min(longest, 58)):
            fail(f"sheet '{sheet.title}' column {letter}: width {width} for texts of {longest}")
    return figures


def check_names(book):
    seen = set()
    for sheet in book.worksheets:
        name = sheet.title
        if len(name) > 31 or any(c in name for c in "[]:*?/\\") or not name.strip():
            fail(f"invalid sheet name '{name}'")
        if name.lower() in seen:
            fail(f"sheet name '{name}' used twice")
        seen.add(name.lower())


def check_totals(book, lines):
    if "Totais" not in book.sheetnames:
        return 0
    sheet = book["Totais"]
    if [c.value for c in sheet[1]] != ["Descrição", "Valor"] or sheet.freeze_panes != "A2":
        fail("sheet 'Totais': heading row or frozen pane wrong")
    count = 0
    for r in range(2, sheet.max_row + 1):
        label, value = sheet.cell(row=r, column=1).value, sheet.cell(row=r, column=2)
        matching = [line for line in lines if line.startswith(label) and "=" in line]
        if not matching:
            fail(f"sheet 'Totais' row {r}: no report line starts with '{label}'")
            continue
        text = matching[0].rsplit("=", 1)[1].strip()
        check_cell(f"sheet 'Totais' row {r}", text, value)
        count += 1
    return count


def check_statement(book, blocks):
    texts = [t for kind, rows in blocks if kind == "table" for row in rows for t in row
             if expected_figure(t)]
    if "Demonstrativo" not in book.sheetnames:
        fail("the report has the debt statement and the workbook no 'Demonstrativo' sheet")
        return
    sheet = book["Demonstrativo"]
    if not str(sheet.cell(row=1, column=1).value).startswith(STATEMENT_HEADING):
        fail("sheet 'Demonstrativo' does not start with the statement's heading")
    stored = [c for row in sheet.iter_rows() for c in row
              if isinstance(c.value, (int, float)) and not isinstance(c.value, bool)]
    values = [c.value for c in stored]
    position = 0
    for text in texts:
        kind, printed, decimals = expected_figure(text)
        scale = 100 if kind == "percentage" else 1
        while position < len(values) and (Decimal(repr(values[position])) * scale).quantize(
                Decimal(1).scaleb(-decimals)) != printed:
            position += 1
        if position == len(values):
            fail(f"sheet 'Demonstrativo': the figure {text} of the statement's tables is missing")
            return
        position += 1


def main(report_path, book_path):
    with open(report_path, "rb") as f:
        report = Report()
        report.feed(f.read().decode("cp1252"))
        report.close()
    book = openpyxl.load_workbook(book_path)
    check_names(book)
    blocks = report.blocks
    statement = next((i for i, (kind, text) in enumerate(blocks)
                      if kind == "line" and text.startswith(STATEMENT_HEADING)), len(blocks))
    tables = [rows for kind, rows in blocks[:statement] if kind == "table"
              and table_has_content(rows)]
    sheets = [s for s in book.worksheets if s.title not in SPECIAL_SHEETS]
    if len(sheets) != len(tables):
        fail(f"{len(tables)} tables in the report, {len(sheets)} table sheets in the workbook")
    figures = sum(check_table(sheet, rows) for sheet, rows in zip(sheets, tables))
    lines = [text for kind, text in blocks[:statement] if kind == "line"]
    figures += check_totals(book, lines)
    if statement < len(blocks):
        check_statement(book, blocks[statement:])
    if figures == 0:
        fail("no figure checked: the report has no table")
    for text in failures[:40]:
        print(text)
    if failures:
        print(f"{book_path}: {len(failures)} differences from {report_path}")
        return 1
    print(f"{book_path}: {len(sheets)} table sheets, {figures} figures as printed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
