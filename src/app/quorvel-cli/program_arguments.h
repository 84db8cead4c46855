#pragma once
// The command line as the program's UTF-8 text, on every system.
#include <string>
#include <vector>

namespace quorvel::cli {

// The arguments after the program's name. On Windows they are read as the UTF-16 the system
// keeps (argv holds them in the ANSI code page, which cannot carry every name a user types) and
// the console is told to show the program's UTF-8 output.
std::vector<std::string> programArguments(int argc, char* argv[]);

} // namespace quorvel::cli
