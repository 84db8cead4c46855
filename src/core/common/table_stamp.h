#pragma once
// Whether a grid still holds exactly what loading a table file gave it: the same file (its
// size and modification time unchanged) and the grid untouched since (its revision unchanged).
// A file replaced since (the updater, "Aplicar Expurgos") or a grid changed since is loaded
// again.
#include "common/grid.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace quorvel {

struct FileStamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written;
    bool operator==(const FileStamp&) const = default;
};

// Nothing when the file system cannot tell: such a file is read at every load.
std::optional<FileStamp> fileStampOf(const std::string& path);

// A table file loaded into a grid: the file's stamp taken before it was read, and the grid's
// revision right after the load.
struct LoadedTable {
    std::string path;
    FileStamp stamp;
    unsigned long long revision = 0;

    bool untouched(const Grid& grid) const { return revision == grid.revision(); }
    // Whether loading the file of path, with the stamp it has now, would give the grid what it
    // holds.
    bool heldBy(const Grid& grid, const std::string& filePath,
                const std::optional<FileStamp>& stampNow) const {
        return filePath == path && stampNow == stamp && untouched(grid);
    }
};

} // namespace quorvel
