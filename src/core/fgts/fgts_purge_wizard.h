#pragma once
// "Expurgos FGTS": the FGTS purge wizard (Plano Verão and Collor I), driven by fgts.tab.
#include "shell/window.h"
#include "shell/window_context.h"

namespace quorvel {

class FgtsPurgeWizard : public WindowOf<FgtsPurgeWizard> {
public:
    explicit FgtsPurgeWizard(WindowContext& context);

    // The page counter: the index of the page shown (the page tabs are hidden).
    int pageIndex = 0;

    // The calculator's data controls join here as the window is built.
    template <class V> void visit(V&&) {}

private:
};

} // namespace quorvel
