#pragma once
// Unpacking an index package into the data directory.
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

struct InstallReport {
    // Names written, in package order (a name given twice appears twice; the last one wins).
    std::vector<std::string> written;
};

// A package from outside is at most this large (the whole catalogue is a few megabytes).
constexpr long long kMaxPackageBytes = 256LL * 1024 * 1024;

// Writes every file of the package into folder, replacing a file of the same name; files the
// package does not name are left alone. Only a whole package is installed (checkCompletePackage):
// a cut one, one with a name that is not accepted, or a page that is no package, writes
// nothing. Every file is first written in full beside its target and forced to the disk; only
// then are they all renamed over the old ones, so a failed write replaces nothing. Throws
// FileError, saying what is wrong, when the package is refused or a file cannot be written
// (naming the tables already replaced if a rename failed).
InstallReport installPackage(std::string_view bytes, const std::string& folder);

// installPackage on the contents of a package file. Throws FileError when it is not a regular
// file, is larger than kMaxPackageBytes or cannot be read.
InstallReport installPackageFile(const std::string& packagePath, const std::string& folder);

// The whole-package check: empty when the package holds at least one table, every file name is
// a plain file name other than the update server setting (servidor.ini), every file ends with
// its "*" line and, when the heading announces how many files follow, that many do; otherwise
// why not (Portuguese, to show the user).
std::string checkCompletePackage(std::string_view bytes);

// Whether the package's heading says how many files follow, so that a cut exactly after one of
// its "*" lines shows without knowing the size it was sent with.
bool announcesFileCount(std::string_view bytes);

} // namespace quorvel
