#include "purge/state_monthly_wizard.h"

#include "purge/plan_selection.h"

namespace quorvel {

StateMonthlyWizard::StateMonthlyWizard(WindowContext& context)
    : WindowOf(kCaptionDesign), context_(context) {}

void StateMonthlyWizard::CPlanosx() {
    quorvel::CPlanosx(context_.plans, CPlanos, context_.indice, SPlanos, SBase,
                      {"Atualizar até", Cnaou.checked});
}

} // namespace quorvel
