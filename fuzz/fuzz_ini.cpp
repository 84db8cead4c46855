// Parses arbitrary text with the INI reading rules and reads from it.
#include "common/ini.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto ini = quorvel::IniFile::parse(text);
    // The first line read as a section and key name exercises the case folding on any bytes.
    const auto newline = text.find('\n');
    const std::string_view name = text.substr(0, newline);
    (void)ini.hasSection(name);
    (void)ini.readString(name, name);
    (void)ini.readInteger(name, name);
    return 0;
}
