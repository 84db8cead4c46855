#pragma once
// The colour dialog of the report bar. GUI tests must never block on it: with
// setTestMode(true) no dialog is shown and each call takes the next colour queued with
// setNextColour (an invalid colour, or an empty queue, answers as a cancel).
#include <QColor>

#include <optional>

class QWidget;

namespace quorvel::ui {

class ColourDialog {
public:
    // The chosen colour, or nothing when the user cancels.
    static std::optional<QColor> choose(QWidget* parent);

    static void setTestMode(bool on);
    static void setNextColour(const QColor& colour);
};

} // namespace quorvel::ui
