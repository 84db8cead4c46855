#pragma once
// The ways a text reaches a line edit without being typed, for the GUI tests of number fields:
// Ctrl+V, "Colar" of the field's context menu, and a drop.
#include "ui/widgets/paste_guard.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QtTest>

namespace paste_routes {

enum Route { kKeys, kContextMenu, kDrop };

inline const char* routeName(int route) {
    return route == kKeys ? "Ctrl+V" : route == kContextMenu ? "menu" : "drop";
}

// Sends `text` into `edit` by `route`: pasted over the whole text, selected first, or dropped
// at the end of the text.
inline void paste(QLineEdit* edit, const QString& text, int route) {
    edit->setFocus();
    edit->selectAll();
    if (route == kKeys) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    } else if (route == kContextMenu) {
        QApplication::clipboard()->setText(text);
        const QPoint at = edit->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
        QApplication::sendEvent(edit, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QAction* action = quorvel::ui::PasteGuard::pasteAction(menu);
        QVERIFY(action);
        if (action->isEnabled())
            action->trigger();
        menu->close();
    } else {
        edit->deselect();
        QMimeData mime;
        mime.setText(text);
        const QPointF at(edit->width() - 2, edit->height() / 2);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &enter);
        QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &move);
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &drop);
    }
}

} // namespace paste_routes
