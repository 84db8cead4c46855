/*
 * Carries out the core's requests for messages, reports and windows with Qt objects handed over
 * through the setters and registerWindow(). Windows are kept by name in two maps, makers_ for
 * those still to be built and windows_ for the built ones, and entry() moves a name from the first
 * to the second. The view, the preview action and the widgets are held by QPointer, so once one is
 * destroyed it reads as null and requests for it do nothing.
 */
#include "ui/shell/qt_user_interface.h"

#include "shell/window_registry.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/report_view.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QTabWidget>
#include <QUrl>

namespace quorvel::ui {

namespace {
QString q(const std::string& s) {
    return QString::fromStdString(s);
}
} // namespace

void QtUserInterface::registerWindow(const QString& windowName, WindowEntry entry) {
    // A name is in one map at a time: a maker left here would later be run by entry() and replace
    // this window.
    makers_.remove(windowName);
    windows_.insert(windowName, std::move(entry));
}

void QtUserInterface::registerWindow(const QString& windowName, WindowMaker make) {
    // Without the old entry, builtWindow() answers null until the new maker has run.
    windows_.remove(windowName);
    makers_.insert(windowName, std::move(make));
}

QtUserInterface::WindowEntry QtUserInterface::entry(const QString& windowName) {
    if (const auto maker = makers_.constFind(windowName); maker != makers_.constEnd()) {
        // Taken out first: building a window may look up others.
        const WindowMaker make = *maker;
        // The maker was copied above because erasing destroys the stored one. A lookup of this
        // same name from inside make() finds neither map filled and gets an empty entry instead of
        // building twice.
        makers_.erase(maker);
        windows_.insert(windowName, make());
    }
    return windows_.value(windowName);
}

QWidget* QtUserInterface::window(const QString& windowName) {
    return entry(windowName).widget;
}

QWidget* QtUserInterface::builtWindow(const QString& windowName) const {
    return windows_.value(windowName).widget;
}

void QtUserInterface::message(const std::string& text) {
    MessageBox::information(QApplication::activeWindow(), q(text));
}

void QtUserInterface::error(const std::string& text) {
    MessageBox::critical(QApplication::activeWindow(), q(text));
}

bool QtUserInterface::confirm(const std::string& text) {
    return MessageBox::question(QApplication::activeWindow(), q(text));
}

UserInterface::Answer QtUserInterface::ask(const std::string& text) {
    switch (MessageBox::questionWithCancel(QApplication::activeWindow(), q(text))) {
    case MessageBox::Answer::Sim:
        return Answer::Yes;
    case MessageBox::Answer::Nao:
        return Answer::No;
    case MessageBox::Answer::Cancelar:
        break;
    }
    return Answer::Cancel;
}

void QtUserInterface::mainWindowChanged() {
    // The main window registers under its saved name, which the core spells once.
    const WindowEntry entry =
        windows_.value(QString::fromUtf8(kMainWindowName.data(), kMainWindowName.size()));
    if (entry.widget && entry.refresh)
        entry.refresh();
}

void QtUserInterface::navigate(const std::string& pathOrUrl) {
    if (!view_)
        return;
    view_->navigate(q(pathOrUrl));
    // A report shown is seen: every tab that holds the view comes forward.
    for (QWidget* page = view_; page; page = page->parentWidget()) {
        // QTabWidget keeps its pages in an inner stacked widget, so the tab widget is the page's
        // grandparent. Climbing up to the top window also brings nested tabs forward.
        QWidget* stack = page->parentWidget();
        if (auto* tabs = qobject_cast<QTabWidget*>(stack ? stack->parentWidget() : nullptr))
            tabs->setCurrentWidget(page);
    }
}

void QtUserInterface::setDesignMode(bool on) {
    if (view_)
        view_->setDesignMode(on);
}

void QtUserInterface::showPage(const std::string& pathOrUrl) {
    const QString page = q(pathOrUrl);
    if (!QDesktopServices::openUrl(urlOfPathOrUrl(page)))
        MessageBox::information(QApplication::activeWindow(),
                                QString::fromUtf8(kPageNotReached).arg(page));
}

bool QtUserInterface::reportEdited() {
    return view_ && view_->isEdited();
}

void QtUserInterface::enablePreview() {
    if (preview_)
        preview_->setEnabled(true);
}

void QtUserInterface::showWindow(const std::string& windowName) {
    const WindowEntry shown = entry(q(windowName));
    if (!shown.widget)
        return;
    if (shown.refresh)
        shown.refresh();
    shown.widget->show();
    // An already open window is not moved by show(); these two bring it to the front and give it
    // the focus.
    shown.widget->raise();
    shown.widget->activateWindow();
}

void QtUserInterface::hideWindow(const std::string& windowName) {
    // A window never built was never shown.
    if (QWidget* w = builtWindow(q(windowName)))
        w->hide();
}

void QtUserInterface::closeMainWindow() {
    if (close_)
        close_();
}

void QtUserInterface::startProgram(const std::string& path, const std::string& parameters) {
    // Programs start detached; documents open with the desktop's default application. The
    // outcome is not checked.
    const QString program = q(path);
    // Parameters are used only for a program. splitCommand() respects double quotes: a "b c"
    // becomes the two arguments a and b c.
    if (QFileInfo(program).isExecutable())
        QProcess::startDetached(program, QProcess::splitCommand(q(parameters)));
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(program));
}

} // namespace quorvel::ui
