#include "shell/backup_file.h"

#include "common/file_io.h"
#include "shell/workspace.h"

namespace quorvel {

void writeBackupFile(const Workspace& ws, const std::string& path, std::string_view bytes) {
    if (ws.writesBackups)
        writeFileAtomic(path, bytes);
}

} // namespace quorvel
