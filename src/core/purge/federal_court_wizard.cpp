#include "purge/federal_court_wizard.h"

#include "purge/plan_selection.h"

namespace quorvel {

FederalCourtWizard::FederalCourtWizard(WindowContext& context)
    : WindowOf("Justiça Federal"), context_(context) {}

void FederalCourtWizard::CPlanosx() {
    quorvel::CPlanosx(context_.plans, CPlanos, context_.indice, SPlanos, SBase,
                      {"Atualizar até", false});
}

} // namespace quorvel
