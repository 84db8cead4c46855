#pragma once
// The index package (package.pk): one text file carrying many table files.
//
//   heading line (not used)
//   file name            e.g. viduvida13.tab
//   line of that file
//   ...
//   *                    ends the file
//   next file name ...
//
// Windows-1252 with CR LF line ends; a lone LF or CR also ends a line. A file's contents cannot
// hold a line that is exactly "*", and its empty lines are not carried over.
//
// The heading's text is free, but a package built here ends it with how many files follow
// ("Pacote de tabelas Quorvel - arquivos: 23"): a package cut just after one of its "*" lines
// looks whole otherwise.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

struct PackageFile {
    // The file-name line as UTF-8, exactly as the package has it (not yet checked).
    std::string name;
    // The bytes to write: every non-empty line followed by CR LF, in the package's code page.
    std::string contents;
    // False when the package ended before this file's "*" line.
    bool terminated = true;
};

struct Package {
    std::string heading; // UTF-8
    std::vector<PackageFile> files;
};

// The number of files the heading announces, if it announces one.
std::optional<std::size_t> announcedFileCount(std::string_view heading);

// Splits package bytes into its files. Never fails: a package that ends inside a file gives
// that file up to the end, marked not terminated.
Package parsePackage(std::string_view bytes);

// The package bytes for these files, in the given order, the heading followed by the number of
// files (announcedFileCount). Each file's contents are read as text
// lines (CR LF, LF or CR) and written with CR LF; names and the heading are converted to
// Windows-1252. Throws FileError, naming the file, when a name is not a plain file name or
// cannot be written in Windows-1252, or when the contents hold a line that is exactly "*"
// (installing would cut the file there).
std::string buildPackage(std::string_view heading, const std::vector<PackageFile>& files);

} // namespace quorvel
