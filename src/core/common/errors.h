#pragma once
// The two failures that abandon the event in progress. The core throws them; each front end
// catches them once per event (GUI slot, CLI command) and shows the text.
#include <stdexcept>
#include <string>

namespace quorvel {

// A text that does not convert to a number, integer or date. what() is the standard message
// shown in the error box, e.g. "'1,,5' não é um valor numérico válido".
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file that cannot be opened, read or written. what() names the file.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace quorvel
