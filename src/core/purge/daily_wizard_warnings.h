#pragma once
// Values a reopened "Poupança Diária" calculation computes from exactly as the window would,
// though a user who saw them on the screen would not have meant them: a headless re-run prints
// one warning line for each, so that a figure that differs from an old printout has a reason.
#include "common/ini.h"

#include <string>
#include <vector>

namespace quorvel {

class DailyWizard;

// One Portuguese line per doubtful value of the restored wizard: interest periods whose final
// date comes before the initial one (they count 0 %), and fees ticked with an amount that is
// not a number in the saved file (they count 0). snapshot is the file the wizard was restored
// from.
std::vector<std::string> dailyWizardWarnings(const DailyWizard& form, const IniFile& snapshot);

} // namespace quorvel
