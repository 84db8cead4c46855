#pragma once
// Dates as day serials: whole days since 30/12/1899 (a fraction is the time of day).
#include <string>
#include <string_view>

namespace quorvel {

struct YearMonthDay {
    int year = 0;
    int month = 0;
    int day = 0;
};

// Throws ConversionError for a day that does not exist or a year outside 1..9999.
double encodeDate(int year, int month, int day);
// The calendar day of a serial (its time of day is ignored); throws ConversionError outside
// the years 1..9999.
YearMonthDay decodeDate(double serial);

// Adds n months (negative subtracts), keeping the day and clamping it to the last day of the
// resulting month: 31/03 minus one month is 29/02 or 28/02.
double incMonth(double serial, int months);

// "dd/mm/yyyy" (also "d/m/yyyy") to a serial; throws ConversionError for a text that is not a
// valid date. A year typed with one or two digits falls in the hundred years that start 50
// years before the current year (in 2026, "30" is 2030 and "85" is 1985).
double strToDate(std::string_view texto);
// The same with the current year given, so the two-digit year window does not hang on the clock.
double strToDate(std::string_view texto, int currentYear);
// Serial to "dd/mm/yyyy".
std::string dateToStr(double serial);

// "mm/yyyy" -> serial of the first day of that month ("01/" + key); throws ConversionError.
double monthKeyToDate(std::string_view key);
// Serial -> "mm/yyyy".
std::string dateToMonthKey(double serial);
// The key of the month after ("12/1989" -> "01/1990"); throws ConversionError.
std::string nextMonthKey(std::string_view key);

} // namespace quorvel
