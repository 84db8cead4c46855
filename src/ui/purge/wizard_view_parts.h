#pragma once
// The pieces the purge wizards' views are built from: panel and plain buttons, check boxes and
// radio buttons that take their captions and states from the core, pages, memo text, the height
// of a heading row whose captions wrap, and whether a check list already shows the core's list.
#include "common/controls.h"
#include "common/grid.h"
#include "ui/widgets/check_list.h"
#include "ui/widgets/grid_view.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QTextLayout>
#include <QWidget>
#include <QtMath>

#include <algorithm>
#include <string>
#include <type_traits>

namespace quorvel::ui::wizard {

inline QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// Room a grid cell leaves around its text (left + right, top + bottom).
inline constexpr int kCellTextMargins = 8;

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

inline QPushButton* plainButton(const char* name, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

// Check boxes and radio buttons take their captions and states from the core in refresh().
template <class W> W* choice(const char* name, QWidget* parent) {
    auto* widget = new W(parent);
    widget->setObjectName(QString::fromLatin1(name));
    if constexpr (std::is_same_v<W, QRadioButton>)
        widget->setAutoExclusive(false); // the core's selectRadio unchecks the group
    return widget;
}

inline QLabel* wrappedLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

inline QWidget* page(const char* name, const QString& caption) {
    auto* widget = new QWidget;
    widget->setObjectName(QString::fromLatin1(name));
    widget->setAccessibleName(caption);
    return widget;
}

inline QString memoText(const Memo& memo) {
    QStringList lines;
    for (const std::string& line : memo.lines)
        lines << q(line);
    return lines.join(u'\n');
}

inline void setMemoLines(Memo& memo, const QString& text) {
    memo.lines.clear();
    if (text.isEmpty())
        return;
    for (const QString& line : text.split(u'\n'))
        memo.lines.push_back(line.toStdString());
}

// The height of a text laid out in `width` pixels the way a grid cell draws it: wrapped at word
// boundaries (a word wider than the cell stays whole and is elided; its heading's tool tip
// shows it).
inline qreal wrappedTextHeight(const QFont& font, const QString& text, int width) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height += line.height();
    }
    layout.endLayout();
    return height;
}

// The heading row tall enough for every caption wrapped in its column's width.
inline int wrappedHeadingHeight(const GridView* view) {
    const Grid& g = view->grid();
    int height = view->rowHeight(0);
    for (int c = 0; c < g.colCount(); ++c) {
        const int width = std::max(1, view->columnWidth(c) - kCellTextMargins);
        const qreal text = wrappedTextHeight(view->font(), q(g.cell(c, 0)), width);
        height = std::max(height, qCeil(text) + kCellTextMargins);
    }
    return height;
}

// Whether the check list already shows the core's items and ticks. Rebuilding it is left for
// when they differ, so a tick being handled is never torn down under the click.
inline bool showsList(const CheckListWidget* view, const CheckList& list) {
    if (view->count() != list.count())
        return false;
    for (int i = 0; i < list.count(); ++i) {
        const QListWidgetItem* item = view->item(i);
        if (item->text() != q(list.items[i]) ||
            (item->checkState() == Qt::Checked) != list.isChecked(i))
            return false;
    }
    return true;
}

} // namespace quorvel::ui::wizard
