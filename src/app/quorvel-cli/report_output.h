#pragma once
// Where `report -o` may write its copy of the report.
#include <string>

namespace quorvel::cli {

// Anywhere outside the data folder; inside it (sub-folders included) only under the name of a
// report the program itself writes there, so that no table, setting or saved calculation of the
// folder is overwritten with HTML. Throws UsageError naming the output otherwise.
void checkReportOutput(const std::string& output, const std::string& dataFolder);

} // namespace quorvel::cli
