#pragma once
// A saved calculation ticks its plans by their position in the plan list, which the plan table
// fills. When the plan table the re-run computes with no longer holds the ticked plan at that
// position (planos.ini edited, missing or unreadable), the calculation would silently run with
// another plan or without it: it is refused instead, naming the plan.
#include "common/grid.h"

#include <string>
#include <vector>

namespace quorvel {

class Workspace;

// Throws the FileError that refuses `path` because the plan `plan`, ticked in `window`, is not
// in the plan table used: the one the calculation carries (`savedTable`) or the data folder's
// planos.ini. `positionExists` tells whether the table has a plan at that position at all.
[[noreturn]] void refuseTickedPlan(const Workspace& ws, const std::string& path,
                                   const std::string& plan, const std::string& window,
                                   bool positionExists, bool savedTable);

// The plans ticked in an earlier-version file (layouts D, M, S and F, whose lines, marker
// first, have been checked whole) against the plan table `plans`: the plan grid saved after the
// ticks names each ticked plan and its month, which must be the table's at that position.
// Throws FileError (refuseTickedPlan) otherwise. A file that ticks more plans than the table
// has is left to the reader, which refuses it with its own message.
void requireTickedPlansInTable(const Workspace& ws, const std::vector<std::string>& lines,
                               const Grid& plans, const std::string& window,
                               const std::string& path);

} // namespace quorvel
