#include "updater/file_name.h"

#include <array>
#include <cctype>
#include <string>

namespace quorvel {

namespace {

// The names Windows gives to devices, with or without an extension ("NUL.tab" is the device
// too): a table of that name would be written to the device, not to the data directory.
bool isDeviceName(std::string_view name) {
    static constexpr std::array<std::string_view, 7> kDevices = {
        "con", "prn", "aux", "nul", "conin$", "conout$", "clock$"};
    const std::string_view stem = name.substr(0, name.find('.'));
    std::string lower;
    for (const char c : stem)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Windows also ignores blanks before the extension: "NUL .tab" is the device.
    while (!lower.empty() && lower.back() == ' ')
        lower.pop_back();
    for (const std::string_view device : kDevices)
        if (lower == device)
            return true;
    // COM0..COM9 and LPT0..LPT9, also with the superscript digits ¹ ² ³ (UTF-8 C2 B9/B2/B3).
    if (lower.size() >= 4 && (lower.starts_with("com") || lower.starts_with("lpt"))) {
        const std::string_view digit = std::string_view(lower).substr(3);
        if (digit.size() == 1 && digit[0] >= '0' && digit[0] <= '9')
            return true;
        if (digit == "\xC2\xB9" || digit == "\xC2\xB2" || digit == "\xC2\xB3")
            return true;
    }
    return false;
}

} // namespace

bool isPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..")
        return false;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || c == ':' || byte < 0x20 || byte == 0x7F)
            return false;
        // Characters Windows does not allow in a file name.
        if (c == '<' || c == '>' || c == '"' || c == '|' || c == '?' || c == '*')
            return false;
    }
    // Windows drops trailing dots and blanks: "servidor.ini." would be servidor.ini there.
    if (name.back() == '.' || name.back() == ' ')
        return false;
    return !isDeviceName(name);
}

} // namespace quorvel
