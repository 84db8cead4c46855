#pragma once
// The commands of quorvel-cli. Each top-level command lives in its own files and is listed once
// in main.cpp; main parses nothing but the command name and reports failures.
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::cli {

enum ExitCode : int {
    kSuccess = 0,
    kFailure = 1, // the command ran and failed; the reason is on standard error
    kUsageError = 2,
};

// Thrown by a command whose arguments are wrong; main shows the text and the help hint.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The value of an option that takes one, arguments[i] being the option: stored in `slot`, and
// i moved onto it. Throws UsageError when the value is missing or the option came before.
void takeOptionValue(const std::vector<std::string>& arguments, std::size_t& i,
                     std::optional<std::string>& slot);

struct Command {
    std::string_view name;
    // Help lines shown by --help, in Portuguese, each starting with "quorvel-cli <name>".
    std::string_view help;
    // Runs with the arguments after the command name. Returns an ExitCode; may throw
    // UsageError, or FileError/ConversionError for a failure.
    int (*run)(const std::vector<std::string>& arguments);
    // Allocates from the command heap (command_heap.h), which gives nothing back before the
    // command ends: right for a short run, wrong for one whose allocations grow with its input.
    bool usesCommandHeap = true;
};

} // namespace quorvel::cli
