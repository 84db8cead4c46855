#pragma once
// Collecting the tables of a folder to build a package from them.
#include "updater/package.h"

#include <string>
#include <vector>

namespace quorvel {

// Every regular file directly in folder (sub-folders are not entered), sorted by name, with
// its raw bytes as contents. The temporaries of writes cut short (isTemporaryFileName) are not
// tables: they are left out and their names, sorted, added to skipped when given. Throws
// FileError when the folder or a file cannot be read.
std::vector<PackageFile> readPackageFolder(const std::string& folder,
                                           std::vector<std::string>* skipped = nullptr);

} // namespace quorvel
