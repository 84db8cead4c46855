#pragma once
// The key-press rule of a number field that is not an amount field: digits, Backspace, Delete
// and Tab are taken, the comma only while `commaTaken` says so, and every other printable
// character (a dot, a letter, a blank) is discarded before it reaches the field. Navigation and
// shortcuts pass. The dot matters most: read as a thousands separator it would turn "10.5" into
// 105. A pasted or dropped text is taken only when the keys would take every character of it
// (paste_guard.h).
#include <QObject>

#include <functional>

class QLineEdit;

namespace quorvel::ui {

class TypedKeys : public QObject {
    Q_OBJECT
public:
    // Installs the rule on `edit`, which owns it.
    static void restrict(QLineEdit* edit, std::function<bool()> commaTaken);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TypedKeys(QLineEdit* edit, std::function<bool()> commaTaken);
    // Whether the printable character `c` is taken, typed or pasted.
    bool takes(QChar c) const;
    std::function<bool()> commaTaken_;
};

} // namespace quorvel::ui
