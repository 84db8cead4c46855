/*
 * Turns worksheet cells, currency labels and month labels into values the debt statement can use.
 * Cell text and currency labels first lose their markup through plainText; amounts then go to
 * printedCents, while labels are looked up in a table of rates that convertedCents uses for both
 * sides of a conversion. Text that is not recognised gives an empty result, except for months,
 * where the label comes back unchanged.
 */
#include "report/statement_figures.h"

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
            // Everything up to the next '>' is dropped, so a tag that is never closed swallows the
            // rest of the text.
            inTag = true;
        } else if (text.substr(i).starts_with("&nbsp;")) {
            plain += ' ';
            // Five here and one from the loop skip the six characters of "&nbsp;".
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

} // namespace

std::optional<long long> cellCents(std::string_view cell) {
    return printedCents(plainText(cell));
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
    // A view into plain, which must therefore live until the lookup is done.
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
    // Equal rates, as between NCz$ and Cr$, return the cents untouched, without a trip through
    // floating point.
    if (*source == *target)
        return cents;
    // For example, 275,000 cents of CR$ in R$ are 275,000 * 1 / 2750 = 100 cents.
    return std::llround(static_cast<long double>(cents) * *target / *source);
}

std::string statementMonth(std::string_view label) {
    static constexpr std::array<std::string_view, 12> kNames = {
        "JAN", "FEV", "MAR", "ABR", "MAI", "JUN", "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};
    const auto year = [](std::string_view digits) -> std::string {
        if (digits.size() == 4)
            return std::string(digits);
        // Reads digits[0] unchecked; the callers below pass only two or four digits.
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
