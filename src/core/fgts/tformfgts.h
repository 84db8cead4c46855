#pragma once
// "Expurgos FGTS": the FGTS purge wizard (Plano Verão and Collor I), driven by fgts.tab.
#include "shell/window.h"

namespace quorvel {

class Workspace;

class TFormFGTS : public Window {
public:
    explicit TFormFGTS(Workspace& ws);

    // The page counter: the index of the page shown (the page tabs are hidden).
    int pageIndex = 0;

    // The calculator's data controls join here as the window is built.
    template <class V> void visit(V&&) {}

private:
    [[maybe_unused]] Workspace& ws_;
};

} // namespace quorvel
