#pragma once
// The line layouts of the earlier-version calculation files (".e12" of layouts D, M and S,
// ".ejf" of layout F): a fixed sequence of items after the marker line, where an item is one
// line, a plan count followed by that many flags, or a grid block (a row count followed by that
// many rows less one). A file that ends before its layout does was cut short: read on, its
// missing lines would come back empty and the calculation would give other figures.
#include <string>
#include <vector>

namespace quorvel {

enum class BackupItem {
    Line,  // a flag or a text
    Plans, // item 2 and its flags (item 3)
    Grid,  // a grid block
};

using BackupLayout = std::vector<BackupItem>;

// Items 2 to 14 of layouts D, M and F.
BackupLayout purgeWizardItems();
// Items 2 to 13 of layout S (no amortization grid).
BackupLayout stateWizardItems();
// `items` followed by `lines` single lines.
BackupLayout withLines(BackupLayout items, int lines);

// Throws FileError naming `path`, the line and the item where `lines` (the marker first) ends
// before the first `required` items of `layout` are complete, or where a count line is not a
// count. Lines after the layout are not looked at; nor is a file that lists more plans than the
// window's `listedPlans`, which the reader refuses with its own message.
void requireWholeLayout(const std::vector<std::string>& lines, const BackupLayout& layout,
                        std::size_t required, int listedPlans, const std::string& path);

} // namespace quorvel
