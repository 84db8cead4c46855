#pragma once
// Writing a wizard's backup file (temp2diaria.back, temp3.back, ...) in the data directory.
#include <functional>
#include <string>

namespace quorvel {

class Workspace;

// Whether a wizard's backup is written now: not in a headless re-run (Workspace::headlessRerun),
// nor while an opened calculation is re-run (Workspace::rerunningOpened).
bool writesBackups(const Workspace& ws);
// Replaces the backup at path with the text compose() returns (UTF-8, written in Windows-1252),
// forced to the disk. When writesBackups is false it writes none and composes none. Throws
// FileError.
void writeBackupFile(const Workspace& ws, const std::string& path,
                     const std::function<std::string()>& compose);

} // namespace quorvel
