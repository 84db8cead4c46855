#pragma once
// A workspace whose data directory is a temporary folder: its own fresh one, removed with
// everything in it when the object goes away, or a folder shared with another workspace (a
// calculation saved by one and reopened by the next). `Ui` is the user interface the workspace
// talks to: the recording one in tests, a silent one in benchmarks.
#include "core/support/temp_dir.h"
#include "shell/workspace.h"

#include <optional>

namespace quorvel::test {

template <class Ui> class TempWorkspace {
    std::optional<TempDir> own_; // first, so the folder outlives the workspace
    const TempDir* folder_;

public:
    // A workspace on a fresh folder of its own.
    TempWorkspace() : own_(std::in_place), folder_(&*own_) { ws.meudir = folder_->path(); }
    // A workspace on `shared`, which outlives it.
    explicit TempWorkspace(const TempDir& shared) : folder_(&shared) {
        ws.meudir = folder_->path();
    }
    TempWorkspace(const TempWorkspace&) = delete;
    TempWorkspace& operator=(const TempWorkspace&) = delete;

    // The data directory.
    const TempDir& dataDir() const { return *folder_; }

    Ui ui;
    Workspace ws{ui};
};

} // namespace quorvel::test
