#pragma once
// Whole-file reads and atomic writes. Paths are UTF-8 text.
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

bool fileExists(const std::string& path);
bool directoryExists(const std::string& path);

// Reads the raw bytes; throws FileError when the file cannot be opened.
std::string readFileBytes(const std::string& path);

// Writes to a temporary file beside the target, flushes it and renames it over the target, so
// a crash or a full disk never leaves half a file where a good one was. Throws FileError.
void writeFileAtomic(const std::string& path, std::string_view bytes);

// Deletes a file; false when it could not (a missing file included).
bool removeFile(const std::string& path);

// Creates the folder with every missing parent; false when it cannot.
bool forceDirectories(const std::string& path);

// Folder + platform separator + name (no separator added when folder already ends with one).
std::string joinPath(const std::string& folder, const std::string& name);

// Splits bytes into text lines; CR LF, LF and a lone CR all end a line. A final line without
// an ending counts; a file ending in a line break gives no extra empty line.
std::vector<std::string> splitLines(std::string_view text);

} // namespace quorvel
