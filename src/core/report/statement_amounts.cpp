#include "report/statement_amounts.h"

#include <array>
#include <cctype>
#include <cmath>

namespace quorvel {

namespace {

// The text without markup ("<b>", "</div>") and with "&nbsp;" as a blank.
std::string plainText(std::string_view text) {
    std::string plain;
    bool inTag = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inTag) {
            inTag = c != '>';
        } else if (c == '<') {
            inTag = true;
        } else if (text.substr(i).starts_with("&nbsp;")) {
            plain += ' ';
            i += 5;
        } else {
            plain += c;
        }
    }
    return plain;
}

bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// "1.234,56" or "1234,56": grouping by threes when there is any, two decimals.
std::optional<long long> figureCents(std::string_view figure) {
    const std::size_t comma = figure.find(',');
    if (comma == std::string_view::npos || figure.size() - comma != 3 || comma == 0)
        return std::nullopt;
    const std::string_view whole = figure.substr(0, comma);
    const std::string_view decimals = figure.substr(comma + 1);
    if (!isDigit(decimals[0]) || !isDigit(decimals[1]))
        return std::nullopt;
    const bool grouped = whole.find('.') != std::string_view::npos;
    long long units = 0;
    int sinceDot = 0;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        const char c = whole[i];
        if (c == '.') {
            if (i == 0 || (i > 3 && sinceDot != 3) || (i <= 3 && sinceDot > 3))
                return std::nullopt;
            sinceDot = 0;
            continue;
        }
        if (!isDigit(c))
            return std::nullopt;
        units = units * 10 + (c - '0');
        ++sinceDot;
    }
    if (grouped && sinceDot != 3)
        return std::nullopt;
    return units * 100 + (decimals[0] - '0') * 10 + (decimals[1] - '0');
}

} // namespace

std::optional<long long> printedCents(std::string_view text) {
    const std::string plain = plainText(text);
    std::optional<long long> found;
    std::size_t i = 0;
    while (i < plain.size()) {
        if (!isDigit(plain[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < plain.size() &&
               (isDigit(plain[end]) || plain[end] == '.' || plain[end] == ','))
            ++end;
        if (found)
            return std::nullopt; // a second figure: not one amount
        const std::optional<long long> cents =
            figureCents(std::string_view(plain).substr(i, end - i));
        if (!cents)
            return std::nullopt;
        const bool negative = i > 0 && plain[i - 1] == '-';
        found = negative ? -*cents : *cents;
        i = end;
    }
    return found;
}

std::optional<long double> unitsPerReal(std::string_view currency) {
    struct Unit {
        std::string_view label;
        long double perReal;
    };
    // Each currency change divided the amounts by its factor: Cz$ to NCz$ by 1000 (01/1989),
    // NCz$ to Cr$ by 1 (03/1990), Cr$ to CR$ by 1000 (08/1993), CR$ to R$ by 2750 (07/1994).
    static constexpr std::array<Unit, 5> kUnits = {{{"R$", 1.0L},
                                                    {"CR$", 2750.0L},
                                                    {"Cr$", 2750.0L * 1000},
                                                    {"NCz$", 2750.0L * 1000},
                                                    {"Cz$", 2750.0L * 1000 * 1000}}};
    const std::string plain = plainText(currency);
    std::string_view label = plain;
    while (!label.empty() && label.front() == ' ')
        label.remove_prefix(1);
    while (!label.empty() && label.back() == ' ')
        label.remove_suffix(1);
    for (const Unit& unit : kUnits)
        if (unit.label == label)
            return unit.perReal;
    return std::nullopt;
}

std::optional<long long> convertedCents(long long cents, std::string_view from,
                                        std::string_view to) {
    const std::optional<long double> source = unitsPerReal(from);
    const std::optional<long double> target = unitsPerReal(to);
    if (!source || !target)
        return std::nullopt;
    if (*source == *target)
        return cents;
    return std::llround(static_cast<long double>(cents) * *target / *source);
}

std::string centsText(long long cents) {
    const bool negative = cents < 0;
    const unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(cents)
                                                  : static_cast<unsigned long long>(cents);
    std::string whole = std::to_string(magnitude / 100);
    for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3)
        whole.insert(static_cast<std::size_t>(at), ".");
    const unsigned long long rest = magnitude % 100;
    return (negative ? "-" : "") + whole + "," + (rest < 10 ? "0" : "") + std::to_string(rest);
}

std::string statementMonth(std::string_view label) {
    static constexpr std::array<std::string_view, 12> kNames = {
        "JAN", "FEV", "MAR", "ABR", "MAI", "JUN", "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};
    const auto year = [](std::string_view digits) -> std::string {
        if (digits.size() == 4)
            return std::string(digits);
        return (digits[0] >= '5' ? "19" : "20") + std::string(digits);
    };
    const auto allDigits = [](std::string_view text) {
        for (char c : text)
            if (!isDigit(c))
                return false;
        return !text.empty();
    };
    // "dd/mm/yyyy"
    if (label.size() == 10 && label[2] == '/' && label[5] == '/' && allDigits(label.substr(0, 2)) &&
        allDigits(label.substr(3, 2)) && allDigits(label.substr(6)))
        return std::string(label.substr(3));
    const std::size_t slash = label.find('/');
    if (slash == std::string_view::npos)
        return std::string(label);
    const std::string_view month = label.substr(0, slash);
    const std::string_view years = label.substr(slash + 1);
    if (!allDigits(years) || (years.size() != 2 && years.size() != 4))
        return std::string(label);
    if (month.size() == 2 && allDigits(month))
        return std::string(month) + "/" + year(years);
    if (month.size() == 3) {
        std::string upper;
        for (char c : month)
            upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        for (std::size_t m = 0; m < kNames.size(); ++m)
            if (kNames[m] == upper)
                return (m < 9 ? "0" : "") + std::to_string(m + 1) + "/" + year(years);
    }
    return std::string(label);
}

} // namespace quorvel
