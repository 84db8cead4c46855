/*
 * Stops text that a rule refuses from being pasted or dropped into a line edit. The guard is an
 * event filter owned by the edit, so the caller of install has nothing to delete. eventFilter puts
 * the rule to the paste key, the middle button and drags, and returning true ends the event before
 * the edit sees it. The edit's context menu is replaced by one whose Paste action follows the same
 * rule.
 */
#include "ui/widgets/paste_guard.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <utility>

namespace quorvel::ui {

PasteGuard::PasteGuard(QLineEdit* edit, Rule accepts)
    : QObject(edit), edit_(edit), accepts_(std::move(accepts)) {
    edit->installEventFilter(this);
}

void PasteGuard::install(QLineEdit* edit, Rule accepts) {
    new PasteGuard(edit, std::move(accepts));
}

bool PasteGuard::eventFilter(QObject* watched, QEvent* event) {
    QClipboard* clipboard = QApplication::clipboard();
    switch (event->type()) {
    case QEvent::KeyPress:
        // Refused: the key does nothing, as a discarded key does.
        return static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste) &&
               !accepts_(clipboard->text());
    case QEvent::MouseButtonRelease:
        // The middle button pastes the text selected anywhere on the screen (X11).
        return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
               clipboard->supportsSelection() && !accepts_(clipboard->text(QClipboard::Selection));
    case QEvent::ContextMenu:
        showContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!drop->mimeData()->hasText() || accepts_(drop->mimeData()->text()))
            return false;
        // Ignoring the event tells the drag's source that no drop is possible here; returning true
        // alone would only keep it from the edit.
        drop->ignore();
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

QAction* PasteGuard::pasteAction(const QMenu* menu) {
    // The standard menu names its actions only by their (translated) texts, each followed by
    // its shortcut.
    const QString paste = QCoreApplication::translate("QLineEdit", "&Paste");
    // Only the part before the tab is compared, so the shortcut shown after it does not matter.
    for (QAction* action : menu->actions())
        if (action->text().section(u'\t', 0, 0) == paste)
            return action;
    return nullptr;
}

void PasteGuard::showContextMenu(const QPoint& globalPos) {
    QMenu* menu = edit_->createStandardContextMenu();
    // popup returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The rule can only take Paste away: an action that Qt has already disabled stays disabled.
    if (QAction* paste = pasteAction(menu))
        paste->setEnabled(paste->isEnabled() && accepts_(QApplication::clipboard()->text()));
    menu->popup(globalPos);
}

} // namespace quorvel::ui
