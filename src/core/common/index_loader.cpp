#include "common/index_loader.h"

#include "common/file_io.h"
#include "common/grid_file.h"
#include "common/paths.h"

#include <system_error>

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

std::optional<IndexLoader::FileStamp> IndexLoader::stampOf(const std::string& path) {
    std::error_code sizeError;
    std::error_code timeError;
    const std::uintmax_t size = std::filesystem::file_size(toPath(path), sizeError);
    const auto written = std::filesystem::last_write_time(toPath(path), timeError);
    if (sizeError || timeError)
        return std::nullopt;
    return FileStamp{size, written};
}

bool IndexLoader::holdsUnchanged(const std::string& path, const FileStamp& stamp) const {
    return held_ && held_->path == path && held_->stamp == stamp &&
           held_->revision == indice_.revision();
}

void IndexLoader::keepHeldTable() {
    if (held_ && held_->revision == indice_.revision())
        parsed_.insert_or_assign(held_->path, Parsed{held_->stamp, std::move(indice_)});
    held_.reset();
}

bool IndexLoader::reload(const std::string& tableFile) {
    const std::string path = joinPath(dataDirectory_, tableFile);
    if (!fileExists(path)) {
        reset();
        return false;
    }
    const std::optional<FileStamp> stamp = stampOf(path);
    if (stamp && holdsUnchanged(path, *stamp)) {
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
        held_ = Held{path, *stamp, indice_.revision()};
    loaded_ = tableFile;
    return true;
}

void IndexLoader::loadOver(const std::string& tableFile) {
    // The grid keeps what it holds, so a table it holds untouched is kept as a copy.
    if (held_ && held_->revision == indice_.revision())
        parsed_.insert_or_assign(held_->path, Parsed{held_->stamp, indice_});
    held_.reset();
    LoadFromFile(joinPath(dataDirectory_, tableFile), indice_);
    ++filesParsed_;
    loaded_ = tableFile;
}

} // namespace quorvel
