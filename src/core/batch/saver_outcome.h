#pragma once
// What the batch made of one row of the spreadsheet: the saver's figures and files, or why the
// row was refused.
#include "batch/saver_sheet.h"

#include <string>
#include <vector>

namespace quorvel {

// The figures of one saver's report, as the report prints them ("1.234,56").
struct SaverFigures {
    std::vector<std::string> differences; // one per ticked plan of the model; "" when left out
    std::string correction;               // the worksheet's total at the final month
    std::string interest;                 // the procedural interest on it
    std::string fees;                     // "0,00" without fees
    std::string total;                    // with interest and fees
};

struct SaverOutcome {
    Saver saver;
    bool computed = false;
    // Refused: why. Computed: what the wizard said on the way (a day above 28 taken as 28).
    std::string note;
    SaverFigures figures;
    std::string fileStem; // the report is fileStem + ".html", the calculation + ".exp30"
};

// The name of a saver's files, without extension: the row number in five digits or more, "_"
// and the name in letters and digits (at most 60). The number first keeps the names unique,
// sorted in the spreadsheet's order, and never a name the system reserves ("CON", "NUL").
std::string saverFileStem(long long line, const std::string& name);

} // namespace quorvel
