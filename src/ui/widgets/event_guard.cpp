/*
 * Turns caught failures into error boxes, reading their texts as UTF-8.
 */
#include "ui/widgets/event_guard.h"

#include "ui/widgets/message_box.h"

#include <QString>

namespace quorvel::ui {

void showCoreFailure(QWidget* parent, const char* what) {
    MessageBox::critical(parent, QString::fromUtf8(what));
}

void showUnexpectedFailure(QWidget* parent, const char* what) {
    QString text = QString::fromUtf8(kUnexpectedFailure);
    // Null comes from the catch-all in guarded(), which has no exception text to show.
    if (what && *what)
        text += u'\n' + QString::fromUtf8(what);
    MessageBox::critical(parent, text);
}

} // namespace quorvel::ui
