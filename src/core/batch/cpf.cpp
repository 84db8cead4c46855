/*
 * Reads a CPF typed bare or punctuated and hands it back punctuated, or nothing. The text is first
 * reduced to eleven digit values, next a single repeated digit is turned away, and last both check
 * digits are recomputed and compared.
 */
#include "batch/cpf.h"

#include <algorithm>
#include <array>

namespace quorvel {

namespace {

constexpr std::size_t kDigits = 11;

// The eleven digits of "ddd.ddd.ddd-dd" or "ddddddddddd".
std::optional<std::array<int, kDigits>> cpfDigits(std::string_view text) {
    static constexpr std::string_view kWrittenShape = "ddd.ddd.ddd-dd";
    // The length alone picks the form: 14 characters must follow the shape, 11 must all be digits.
    // Both hold eleven digit places, so `next` cannot run past the array.
    const bool written = text.size() == kWrittenShape.size();
    if (!written && text.size() != kDigits)
        return std::nullopt;
    std::array<int, kDigits> digits{};
    std::size_t next = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (written && kWrittenShape[i] != 'd') {
            if (c != kWrittenShape[i])
                return std::nullopt;
            continue;
        }
        if (c < '0' || c > '9')
            return std::nullopt;
        digits[next++] = c - '0';
    }
    return digits;
}

// The check digit after the first `count` digits: weights count+1 down to 2, the sum's
// remainder by 11 below 2 gives 0, otherwise 11 minus it.
int checkDigit(const std::array<int, kDigits>& digits, int count) {
    // For 123.456.789-09 the first nine digits sum to 210, remainder 1, giving 0; the first ten
    // sum to 255, remainder 2, giving 9.
    int sum = 0;
    for (int i = 0; i < count; ++i)
        sum += digits[static_cast<std::size_t>(i)] * (count + 1 - i);
    const int remainder = sum % 11;
    return remainder < 2 ? 0 : 11 - remainder;
}

} // namespace

std::optional<std::string> checkedCpf(std::string_view text) {
    const std::optional<std::array<int, kDigits>> digits = cpfDigits(text);
    if (!digits)
        return std::nullopt;
    if (std::all_of(digits->begin(), digits->end(), [&](int d) { return d == (*digits)[0]; }))
        return std::nullopt;
    if (checkDigit(*digits, 9) != (*digits)[9] || checkDigit(*digits, 10) != (*digits)[10])
        return std::nullopt;
    std::string formatted;
    for (std::size_t i = 0; i < kDigits; ++i) {
        if (i == 3 || i == 6)
            formatted += '.';
        else if (i == 9)
            formatted += '-';
        formatted += static_cast<char>('0' + (*digits)[i]);
    }
    return formatted;
}

} // namespace quorvel
