#pragma once
// "Poupança Configurada - com os planos Collor I e II": the configured-savings wizard with
// Abril/90 and Março/91 (a fixed credited yield) added, computed against mes2.tab.
#include "configured/configured_collor_wizard_base.h"

namespace quorvel {

class ConfiguredCollorWizard : public ConfiguredCollorWizardBase {
public:
    explicit ConfiguredCollorWizard(WindowContext& context);

protected:
    void loadCreditedYields() override;
};

} // namespace quorvel
