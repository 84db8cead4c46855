/*
 * Converts between calendar dates, day serials and the text keys built from them, relying on
 * std::chrono for the calendar arithmetic. Text is split by a small scanner, checked as a real
 * date and turned into a serial by encodeDate; decodeDate goes the other way and feeds the
 * formatting and month-stepping routines. Month keys take the same path as full dates by standing
 * for the first day of their month. Failures surface as ConversionError, and no state is kept
 * between calls.
 */
#include "common/dates.h"

#include "common/conventions.h"
#include "common/errors.h"

#include <chrono>
#include <cmath>

namespace quorvel {
namespace {

// 01/01/1970, the epoch of std::chrono::sys_days, as a serial.
constexpr int kUnixEpochSerial = 25569;
// The serials of 01/01/0001 and 31/12/9999.
constexpr double kFirstSerial = -693593.0;
constexpr double kLastSerial = 2958465.0;
// A one- or two-digit year lands within the 100 years starting this many years ago.
constexpr int kTwoDigitYearWindow = 50;

[[noreturn]] void throwEncodeError() {
    throw ConversionError("Argumento inválido para codificar data");
}

// The month test must precede DiasPorMes, which throws std::out_of_range for a month outside
// 1..12.
bool isValidDate(int year, int month, int day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DiasPorMes(year, month);
}

int currentYearNow() {
    // The system clock counts in UTC, so near New Year this can differ from the local year.
    const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    return static_cast<int>(std::chrono::year_month_day(today).year());
}

std::string twoDigits(int n) {
    return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
}

std::string fourDigits(int n) {
    return twoDigits(n / 100) + twoDigits(n % 100);
}

// The run-time's date scanner: blanks, then numbers of at most four digits separated by "/"
// (blanks allowed around them), then only blanks.
class DateScanner {
public:
    explicit DateScanner(std::string_view text) : text_(text) {}

    // Stops after four digits; a fifth stays unread and makes the following separator() or atEnd()
    // fail. The length lets the caller tell "30" from "0030".
    bool number(int& value, int& length) {
        skipBlanks();
        value = 0;
        length = 0;
        while (pos_ < text_.size() && length < 4 && text_[pos_] >= '0' && text_[pos_] <= '9') {
            value = value * 10 + (text_[pos_++] - '0');
            ++length;
        }
        return length > 0;
    }
    bool separator() {
        skipBlanks();
        if (pos_ < text_.size() && text_[pos_] == '/') {
            ++pos_;
            return true;
        }
        return false;
    }
    bool atEnd() {
        skipBlanks();
        return pos_ == text_.size();
    }

private:
    void skipBlanks() {
        while (pos_ < text_.size() && text_[pos_] == ' ')
            ++pos_;
    }
    std::string_view text_;
    std::size_t pos_ = 0;
};

} // namespace

double encodeDate(int year, int month, int day) {
    if (!isValidDate(year, month, day))
        throwEncodeError();
    const std::chrono::sys_days days{std::chrono::year(year) / month / day};
    return static_cast<double>(days.time_since_epoch().count() + kUnixEpochSerial);
}

YearMonthDay decodeDate(double serial) {
    // Written as a negation so that NaN is rejected too, before the cast to int. The upper bound
    // leaves room for a time of day on the last date.
    if (!(serial >= kFirstSerial && serial < kLastSerial + 1.0))
        throwEncodeError();
    const int whole = static_cast<int>(std::trunc(serial));
    const std::chrono::year_month_day ymd{
        std::chrono::sys_days{std::chrono::days{whole - kUnixEpochSerial}}};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

double incMonth(double serial, int months) {
    const YearMonthDay d = decodeDate(serial);
    // Months are counted from year 0 so that year changes carry over: 31/03/2004 minus one gives
    // 24049, hence year 2004, month 2, and the day is clamped to 29.
    const int index = d.year * 12 + (d.month - 1) + months;
    const int year = index / 12;
    const int month = index % 12 + 1;
    // Below year 1 the month may be out of range, so DiasPorMes is skipped and encodeDate raises
    // the ConversionError.
    const int day = std::min(d.day, year >= 1 ? DiasPorMes(year, month) : d.day);
    const double date = encodeDate(year, month, day);
    // The time of day travels with the date; before 30/12/1899 it counts backwards.
    const double timeOfDay = std::fabs(serial - std::trunc(serial));
    return date >= 0 ? date + timeOfDay : date - timeOfDay;
}

double strToDate(std::string_view texto, int currentYear) {
    DateScanner scan(texto);
    int day = 0, month = 0, year = 0, length = 0, yearLength = 0;
    const bool read = scan.number(day, length) && scan.separator() && scan.number(month, length) &&
                      scan.separator() && scan.number(year, yearLength) && scan.atEnd();
    if (!read)
        throw ConversionError("'" + std::string(texto) + "' não é uma data válida");
    // With currentYear 2026 the base is 1976 and the century 1900: "76" stays 1976, while "75"
    // gives 1975, below the base, and becomes 2075.
    if (yearLength <= 2) {
        const int base = currentYear - kTwoDigitYearWindow;
        year += base / 100 * 100;
        if (year < base)
            year += 100;
    }
    // Checked here although encodeDate checks again, so that the message quotes the typed text.
    if (!isValidDate(year, month, day))
        throw ConversionError("'" + std::string(texto) + "' não é uma data válida");
    return encodeDate(year, month, day);
}

double strToDate(std::string_view texto) {
    return strToDate(texto, currentYearNow());
}

std::string dateToStr(double serial) {
    const YearMonthDay d = decodeDate(serial);
    return twoDigits(d.day) + "/" + twoDigits(d.month) + "/" + fourDigits(d.year);
}

double monthKeyToDate(std::string_view key) {
    return strToDate("01/" + std::string(key));
}

std::string dateToMonthKey(double serial) {
    const YearMonthDay d = decodeDate(serial);
    return twoDigits(d.month) + "/" + fourDigits(d.year);
}

// Starting from day 1, the step never needs clamping. A short year comes back with four digits,
// and "12/9999" throws.
std::string nextMonthKey(std::string_view key) {
    return dateToMonthKey(incMonth(monthKeyToDate(key), 1));
}

} // namespace quorvel
