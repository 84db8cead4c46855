#include "purge/state_debt_wizard.h"

#include "purge/plan_selection.h"

namespace quorvel {

StateDebtWizard::StateDebtWizard(WindowContext& context)
    : WindowOf("Cálculos por Estado - Débitos Judiciais São Paulo e ENCOGE"), context_(context) {}

void StateDebtWizard::CPlanosx() {
    quorvel::CPlanosx(context_.plans, CPlanos, context_.indice, SPlanos, SBase,
                      {"Data Atual", Cnaou.checked});
}

} // namespace quorvel
