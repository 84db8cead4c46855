#pragma once
// File names that come from outside (a downloaded package) decide where we write; only a plain
// name inside the target folder is accepted.
#include <string_view>

namespace quorvel {

// True for a name that stays inside the folder it is joined to: not empty, no drive or stream
// colon, no "/" or "\", not "." or "..", no control characters.
bool isPlainFileName(std::string_view name);

} // namespace quorvel
