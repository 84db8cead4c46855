#pragma once
// "Executando ...": the progress window shown while a snapshot is composed or read, over the
// core ProgressWindowView (label Label1, bar PB). Stays on top, centred on the main window. It is
// the workspace's progress sink: while it moves, pending window messages run, so the program stays
// responsive during a long save.
#include "shell/snapshot_progress.h"

#include <QDialog>

class QLabel;
class QProgressBar;

namespace quorvel {
class ProgressWindow;
}

namespace quorvel::ui {

class ProgressWindowView : public QDialog, public ProgressSink {
    Q_OBJECT
public:
    ProgressWindowView(const quorvel::ProgressWindow& form, QWidget* parent = nullptr);

    // Redraws the label and the bar from the core state.
    void refresh();

    QLabel* Label1;
    QProgressBar* PB;

    void showProgress(const quorvel::ProgressWindow& window) override;
    void progressChanged(const quorvel::ProgressWindow& window) override;
    void hideProgress() override;

private:
    const quorvel::ProgressWindow& form_;
};

} // namespace quorvel::ui
