#include "common/index_loader.h"

#include "common/file_io.h"
#include "common/grid_file.h"
#include "common/paths.h"

namespace quorvel {

IndexLoader::IndexLoader(const std::string& dataDirectory, Grid& indice)
    : dataDirectory_(dataDirectory), indice_(indice) {}

void IndexLoader::reset() {
    keepHeldTable();
    loaded_.clear();
    indice_.clear();
    indice_.setRowCount(2);
    indice_.setColCount(1);
}

void IndexLoader::keepHeldTable() {
    if (held_ && held_->untouched(indice_))
        parsed_.insert_or_assign(held_->path, Parsed{held_->stamp, std::move(indice_)});
    held_.reset();
}

bool IndexLoader::reload(const std::string& tableFile) {
    const std::string path = joinPath(dataDirectory_, tableFile);
    if (!fileExists(path)) {
        reset();
        return false;
    }
    const std::optional<FileStamp> stamp = fileStampOf(path);
    if (held_ && held_->heldBy(indice_, path, stamp)) {
        loaded_ = tableFile;
        return true;
    }
    reset();
    const auto cached = parsed_.find(path);
    if (stamp && cached != parsed_.end() && cached->second.stamp == *stamp) {
        indice_ = cached->second.grid;
    } else {
        // Parsed into a copy of the emptied grid, so that a refused file leaves the grid empty.
        Grid grid = indice_;
        LoadFromFile(path, grid);
        ++filesParsed_;
        indice_ = std::move(grid);
    }
    if (stamp)
        held_ = LoadedTable{path, *stamp, indice_.revision()};
    loaded_ = tableFile;
    return true;
}

void IndexLoader::loadOver(const std::string& tableFile) {
    // The grid keeps what it holds, so a table it holds untouched is kept as a copy.
    if (held_ && held_->untouched(indice_))
        parsed_.insert_or_assign(held_->path, Parsed{held_->stamp, indice_});
    held_.reset();
    LoadFromFile(joinPath(dataDirectory_, tableFile), indice_);
    ++filesParsed_;
    loaded_ = tableFile;
}

} // namespace quorvel
