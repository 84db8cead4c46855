#pragma once
// The widgets both purge wizards' views lay out beyond their bound controls: the buttons of the
// top and bottom panels, wrapped labels and the pages of the wizard's stack.
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStyle>
#include <QWidget>

namespace quorvel::ui::wizard {

// A button of the top or bottom panel. Like a speed button it never takes the focus, so a
// click on it leaves the grid being edited where it is (the core ends that edit itself).
inline QPushButton* speedButton(const char* name, QStyle::StandardPixmap glyph, const QString& hint,
                                QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(parent->style()->standardIcon(glyph));
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    if (!hint.isEmpty())
        button->setToolTip(hint);
    return button;
}

inline QLabel* wrappedLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// A page of the wizard's stack; its caption is the tab caption the page would have.
inline QWidget* page(const char* name, const QString& caption) {
    auto* widget = new QWidget;
    widget->setObjectName(QString::fromLatin1(name));
    widget->setAccessibleName(caption);
    return widget;
}

} // namespace quorvel::ui::wizard
