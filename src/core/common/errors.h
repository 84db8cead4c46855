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

// A computation that divides by zero (an index the table does not have). what() is the standard
// floating-point message; it abandons the event like a conversion error, so the front ends that
// catch ConversionError catch it too.
class ArithmeticError : public ConversionError {
public:
    using ConversionError::ConversionError;
};

// A file that cannot be opened, read or written. what() names the file.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace quorvel
