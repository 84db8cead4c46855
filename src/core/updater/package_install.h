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

// A package from outside is at most this large (the whole catalogue is a few megabytes).
constexpr long long kMaxPackageBytes = 256LL * 1024 * 1024;

// Writes every file of the package whose name is a plain file name (other than the update
// server setting, servidor.ini) into folder, replacing a file of the same name; files the
// package does not name are left alone. A package that ends inside a file writes that file up
// to the end. Every file is first written in full beside its target and forced to the disk;
// only then are they all renamed over the old ones, so a failed write replaces nothing. Throws
// FileError when a file cannot be written (naming the tables already replaced if a rename
// failed) or when the package holds no table that can be installed.
InstallReport installPackage(std::string_view bytes, const std::string& folder);

// installPackage on the contents of a package file. Throws FileError when it is not a regular
// file, is larger than kMaxPackageBytes or cannot be read.
InstallReport installPackageFile(const std::string& packagePath, const std::string& folder);

// The strict reading of a downloaded package: empty when it holds at least one table, every
// file name is acceptable and every file ends with its "*" line; otherwise why not (Portuguese,
// to show the user). A download that must be installed whole or not at all checks this first.
std::string checkCompletePackage(std::string_view bytes);

} // namespace quorvel
