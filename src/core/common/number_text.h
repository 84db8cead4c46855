#pragma once
// Whether a table cell holds a number as the tables write one ("0,186106", "1.234,56", "-2"):
// digits with thousands dots and at most one decimal comma. The conversions read anything else
// as 0 or as part of a number, which a computation must not take for the table's value.
#include <cctype>
#include <string_view>

namespace quorvel {

inline bool isNumberText(std::string_view text) {
    if (!text.empty() && text.front() == '-')
        text.remove_prefix(1);
    bool digit = false;
    int commas = 0;
    for (char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c)))
            digit = true;
        else if (c == ',')
            ++commas;
        else if (c != '.')
            return false;
    }
    return digit && commas <= 1;
}

} // namespace quorvel
