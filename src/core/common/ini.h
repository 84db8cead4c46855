#pragma once
// INI reading: lines trimmed; empty lines and ";" comments ignored; "[name]" opens a section;
// "key=value" inside a section (both trimmed); lines before the first section ignored; section
// and key names case-insensitive; the first occurrence of a key wins; missing reads as "".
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
    // The value, or nullptr when the key is missing: presence and value in one lookup.
    const std::string* findValue(std::string_view section, std::string_view key) const;
    // A missing or non-numeric value reads as 0.
    long long readInteger(std::string_view section, std::string_view key) const;

private:
    // A looked-up entry name, compared part by part, so a lookup copies nothing.
    struct EntryName {
        std::string_view section;
        std::string_view key;
    };
    // Hashes names that match without regard to case alike.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const;
        std::size_t operator()(const EntryName& name) const;
    };
    // Names match without regard to case (ASCII and the accented capitals of Latin-1).
    struct NameEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
        bool operator()(const EntryName& name, std::string_view stored) const;
        bool operator()(std::string_view stored, const EntryName& name) const {
            return (*this)(name, stored);
        }
    };
    // "section\nkey", as the file first spells it -> value
    std::unordered_map<std::string, std::string, NameHash, NameEqual> values_;
    std::unordered_set<std::string, NameHash, NameEqual> sections_;
};

} // namespace quorvel
