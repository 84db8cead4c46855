#include "configured/configured_collor_wizard.h"

namespace quorvel {

ConfiguredCollorWizard::ConfiguredCollorWizard(WindowContext&)
    : WindowOf("Poupança Configurada - com os planos Collor I e II") {}

} // namespace quorvel
