#pragma once
// File names that come from outside (a downloaded package) decide where we write; only a plain
// name inside the target folder is accepted.
#include <string_view>

namespace quorvel {

// True for a name that stays inside the folder it is joined to and means the same file on
// Windows and elsewhere: not empty, no drive or stream colon, no "/" or "\", not "." or "..",
// no control characters nor < > " | ? *, no trailing dot or blank (Windows drops them), and not
// a device name (CON, PRN, AUX, NUL, CLOCK$, COM0-9, LPT0-9, with or without an extension).
bool isPlainFileName(std::string_view name);

} // namespace quorvel
