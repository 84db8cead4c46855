#include "spreadsheet/report_cell.h"

#include "batch/brazilian_amount.h"
#include "common/dates.h"
#include "common/errors.h"

#include <cctype>
#include <optional>

namespace quorvel {

namespace {

constexpr std::size_t kMaxDigits = 18;

bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool allDigits(std::string_view text) {
    for (char c : text)
        if (!isDigit(c))
            return false;
    return !text.empty();
}

int digitsValue(std::string_view text) {
    int value = 0;
    for (char c : text)
        value = value * 10 + (c - '0');
    return value;
}

// A decimal as the report prints it, split into what the number and its format need.
struct Decimal {
    long double value = 0;
    std::size_t decimals = 0;
    bool grouped = false;
};

// "1.234,56" (no sign) read exactly: the digits as one integer, then one division.
std::optional<Decimal> readDecimal(std::string_view text) {
    if (!isBrazilianAmount(text))
        return std::nullopt;
    Decimal decimal;
    unsigned long long digits = 0;
    std::size_t count = 0;
    bool fraction = false;
    for (char c : text) {
        if (c == '.') {
            decimal.grouped = true;
        } else if (c == ',') {
            fraction = true;
        } else {
            if (++count > kMaxDigits)
                return std::nullopt;
            digits = digits * 10 + static_cast<unsigned long long>(c - '0');
            if (fraction)
                ++decimal.decimals;
        }
    }
    long double scale = 1;
    for (std::size_t i = 0; i < decimal.decimals; ++i)
        scale *= 10;
    decimal.value = static_cast<long double>(digits) / scale;
    return decimal;
}

// "#,##0.00" or "0.00" for the decimals and grouping printed.
std::string numberFormat(const Decimal& decimal) {
    std::string format = decimal.grouped ? "#,##0" : "0";
    if (decimal.decimals > 0)
        format += "." + std::string(decimal.decimals, '0');
    return format;
}

WorkbookCell numberCell(std::string_view text, long double value, std::string format,
                        CellKind kind) {
    WorkbookCell cell;
    cell.kind = kind;
    cell.text = std::string(text);
    cell.value = static_cast<double>(value);
    cell.format = std::move(format);
    return cell;
}

// "R$ ", "Cz$", "NCz$ " at the front of the text: the currency's letters, its "$" and the blank
// after it, if any. Empty when the text does not start with one.
std::string_view currencyPrefix(std::string_view text) {
    std::size_t letters = 0;
    while (letters < text.size() && letters < 4 &&
           std::isalpha(static_cast<unsigned char>(text[letters])))
        ++letters;
    if (letters == 0 || letters >= text.size() || text[letters] != '$')
        return {};
    std::size_t end = letters + 1;
    if (end < text.size() && text[end] == ' ')
        ++end;
    return text.substr(0, end);
}

// A number, a currency amount or a percentage, with an optional minus before it or after the
// currency.
std::optional<WorkbookCell> figureCell(std::string_view text) {
    std::string_view rest = text;
    bool negative = false;
    if (rest.starts_with('-')) {
        negative = true;
        rest.remove_prefix(1);
    }
    const std::string_view currency = currencyPrefix(rest);
    rest.remove_prefix(currency.size());
    if (!negative && !currency.empty() && rest.starts_with('-')) {
        negative = true;
        rest.remove_prefix(1);
    }
    const bool percentage = currency.empty() && rest.ends_with('%');
    if (percentage)
        rest.remove_suffix(1);
    const std::optional<Decimal> decimal = readDecimal(rest);
    if (!decimal)
        return std::nullopt;
    const long double sign = negative ? -1 : 1;
    if (percentage)
        return numberCell(text, sign * decimal->value / 100, numberFormat(*decimal) + "%",
                          CellKind::Percentage);
    std::string format = numberFormat(*decimal);
    if (!currency.empty())
        format = "\"" + std::string(currency) + "\"" + format;
    return numberCell(text, sign * decimal->value, std::move(format), CellKind::Number);
}

// "dd/mm/yyyy" or "mm/yyyy" naming a day that exists.
std::optional<WorkbookCell> dateCell(std::string_view text) {
    try {
        if (text.size() == 10 && text[2] == '/' && text[5] == '/' && allDigits(text.substr(0, 2)) &&
            allDigits(text.substr(3, 2)) && allDigits(text.substr(6))) {
            const double serial =
                encodeDate(digitsValue(text.substr(6)), digitsValue(text.substr(3, 2)),
                           digitsValue(text.substr(0, 2)));
            return numberCell(text, serial, "dd/mm/yyyy", CellKind::Date);
        }
        if (text.size() == 7 && text[2] == '/' && allDigits(text.substr(0, 2)) &&
            allDigits(text.substr(3))) {
            const double serial =
                encodeDate(digitsValue(text.substr(3)), digitsValue(text.substr(0, 2)), 1);
            return numberCell(text, serial, "mm/yyyy", CellKind::Date);
        }
    } catch (const ConversionError&) {
        // "31/02/2000", "13/1990": a text that only looks like a date.
    }
    return std::nullopt;
}

} // namespace

WorkbookCell reportCell(std::string_view text) {
    if (auto cell = dateCell(text))
        return *cell;
    if (auto cell = figureCell(text))
        return *cell;
    return WorkbookCell::textCell(std::string(text));
}

} // namespace quorvel
