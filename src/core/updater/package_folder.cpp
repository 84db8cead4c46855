#include "updater/package_folder.h"

#include "common/errors.h"
#include "common/file_io.h"
#include "common/paths.h"
#include "common/staged_files.h"
#include "updater/update_server.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace quorvel {
namespace fs = std::filesystem;

namespace {

// Files of this computer's data folder that are no tables: the update server setting (which
// every install refuses) and the bookkeeping of table replacements.
bool isLocalFile(std::string_view name) {
    return isServerSettingsFile(name) || name == kFolderLockFile || name == kReplacementJournal;
}

} // namespace

std::vector<PackageFile> readPackageFolder(const std::string& folder,
                                           std::vector<std::string>* skipped) {
    const fs::path root = toPath(folder);
    std::error_code ec;
    fs::directory_iterator entries(root, ec);
    if (ec)
        throw FileError("Não foi possível ler a pasta " + folder);
    std::vector<PackageFile> files;
    for (const fs::directory_entry& entry : entries) {
        if (!entry.is_regular_file(ec))
            continue;
        PackageFile file;
        file.name = pathText(entry.path().filename());
        // What a write cut short left behind is not a table.
        if (isTemporaryFileName(file.name)) {
            if (skipped)
                skipped->push_back(file.name);
            continue;
        }
        if (isLocalFile(file.name))
            continue;
        file.contents = readFileBytes(joinPath(folder, file.name));
        files.push_back(std::move(file));
    }
    if (skipped)
        std::sort(skipped->begin(), skipped->end());
    std::sort(files.begin(), files.end(),
              [](const PackageFile& a, const PackageFile& b) { return a.name < b.name; });
    return files;
}

} // namespace quorvel
