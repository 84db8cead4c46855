/*
 * Checks, reads and prints amounts with dots between thousands and a comma before the decimals.
 * isBrazilianAmount takes no sign and any number of decimals, or none without the comma;
 * moneyCents builds on it but needs exactly two and allows a leading minus. moneyText prints the
 * form moneyCents reads.
 */
#include "batch/brazilian_amount.h"

#include <cstdio>

namespace quorvel {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The integer part: plain digits, or 1 to 3 digits followed by groups ".ddd".
bool isIntegerPart(std::string_view text) {
    if (text.empty())
        return false;
    if (text.find('.') == std::string_view::npos) {
        for (char c : text)
            if (!isDigit(c))
                return false;
        return true;
    }
    const std::size_t firstDot = text.find('.');
    if (firstDot == 0 || firstDot > 3)
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Dots must stand at the first dot and every fourth place after it: 1.234.567 has them at
        // 1 and 5.
        const bool dotHere = i >= firstDot && (i - firstDot) % 4 == 0;
        if (dotHere ? text[i] != '.' : !isDigit(text[i]))
            return false;
    }
    // Requires the last group to be complete, so 1.23 is refused.
    return (text.size() - firstDot) % 4 == 0;
}

} // namespace

bool isBrazilianAmount(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos)
        return isIntegerPart(text);
    const std::string_view decimals = text.substr(comma + 1);
    if (decimals.empty())
        return false;
    for (char c : decimals)
        if (!isDigit(c))
            return false;
    return isIntegerPart(text.substr(0, comma));
}

std::optional<long long> moneyCents(std::string_view text) {
    const bool negative = !text.empty() && text[0] == '-';
    if (negative)
        text.remove_prefix(1);
    const std::size_t comma = text.find(',');
    // The comma and two decimals make three characters: 1.234,56 gives 123456, while 1234 and 1,5
    // give nothing.
    if (comma == std::string_view::npos || text.size() - comma != 3 || !isBrazilianAmount(text))
        return std::nullopt;
    long long cents = 0;
    for (char c : text)
        if (isDigit(c))
            cents = cents * 10 + (c - '0');
    return negative ? -cents : cents;
}

std::string moneyText(long long cents) {
    const bool negative = cents < 0;
    const long long magnitude = negative ? -cents : cents;
    std::string units = std::to_string(magnitude / 100);
    // Inserting from the right keeps the positions still to come valid: 1234567 becomes 1234.567,
    // then 1.234.567.
    for (int at = static_cast<int>(units.size()) - 3; at > 0; at -= 3)
        units.insert(static_cast<std::size_t>(at), ".");
    char decimals[4];
    std::snprintf(decimals, sizeof decimals, ",%02lld", magnitude % 100);
    return (negative ? "-" : "") + units + decimals;
}

} // namespace quorvel
