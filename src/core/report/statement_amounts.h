#pragma once
// The amounts of the itemised statement: the cents of a figure as a report prints it, and a
// figure of an earlier Brazilian currency expressed in a later one. The reconciliation adds
// cents read back from the printed figures, so that it checks the report's own arithmetic.
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// The cents of a money figure as the reports print it, markup and currency label aside:
// "1.234,56", "R$ 1.234,56", "<b>NCz$ 12,00</b>", "-0,05". Nothing when the text does not hold
// exactly one figure with two decimals.
std::optional<long long> printedCents(std::string_view text);

// How many units of `currency` made one real, for the currencies from the cruzado on: Cz$
// (1986), NCz$ (1989), Cr$ (1990), CR$ (1993), R$ (1994). Nothing for a label it does not know
// (the cruzeiro before 1986 is written like the one of 1990, so it cannot be told by its label).
std::optional<long double> unitsPerReal(std::string_view currency);

// `cents` of currency `from` in currency `to`, rounded half away from zero to the cent; nothing
// when either label is unknown.
std::optional<long long> convertedCents(long long cents, std::string_view from,
                                        std::string_view to);

// Cents as the reports print money: 123456 -> "1.234,56".
std::string centsText(long long cents);

// A month label of the worksheets as "mm/yyyy": "JUL/87", "jul/87" -> "07/1987", "03/89" ->
// "03/1989", "01/03/1989" -> "03/1989". Two-digit years from 50 on are of the 1900s. The text
// itself when it is none of these.
std::string statementMonth(std::string_view label);

} // namespace quorvel
