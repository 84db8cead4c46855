#include "updater/package_install.h"

#include "common/file_io.h"
#include "updater/file_name.h"
#include "updater/package.h"

namespace quorvel {

InstallReport installPackage(std::string_view bytes, const std::string& folder) {
    InstallReport report;
    for (const PackageFile& file : parsePackage(bytes).files) {
        if (!isPlainFileName(file.name)) {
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
