/*
 * Builds the common frame of a wizard dialog and handles its Enter key. The derived view makes its
 * buttons and pages and hands them over; the layout calls here arrange them around the page stack.
 * Enter works by clicking one of the two buttons given to setEnterButtons, so it does just what
 * the mouse would. The step shown to the user is worked out from the list of pages in the walk,
 * not from the stack's size.
 */
#include "ui/widgets/wizard_view.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace quorvel::ui {

WizardView::WizardView(quorvel::Window& form, QSize size, QWidget* parent)
    : ControlBoundView(form, parent,
                       Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint) {
    setFixedSize(size);
    setCentredOverParent(true);
    PageControl1 = new QStackedWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
}

void WizardView::addPages(std::initializer_list<QWidget*> pages) {
    // The order given here becomes the pages' index in the stack, counted from 0.
    for (QWidget* p : pages)
        PageControl1->addWidget(p);
}

void WizardView::layOutPanels(QWidget* top, QWidget* bottom) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(top);
    // The stretch of 1 gives the pages all the height the two panels leave.
    layout->addWidget(PageControl1, 1);
    layout->addWidget(bottom);
}

QFrame* WizardView::panel() {
    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return frame;
}

void WizardView::layOutFileButtons(QFrame* panel, std::initializer_list<QPushButton*> buttons,
                                   std::optional<QMargins> margins) {
    auto* row = new QHBoxLayout(panel);
    if (margins)
        row->setContentsMargins(*margins);
    for (QPushButton* b : buttons)
        row->addWidget(b);
    row->addStretch();
}

void WizardView::layOutNavigationButtons(QFrame* panel, QPushButton* close,
                                         std::initializer_list<QPushButton*> buttons,
                                         std::optional<QMargins> margins) {
    auto* row = new QHBoxLayout(panel);
    if (margins)
        row->setContentsMargins(*margins);
    row->addWidget(close);
    // The stretch takes up the spare width, pushing the step indicator and the page buttons to the
    // right edge.
    row->addStretch();
    row->addWidget(stepIndicator(panel));
    row->addSpacing(8);
    for (QPushButton* b : buttons)
        row->addWidget(b);
}

void WizardView::setEnterButtons(QPushButton* next, QPushButton* finish) {
    next_ = next;
    finish_ = finish;
}

void WizardView::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The null test comes first, since both buttons stay null until setEnterButtons is called.
    const auto pressable = [](QPushButton* b) { return b && b->isVisible() && b->isEnabled(); };
    if (enter && event->modifiers() == Qt::NoModifier) {
        QPushButton* target = pressable(finish_) ? finish_ : next_;
        if (pressable(target)) {
            target->click();
            return;
        }
    }
    ControlBoundView::keyPressEvent(event);
}

WizardStep WizardView::stepAmong(const std::vector<int>& pages, int page) {
    // Counts the pages up to `page`: with pages 0, 2 and 3, page 2 gives step 2 of 3. A page
    // outside the walk counts as the last one before it, so page 1 gives step 1; the max keeps a
    // page before the first at step 1.
    const auto reached =
        std::count_if(pages.begin(), pages.end(), [page](int p) { return p <= page; });
    return WizardStep{static_cast<int>(std::max<std::ptrdiff_t>(reached, 1)),
                      static_cast<int>(pages.size())};
}

} // namespace quorvel::ui
