/*
 * Sends a calculation file to the reader for its extension. openDocument handles .exp30 and .e12
 * itself and asks configuredWindowOfFile about the others; a kind neither knows ends in FileError.
 */
#include "shell/open_document.h"

#include "common/errors.h"
#include "common/file_io.h"
#include "common/paths.h"
#include "configured/configured_wizard.h"
#include "shell/backup.h"
#include "shell/snapshot.h"
#include "shell/workspace.h"

#include <cctype>

namespace quorvel {

namespace {

std::string lowerExtension(const std::string& path) {
    std::string extension = pathText(toPath(path).extension());
    // tolower is undefined for negative values, which a non-ASCII byte can have as plain char.
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}

} // namespace

std::string notACalculationMessage(const std::string& path) {
    return "O arquivo " + path + " não é um cálculo que o programa abra.";
}

void openDocument(Workspace& ws, const std::string& path) {
    const std::string extension = lowerExtension(path);
    if (extension == ".exp30" || extension == ".e12") {
        // Both readers take a missing file for an empty one; a file named here must exist.
        if (!fileExists(path))
            throw FileError("Não foi possível abrir o arquivo " + path);
        if (extension == ".exp30")
            openAndRerun(ws, path);
        else
            Abrir1Click(ws, path);
        return;
    }
    if (const auto name = configuredWindowOfFile(path)) {
        // The cast is unchecked: the name must belong to a window that exists in the workspace and
        // is a ConfiguredWizard.
        static_cast<ConfiguredWizard&>(*ws.findWindow(*name)).abrirarq(path);
        return;
    }
    throw FileError(notACalculationMessage(path));
}

} // namespace quorvel
