#pragma once
// Registers the Qt window of every core window other than the main window with the user
// interface under its window name, to be built when first shown or looked up, with the redraw it
// needs before being shown; the progress window becomes the workspace's progress sink. A
// calculator without a view of its own gets a plain window that shows its caption.
class QWidget;

namespace quorvel {
class Workspace;
}

namespace quorvel::ui {

class QtUserInterface;

void createWindows(Workspace& ws, QtUserInterface& ui, QWidget* mainWindow);

} // namespace quorvel::ui
