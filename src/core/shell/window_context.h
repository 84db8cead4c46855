#pragma once
// What the main window lends the windows it creates: the screen, the data directory, the index
// grid and the two tables every purge calculator reads, and the main window's own routines
// (backups, earlier-version files, snapshot composition) that some buttons of a wizard run.
// A window reaches its siblings only through their saved names on the screen.
#include "common/file_io.h"
#include "common/grid.h"
#include "common/index_loader.h"
#include "shell/user_interface.h"

#include <string>

namespace quorvel {

class Workspace;

struct WindowContext {
    UserInterface& ui;
    // The data directory (`meudir`), without a trailing separator.
    const std::string& dataDirectory;
    // The main window's index grid `indice`, loaded by the launchers.
    Grid& indice;
    // The loader of `indice`, which every launcher and table choice loads through.
    IndexLoader& indexTables;
    // The plan table (planos.ini, edited in "Incluir Expurgo").
    Grid& plans;
    // The index override table (indice.ini, edited in "Aplicar Expurgos").
    Grid& overrides;
    // The main window, for its routines only.
    Workspace& mainWindow;

    std::string dataPath(const std::string& fileName) const {
        return joinPath(dataDirectory, fileName);
    }
};

} // namespace quorvel
