#include "ui/widgets/money_edit.h"

#include <QKeyEvent>

namespace quorvel::ui {

MoneyEdit::MoneyEdit(MoneyField& field, QWidget* parent) : QLineEdit(parent), field_(field) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    refresh();
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        field_.setText(text.toStdString());
        refresh();
        emit amountEdited();
    });
}

void MoneyEdit::refresh() {
    setText(QString::fromStdString(field_.text()));
    setCursorPosition(text().size());
}

void MoneyEdit::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    if (event->key() == Qt::Key_Delete) {
        field_.deleteKey();
    } else if (event->key() == Qt::Key_Backspace) {
        field_.typeKey('\b');
    } else if (typed.size() == 1 && typed[0].isPrint() &&
               !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const QChar c = typed[0];
        if (c < u'0' || c > u'9')
            return; // discarded, as the field only takes digits
        field_.typeKey(static_cast<char>(c.unicode()));
    } else {
        QLineEdit::keyPressEvent(event); // navigation, shortcuts, Tab
        return;
    }
    refresh();
    emit amountEdited();
}

} // namespace quorvel::ui
