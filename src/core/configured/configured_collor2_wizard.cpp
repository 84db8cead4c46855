#include "configured/configured_collor2_wizard.h"

namespace quorvel {

ConfiguredCollorIIWizard::ConfiguredCollorIIWizard(WindowContext&)
    : WindowOf("Poupança Configurada - com os planos Collor I e II (01/1991)") {}

} // namespace quorvel
