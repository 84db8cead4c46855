#pragma once
// First start: the data directory receives the data files shipped beside the program (plan
// tables, comparison table, help page). A file the user already has is never replaced.
#include <string>
#include <vector>

namespace quorvel {

// Copies every file under shippedFolder (subfolders included, such as images/) that
// dataDirectory lacks, creating folders as needed. lista.tab is never copied: its presence
// tells that the index tables have been downloaded; nor are the provenance files of the source
// tree (tools/, sources/, SOURCES.md, dot files). Then planos.ini and indice.ini, when missing,
// start as copies of the factory planos2.ini and indice2.ini. Returns the copied paths relative to
// the folders, with "/" between folder names. Throws FileError when a file cannot be copied; the
// files copied before it stay, and a later call copies the rest.
std::vector<std::string> seedDataDirectory(const std::string& shippedFolder,
                                           const std::string& dataDirectory);

} // namespace quorvel
