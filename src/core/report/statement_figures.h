#pragma once
// Reading the figures of a worksheet for the itemised statement: a cell's amount with its markup,
// an amount of an earlier Brazilian currency expressed in a later one, and a worksheet's month
// label as the statement writes months.
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// The cents of a worksheet cell as the report prints it, markup aside: "<b>R$ 1.234,56</b>",
// "NCz$&nbsp;12,00" (printedCents of the text without its tags).
std::optional<long long> cellCents(std::string_view cell);

// How many units of `currency` made one real, for the currencies from the cruzado on: Cz$
// (1986), NCz$ (1989), Cr$ (1990), CR$ (1993), R$ (1994). Nothing for a label it does not know
// (the cruzeiro before 1986 is written like the one of 1990, so it cannot be told by its label).
std::optional<long double> unitsPerReal(std::string_view currency);

// `cents` of currency `from` in currency `to`, rounded half away from zero to the cent; nothing
// when either label is unknown.
std::optional<long long> convertedCents(long long cents, std::string_view from,
                                        std::string_view to);

// A month label of the worksheets as "mm/yyyy": "JUL/87", "jul/87" -> "07/1987", "03/89" ->
// "03/1989", "01/03/1989" -> "03/1989". Two-digit years from 50 on are of the 1900s. The text
// itself when it is none of these.
std::string statementMonth(std::string_view label);

} // namespace quorvel
