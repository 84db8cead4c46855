#pragma once
// Whole-file reads and atomic writes. Paths are UTF-8 text.
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

bool fileExists(const std::string& path);
bool directoryExists(const std::string& path);

// Throws FileError (naming the file) when the file is larger than maxBytes.
void requireFileSizeAtMost(const std::string& path, long long maxBytes);

// Reads the raw bytes; throws FileError when the file cannot be opened.
std::string readFileBytes(const std::string& path);

// Writes to a temporary file beside the target, forces it to the disk and renames it over the
// target, so a crash, a power loss or a full disk never leaves half a file where a good one
// was. Throws FileError.
void writeFileAtomic(const std::string& path, std::string_view bytes);

// Deletes a file; false when it could not (a missing file included).
bool removeFile(const std::string& path);

// Writes the bytes to a new temporary file beside path (a short name of its own, "~qv" + digits
// + ".tmp") and forces it to the disk; the temporary's path. Throws FileError naming path.
std::string writeTemporaryBeside(const std::string& path, std::string_view bytes);

// Forces the folder's entries (the renames done in it) to the disk; nothing on Windows.
void syncFolderEntries(const std::string& folder);

// The names the atomic writes give their temporaries ("~qv" + digits + ".tmp", and the
// "NAME.tmpNNNNNN" of earlier versions): a file of such a name is a write cut short, never a
// table.
bool isTemporaryFileName(std::string_view name);
// Removes from folder the temporaries of writes cut short that are at least minimumAge old
// (younger ones may belong to a write in progress); the names removed. A replacement of several
// files that a killed program left half done is finished first (finishInterruptedReplacement);
// the temporaries its journal still names are new tables and are never removed.
std::vector<std::string> removeStaleTemporaryFiles(const std::string& folder,
                                                   std::chrono::seconds minimumAge);

// Creates the folder with every missing parent; false when it cannot.
bool forceDirectories(const std::string& path);

// Folder + platform separator + name (no separator added when folder already ends with one).
std::string joinPath(const std::string& folder, const std::string& name);

// Splits bytes into text lines; CR LF, LF and a lone CR all end a line. A final line without
// an ending counts; a file ending in a line break gives no extra empty line.
std::vector<std::string> splitLines(std::string_view text);

} // namespace quorvel
