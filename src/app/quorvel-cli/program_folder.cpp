/*
 * Asks the system where the running executable lies and passes its folder to the shared folder
 * searches, together with a source-tree path fixed at build time. A folder that cannot be found is
 * passed on as empty text.
 */
#include "program_folder.h"

#include "common/app_folders.h"
#include "common/paths.h"
#include "shell/demonstration.h"

#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

namespace quorvel::cli {

std::string programFolder() {
#ifdef _WIN32
    std::wstring file(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, file.data(), static_cast<DWORD>(file.size()));
        if (length == 0)
            return "";
        // A result equal to the buffer's size means the path was cut, so the buffer doubles (260,
        // 520, 1040) and the call is repeated. A shorter result does not count the terminator, so
        // it is the exact length to keep.
        if (length < file.size()) {
            file.resize(length);
            break;
        }
        file.resize(file.size() * 2);
    }
    return pathText(std::filesystem::path(file).parent_path());
#else
    std::error_code ec;
    const std::filesystem::path file = std::filesystem::read_symlink("/proc/self/exe", ec);
    // A link that cannot be read gives empty text, not an exception.
    return ec ? std::string() : pathText(file.parent_path());
#endif
}

std::string examplesFolder() {
    return quorvel::examplesFolder(programFolder(), QUORVEL_SOURCE_EXAMPLES_DIR);
}

std::string shippedDataFolder() {
    return quorvel::shippedFolder("QUORVEL_FACTORY_DATA", "data", programFolder(),
                                  QUORVEL_SOURCE_DATA_DIR);
}

} // namespace quorvel::cli
