#pragma once
// The folders both programs work in. The main program and the index updater must agree on the
// data directory, so it is computed here, once.
#include <string>

namespace quorvel {

// The per-user roaming application-data folder: %APPDATA% on Windows; elsewhere
// $XDG_DATA_HOME, or ~/.local/share when that is unset or empty. The environment variable
// QUORVEL_APPDATA, when set and not empty, replaces it (tests, portable installs).
// Throws FileError when no such folder can be determined.
std::string applicationDataFolder();

// applicationDataFolder() + separator + "Quorvel" + separator + "viduvida", no trailing
// separator: every table, settings, report and package file lives there.
std::string dataDirectory();

// Where a folder of files shipped with the program ("data", "examples") is at run time: the
// environment variable `overrideVariable` when set and not empty (a package that installs it
// elsewhere); else programFolder/../share/quorvel/<name> when that folder exists (an installed
// program: /usr/bin/quorvel finds /usr/share/quorvel/<name>); else `sourceTreeFolder`, the
// source tree's copy a program run from its build tree uses. No trailing separator.
std::string shippedFolder(const char* overrideVariable, const std::string& name,
                          const std::string& programFolder, const std::string& sourceTreeFolder);

} // namespace quorvel
