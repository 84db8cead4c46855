#include "fgts/fgts_purge_wizard.h"

namespace quorvel {

FgtsPurgeWizard::FgtsPurgeWizard(WindowContext&) : WindowOf("Expurgos FGTS") {}

} // namespace quorvel
