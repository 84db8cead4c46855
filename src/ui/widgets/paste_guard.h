#pragma once
// Text that reaches a number field without being typed (pasted with Ctrl+V, Shift+Insert, the
// context menu or the middle button, or dropped) passes the rule of the field's keys first: a
// text the rule refuses is refused whole and the field stays as it was. Refusing only its odd
// characters would not do: "10.5" without the dot is 105.
#include <QObject>

#include <functional>

class QAction;
class QLineEdit;
class QMenu;

namespace quorvel::ui {

class PasteGuard : public QObject {
    Q_OBJECT
public:
    // Whether a pasted or dropped text may reach the field.
    using Rule = std::function<bool(const QString&)>;

    // Installs the guard on `edit`, which owns it.
    static void install(QLineEdit* edit, Rule accepts);
    // The "Paste" ("Colar") action of a line edit's standard context menu; null when the menu has
    // none.
    static QAction* pasteAction(const QMenu* menu);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PasteGuard(QLineEdit* edit, Rule accepts);
    // Shows the field's usual context menu, its "Paste" off while the clipboard holds a text the
    // rule refuses.
    void showContextMenu(const QPoint& globalPos);

    QLineEdit* edit_;
    Rule accepts_;
};

} // namespace quorvel::ui
