#pragma once
// INI reading: lines trimmed; empty lines and ";" comments ignored; "[name]" opens a section;
// "key=value" inside a section (both trimmed); lines before the first section ignored; section
// and key names case-insensitive; the first occurrence of a key wins; missing reads as "".
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace quorvel {

class IniFile {
public:
    IniFile() = default;
    // text is UTF-8 (convert a Windows-1252 file first).
    static IniFile parse(std::string_view text);

    bool hasSection(std::string_view section) const;
    bool hasKey(std::string_view section, std::string_view key) const;
    // The value lives as long as the file; a missing key reads as an empty text.
    const std::string& readString(std::string_view section, std::string_view key) const;
    // A missing or non-numeric value reads as 0.
    long long readInteger(std::string_view section, std::string_view key) const;

private:
    // Looked up by a string_view of the folded name, without a copy.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };
    // folded "section\nkey" -> value
    std::unordered_map<std::string, std::string, NameHash, std::equal_to<>> values_;
    std::unordered_set<std::string, NameHash, std::equal_to<>> sections_;
};

} // namespace quorvel
