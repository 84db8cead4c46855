#pragma once
// Unpacking an index package into the data directory.
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

struct InstallReport {
    // Names written, in package order (a name given twice appears twice; the last one wins).
    std::vector<std::string> written;
    // Names that were not plain file names; their lines were skipped. Empty names (blank lines
    // where a name was expected) are skipped without being listed.
    std::vector<std::string> refused;
};

// Writes every file of the package whose name is a plain file name (other than the update
// server setting, servidor.ini) into folder, replacing a
// file of the same name; files the package does not name are left alone. Each file is written
// atomically, so a failure never leaves a half-written table. A package that ends inside a
// file writes that file up to the end. Throws FileError when a file cannot be written; the
// files written before it stay installed.
InstallReport installPackage(std::string_view bytes, const std::string& folder);

// installPackage on the contents of a package file. Throws FileError when it cannot be read.
InstallReport installPackageFile(const std::string& packagePath, const std::string& folder);

} // namespace quorvel
