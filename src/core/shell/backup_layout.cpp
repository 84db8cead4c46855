/*
 * Describes wizard backups as sequences of items and checks a file's lines against such a sequence
 * before it is loaded. The check only walks and counts: a plain item takes one line, while plans
 * and grids start with a count that says how many lines to skip.
 */
#include "shell/backup_layout.h"

#include "common/conventions.h"
#include "common/errors.h"
#include "shell/snapshot.h"

namespace quorvel {

namespace {
constexpr BackupItem kLine = BackupItem::Line;
constexpr BackupItem kPlans = BackupItem::Plans;
constexpr BackupItem kGrid = BackupItem::Grid;
} // namespace

BackupLayout purgeWizardItems() {
    return {kPlans, kGrid, kGrid, kGrid, kLine, kLine, kLine, kLine, kGrid, kGrid, kLine, kGrid};
}

BackupLayout stateWizardItems() {
    return {kPlans, kGrid, kGrid, kGrid, kLine, kLine, kLine, kLine, kGrid, kLine, kGrid};
}

BackupLayout withLines(BackupLayout items, int lines) {
    // The count must not be negative, as it is cast to an unsigned size.
    items.insert(items.end(), static_cast<std::size_t>(lines), kLine);
    return items;
}

void requireWholeLayout(const std::vector<std::string>& lines, const BackupLayout& layout,
                        std::size_t required, int listedPlans, const std::string& path) {
    // Item numbers as the layouts count them: the marker is item 1, the plan flags item 3.
    int itemNumber = 1;
    std::size_t next = 1;
    // Always throws, so the code after a call may rely on the line being there.
    const auto cut = [&](const std::string& where) {
        throw FileError("O arquivo " + path + " está incompleto (cortado): termina " + where +
                        ", na linha " + std::to_string(lines.size()) + ". Nada foi aberto.");
    };
    // A count line and the lines it announces.
    const auto countedLines = [&](const char* what, long long least) {
        if (next >= lines.size())
            cut("antes do item " + std::to_string(itemNumber) + " (" + what + ")");
        long long count = 0;
        try {
            count = strToInt(lines[next]);
        } catch (const ConversionError&) {
            // Below every least value used here, so text that is no number gets the same error as
            // a bad count.
            count = -1;
        }
        if (count < least || count > kMaxGridRows)
            throw FileError("O arquivo " + path + " está danificado: a linha " +
                            std::to_string(next + 1) + " (item " + std::to_string(itemNumber) +
                            ", " + what + ") deveria trazer uma contagem e traz \"" +
                            lines[next].substr(0, 20) + "\". Nada foi aberto.");
        ++next;
        return static_cast<std::size_t>(count);
    };
    for (std::size_t i = 0; i < required && i < layout.size(); ++i) {
        ++itemNumber;
        std::size_t following = 0;
        switch (layout[i]) {
        case BackupItem::Line:
            if (next >= lines.size())
                cut("antes do item " + std::to_string(itemNumber));
            ++next;
            continue;
        case BackupItem::Plans:
            following = countedLines("quantidade de planos", 0);
            // More plans than the wizard lists ends the check without an error; the later items
            // stay unchecked and the caller has to deal with that case.
            if (following > static_cast<std::size_t>(listedPlans))
                return;
            // Plans take two item numbers, the count and the flags, so a cut among the flags is
            // reported as item 3.
            ++itemNumber;
            break;
        case BackupItem::Grid:
            // A grid's count is one more than the lines after it: 5 announces 4. The minimum of 1
            // keeps this subtraction from wrapping.
            following = countedLines("linhas de uma grade", 1) - 1;
            break;
        }
        // next never passes the end of lines, so the unsigned difference cannot wrap.
        if (lines.size() - next < following)
            cut("no meio do item " + std::to_string(itemNumber));
        next += following;
    }
}

} // namespace quorvel
