#include "updater/package_install.h"

#include "common/errors.h"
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

std::string checkCompletePackage(std::string_view bytes) {
    const Package package = parsePackage(bytes);
    if (package.files.empty())
        return "o pacote não contém nenhuma tabela";
    for (const PackageFile& file : package.files) {
        if (!isInstallableName(file.name))
            return "o pacote traz um nome de arquivo não aceito: \"" + file.name + "\"";
        if (!file.terminated)
            return "o pacote termina no meio do arquivo " + file.name +
                   " (a transferência foi interrompida)";
    }
    return {};
}

InstallReport installPackage(std::string_view bytes, const std::string& folder) {
    InstallReport report;
    StagedFiles staged;
    for (const PackageFile& file : parsePackage(bytes).files) {
        if (!isInstallableName(file.name)) {
            if (!file.name.empty())
                report.refused.push_back(file.name);
            continue;
        }
        staged.stage(joinPath(folder, file.name), file.contents);
        report.written.push_back(file.name);
    }
    if (report.written.empty())
        throw FileError("O pacote não contém nenhuma tabela que possa ser instalada; nada foi "
                        "gravado");
    staged.commit();
    return report;
}

InstallReport installPackageFile(const std::string& packagePath, const std::string& folder) {
    // A folder or a device (/dev/zero) is refused before anything is read.
    if (!fileExists(packagePath))
        throw FileError("O pacote " + packagePath + " não existe ou não é um arquivo comum");
    requireFileSizeAtMost(packagePath, kMaxPackageBytes);
    return installPackage(readFileBytes(packagePath), folder);
}

} // namespace quorvel
