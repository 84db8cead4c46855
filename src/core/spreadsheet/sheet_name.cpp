#include "spreadsheet/sheet_name.h"

#include <algorithm>

namespace quorvel {

namespace {

bool isForbidden(char c) {
    return c == '[' || c == ']' || c == ':' || c == '*' || c == '?' || c == '/' || c == '\\';
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Bytes a UTF-8 character starting with `lead` takes.
std::size_t characterLength(unsigned char lead) {
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

// The first `count` characters of a UTF-8 text.
std::string firstCharacters(const std::string& text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t n = 0; n < count && at < text.size(); ++n)
        at += characterLength(static_cast<unsigned char>(text[at]));
    return text.substr(0, std::min(at, text.size()));
}

std::size_t characterCount(const std::string& text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++count)
        at += characterLength(static_cast<unsigned char>(text[at]));
    return count;
}

// Lower case for ASCII and the Latin-1 capitals (À..Þ), enough to compare names as a
// spreadsheet does for Portuguese titles ("JUROS" and "Juros", "DÉBITO" and "débito").
std::string folded(const std::string& text) {
    std::string out = text;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto c = static_cast<unsigned char>(out[i]);
        if (c >= 'A' && c <= 'Z') {
            out[i] = static_cast<char>(c + 32);
        } else if (c == 0xC3 && i + 1 < out.size()) {
            const auto next = static_cast<unsigned char>(out[i + 1]);
            if (next >= 0x80 && next <= 0x9E && next != 0x97) // not the multiplication sign
                out[i + 1] = static_cast<char>(next + 0x20);
            ++i;
        }
    }
    return out;
}

bool isTaken(const std::string& name, const std::vector<std::string>& taken) {
    const std::string key = folded(name);
    return std::any_of(taken.begin(), taken.end(),
                       [&](const std::string& other) { return folded(other) == key; });
}

// The allowed characters of `wanted`, blanks squeezed to one space, no blank or apostrophe at
// either end.
std::string cleaned(std::string_view wanted) {
    std::string out;
    for (char c : wanted) {
        if (isForbidden(c))
            continue;
        if (isBlank(c)) {
            if (!out.empty() && out.back() != ' ')
                out += ' ';
            continue;
        }
        out += c;
    }
    const auto trimmed = [](char c) { return c == ' ' || c == '\''; };
    while (!out.empty() && trimmed(out.back()))
        out.pop_back();
    const auto first = std::find_if_not(out.begin(), out.end(), trimmed);
    out.erase(out.begin(), first);
    return out;
}

// The name cut so that it and `suffix` fit in the length limit, at a blank when one leaves
// most of the name ("DEMONSTRATIVO DAS DIFERENÇAS DEVIDAS" keeps "DEMONSTRATIVO DAS
// DIFERENÇAS"), without a blank before the suffix.
std::string fitted(const std::string& name, const std::string& suffix) {
    const std::size_t room = kSheetNameMaxLength - characterCount(suffix);
    std::string out = firstCharacters(name, room);
    if (out.size() < name.size() && name[out.size()] != ' ') {
        const std::size_t blank = out.rfind(' ');
        if (blank != std::string::npos && characterCount(out.substr(0, blank)) >= room / 2)
            out.erase(blank);
    }
    while (!out.empty() && (out.back() == ' ' || out.back() == '\''))
        out.pop_back();
    return out + suffix;
}

} // namespace

std::string uniqueSheetName(std::string_view wanted, const std::vector<std::string>& taken) {
    std::string base = cleaned(wanted);
    if (base.empty())
        base = "Planilha";
    std::string name = fitted(base, "");
    for (int copy = 2; isTaken(name, taken); ++copy)
        name = fitted(base, " (" + std::to_string(copy) + ")");
    return name;
}

} // namespace quorvel
