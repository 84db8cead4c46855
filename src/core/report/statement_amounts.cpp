/*
 * Converts between printed money and whole cents, using integers throughout. printedCents scans
 * once from left to right, collecting units and decimals separately, and refuses what it cannot
 * read completely; centsText does the reverse, and its output reads back to the same cents within
 * the limit set below.
 */
#include "report/statement_amounts.h"

#include <cctype>

namespace quorvel {

std::optional<long long> printedCents(std::string_view text) {
    std::size_t at = 0;
    // The currency's symbol, where the report prints one, comes before the number.
    while (at < text.size() && !std::isdigit(static_cast<unsigned char>(text[at])) &&
           text[at] != '-')
        ++at;
    bool negative = false;
    if (at < text.size() && text[at] == '-') {
        negative = true;
        ++at;
    }
    long long units = 0;
    long long fraction = 0;
    // From the comma on it counts the decimals read, so a second comma ends the number and is then
    // refused as trailing text.
    int places = -1; // -1: before the comma
    bool digits = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digits = true;
            if (places < 0) {
                // Checked before multiplying: units can reach at most 9,000,000,000,000,009, and
                // that times 100 still fits a long long.
                if (units > 9'000'000'000'000'000LL / 10)
                    return std::nullopt;
                units = units * 10 + (c - '0');
            } else {
                if (++places > 2)
                    return std::nullopt;
                fraction = fraction * 10 + (c - '0');
            }
        } else if (c == '.' && places < 0) {
            continue;
        } else if (c == ',' && places < 0) {
            places = 0;
        } else {
            break;
        }
    }
    for (; at < text.size(); ++at)
        if (!std::isspace(static_cast<unsigned char>(text[at])))
            return std::nullopt;
    if (!digits)
        return std::nullopt;
    // A single decimal means tenths: in "1,5" the 5 becomes 50, giving 150 cents.
    if (places == 1)
        fraction *= 10;
    const long long cents = units * 100 + fraction;
    return negative ? -cents : cents;
}

std::string centsText(long long cents) {
    const bool negative = cents < 0;
    // Negated as unsigned, since the lowest long long has no positive counterpart.
    const unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(cents)
                                                  : static_cast<unsigned long long>(cents);
    const std::string units = std::to_string(magnitude / 100);
    std::string grouped;
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (i > 0 && (units.size() - i) % 3 == 0)
            grouped += '.';
        grouped += units[i];
    }
    const unsigned long long fraction = magnitude % 100;
    return (negative ? "-" : "") + grouped + "," + (fraction < 10 ? "0" : "") +
           std::to_string(fraction);
}

} // namespace quorvel
