/*
 * Forms a file stem from the zero-padded row number and a shortened name, or from the number alone
 * when no name part remains.
 */
#include "batch/saver_outcome.h"

#include "batch/text_folding.h"

#include <cstdio>

namespace quorvel {

namespace {

constexpr std::size_t kNameLength = 60;

} // namespace

std::string saverFileStem(long long line, const std::string& name) {
    char number[24];
    std::snprintf(number, sizeof number, "%05lld", line);
    const std::string part = fileNamePart(name, kNameLength);
    return part.empty() ? std::string(number) : std::string(number) + "_" + part;
}

} // namespace quorvel
