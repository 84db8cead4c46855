#pragma once
// The openings of the purge wizards' own calculation files, as their "Abrir" and the
// "Versões anteriores" items run them: an ".e12" (which does not say which wizard wrote it, so
// a caller chooses) and an ".ejf". The window registry lists them under their wizards.
#include <string>
#include <string_view>

namespace quorvel {

class Workspace;

// "Abrir" of the daily wizard: a state file (first line "estados") opens in the state
// judicial-debt wizard, a daily version ("Vers 1.2", "Vers 1.21", "Vers 1.22") in the daily
// wizard; any other file is refused.
std::string_view openDailyOrStateFile(Workspace& ws, const std::string& path);
// The same, for a file that must be a state file.
std::string_view openStateFile(Workspace& ws, const std::string& path);
// The month-by-month wizard under the court's caption (its launcher first), then "Abrir" and
// the table choice. The PR courts, which the table choice leaves alone, compute on the table
// their launcher loads.
std::string_view openSaoPauloMonthlyFile(Workspace& ws, const std::string& path);
std::string_view openMinasMonthlyFile(Workspace& ws, const std::string& path);
std::string_view openParanaMonthlyFile(Workspace& ws, const std::string& path);
std::string_view openParanaUnpurgedMonthlyFile(Workspace& ws, const std::string& path);
// "Versões anteriores" > "Justiça Federal".
std::string_view openFederalFile(Workspace& ws, const std::string& path);

} // namespace quorvel
