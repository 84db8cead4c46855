#pragma once
// The base of the wizards' views: a fixed dialog that stays on top, the file buttons in a raised
// panel above, the navigation buttons in another below and, between them, the pages in a stack
// without tabs (PageControl1), so only the wizard turns them.
//
// A view builds its pages and panels in its constructor, adds them with addPages() and
// layOutPanels(), then calls bindControls() as every ControlBoundView does.
#include "ui/widgets/control_bound_view.h"

#include <QLabel>
#include <QMargins>
#include <QPushButton>
#include <QSize>
#include <QString>
#include <QStyle>
#include <QWidget>

#include <initializer_list>
#include <optional>
#include <vector>

class QFrame;
class QKeyEvent;
class QStackedWidget;

namespace quorvel::ui {

class WizardView : public ControlBoundView {
    Q_OBJECT
public:
    QStackedWidget* PageControl1;

protected:
    // A dialog of `size` over `form`, centred over its parent each time it is shown, with an
    // empty page stack.
    WizardView(quorvel::Window& form, QSize size, QWidget* parent);

    void addPages(std::initializer_list<QWidget*> pages);
    // The top panel, the page stack and the bottom panel, one under the other without margins.
    void layOutPanels(QWidget* top, QWidget* bottom);

    // A raised panel for a row of buttons, laid out by one of the two calls below.
    QFrame* panel();
    // The file buttons from the left. Without `margins` the layout keeps the style's own.
    void layOutFileButtons(QFrame* panel, std::initializer_list<QPushButton*> buttons,
                           std::optional<QMargins> margins);
    // The close button on the left; on the right the step indicator "passo n de N" and the
    // buttons that turn the pages. Without `margins` the layout keeps the style's own.
    void layOutNavigationButtons(QFrame* panel, QPushButton* close,
                                 std::initializer_list<QPushButton*> buttons,
                                 std::optional<QMargins> margins);

    // The buttons Enter presses: "Finalizar" while it is enabled, else "Próximo". A field that
    // takes Enter itself (a multi-line text, a cell being edited) keeps it.
    void setEnterButtons(QPushButton* next, QPushButton* finish);
    void keyPressEvent(QKeyEvent* event) override;

    // The position of `page` among the pages a walk shows (sorted), from 1.
    static WizardStep stepAmong(const std::vector<int>& pages, int page);

private:
    QPushButton* next_ = nullptr;
    QPushButton* finish_ = nullptr;
};

// Widgets the wizards lay out beyond their bound controls.
namespace wizard {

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

// A page of the wizard's stack; its caption, when given, is the tab caption the page would have.
inline QWidget* page(const char* name, const QString& caption = {}) {
    auto* widget = new QWidget;
    widget->setObjectName(QString::fromLatin1(name));
    if (!caption.isEmpty())
        widget->setAccessibleName(caption);
    return widget;
}

} // namespace wizard

} // namespace quorvel::ui
