#include "updater/package_install.h"

#include "common/cp1252.h"
#include "common/errors.h"
#include "common/file_io.h"
#include "common/staged_files.h"
#include "updater/file_name.h"
#include "updater/package.h"
#include "updater/update_server.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <span>

namespace quorvel {

namespace {

// The update server's own setting is never taken from a package: the package usually travels
// over plain http, and a tampered one must not be able to choose where later updates come from.
bool isInstallableName(std::string_view name) {
    return isPlainFileName(name) && !isServerSettingsFile(name);
}

// Blank lines after the last "*" read as one more file without a name, lines or end.
bool isTrailingBlankLines(const PackageFile& file) {
    return file.name.empty() && file.contents.empty() && !file.terminated;
}

// The files the package carries, without the blank lines that may end it.
std::span<const PackageFile> carriedFiles(const Package& package) {
    std::span<const PackageFile> files = package.files;
    if (!files.empty() && isTrailingBlankLines(files.back()))
        files = files.first(files.size() - 1);
    return files;
}

// Why the package cannot be installed whole, or empty when it can.
std::string whyIncomplete(const Package& package) {
    const std::span<const PackageFile> files = carriedFiles(package);
    if (files.empty())
        return "o pacote não contém nenhuma tabela";
    for (const PackageFile& file : files) {
        if (!isInstallableName(file.name))
            return "o pacote traz um nome de arquivo não aceito: \"" + file.name + "\"";
        if (!file.terminated)
            return "o pacote termina no meio do arquivo " + file.name +
                   " (a transferência foi interrompida)";
    }
    const std::optional<std::size_t> announced = announcedFileCount(package.heading);
    if (announced && *announced != files.size())
        return "o pacote anuncia " + std::to_string(*announced) + " arquivo(s) mas traz " +
               std::to_string(files.size()) + " (ele foi cortado)";
    return {};
}

} // namespace

std::string checkCompletePackage(std::string_view bytes) {
    return whyIncomplete(parsePackage(bytes));
}

bool announcesFileCount(std::string_view bytes) {
    const std::size_t end = std::min(bytes.find_first_of("\r\n"), bytes.size());
    return announcedFileCount(cp1252ToUtf8(bytes.substr(0, end))).has_value();
}

InstallReport installPackage(std::string_view bytes, const std::string& folder) {
    const Package package = parsePackage(bytes);
    if (const std::string why = whyIncomplete(package); !why.empty())
        throw FileError("O pacote não pode ser instalado: " + why +
                        ". Nenhuma tabela foi alterada.");
    InstallReport report;
    StagedFiles staged(folder);
    for (const PackageFile& file : carriedFiles(package)) {
        staged.stage(file.name, file.contents);
        report.written.push_back(file.name);
    }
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
