/*
 * Builds its warnings in three passes over the restored window: the date pairs of STJuros, those
 * of Jmes, then the fee amount. The grids are judged as they stand in the form, while the fee is
 * judged by its text in the snapshot and the form supplies the figure that counts.
 * DailyWizard::rerunWarnings puts these lines after the ones its base class gives.
 */
#include "purge/daily_wizard_warnings.h"

#include "common/conventions.h"
#include "common/dates.h"
#include "purge/daily_wizard.h"
#include "shell/window_registry.h"

#include <algorithm>
#include <optional>

namespace quorvel {

namespace {

std::optional<double> dateIn(const std::string& text) {
    // Text without a digit and text that strToDate rejects both end as "no date", so a half-filled
    // row is skipped instead of stopping the run.
    if (!checkinteiro(text))
        return std::nullopt;
    try {
        return strToDate(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Rows of an interest grid (initial date, final date, rate) whose dates run backwards.
void reversedPeriods(const Grid& grid, const char* gridName, std::vector<std::string>& warnings) {
    for (int r = 1; r < grid.rowCount(); ++r) {
        const std::optional<double> from = dateIn(grid.cell(0, r));
        const std::optional<double> to = dateIn(grid.cell(1, r));
        // Equal dates pass: only a final date strictly before the initial one gives a line.
        if (from && to && *to < *from)
            warnings.push_back("aviso: na grade de juros " + std::string(gridName) + ", linha " +
                               std::to_string(r) + ", a data final " + grid.cell(1, r) +
                               " é anterior à inicial " + grid.cell(0, r) +
                               "; o período conta 0%.");
    }
}

// An amount as typed: digits with "." and "," (and a sign), nothing else.
bool isAmountText(const std::string& text) {
    // The digit test is needed because all_of is true for an empty text. "1.234,56" passes, "10%"
    // does not.
    return checkinteiro(text) && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || c == '.' || c == ',' || c == '-' || c == ' ';
           });
}

} // namespace

std::vector<std::string> dailyWizardWarnings(const DailyWizard& form, const IniFile& snapshot) {
    std::vector<std::string> warnings;
    reversedPeriods(form.STJuros, "STJuros", warnings);
    reversedPeriods(form.Jmes, "Jmes", warnings);
    const std::string section(savedNameOf<DailyWizard>());
    const std::string savedFee = snapshot.readString(section, "Ehono");
    // The saved text is tested, not Ehono, because Ehono already holds the value the calculation
    // uses. Without a ticked fee kind no fee is counted, so there is nothing to warn about.
    if (form.Chono.checked && (form.Rpor.checked || form.Rvalor.checked) && !isAmountText(savedFee))
        warnings.push_back("aviso: os honorários estão marcados, mas o valor gravado \"" +
                           savedFee + "\" não é um número; eles contam " + form.Ehono.text() + ".");
    return warnings;
}

std::vector<std::string> DailyWizard::rerunWarnings(const IniFile& snapshot) const {
    std::vector<std::string> warnings = PurgePages::rerunWarnings(snapshot);
    for (std::string& warning : dailyWizardWarnings(*this, snapshot))
        warnings.push_back(std::move(warning));
    return warnings;
}

} // namespace quorvel
