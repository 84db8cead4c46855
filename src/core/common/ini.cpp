#include "common/ini.h"

#include <charconv>
#include <cstdint>
#include <cstring>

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
// (UTF-8 "\xC3\x80".."\xC3\x9E" but the multiplication sign) fold to their small forms. A
// byte is folded where it stands, so a folded name has the length of the name.
class FoldedBytes {
public:
    explicit FoldedBytes(std::string_view name) : name_(name) {}
    char next() {
        const auto c = static_cast<unsigned char>(name_[at_++]);
        if (afterLead_) {
            afterLead_ = false;
            return static_cast<char>(c >= 0x80 && c <= 0x9E && c != 0x97 ? c + 0x20 : c);
        }
        afterLead_ = c == 0xC3;
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 0x20 : c);
    }

private:
    std::string_view name_;
    std::size_t at_ = 0;
    // The byte before was the lead 0xC3 of a two-byte character.
    bool afterLead_ = false;
};

// A name is stored as the file first spells it and is mostly looked up spelt the same way, so
// the bytes are compared before their folded forms.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    if (a == b)
        return true;
    FoldedBytes foldedA(a);
    FoldedBytes foldedB(b);
    for (std::size_t i = 0; i < a.size(); ++i)
        if (foldedA.next() != foldedB.next())
            return false;
    return true;
}

// Folding only ever sets the bit 0x20 of a byte, so a hash of the bytes with that bit set gives
// names that fold alike the same hash, eight bytes at a time and without folding them.
constexpr std::uint64_t kCaseBits = 0x2020202020202020ULL;
constexpr std::uint64_t kHashFactor = 0x9E3779B97F4A7C15ULL;

std::uint64_t mixed(std::uint64_t hash, std::uint64_t chunk) {
    hash = (hash ^ (chunk | kCaseBits)) * kHashFactor;
    return hash ^ (hash >> 29);
}

std::uint64_t nameHash(std::uint64_t hash, std::string_view name) {
    hash = mixed(hash, name.size());
    std::size_t at = 0;
    for (; at + 8 <= name.size(); at += 8) {
        std::uint64_t chunk;
        std::memcpy(&chunk, name.data() + at, 8);
        hash = mixed(hash, chunk);
    }
    if (at == name.size())
        return hash;
    std::uint64_t tail = 0;
    for (std::size_t shift = 0; at < name.size(); ++at, shift += 8)
        tail |= std::uint64_t{static_cast<unsigned char>(name[at])} << shift;
    return mixed(hash, tail);
}

} // namespace

// A stored entry name is "section\nkey" (neither part holds a line end); a section name alone
// hashes as a name with no key.
std::size_t IniFile::NameHash::operator()(std::string_view name) const {
    const std::size_t split = name.find('\n');
    if (split == std::string_view::npos)
        return static_cast<std::size_t>(nameHash(0, name));
    return (*this)(EntryName{name.substr(0, split), name.substr(split + 1)});
}

std::size_t IniFile::NameHash::operator()(const EntryName& name) const {
    return static_cast<std::size_t>(nameHash(nameHash(1, name.section), name.key));
}

bool IniFile::NameEqual::operator()(std::string_view a, std::string_view b) const {
    return sameName(a, b);
}

bool IniFile::NameEqual::operator()(const EntryName& name, std::string_view stored) const {
    const std::size_t split = name.section.size();
    return stored.size() == split + 1 + name.key.size() && stored[split] == '\n' &&
           sameName(name.section, stored.substr(0, split)) &&
           sameName(name.key, stored.substr(split + 1));
}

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
            section = trimmed(line.substr(1, line.size() - 2));
            ini.sections_.insert(section);
            inSection = true;
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!inSection || equals == std::string_view::npos)
            continue;
        name = section;
        name += '\n';
        name += trimmed(line.substr(0, equals));
        // A key that occurs twice, in any letter case, keeps its first value and spelling.
        ini.values_.try_emplace(name, trimmed(line.substr(equals + 1)));
    }
    return ini;
}

bool IniFile::hasSection(std::string_view section) const {
    return sections_.find(section) != sections_.end();
}

bool IniFile::hasKey(std::string_view section, std::string_view key) const {
    return findValue(section, key) != nullptr;
}

const std::string* IniFile::findValue(std::string_view section, std::string_view key) const {
    const auto found = values_.find(EntryName{section, key});
    return found == values_.end() ? nullptr : &found->second;
}

const std::string& IniFile::readString(std::string_view section, std::string_view key) const {
    static const std::string missing;
    const std::string* value = findValue(section, key);
    return value ? *value : missing;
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
