#include "fgts/fgts_progressive_interest.h"

namespace quorvel {

FgtsProgressiveInterest::FgtsProgressiveInterest(WindowContext&)
    : WindowOf("Cálculo de Diferenças dos Juros Progressivos no FGTS") {}

} // namespace quorvel
