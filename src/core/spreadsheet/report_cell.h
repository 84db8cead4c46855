#pragma once
// A report's table cell as a spreadsheet cell: the figures the report prints become numbers
// with the format that shows them as printed.
#include "spreadsheet/workbook.h"

#include <string_view>

namespace quorvel {

// The cell for a report text (already trimmed, entities decoded):
//   "1.234,56", "-0,5", "1234"     a number; format "#,##0.00" when the report groups the
//                                  thousands, "0.00" when it does not, as many decimals as printed
//   "R$ 1.234,56", "Cz$5,00"      a number whose format prints the currency as the report does
//   "18,02%", "0,5%"               a percentage: 0.1802 with "0.00%", 0.005 with "0.0%"
//   "15/12/2000"                   a date, "dd/mm/yyyy"
//   "06/1987"                      the month's first day, "mm/yyyy"
//   "" / anything else             empty / text ("fev/86" too: its century is not written)
// Numbers of more than 18 digits stay text: a double could not hold them to the last digit.
WorkbookCell reportCell(std::string_view text);

} // namespace quorvel
