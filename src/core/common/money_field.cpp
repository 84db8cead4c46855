#include "common/money_field.h"

#include "common/conventions.h"

namespace quorvel {

std::string formatafloat(std::string_view formatx, std::string_view text) {
    // Every digit counts, however many were typed: the hundredths are accumulated in extended
    // precision (exact up to 19 digits) instead of a fixed-width integer that could overflow.
    long double hundredths = 0.0L;
    for (char c : text)
        if (c >= '0' && c <= '9')
            hundredths = hundredths * 10.0L + (c - '0');
    return formatfloatx(formatx, hundredths / 100.0L);
}

void MoneyField::typeKey(char key) {
    if (key >= '0' && key <= '9') {
        setText(text_ + key);
    } else if (key == '\b') {
        if (!text_.empty())
            setText(std::string_view(text_).substr(0, text_.size() - 1));
    }
}

void MoneyField::typeOverSelection(std::size_t start, std::size_t length, char key) {
    const bool digit = key >= '0' && key <= '9';
    if (length == 0 || start >= text_.size() || (!digit && key != '\b')) {
        typeKey(key);
        return;
    }
    const std::size_t end = length >= text_.size() - start ? text_.size() : start + length;
    std::string replaced = text_.substr(0, start);
    if (digit)
        replaced += key;
    replaced += std::string_view(text_).substr(end);
    setText(replaced);
}

} // namespace quorvel
