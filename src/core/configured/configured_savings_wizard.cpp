#include "configured/configured_savings_wizard.h"

namespace quorvel {

ConfiguredSavingsWizard::ConfiguredSavingsWizard(WindowContext&)
    : WindowOf("Cálculo - Poupança Configurada") {}

} // namespace quorvel
