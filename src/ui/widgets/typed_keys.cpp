#include "ui/widgets/typed_keys.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <utility>

namespace quorvel::ui {

TypedKeys::TypedKeys(QLineEdit* edit, std::function<bool()> commaTaken)
    : QObject(edit), commaTaken_(std::move(commaTaken)) {
    edit->installEventFilter(this);
}

void TypedKeys::restrict(QLineEdit* edit, std::function<bool()> commaTaken) {
    new TypedKeys(edit, std::move(commaTaken));
}

bool TypedKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString typed = key->text();
    if (typed.size() != 1 || !typed[0].isPrint() ||
        (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false; // Backspace, Delete, Tab, navigation and shortcuts
    const QChar c = typed[0];
    const bool taken = (c >= u'0' && c <= u'9') || (c == u',' && commaTaken_());
    return !taken;
}

} // namespace quorvel::ui
