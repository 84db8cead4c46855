/*
 * Holds the option reading that command parsers share.
 */
#include "command.h"

namespace quorvel::cli {

void takeOptionValue(const std::vector<std::string>& arguments, std::size_t& i,
                     std::optional<std::string>& slot) {
    const std::string& option = arguments[i];
    if (i + 1 == arguments.size())
        throw UsageError("falta o valor de " + option + ".");
    if (slot)
        throw UsageError(option + " foi informado mais de uma vez.");
    // With i at 2, stores arguments[3] and leaves i at 3, so the caller's ++i moves past the
    // value.
    slot = arguments[++i];
}

} // namespace quorvel::cli
