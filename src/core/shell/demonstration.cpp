/*
 * Builds the folders of one demonstration run by copying the examples into it.
 * prepareDemonstration looks for the examples' data folder first, so a wrong path fails before
 * anything is created; it then sets the run's paths and has copyFolder fill them.
 */
#include "shell/demonstration.h"

#include "common/app_folders.h"
#include "common/errors.h"
#include "common/file_io.h"
#include "common/paths.h"

#include <filesystem>
#include <system_error>

namespace quorvel {

namespace fs = std::filesystem;

namespace {

// Copies every regular file below `from` to the same place below `to`.
void copyFolder(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    for (fs::recursive_directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec))
            continue;
        // The path below the source is kept: from/a/b.ini goes to to/a/b.ini. Folders are made
        // only for the files in them, so an empty one is not reproduced.
        const fs::path target = to / it->path().lexically_relative(from);
        if (!forceDirectories(pathText(target.parent_path())))
            throw FileError("Não foi possível criar a pasta " + pathText(target.parent_path()));
        writeFileAtomic(pathText(target), readFileBytes(pathText(it->path())));
    }
    // Copying goes on during the walk, so files copied before a failed step stay in the target.
    if (ec)
        throw FileError("Não foi possível ler a pasta " + pathText(from));
}

} // namespace

std::string examplesFolder(const std::string& programFolder, const std::string& sourceTreeFolder) {
    return shippedFolder(kExamplesFolderVariable, "examples", programFolder, sourceTreeFolder);
}

DemonstrationFolders prepareDemonstration(const std::string& examplesFolder,
                                          const std::string& runFolder) {
    const fs::path examples = toPath(examplesFolder);
    std::error_code ec;
    if (!fs::is_directory(examples / "data", ec))
        throw FileError("Os exemplos da demonstração não foram encontrados em " + examplesFolder);

    DemonstrationFolders folders;
    folders.applicationData = joinPath(runFolder, "appdata");
    folders.dataDirectory = joinPath(joinPath(folders.applicationData, "Quorvel"), "viduvida");
    folders.calculations = joinPath(runFolder, "calculos");
    copyFolder(examples / "data", toPath(folders.dataDirectory));
    // Created explicitly because the examples may have no calculos folder, or an empty one, and
    // copyFolder would then create nothing.
    if (!forceDirectories(folders.calculations))
        throw FileError("Não foi possível criar a pasta " + folders.calculations);
    if (fs::is_directory(examples / "calculos", ec))
        copyFolder(examples / "calculos", toPath(folders.calculations));
    return folders;
}

} // namespace quorvel
