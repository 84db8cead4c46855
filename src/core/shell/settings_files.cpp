/*
 * Decodes Windows-1252 settings text into UTF-8 lines and encodes font.ini back; parsing and
 * writing pass the size through the same check, so both fall back alike.
 */
#include "shell/settings_files.h"

#include "common/conventions.h"
#include "common/cp1252.h"
#include "common/errors.h"
#include "common/file_io.h"
#include "common/paths.h"

#include <filesystem>
#include <system_error>

namespace quorvel {

namespace {
constexpr const char* kDefaultFontSize = "8";

std::string acceptedSize(const std::string& size) {
    // Any digit is enough and the text is kept whole: "12pt" stays "12pt", "abc" becomes "8".
    return checkinteiro(size) ? size : kDefaultFontSize;
}
} // namespace

std::vector<std::string> textLines(std::string_view fileBytes) {
    return splitLines(cp1252ToUtf8(fileBytes));
}

FontIniSettings parseFontIni(std::string_view fileBytes) {
    const std::vector<std::string> lines = textLines(fileBytes);
    FontIniSettings font;
    if (!lines.empty())
        font.family = lines[0];
    // With no second line, the empty string fails the check and yields "8".
    font.size = acceptedSize(lines.size() > 1 ? lines[1] : std::string());
    return font;
}

std::string fontIniBytes(const std::string& family, const std::string& size) {
    return utf8ToCp1252(family) + "\r\n" + utf8ToCp1252(acceptedSize(size)) + "\r\n";
}

} // namespace quorvel
