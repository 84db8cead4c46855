#pragma once
// The core's user interface on Qt: message boxes, the report view, the menu item "Visualizar
// Impressão", the windows by window name, the end of the program and detached program starts.
// The main window registers itself, and every other window with the way to build it: a window
// is built the first time it is shown or looked up, so the program starts without building
// windows the user may never open.
#include "shell/user_interface.h"
#include "ui/widgets/report_view.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QAction;

namespace quorvel::ui {

class QtUserInterface : public UserInterface {
public:
    // A window as the core knows it: its widget and how to redraw it from the core state
    // (caption included) before it is shown.
    struct WindowEntry {
        QPointer<QWidget> widget;
        std::function<void()> refresh;
    };

    void setReportView(ReportView* view) { view_ = view; }
    void setPreviewAction(QAction* action) { preview_ = action; }
    void setCloseMainWindow(std::function<void()> close) { close_ = std::move(close); }
    using WindowMaker = std::function<WindowEntry()>;

    void registerWindow(const QString& windowName, WindowEntry entry);
    // A window built by `make` when it is first shown or looked up.
    void registerWindow(const QString& windowName, WindowMaker make);
    // The window, built now if it was not yet.
    QWidget* window(const QString& windowName);
    // The window if it was built; nothing otherwise.
    QWidget* builtWindow(const QString& windowName) const;

    void message(const std::string& text) override;
    void error(const std::string& text) override;
    bool confirm(const std::string& text) override;
    Answer ask(const std::string& text) override;
    void mainWindowChanged() override;
    void navigate(const std::string& pathOrUrl) override;
    void setDesignMode(bool on) override;
    // Opens the page outside the program (the desktop's browser), the report staying shown; a
    // page that cannot be opened is said so.
    void showPage(const std::string& pathOrUrl) override;
    bool reportEdited() override;
    void enablePreview() override;
    void showWindow(const std::string& windowName) override;
    void hideWindow(const std::string& windowName) override;
    void closeMainWindow() override;
    void startProgram(const std::string& path, const std::string& parameters) override;

private:
    // The entry of the window, built now if it was not yet; an empty entry for an unknown name.
    WindowEntry entry(const QString& windowName);

    QPointer<ReportView> view_;
    QPointer<QAction> preview_;
    std::function<void()> close_;
    QHash<QString, WindowEntry> windows_;
    QHash<QString, WindowMaker> makers_;
};

} // namespace quorvel::ui
