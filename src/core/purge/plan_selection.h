#pragma once
// Plan selection: turns the ticked items of a wizard's plan list into the rows of its plan grid
// SPlanos ("Expurgo", "Data", then the final-date row) and its difference grid SBase. Every
// index-table wizard calls it from its plan-list click and when leaving its first page.
#include "common/controls.h"
#include "common/grid.h"

#include <string>

namespace quorvel {

struct PlanSelectionOptions {
    // Caption of the final-date row: "Atualizar até", or "Data Atual" for the state wizard.
    std::string finalRowCaption = "Atualizar até";
    // The wizard's "Não usar juros remuneratórios nos expurgos" tick; the federal wizard has
    // none and passes false.
    bool naoUsarJuros = false;
};

void CPlanosx(const Grid& planTable, const CheckList& CPlanos, const Grid& indice, Grid& SPlanos,
              Grid& SBase, const PlanSelectionOptions& options);

} // namespace quorvel
