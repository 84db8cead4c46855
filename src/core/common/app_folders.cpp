/*
 * Works out folder paths from environment variables first, then from fallbacks. Nothing is cached,
 * so a variable changed between calls can change the answer. The data directory is built on the
 * application-data folder and lets its FileError through; the lookup of shipped files uses
 * neither.
 */
#include "common/app_folders.h"

#include "common/errors.h"
#include "common/file_io.h"
#include "common/paths.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

namespace quorvel {

namespace {

// The variable's value as UTF-8, or nothing when it is unset or empty.
std::optional<std::string> environmentVariable(const char* name) {
#ifdef _WIN32
    // The narrow environment is in the ANSI code page; a user name with accents needs the
    // wide one.
    const std::wstring wideName(name, name + std::char_traits<char>::length(name));
    const wchar_t* value = _wgetenv(wideName.c_str());
    if (value == nullptr || *value == L'\0')
        return std::nullopt;
    return pathText(std::filesystem::path(value));
#else
    // The returned pointer belongs to the C run-time and a later environment change may invalidate
    // it, so the text is copied out.
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0')
        return std::nullopt;
    return std::string(value);
#endif
}

} // namespace

std::string applicationDataFolder() {
    if (auto overridden = environmentVariable("QUORVEL_APPDATA"))
        return *overridden;
#ifdef _WIN32
    if (auto roaming = environmentVariable("APPDATA"))
        return *roaming;
#else
    if (auto xdg = environmentVariable("XDG_DATA_HOME"))
        return *xdg;
    if (auto home = environmentVariable("HOME"))
        return joinPath(joinPath(*home, ".local"), "share");
#endif
    throw FileError("Não foi possível determinar a pasta de dados do usuário");
}

std::string dataDirectory() {
    return joinPath(joinPath(applicationDataFolder(), "Quorvel"), "viduvida");
}

std::string shippedFolder(const char* overrideVariable, const std::string& name,
                          const std::string& programFolder, const std::string& sourceTreeFolder) {
    if (auto overridden = environmentVariable(overrideVariable))
        return *overridden;
    // With an empty folder the path below would be relative and depend on the current directory.
    if (!programFolder.empty()) {
        // Normalizing is textual: /usr/bin/../share/quorvel/data becomes /usr/share/quorvel/data,
        // with symbolic links not resolved.
        const std::filesystem::path installed =
            (toPath(programFolder) / ".." / "share" / "quorvel" / toPath(name)).lexically_normal();
        // With an error code, a failed lookup counts as "no folder" instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_directory(installed, ec))
            return pathText(installed);
    }
    // Returned without checking that it exists.
    return sourceTreeFolder;
}

} // namespace quorvel
