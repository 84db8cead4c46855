#pragma once
// "Cálculo - Poupança Configurada": the configured-savings wizard (Julho/87 to Junho/90).
#include "shell/window.h"
#include "shell/window_context.h"

namespace quorvel {

class ConfiguredSavingsWizard : public WindowOf<ConfiguredSavingsWizard> {
public:
    explicit ConfiguredSavingsWizard(WindowContext& context);

    // The page counter: the index of the page shown (the page tabs are hidden).
    int pageIndex = 0;

    // The calculator's data controls join here as the window is built.
    template <class V> void visit(V&&) {}

private:
};

} // namespace quorvel
