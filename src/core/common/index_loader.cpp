#include "common/index_loader.h"

#include "common/file_io.h"
#include "common/grid_file.h"
#include "common/paths.h"

#include <system_error>

namespace quorvel {

IndexLoader::IndexLoader(const std::string& dataDirectory, Grid& indice)
    : dataDirectory_(dataDirectory), indice_(indice) {}

void IndexLoader::reset() {
    loaded_.clear();
    indice_.clear();
    indice_.setRowCount(2);
    indice_.setColCount(1);
}

bool IndexLoader::reload(const std::string& tableFile) {
    reset();
    const std::string path = joinPath(dataDirectory_, tableFile);
    if (!fileExists(path))
        return false;
    std::error_code sizeError;
    std::error_code timeError;
    const std::uintmax_t size = std::filesystem::file_size(toPath(path), sizeError);
    const auto written = std::filesystem::last_write_time(toPath(path), timeError);
    const auto cached = parsed_.find(path);
    if (!sizeError && !timeError && cached != parsed_.end() && cached->second.size == size &&
        cached->second.written == written) {
        indice_ = cached->second.grid;
    } else {
        // Parsed into a copy of the emptied grid, so that a refused file leaves the grid empty.
        Grid grid = indice_;
        LoadFromFile(path, grid);
        ++filesParsed_;
        indice_ = grid;
        if (!sizeError && !timeError)
            parsed_.insert_or_assign(path, Parsed{size, written, std::move(grid)});
    }
    loaded_ = tableFile;
    return true;
}

void IndexLoader::loadOver(const std::string& tableFile) {
    LoadFromFile(joinPath(dataDirectory_, tableFile), indice_);
    ++filesParsed_;
    loaded_ = tableFile;
}

} // namespace quorvel
