#pragma once
// The first rows of a savers' spreadsheet as the batch will understand them, before anything is
// computed: what the desktop's batch dialog shows, refused rows and their reasons included.
#include "batch/saver_sheet.h"

#include <string>
#include <vector>

namespace quorvel {

struct BatchPreview {
    SheetLayout layout;
    std::vector<SheetRow> rows; // the first rows that hold anything
    long long rowCount = 0;     // every row that holds anything
};

// Opens the model on the data folder for its layout and reads up to `rows` rows. Throws
// FileError as runBatch does when the model or the spreadsheet cannot be used.
BatchPreview previewBatch(const std::string& model, const std::string& sheet,
                          const std::string& dataFolder, int rows, const std::string& choice = {});

} // namespace quorvel
