/*
 * Fills a data directory from a shipped folder without replacing anything already there. The
 * shipped tree is listed in full and sorted before the first write, then missing files are copied
 * one at a time, and the working tables are made last from the factory files in the target. That
 * order lets a single call on an empty directory deliver both planos2.ini and planos.ini. Without
 * a shipped folder the result is empty and no working table is made.
 */
#include "shell/data_seeding.h"

#include "common/errors.h"
#include "common/file_io.h"
#include "common/paths.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace quorvel {

namespace fs = std::filesystem;

namespace {
constexpr const char* kTablesInstalledMarker = "lista.tab";

// The working tables the program reads start as copies of their factory copies.
struct WorkingCopy {
    const char* factory;
    const char* working;
};
constexpr WorkingCopy kWorkingCopies[] = {{"planos2.ini", "planos.ini"},
                                          {"indice2.ini", "indice.ini"}};

// The source tree's data folder also holds how its tables were made (the generator, the
// published series and their notes); those stay beside the program and never reach a user.
bool isProvenanceFile(const fs::path& relative) {
    // Only the first path component counts: tools/x.py is held back, images/tools/x.png is not.
    const fs::path first = *relative.begin();
    return first == "tools" || first == "sources" || first == "SOURCES.md" ||
           first.string().starts_with(".");
}

} // namespace

std::vector<std::string> seedDataDirectory(const std::string& shippedFolder,
                                           const std::string& dataDirectory) {
    std::vector<std::string> copied;
    const fs::path source = toPath(shippedFolder);
    const fs::path target = toPath(dataDirectory);
    std::error_code ec;
    if (!fs::is_directory(source, ec))
        return copied;

    std::vector<fs::path> shipped;
    for (fs::recursive_directory_iterator it(source, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec) && !it->is_symlink(ec))
            shipped.push_back(it->path().lexically_relative(source));
    }
    // A failed step ends the loop just as the last entry does; ec tells the two apart, before
    // anything has been copied.
    if (ec)
        throw FileError("Não foi possível ler a pasta " + shippedFolder);
    // Directory iteration has no fixed order; sorting makes the copying order and the returned
    // list repeatable.
    std::sort(shipped.begin(), shipped.end());

    for (const fs::path& relative : shipped) {
        if (relative.filename() == kTablesInstalledMarker || isProvenanceFile(relative))
            continue;
        const fs::path destination = target / relative;
        if (fs::exists(destination, ec))
            continue;
        if (!forceDirectories(pathText(destination.parent_path())))
            throw FileError("Não foi possível criar a pasta " +
                            pathText(destination.parent_path()));
        writeFileAtomic(pathText(destination), readFileBytes(pathText(source / relative)));
        // The generic form has "/" on Windows too; its char8_t units are then copied into a plain
        // string.
        const std::u8string name = relative.generic_u8string();
        copied.emplace_back(name.begin(), name.end());
    }
    for (const WorkingCopy& copy : kWorkingCopies) {
        // Taken from the target, so a factory file the user already had is the one copied.
        const fs::path factory = target / copy.factory;
        const fs::path working = target / copy.working;
        if (fs::exists(working, ec) || !fs::is_regular_file(factory, ec))
            continue;
        writeFileAtomic(pathText(working), readFileBytes(pathText(factory)));
        copied.emplace_back(copy.working);
    }
    return copied;
}

} // namespace quorvel
