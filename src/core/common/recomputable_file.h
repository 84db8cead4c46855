#pragma once
// Files the program recomputes from a calculation at any time (the reports): replaced as
// writeFileAtomic replaces a file, through a temporary and a rename, so no reader ever sees half
// of one, but left to the system to flush. Losing the last report to a power cut loses no work:
// "Finalizar" or `quorvel-cli report` writes it again from the backup or the saved calculation,
// which writeFileAtomic forces to the disk.
#include <string>
#include <string_view>

namespace quorvel {

// Throws FileError.
void writeRecomputableFile(const std::string& path, std::string_view bytes);

} // namespace quorvel
