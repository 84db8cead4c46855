#pragma once
// The one way tables reach the main window's index grid `indice`: every launcher, reopening and
// table choice loads through it, so it can say which table the grid holds (the line a re-run
// prints on the tables it computed with) and parse each table file once however often a run
// reloads it (opening a month-by-month calculation loads tjmg.tab up to four times). A table
// loaded once is not copied at all: the grid itself is what a second load would give until it
// is changed or another table replaces it.
#include "common/grid.h"
#include "common/table_stamp.h"

#include <map>
#include <optional>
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
    // A table as parsed into an emptied grid, with the stamp of the file it came from.
    struct Parsed {
        FileStamp stamp;
        Grid grid;
    };
    // The table the grid holds untouched moves into the parsed tables (the grid is left to be
    // emptied), so that it is copied only when it is loaded again.
    void keepHeldTable();

    const std::string& dataDirectory_;
    Grid& indice_;
    std::string loaded_;
    std::map<std::string, Parsed> parsed_;
    // The table reload put into the grid: while the grid stays untouched, it holds that table.
    std::optional<LoadedTable> held_;
    int filesParsed_ = 0;
};

} // namespace quorvel
