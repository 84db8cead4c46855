#pragma once
// Writing a wizard's backup file (temp2diaria.back, temp3.back, ...) in the data directory.
#include <functional>
#include <string>

namespace quorvel {

class Workspace;

// Replaces the backup at path with the text compose() returns (UTF-8, written in Windows-1252),
// forced to the disk. A headless re-run writes none and composes none
// (Workspace::headlessRerun). Throws FileError.
void writeBackupFile(const Workspace& ws, const std::string& path,
                     const std::function<std::string()>& compose);

} // namespace quorvel
