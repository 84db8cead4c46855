/*
 * Takes a colour from the real dialog or from a process-wide queue and passes both through one
 * validity check, so cancelling and an empty queue give the same empty answer.
 */
#include "ui/widgets/colour_dialog.h"

#include <QColorDialog>
#include <QQueue>

namespace quorvel::ui {

namespace {

struct Script {
    bool testMode = false;
    QQueue<QColor> colours;
};

Script& script() {
    static Script s;
    return s;
}

} // namespace

std::optional<QColor> ColourDialog::choose(QWidget* parent) {
    const QColor colour = script().testMode
                              ? (script().colours.isEmpty() ? QColor() : script().colours.dequeue())
                              : QColorDialog::getColor(Qt::black, parent);
    if (!colour.isValid())
        return std::nullopt;
    return colour;
}

void ColourDialog::setTestMode(bool on) {
    script().testMode = on;
    // Switching in either direction empties the queue, so colours must be queued afterwards.
    script().colours.clear();
}

void ColourDialog::setNextColour(const QColor& colour) {
    script().colours.enqueue(colour);
}

} // namespace quorvel::ui
