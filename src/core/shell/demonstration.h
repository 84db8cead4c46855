#pragma once
// The demonstration mode: for one run the program works on a fresh copy of the example data
// directory (fictitious index tables) instead of the user's own, and says so in the main
// window's caption, at the top of every report and in the title of the save dialogs. The
// user's data directory is never read or written in it.
#include <string>

namespace quorvel {

// The option of both programs (`quorvel --demonstracao`, `quorvel-cli report --demonstracao`).
inline constexpr const char* kDemonstrationOption = "--demonstracao";
// Appended to the main window's caption.
inline constexpr const char* kDemonstrationCaptionSuffix = " - DEMONSTRAÇÃO (tabelas fictícias)";
// The first visible line of every report written in the mode, and the save dialogs' title.
inline constexpr const char* kDemonstrationNotice =
    "Cálculo de demonstração com tabelas fictícias - não utilizar em processos";

// The environment variable that names the examples folder, for a package that installs it
// somewhere else than beside the program.
inline constexpr const char* kExamplesFolderVariable = "QUORVEL_EXAMPLES";

// The folders of one demonstration run, all inside the run folder.
struct DemonstrationFolders {
    std::string applicationData; // stands for the per-user application-data folder
    std::string dataDirectory;   // applicationData/Quorvel/viduvida: a copy of examples/data
    std::string calculations;    // a copy of examples/calculos, where "Abrir" starts
};

// The examples folder (its data/ and calculos/) as shippedFolder finds it.
std::string examplesFolder(const std::string& programFolder, const std::string& sourceTreeFolder);

// Copies examplesFolder/data into the run folder's data directory and examplesFolder/calculos
// (when there is one) into its calculations folder, creating them; the examples themselves are
// only read. Throws FileError when examplesFolder has no data folder or a file cannot be copied.
DemonstrationFolders prepareDemonstration(const std::string& examplesFolder,
                                          const std::string& runFolder);

} // namespace quorvel
