#pragma once
// Collecting the tables of a folder to build a package from them.
#include "updater/package.h"

#include <string>
#include <vector>

namespace quorvel {

// Every regular file directly in folder (sub-folders are not entered), sorted by name, with
// its raw bytes as contents. The temporaries of writes cut short (isTemporaryFileName) are not
// tables: they are left out and their names, sorted, added to skipped when given. The update
// server setting (servidor.ini) and the lock and journal of table replacements belong to this
// computer and are left out too. Throws
// FileError when the folder or a file cannot be read.
std::vector<PackageFile> readPackageFolder(const std::string& folder,
                                           std::vector<std::string>* skipped = nullptr);

} // namespace quorvel
