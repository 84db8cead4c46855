#pragma once
// A workspace on a temporary folder holding an application-data folder and a program folder,
// with a recording user interface.
#include "core/support/recording_ui.h"
#include "core/support/temp_dir.h"
#include "shell/workspace.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace quorvel::test {

struct ShellFixture {
    TempDir root;
    RecordingUi ui;
    Workspace ws{ui};

    std::string appData() const { return root.path("appdata"); }
    std::string programFile() const { return root.path("program/quorvel"); }
    static std::string dataDir() { return "appdata/Quorvel/viduvida/"; }

    void writeData(std::string_view name, std::string_view bytes) const {
        root.write(dataDir() + std::string(name), bytes);
    }
    std::string readData(std::string_view name) const {
        return root.read(dataDir() + std::string(name));
    }
    void writeProgramFile(std::string_view name) const {
        root.write("program/" + std::string(name), "");
    }
    // Copies the files of tests/fixtures/shell/<folder> into the data directory.
    void copyFixture(std::string_view folder) const {
        namespace fs = std::filesystem;
        copyTree(fs::path(QUORVEL_FIXTURES) / "shell" / folder, root.path(dataDir()));
    }

    void create() { ws.FormCreate(programFile(), appData()); }
    // FormCreate and FormShow, as the program starts.
    bool start() {
        create();
        return ws.FormShow();
    }
};

} // namespace quorvel::test
