#pragma once
// "Justiça Federal": the federal-court wizard, driven by jf.tab. It has no
// "Não usar juros remuneratórios nos expurgos" option.
#include "common/controls.h"
#include "common/grid.h"
#include "shell/window.h"
#include "shell/window_context.h"

namespace quorvel {

class FederalCourtWizard : public WindowOf<FederalCourtWizard> {
public:
    explicit FederalCourtWizard(WindowContext& context);

    CheckList CPlanos;
    Grid SPlanos{2, 4, 0, 1};
    Grid SBase{5, 2, 0, 1};
    Memo Memo1; // report header
    Memo Memo2; // report footer

    // The page counter: the index of the page shown (the page tabs are hidden).
    int pageIndex = 0;

    // Plan selection; the plan percentages are always copied unchanged.
    void CPlanosx();

    template <class V> void visit(V&& v) {
        v("CPlanos", CPlanos);
        v("SPlanos", SPlanos);
        v("SBase", SBase);
        v("Memo1", Memo1);
        v("Memo2", Memo2);
    }

private:
    WindowContext& context_;
};

} // namespace quorvel
