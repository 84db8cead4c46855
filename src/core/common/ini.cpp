#include "common/ini.h"

#include "common/per_thread.h"

#include <charconv>

namespace quorvel {
namespace {

std::string_view trimmed(std::string_view text) {
    std::size_t start = 0;
    std::size_t end = text.size();
    while (start < end && static_cast<unsigned char>(text[start]) <= ' ')
        ++start;
    while (end > start && static_cast<unsigned char>(text[end - 1]) <= ' ')
        --end;
    return text.substr(start, end - start);
}

// Names match without regard to case: ASCII letters and the accented capitals of Latin-1
// (UTF-8 "\xC3\x80".."\xC3\x9E" but the multiplication sign) fold to their small forms.
void appendFolded(std::string& out, std::string_view name) {
    const std::size_t from = out.size();
    out += name;
    for (std::size_t i = from; i < out.size(); ++i) {
        const auto c = static_cast<unsigned char>(out[i]);
        if (c >= 'A' && c <= 'Z') {
            out[i] = static_cast<char>(c + 0x20);
        } else if (c == 0xC3 && i + 1 < out.size()) {
            const auto next = static_cast<unsigned char>(out[i + 1]);
            if (next >= 0x80 && next <= 0x9E && next != 0x97)
                out[i + 1] = static_cast<char>(next + 0x20);
            ++i;
        }
    }
}

std::string folded(std::string_view name) {
    std::string out;
    appendFolded(out, name);
    return out;
}

// "section\nkey" folded into out.
void foldEntryName(std::string& out, std::string_view section, std::string_view key) {
    out.clear();
    appendFolded(out, section);
    out += '\n';
    appendFolded(out, key);
}

// The folded name of a lookup, built in a buffer each thread keeps, so a lookup allocates
// nothing.
std::string_view lookupName(std::string_view section, std::string_view key) {
    struct LookupBuffer;
    std::string& buffer = perThreadObject<LookupBuffer, std::string>();
    foldEntryName(buffer, section, key);
    return buffer;
}

} // namespace

IniFile IniFile::parse(std::string_view text) {
    IniFile ini;
    bool inSection = false;
    std::string section;
    std::string name;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = start;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n')
            ++end;
        const std::string_view line = trimmed(text.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line.front() == ';')
            continue;
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            section = folded(trimmed(line.substr(1, line.size() - 2)));
            ini.sections_.insert(section);
            inSection = true;
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!inSection || equals == std::string_view::npos)
            continue;
        name = section;
        name += '\n';
        appendFolded(name, trimmed(line.substr(0, equals)));
        // A key that occurs twice keeps its first value.
        ini.values_.try_emplace(name, trimmed(line.substr(equals + 1)));
    }
    return ini;
}

bool IniFile::hasSection(std::string_view section) const {
    return sections_.find(std::string_view(folded(section))) != sections_.end();
}

bool IniFile::hasKey(std::string_view section, std::string_view key) const {
    return values_.find(lookupName(section, key)) != values_.end();
}

const std::string& IniFile::readString(std::string_view section, std::string_view key) const {
    static const std::string missing;
    const auto found = values_.find(lookupName(section, key));
    return found == values_.end() ? missing : found->second;
}

long long IniFile::readInteger(std::string_view section, std::string_view key) const {
    std::string_view digits = readString(section, key);
    if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-')
        digits.remove_prefix(1);
    long long value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return 0;
    return value;
}

} // namespace quorvel
