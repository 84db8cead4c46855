#pragma once
// The folder of the running quorvel-cli, where an installed program finds its shipped files.
#include <string>

namespace quorvel::cli {

// The folder holding this program's file, or empty when the system does not say.
std::string programFolder();

// The examples folder (examples/data and examples/calculos): QUORVEL_EXAMPLES, else beside the
// installed program, else the source tree the program was built from.
std::string examplesFolder();

// The program's factory data (data/, with its series): QUORVEL_FACTORY_DATA, else beside the
// installed program, else the source tree the program was built from.
std::string shippedDataFolder();

} // namespace quorvel::cli
