#pragma once
// "Executando ...": the progress window shown while a snapshot is composed or read, over the
// core TFDemoback (label Label1, bar PB). Stays on top, centred on the main window. It is the
// workspace's progress sink: while it moves, pending window messages run, so the program stays
// responsive during a long save.
#include "shell/snapshot_progress.h"

#include <QDialog>

class QLabel;
class QProgressBar;

namespace quorvel {
class TFDemoback;
}

namespace quorvel::ui {

class TFDemoback : public QDialog, public ProgressSink {
    Q_OBJECT
public:
    TFDemoback(const quorvel::TFDemoback& form, QWidget* parent = nullptr);

    // Redraws the label and the bar from the core state.
    void refresh();

    QLabel* Label1;
    QProgressBar* PB;

    void showProgress(const quorvel::TFDemoback& window) override;
    void progressChanged(const quorvel::TFDemoback& window) override;
    void hideProgress() override;

private:
    const quorvel::TFDemoback& form_;
};

} // namespace quorvel::ui
