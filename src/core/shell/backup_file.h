#pragma once
// Writing a wizard's backup file (temp2diaria.back, temp3.back, ...) in the data directory.
#include <string>
#include <string_view>

namespace quorvel {

class Workspace;

// Replaces the backup at path, forced to the disk; a headless re-run writes none
// (Workspace::writesBackups). Throws FileError.
void writeBackupFile(const Workspace& ws, const std::string& path, std::string_view bytes);

} // namespace quorvel
