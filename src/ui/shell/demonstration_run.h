#pragma once
// The desktop program's demonstration mode (`quorvel --demonstracao`): a run folder under the
// system's temporary folder holding a fresh copy of the examples, removed when the run ends;
// the workspace works in it, "Abrir" starts among the example calculations and every save
// dialog carries the demonstration notice as its title. Saved calculations go where the user
// chooses, by default the documents folder, so that they outlive the run folder.
#include "shell/demonstration.h"

#include <QString>
#include <QTemporaryDir>

namespace quorvel {
class Workspace;
}

namespace quorvel::ui {

class DemonstrationRun {
public:
    // Copies the examples folder's data and calculations into a new run folder. Throws
    // FileError when the examples are missing or the copy fails.
    explicit DemonstrationRun(const QString& examplesFolder);
    // Removes the run folder and gives the dialogs back their own settings.
    ~DemonstrationRun();
    DemonstrationRun(const DemonstrationRun&) = delete;
    DemonstrationRun& operator=(const DemonstrationRun&) = delete;

    const DemonstrationFolders& folders() const { return folders_; }
    // The run folder, removed when the run ends.
    QString runFolder() const { return folder_.path(); }
    // The folder that stands for the user's application-data folder: MainWindow::FormCreate
    // takes it.
    QString applicationDataFolder() const;

    // Puts the workspace (before its FormCreate) and the dialogs in the mode.
    void apply(Workspace& ws) const;

private:
    QTemporaryDir folder_;
    DemonstrationFolders folders_;
};

} // namespace quorvel::ui
