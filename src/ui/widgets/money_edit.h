#pragma once
// An amount field over a core MoneyField: digits are typed from the right (1, 2, 3, 4 shows
// 0,01, 0,12, 1,23, 12,34), Backspace and Delete remove the last digit, other characters are
// discarded. A key typed over a selection replaces the selection, as in every text field. A text
// pasted or dropped is taken when it is digits only (typed from the right, as keys are) or an
// amount as the field shows it ("1.050,00"); any other ("10.5", "10,5", letters) is refused
// whole, as its digits alone would be another figure. What is taken, and a cut, are rewritten
// by the field's change rule. The widget keeps no value of its own: it shows field.text() and
// passes every key to the field. Call refresh() after the core set the field's text.
#include "common/money_field.h"

#include <QLineEdit>

namespace quorvel::ui {

class MoneyEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit MoneyEdit(MoneyField& field, QWidget* parent = nullptr);

    MoneyField& field() { return field_; }
    void refresh();

signals:
    // The amount changed by typing.
    void amountEdited();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool takesPasted(const QString& text) const;

    MoneyField& field_;
};

} // namespace quorvel::ui
