#pragma once
// "Executando ...": the progress window shown while a snapshot is composed.
#include "shell/window.h"
#include "shell/window_context.h"

#include <string>

namespace quorvel {

class ProgressWindow final : public WindowOf<ProgressWindow> {
public:
    explicit ProgressWindow(WindowContext& context);

    struct ProgressBar {
        int max = 100;
        int position = 0;
    };

    std::string Label1; // "Salvando: " + caption of the window being written
    ProgressBar PB;

    // Not a calculator: nothing of it is recorded in a snapshot.
    template <class V> void visit(V&&) {}

private:
};

} // namespace quorvel
