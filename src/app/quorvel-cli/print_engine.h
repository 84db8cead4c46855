#pragma once
// The print engine of a batch: quorvel-cli has none of its own, so it starts the desktop
// program installed beside it once, without a window, to write every report of the batch as a
// PDF (`quorvel --exportar-pdf-lista LISTA`). The program is started directly, its arguments
// passed as a list: no shell reads them.
#include <string>

namespace quorvel::cli {

// The desktop program beside this one ("quorvel", "quorvel.exe" on Windows); empty when it is
// not there.
std::string printEngineProgram();

// Writes the reports the list file names, one a line, each as the PDF beside it. Returns the
// engine's exit status (0: every PDF written); its messages go to standard error. Throws
// FileError when the engine cannot be started.
int printReportList(const std::string& listFile);

} // namespace quorvel::cli
