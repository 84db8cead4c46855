#pragma once
// A calculation of examples/calculos finished as the program finishes it: a workspace started on
// a copy of the example data directory, the file opened as the desktop opens it, and its window
// walked to "Finalizar". The window's finished state and the report it wrote stay for the test
// to read.
#include "common/cp1252.h"
#include "common/file_io.h"
#include "core/support/recording_ui.h"
#include "core/support/temp_dir.h"
#include "shell/saved_calculation.h"
#include "shell/window_registry.h"
#include "shell/workspace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace quorvel::test {

class FinishedExample {
public:
    TempDir root;
    RecordingUi ui;
    Workspace ws{ui};

    // `example` of examples/calculos on examples/data.
    explicit FinishedExample(const std::string& example)
        : FinishedExample(examplesFolder() / "data", examplesFolder() / "calculos" / example) {}
    // Any calculation file on a copy of the data folder `data` (a case of tests/cases).
    FinishedExample(const std::filesystem::path& data, const std::filesystem::path& calculation)
        : example_(utf8Text(calculation.filename())) {
        copyTree(data, utf8Path(root.path("dados")));
        copyTree(calculation, utf8Path(root.path("calculos/" + example_)));
        ws.FormCreate(root.path("program/quorvel"), root.path("appdata"));
        ws.meudir = root.path("dados");
        ws.FormShow();
    }

    // Opens the example and finishes it in the window of class W; `statement` asks for the debt
    // statement as `quorvel-cli report --demonstrativo` does. A snapshot re-runs as it opens
    // ("Versão atual"), so it is finished again only to add the statement.
    template <class W> W& finish(bool statement = false) {
        openDocument(ws, root.path("calculos/" + example_));
        W& window = ws.window<W>();
        if (example_.ends_with(".exp30") && !statement)
            return window;
        ws.statementChoice.include = statement;
        const WindowEntry* entry = findWindowEntry(savedNameOf<W>());
        if (!entry) {
            ADD_FAILURE() << "no registry entry for " << savedNameOf<W>();
            return window;
        }
        if (const FinishFailure failure = entry->finish(window))
            ADD_FAILURE() << example_ << ": " << *failure;
        return window;
    }

    // The report the calculator wrote into the data directory, as UTF-8.
    std::string report(const std::string& fileName) const {
        return cp1252ToUtf8(readFileBytes(ws.dataPath(fileName)));
    }

private:
    static std::filesystem::path examplesFolder() {
        return std::filesystem::path(QUORVEL_SOURCE_DIR) / "examples";
    }

    std::string example_;
};

} // namespace quorvel::test
