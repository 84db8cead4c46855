/*
 * Decides whether the report's copy may be written at a path by comparing it with the data folder
 * once both are resolved. Outside the folder the path is accepted; directly inside, the file name
 * must be among the reports listed in the window registry. Nothing is written here.
 */
#include "report_output.h"

#include "command.h"
#include "common/paths.h"
#include "shell/window_registry.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace quorvel::cli {

namespace {

namespace fs = std::filesystem;

// Folds ASCII letters at least; the cast is needed because tolower is undefined for the negative
// values a char may hold in UTF-8 text.
bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

bool isReportName(std::string_view name) {
    for (const WindowEntry& entry : windowRegistry())
        for (const std::string_view report : entry.reports)
            if (sameNameIgnoringCase(report, name))
                return true;
    return false;
}

} // namespace

void checkReportOutput(const std::string& output, const std::string& dataFolder) {
    std::error_code outputError, folderError;
    // Links resolved, so that a link into the data folder counts as inside it.
    const fs::path target = fs::weakly_canonical(toPath(output), outputError);
    const fs::path folder = fs::weakly_canonical(toPath(dataFolder), folderError);
    if (outputError || folderError)
        throw UsageError("não foi possível verificar onde fica a saída " + output + ".");
    const fs::path relative = target.lexically_relative(folder);
    // Compares whole path parts, so a name like "..x" still counts as inside. The folder itself
    // gives "." and is inside too, while an empty result means there is no relative path, as
    // between two drives.
    const bool inside = !relative.empty() && *relative.begin() != "..";
    if (!inside)
        return;
    // The parent must be the data folder itself: a report's name in a sub-folder is refused.
    if (target.parent_path() == folder && isReportName(pathText(target.filename())))
        return;
    throw UsageError("a saída " + output + " fica na pasta de dados " + dataFolder +
                     ", onde só podem ser gravados os relatórios que o próprio programa grava; "
                     "escolha outro lugar.");
}

} // namespace quorvel::cli
