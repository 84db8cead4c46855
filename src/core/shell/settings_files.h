#pragma once
// The small settings files of the data directory: font.ini (report font), cabecalho.dat and
// rodape.dat (report header and footer lines). Windows-1252 text with CR LF.
#include "common/file_io.h"
#include "common/grid_file.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// Settings files read at start larger than this are refused: the real ones are a few kilobytes,
// and a damaged or foreign file of that size would stall the start and fill the plan lists with
// millions of rows. Index tables have their own limit, kMaxTableFileBytes (grid_file.h).
constexpr long long kMaxSettingsFileBytes = 256LL * 1024;

// The lines of a Windows-1252 text file, as UTF-8.
std::vector<std::string> textLines(std::string_view fileBytes);

struct FontIniSettings {
    std::optional<std::string> family; // none when the file has no first line
    std::string size;                  // "8" unless the second line holds a digit
};

// font.ini: line 1 the family, line 2 the size in points; a size without any digit reads "8".
FontIniSettings parseFontIni(std::string_view fileBytes);
// The two lines of font.ini; a size without any digit is written as "8".
std::string fontIniBytes(const std::string& family, const std::string& size);

} // namespace quorvel
