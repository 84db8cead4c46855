#include "ui/widgets/money_edit.h"

#include "ui/widgets/paste_guard.h"

#include <QKeyEvent>

#include <algorithm>

namespace quorvel::ui {

MoneyEdit::MoneyEdit(MoneyField& field, QWidget* parent) : QLineEdit(parent), field_(field) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PasteGuard::install(this, [this](const QString& text) { return takesPasted(text); });
    refresh();
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        field_.setText(text.toStdString());
        refresh();
        emit amountEdited();
    });
}

bool MoneyEdit::takesPasted(const QString& text) const {
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return true;
    // An amount copied from another amount field reads the same here.
    MoneyField shown = field_;
    shown.setText(text.toStdString());
    return QString::fromStdString(shown.text()) == text;
}

void MoneyEdit::refresh() {
    setText(QString::fromStdString(field_.text()));
    setCursorPosition(text().size());
}

void MoneyEdit::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    char key = 0;
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
        key = '\b';
    } else if (typed.size() == 1 && typed[0].isPrint() &&
               !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const QChar c = typed[0];
        if (c < u'0' || c > u'9')
            return; // discarded, as the field only takes digits
        key = static_cast<char>(c.unicode());
    } else {
        QLineEdit::keyPressEvent(event); // navigation, shortcuts, Tab
        return;
    }
    if (hasSelectedText()) {
        // The field's text is ASCII, but the offsets are counted in its own bytes all the same.
        const QString shown = text();
        const int start = selectionStart();
        const auto byteStart = static_cast<std::size_t>(shown.left(start).toUtf8().size());
        const auto byteLength = static_cast<std::size_t>(selectedText().toUtf8().size());
        field_.typeOverSelection(byteStart, byteLength, key);
    } else {
        field_.typeKey(key);
    }
    refresh();
    emit amountEdited();
}

} // namespace quorvel::ui
