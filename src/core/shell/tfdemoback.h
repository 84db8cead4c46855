#pragma once
// "Executando ...": the progress window shown while a snapshot is composed.
#include "shell/window.h"

#include <string>

namespace quorvel {

class Workspace;

class TFDemoback : public Window {
public:
    explicit TFDemoback(Workspace& ws);

    struct ProgressBar {
        int max = 100;
        int position = 0;
    };

    std::string Label1; // "Salvando: " + caption of the window being written
    ProgressBar PB;

    // Not a calculator: nothing of it is recorded in a snapshot.
    template <class V> void visit(V&&) {}

private:
    [[maybe_unused]] Workspace& ws_;
};

} // namespace quorvel
