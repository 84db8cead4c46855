#pragma once
// The one way tables reach the main window's index grid `indice`: every launcher, reopening and
// table choice loads through it, so it can say which table the grid holds (the line a re-run
// prints on the tables it computed with) and parse each table file once however often a run
// reloads it (opening a month-by-month calculation loads tjmg.tab up to four times).
#include "common/grid.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace quorvel {

class IndexLoader {
public:
    // Loads from the data directory (read at each load: the main window sets it after start).
    IndexLoader(const std::string& dataDirectory, Grid& indice);

    // Empties the grid: every cell, then 2 rows and 1 column; the grid holds no table.
    void reset();
    // reset, then the table file of the data directory loaded into the grid when it exists.
    // Returns whether it existed. Throws FileError as LoadFromFile (the grid then holds none).
    bool reload(const std::string& tableFile);
    // Loads the table file over what the grid holds, without emptying it first. Throws FileError
    // as LoadFromFile.
    void loadOver(const std::string& tableFile);

    // The table file the grid was last loaded from; empty when it holds none.
    const std::string& loadedTable() const { return loaded_; }
    // How many times a table file was read and parsed.
    int filesParsed() const { return filesParsed_; }

private:
    // A table as parsed into an emptied grid, with the size and time of the file it came from:
    // a file replaced since (the updater, "Aplicar Expurgos") is read again.
    struct Parsed {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type written;
        Grid grid;
    };

    const std::string& dataDirectory_;
    Grid& indice_;
    std::string loaded_;
    std::map<std::string, Parsed> parsed_;
    int filesParsed_ = 0;
};

} // namespace quorvel
