#pragma once
// Monthly series downloaded or typed by the user, before they become index tables: the central
// bank's CSV export ("data";"valor", dates dd/mm/yyyy, decimal comma, a header line and a
// trailing note line) and JSON export ([{"data":"01/01/1990","valor":"71.87"}, ...], decimal
// point), and a court's table typed or pasted as columns (month "mm/yyyy", "mm/yy" or
// "yyyy-mm", numbers with comma or point), separated by ";", TAB, blanks or a comma after the
// month. Lines starting with "#" are notes.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// A series that cannot become a table; what() is the Portuguese message naming the line.
class SeriesError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SeriesLine {
    int line = 0;                    // 1-based line of the file
    std::string monthText;           // as written
    int month = -1;                  // month number (year * 12 + month - 1)
    std::vector<std::string> values; // the fields after the month, unquoted and trimmed
};

// The data lines in file order. Throws SeriesError for a line that is neither a header before
// the data, a note after it, nor a month with its values, and for JSON that is not a list of
// objects with "data" and "valor". Order, gaps and numbers are checked when the table is built.
std::vector<SeriesLine> readSeries(std::string_view bytes);

// A number as the series write it: "71,87", "71.87", "1.234,56", "-0,5", "10.000,00". With a
// comma, dots group thousands; without one, a single dot is the decimal point and several dots
// group thousands. decimals receives the number of digits after the decimal separator.
bool parseSeriesNumber(std::string_view text, long double& value, int& decimals);

// "dd/mm/yyyy", "mm/yyyy", "mm/yy" (50..99 in the 1900s, 00..49 in the 2000s), "yyyy-mm" and
// "yyyy-mm-dd" to a month number; -1 when the text is none of these.
int parseSeriesMonth(std::string_view text);

} // namespace quorvel
