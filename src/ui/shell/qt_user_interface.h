#pragma once
// The core's user interface on Qt: message boxes, the report view, the menu item "Visualizar
// Impressão", the windows by window name, the end of the program and detached program starts.
// The main window registers itself and every other window after creating them.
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
    void registerWindow(const QString& windowName, WindowEntry entry);
    QWidget* window(const QString& windowName) const;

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
    QPointer<ReportView> view_;
    QPointer<QAction> preview_;
    std::function<void()> close_;
    QHash<QString, WindowEntry> windows_;
};

} // namespace quorvel::ui
