/*
 * Shows a core failure's UTF-8 text in the critical message box.
 */
#include "ui/shell/event_guard.h"

#include "ui/widgets/message_box.h"

#include <QString>

namespace quorvel::ui {

void showCoreFailure(QWidget* parent, const char* what) {
    MessageBox::critical(parent, QString::fromUtf8(what));
}

} // namespace quorvel::ui
