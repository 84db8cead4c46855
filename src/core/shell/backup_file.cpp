/*
 * Writes wizard backups through one gate: during a re-run nothing is composed or written,
 * otherwise the file is replaced atomically in Windows-1252.
 */
#include "shell/backup_file.h"

#include "common/cp1252.h"
#include "common/file_io.h"
#include "shell/workspace.h"

namespace quorvel {

bool writesBackups(const Workspace& ws) {
    return !ws.headlessRerun && !ws.rerunningOpened;
}

void writeBackupFile(const Workspace& ws, const std::string& path,
                     const std::function<std::string()>& compose) {
    if (writesBackups(ws))
        writeFileAtomic(path, utf8ToCp1252(compose()));
}

} // namespace quorvel
