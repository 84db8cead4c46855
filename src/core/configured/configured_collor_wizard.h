#pragma once
// The configured-savings wizard with Collor I and II (Março/91, month table mes2.tab).
#include "shell/window.h"
#include "shell/window_context.h"

namespace quorvel {

class ConfiguredCollorWizard : public WindowOf<ConfiguredCollorWizard> {
public:
    explicit ConfiguredCollorWizard(WindowContext& context);

    // The page counter: the index of the page shown (the page tabs are hidden).
    int pageIndex = 0;

    // The calculator's data controls join here as the window is built.
    template <class V> void visit(V&&) {}

private:
};

} // namespace quorvel
