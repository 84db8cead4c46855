#pragma once
// The configured-savings wizard with Collor I and II (Fevereiro/91, month table mes3.tab).
#include "shell/window.h"

namespace quorvel {

class Workspace;

class TForm_conftodosII : public Window {
public:
    explicit TForm_conftodosII(Workspace& ws);

    // The page counter: the index of the page shown (the page tabs are hidden).
    int pageIndex = 0;

    // The calculator's data controls join here as the window is built.
    template <class V> void visit(V&&) {}

private:
    [[maybe_unused]] Workspace& ws_;
};

} // namespace quorvel
