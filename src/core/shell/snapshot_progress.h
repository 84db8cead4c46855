#pragma once
// How the front end follows a snapshot being composed or read: the progress window "Executando
// ..." (ProgressWindow) is shown, its label and bar move control by control, and it is closed. The
// GUI implements it with a small dialog and lets pending window messages run in
// progressChanged; without a sink (tests, the command line) nothing is shown.
namespace quorvel {

class ProgressWindow;

class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    virtual void showProgress(const ProgressWindow& window) = 0;
    // The label or the bar changed.
    virtual void progressChanged(const ProgressWindow& window) = 0;
    virtual void hideProgress() = 0;
};

} // namespace quorvel
