#pragma once
// "Cálculos por Estado - Débitos Judiciais São Paulo e ENCOGE": the state judicial-debt wizard,
// driven by an accumulated court correction table (t0001.tab and the court tables).
#include "common/controls.h"
#include "common/grid.h"
#include "shell/window.h"
#include "shell/window_context.h"

namespace quorvel {

class StateDebtWizard : public WindowOf<StateDebtWizard> {
public:
    explicit StateDebtWizard(WindowContext& context);

    CheckList CPlanos;
    Grid SPlanos{2, 4, 0, 1};
    Grid SBase{5, 2, 0, 1};
    CheckBox Cnaou{"Não usar juros remuneratórios nos expurgos", false, true, true};
    Memo Memo1; // report header
    Memo Memo2; // report footer

    // The page counter: the index of the page shown (the page tabs are hidden).
    int pageIndex = 0;

    // Plan selection, with "Data Atual" as the final-date row.
    void CPlanosx();

    template <class V> void visit(V&& v) {
        v("CPlanos", CPlanos);
        v("SPlanos", SPlanos);
        v("SBase", SBase);
        v("Cnaou", Cnaou);
        v("Memo1", Memo1);
        v("Memo2", Memo2);
    }

private:
    WindowContext& context_;
};

} // namespace quorvel
