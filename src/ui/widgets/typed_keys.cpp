/*
 * Filters typed characters before a line edit sees them, and holds pasted text to the same
 * per-character test.
 */
#include "ui/widgets/typed_keys.h"

#include "ui/widgets/paste_guard.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <utility>

namespace quorvel::ui {

TypedKeys::TypedKeys(QLineEdit* edit, std::function<bool()> commaTaken)
    : QObject(edit), commaTaken_(std::move(commaTaken)) {
    edit->installEventFilter(this);
}

void TypedKeys::restrict(QLineEdit* edit, std::function<bool()> commaTaken) {
    auto* keys = new TypedKeys(edit, std::move(commaTaken));
    // The guard's function keeps a bare pointer to the filter, which lives as long as `edit`, its
    // parent.
    PasteGuard::install(edit, [keys](const QString& text) {
        return std::all_of(text.begin(), text.end(), [keys](QChar c) { return keys->takes(c); });
    });
}

bool TypedKeys::takes(QChar c) const {
    // commaTaken_ is asked anew at each comma, so its answer may change as the field does.
    return (c >= u'0' && c <= u'9') || (c == u',' && commaTaken_());
}

bool TypedKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString typed = key->text();
    if (typed.size() != 1 || !typed[0].isPrint() ||
        (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false; // Backspace, Delete, Tab, navigation and shortcuts
    // True stops the event here, so a refused character never reaches the field.
    return !takes(typed[0]);
}

} // namespace quorvel::ui
