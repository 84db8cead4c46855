#pragma once
// A calculation file handed to the main program at start (opened from the file manager, or
// named on its command line) opens as the "Abrir" item for its kind opens it.
#include <string>

namespace quorvel {

class Workspace;

// The text shown for a file whose kind the program does not open.
std::string notACalculationMessage(const std::string& path);

// Opens the calculation file by its extension (any letter case): ".exp30" as "Versão atual"
// (read into every window, then its report redone); ".e12" as "Versões anteriores" reads it (the
// daily or the state wizard, by its first line); ".e20", ".ex20", ".ex21" into their configured
// wizard. Throws FileError when the file cannot be read or is refused, or when the program
// opens no file of its kind (notACalculationMessage).
void openDocument(Workspace& ws, const std::string& path);

} // namespace quorvel
