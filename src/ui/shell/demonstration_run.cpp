/*
 * Prepares a temporary copy of the examples and points the workspace and the file dialogs at it.
 * The constructor must succeed before apply() is called, and the destructor resets the dialog
 * settings.
 */
#include "ui/shell/demonstration_run.h"

#include "common/errors.h"
#include "shell/workspace.h"
#include "ui/widgets/file_dialogs.h"

#include <QDir>
#include <QStandardPaths>

namespace quorvel::ui {

DemonstrationRun::DemonstrationRun(const QString& examplesFolder)
    : folder_(QDir(QDir::tempPath()).filePath(QStringLiteral("quorvel-demonstracao-XXXXXX"))) {
    // Checked before the copy, which needs an existing target folder.
    if (!folder_.isValid())
        throw FileError("Não foi possível criar uma pasta temporária para a demonstração: " +
                        folder_.errorString().toStdString());
    folders_ = prepareDemonstration(examplesFolder.toStdString(), folder_.path().toStdString());
}

DemonstrationRun::~DemonstrationRun() {
    FileDialogs::setSettings({});
}

QString DemonstrationRun::applicationDataFolder() const {
    return QString::fromStdString(folders_.applicationData);
}

void DemonstrationRun::apply(Workspace& ws) const {
    ws.demonstration = true;
    // Falls back to the home folder when the documents folder is unknown or not on disk.
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty() || !QDir(documents).exists())
        documents = QDir::homePath();
    FileDialogs::setSettings({QString::fromUtf8(kDemonstrationNotice),
                              QString::fromStdString(folders_.calculations), documents});
}

} // namespace quorvel::ui
