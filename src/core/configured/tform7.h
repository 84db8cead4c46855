#pragma once
// "Cálculo - Poupança Configurada": the configured-savings wizard (Julho/87 to Junho/90).
#include "shell/window.h"

namespace quorvel {

class Workspace;

class TForm7 : public Window {
public:
    explicit TForm7(Workspace& ws);

    // The page counter: the index of the page shown (the page tabs are hidden).
    int pageIndex = 0;

    // The calculator's data controls join here as the window is built.
    template <class V> void visit(V&&) {}

private:
    [[maybe_unused]] Workspace& ws_;
};

} // namespace quorvel
