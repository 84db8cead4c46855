/*
 * Reads the size and modification time of a table file, so that a grid loaded from it can later be
 * compared with the file.
 */
#include "common/table_stamp.h"

#include "common/paths.h"

#include <system_error>

namespace quorvel {

std::optional<FileStamp> fileStampOf(const std::string& path) {
    std::error_code sizeError;
    // Separate codes, so that the second query cannot clear an error of the first.
    std::error_code timeError;
    const std::uintmax_t size = std::filesystem::file_size(toPath(path), sizeError);
    const auto written = std::filesystem::last_write_time(toPath(path), timeError);
    if (sizeError || timeError)
        return std::nullopt;
    return FileStamp{size, written};
}

} // namespace quorvel
