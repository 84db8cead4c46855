#pragma once
// Values of a reopened purge calculation that no one types on the screen, where the grids accept
// only digits: a balance "1e308" or "abc", a day or a rate that is not a number. The wizard
// converts them as its grids always have (a balance without a digit counts 0,00, a day without a
// digit 1); a re-run names each one, so that no figure changes without a reason shown.
#include "common/grid.h"

#include <string>
#include <vector>

namespace quorvel {

// One "aviso:" line per such value: SSaldo's days and balances, STJuros's and Jmes's rates.
std::vector<std::string> purgeValueWarnings(const Grid& SSaldo, const Grid& STJuros,
                                            const Grid& Jmes);

} // namespace quorvel
