#pragma once
// Creates the Qt window of every core window other than the main window, in creation order,
// and registers each with the user interface under its window name, with the redraw it needs
// before being shown. A calculator whose view is not built yet gets a plain window that shows
// its caption.
class QWidget;

namespace quorvel {
class Workspace;
}

namespace quorvel::ui {

class QtUserInterface;

void createWindows(Workspace& ws, QtUserInterface& ui, QWidget* mainWindow);

} // namespace quorvel::ui
