#include "updater/package_install.h"

#include "common/file_io.h"
#include "updater/file_name.h"
#include "updater/package.h"
#include "updater/update_server.h"

#include <cctype>

namespace quorvel {

namespace {

// The update server's own setting is never taken from a package: the package usually travels
// over plain http, and a tampered one must not be able to choose where later updates come from.
bool isServerSetting(std::string_view name) {
    if (name.size() != kServerSettingsFile.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(name[i])) != kServerSettingsFile[i])
            return false;
    return true;
}

bool isInstallableName(std::string_view name) {
    return isPlainFileName(name) && !isServerSetting(name);
}

} // namespace

InstallReport installPackage(std::string_view bytes, const std::string& folder) {
    InstallReport report;
    for (const PackageFile& file : parsePackage(bytes).files) {
        if (!isInstallableName(file.name)) {
            if (!file.name.empty())
                report.refused.push_back(file.name);
            continue;
        }
        writeFileAtomic(joinPath(folder, file.name), file.contents);
        report.written.push_back(file.name);
    }
    return report;
}

InstallReport installPackageFile(const std::string& packagePath, const std::string& folder) {
    return installPackage(readFileBytes(packagePath), folder);
}

} // namespace quorvel
