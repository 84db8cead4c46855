/*
 * Ties the widgets of a dialog to the controls of a core window, in both directions. A view
 * creates its widgets under the control names and then calls bindControls, which walks the core's
 * controls, finds each widget and connects its edits to the control. refresh walks the same
 * controls again and draws them into the widgets, relying on both walks having the same order.
 * Core handlers normally go through run, which closes open grid editors, calls the handler and
 * redraws everything, so views need not track what a handler changed.
 */
#include "ui/widgets/control_bound_view.h"

#include "ui/widgets/check_list.h"
#include "ui/widgets/event_guard.h"
#include "ui/widgets/grid_view.h"
#include "ui/widgets/mask_delegate.h"
#include "ui/widgets/money_edit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>

namespace quorvel::ui {

namespace {

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// Depends on the template argument, so the static_assert that uses it fails only if a control kind
// really reaches that branch.
template <class T> constexpr bool kUnhandledControl = false;

// Room a grid cell leaves around its text (left + right, top + bottom).
constexpr int kCellTextMargins = 8;
// The blank place of a masked field, as the mask delegate shows it.
constexpr QChar kMaskBlank = u'_';

// The widget kind that shows each control kind.
template <class C> struct WidgetOf;
// The general template has no body, so a control kind without an entry here does not compile. A
// new kind also needs a branch in bindControls and a draw overload, or a case of its own in
// refresh as Grid has.
template <> struct WidgetOf<Edit> { using type = QLineEdit; };
template <> struct WidgetOf<MaskEdit> { using type = QLineEdit; };
template <> struct WidgetOf<Memo> { using type = QPlainTextEdit; };
template <> struct WidgetOf<ComboText> { using type = QComboBox; };
template <> struct WidgetOf<CheckBox> { using type = QCheckBox; };
template <> struct WidgetOf<RadioButton> { using type = QRadioButton; };
template <> struct WidgetOf<CheckList> { using type = CheckListWidget; };
template <> struct WidgetOf<MoneyField> { using type = MoneyEdit; };
template <> struct WidgetOf<Grid> { using type = GridView; };
// The base class is named so that a push button, a tool button or any other button kind can show
// the control.
template <> struct WidgetOf<Button> { using type = QAbstractButton; };

QString memoText(const Memo& memo) {
    QStringList lines;
    for (const std::string& line : memo.lines)
        lines << q(line);
    return lines.join(u'\n');
}

void setMemoLines(Memo& memo, const QString& text) {
    memo.lines.clear();
    // Splitting an empty text would give one empty line, whereas an empty memo has none. Blank
    // lines inside a text are kept: "a", a blank line and "b" give three lines.
    if (text.isEmpty())
        return;
    for (const QString& line : text.split(u'\n'))
        memo.lines.push_back(line.toStdString());
}

// The height of a text laid out in `width` pixels the way a grid cell draws it: wrapped at word
// boundaries (a word wider than the cell stays whole and is elided; its heading's tool tip
// shows it).
qreal wrappedTextHeight(const QFont& font, const QString& text, int width) {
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
int wrappedHeadingHeight(const GridView* view) {
    const Grid& g = view->grid();
    // Starts from the present height, so the result never shrinks the row. With a row of 24, a
    // column 60 wide leaves 52 for the text; if the caption then wraps to a height of 30, the row
    // needs 38.
    int height = view->rowHeight(0);
    for (int c = 0; c < g.colCount(); ++c) {
        // A column no wider than the margins would give a zero or negative width, so at least one
        // pixel is kept.
        const int width = std::max(1, view->columnWidth(c) - kCellTextMargins);
        const qreal text = wrappedTextHeight(view->font(), q(g.cell(c, 0)), width);
        height = std::max(height, qCeil(text) + kCellTextMargins);
    }
    return height;
}

// Whether the check list already shows the core's items and ticks. Rebuilding it is left for
// when they differ, so a tick being handled is never torn down under the click.
bool showsList(const CheckListWidget* view, const CheckList& list) {
    // Equal counts are settled first, so that item(i) below exists for every core item.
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

// The text a masked field shows for the control's text: its blanks as the mask's blank place.
QString maskedText(const MaskEdit& control) {
    return q(control.text).replace(u' ', kMaskBlank);
}

void draw(QLineEdit* w, const Edit& c) {
    // Setting a text moves the cursor to the end and drops the undo history, so an unchanged field
    // is left alone.
    if (w->text() != q(c.text))
        w->setText(q(c.text));
    w->setEnabled(c.enabled);
    w->setVisible(c.visible);
}

void draw(QLineEdit* w, const MaskEdit& c) {
    const QtMask mask = toQtMask(q(c.mask));
    if (w->inputMask() != mask.inputMask)
        w->setInputMask(mask.inputMask);
    // The edit handler in bindControls rebuilds the mask from the widget alone, so whether the
    // literals belong to the value is stored beside the input mask.
    w->setProperty("keepLiterals", mask.keepLiterals);
    const QString text = mask.inputMask.isEmpty() ? q(c.text) : maskedText(c);
    // The comparison is made in the core's form of the text, since the displayed one carries the
    // mask's blank places and may differ when the value does not.
    if (MaskDelegate::cellText(mask, w->displayText()) != q(c.text))
        w->setText(text);
    w->setEnabled(c.enabled);
}

void draw(QPlainTextEdit* w, const Memo& c) {
    const QString text = memoText(c);
    if (w->toPlainText() != text)
        w->setPlainText(text);
}

void draw(QComboBox* w, const ComboText& c) {
    QStringList items;
    for (const std::string& item : c.items)
        items << q(item);
    QStringList shown;
    for (int i = 0; i < w->count(); ++i)
        shown << w->itemText(i);
    // The list is refilled only when it differs, so an ordinary redraw leaves the present choice
    // in place.
    if (shown != items) {
        w->clear();
        w->addItems(items);
    }
    if (w->isEditable()) {
        if (w->currentText() != q(c.text))
            w->setEditText(q(c.text));
    } else {
        // A text that is not in the list gives -1, which leaves the box with nothing selected.
        w->setCurrentIndex(w->findText(q(c.text)));
    }
    w->setEnabled(c.enabled);
}

void draw(QCheckBox* w, const CheckBox& c) {
    w->setText(q(c.caption));
    w->setChecked(c.checked);
    w->setEnabled(c.enabled);
    w->setVisible(c.visible);
}

void draw(QRadioButton* w, const RadioButton& c) {
    w->setText(q(c.caption));
    w->setChecked(c.checked);
    w->setEnabled(c.enabled);
}

void draw(CheckListWidget* w, const CheckList& c) {
    if (!showsList(w, c))
        w->refresh();
}

void draw(MoneyEdit* w, const MoneyField&) {
    w->refresh();
}

void draw(QAbstractButton* w, const Button& c) {
    w->setText(q(c.caption));
    w->setEnabled(c.enabled);
    w->setVisible(c.visible);
}

} // namespace

QString wizardStepText(const WizardStep& step) {
    return QStringLiteral("passo %1 de %2").arg(step.number).arg(step.count);
}

ControlBoundView::ControlBoundView(quorvel::Window& window, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), window_(window) {
    setObjectName(q(window_.name()));
    setModal(false);
}

// The child widgets are destroyed by the base class after this class's members are gone. Cutting
// their connections first keeps a late signal, such as a grid losing focus, from running a handler
// on a half-destroyed view.
ControlBoundView::~ControlBoundView() {
    for (QObject* child : findChildren<QObject*>())
        QObject::disconnect(child, nullptr, this, nullptr);
    grids_.clear();
}

// The object name set here is what bindControls later searches for.
template <class W> W* ControlBoundView::named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

GridView* ControlBoundView::gridView(const char* name, std::initializer_list<int> widths,
                                     bool readOnly, QWidget* parent) {
    auto* view = named(new GridView(control<Grid>(name), parent ? parent : this), name);
    view->setColumnWidths(widths);
    view->gridModel()->setReadOnly(readOnly);
    if (readOnly)
        view->setEditingEnabled(false);
    return view;
}

CheckListWidget* ControlBoundView::checkList(const char* name, QWidget* parent) {
    return named(new CheckListWidget(control<CheckList>(name), parent ? parent : this), name);
}

MoneyEdit* ControlBoundView::moneyEdit(const char* name, QWidget* parent) {
    return named(new MoneyEdit(control<MoneyField>(name), parent ? parent : this), name);
}

QCheckBox* ControlBoundView::checkBox(const char* name, QWidget* parent) {
    return named(new QCheckBox(parent ? parent : this), name);
}

QRadioButton* ControlBoundView::radioButton(const char* name, QWidget* parent) {
    auto* radio = named(new QRadioButton(parent ? parent : this), name);
    // Qt's own grouping would refuse to untick the checked button of a group, so a redraw could
    // not show the core's state. Which buttons exclude each other is left to selectRadio.
    radio->setAutoExclusive(false);
    return radio;
}

QPlainTextEdit* ControlBoundView::memo(const char* name, QWidget* parent) {
    return named(new QPlainTextEdit(parent ? parent : this), name);
}

QLineEdit* ControlBoundView::lineEdit(const char* name, QWidget* parent) {
    return named(new QLineEdit(parent ? parent : this), name);
}

QComboBox* ControlBoundView::comboBox(const char* name, QWidget* parent) {
    return named(new QComboBox(parent ? parent : this), name);
}

QPushButton* ControlBoundView::button(const char* name, QWidget* parent) {
    auto* b = named(new QPushButton(parent ? parent : this), name);
    // Push buttons in a QDialog are otherwise automatic defaults, and Enter in a text field would
    // press one.
    b->setAutoDefault(false);
    return b;
}

// Only creates the label; refresh fills it from wizardStep, and views that never call this show no
// step.
QLabel* ControlBoundView::stepIndicator(QWidget* parent) {
    stepLabel_ = new QLabel(parent ? parent : this);
    stepLabel_->setObjectName(QStringLiteral("passo"));
    return stepLabel_;
}

void ControlBoundView::bindControls() {
    // A wizard laid out at a fixed size may grow from it; the laid-out size stays the default.
    if (wizardStep() && minimumSize() == maximumSize() && !minimumSize().isEmpty()) {
        // A fixed size means equal minimum and maximum. Only the maximum is raised, so the
        // laid-out size remains the smallest one.
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // Changing a window flag hides a window that is already visible, so binding belongs before
        // the first showing.
        setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
        setSizeGripEnabled(true);
    }
    bound_.clear();
    grids_.clear();
    window_.forEachControl([this](const char* name, auto& control) {
        using C = std::decay_t<decltype(control)>;
        using W = typename WidgetOf<C>::type;
        // The search covers all descendants and matches type as well as name. A mismatch ends the
        // program when the view is built, not later as a field that silently does nothing.
        W* widget = findChild<W*>(QString::fromLatin1(name));
        if (!widget)
            qFatal("The control %s of window %s has no widget of its kind", name,
                   window_.name().c_str());
        // The position in this list is the only link refresh has between a widget and its control,
        // so exactly one widget is added per control.
        bound_ << widget;

        if constexpr (std::is_same_v<C, Edit>) {
            // textEdited fires for the user's typing but not for setText. The handler holds the
            // control by reference, so the control must stay at the same address as long as the
            // view lives.
            connect(widget, &QLineEdit::textEdited, this,
                    [&control](const QString& text) { control.text = text.toStdString(); });
        } else if constexpr (std::is_same_v<C, MaskEdit>) {
            connect(widget, &QLineEdit::textEdited, this, [widget, &control](const QString& text) {
                // Read from the widget at each edit and not captured, because a redraw may have
                // given the field another mask.
                const QtMask mask{widget->inputMask(), widget->property("keepLiterals").toBool()};
                control.text =
                    (mask.inputMask.isEmpty() ? text
                                              : MaskDelegate::cellText(mask, widget->displayText()))
                        .toStdString();
            });
        } else if constexpr (std::is_same_v<C, Memo>) {
            // This signal also fires when the program sets the text; the signal blocker in refresh
            // keeps a redraw from writing back.
            connect(widget, &QPlainTextEdit::textChanged, this,
                    [widget, &control] { setMemoLines(control, widget->toPlainText()); });
        } else if constexpr (std::is_same_v<C, ComboText>) {
            connect(widget, &QComboBox::currentTextChanged, this,
                    [&control](const QString& text) { control.text = text.toStdString(); });
        } else if constexpr (std::is_same_v<C, CheckBox>) {
            connect(widget, &QCheckBox::clicked, this,
                    [&control](bool on) { control.checked = on; });
        } else if constexpr (std::is_same_v<C, RadioButton>) {
            widget->setAutoExclusive(false);
            // Unlike a check box, a radio button changes its neighbours too, so the choice goes
            // through run and the whole view is redrawn.
            connect(widget, &QRadioButton::clicked, this,
                    [this, &control] { run([this, &control] { selectRadio(control); }); });
        } else if constexpr (std::is_same_v<C, Grid>) {
            grids_ << widget;
        } else if constexpr (std::is_same_v<C, CheckList> || std::is_same_v<C, MoneyField> ||
                             std::is_same_v<C, Button>) {
            // The check list and the amount field write into their controls themselves; a
            // button's click is tied to its handler by the view.
        } else {
            static_assert(kUnhandledControl<C>, "a control kind has no widget");
        }
    });
    refresh();
}

void ControlBoundView::refresh() {
    setWindowTitle(q(window_.caption));
    qsizetype i = 0;
    window_.forEachControl([this, &i](const char*, auto& control) {
        if (i >= bound_.size())
            return; // not bound yet
        using C = std::decay_t<decltype(control)>;
        using W = typename WidgetOf<C>::type;
        // The unchecked cast is right only while the core lists its controls in the order and
        // kinds seen when binding.
        auto* widget = static_cast<W*>(bound_[i++]);
        if constexpr (std::is_same_v<C, Grid>) {
            reloadGrid(widget);
        } else {
            // The redraw is not an edit: nothing is written back into the control.
            const QSignalBlocker block(widget);
            draw(widget, control);
        }
    });
    // Comes after the general drawing, so what a view sets here on a bound widget prevails.
    refreshView();
    if (stepLabel_) {
        const std::optional<WizardStep> step = wizardStep();
        stepLabel_->setText(step ? wizardStepText(*step) : QString());
    }
}

void ControlBoundView::run(const std::function<void()>& handler) {
    // A text being typed reaches the grid before the core acts; the redraw after it would
    // otherwise drop the open editor with its text.
    endEdits();
    guarded(this, handler);
    refresh();
}

void ControlBoundView::runInPlace(const std::function<void()>& handler) {
    // Neither closes open cell editors nor redraws, so an editor in use survives; what the handler
    // changed appears only at a later redraw.
    guarded(this, handler);
}

void ControlBoundView::setHeadingHeight(GridView* grid, int height) {
    // Takes effect at the next reload of the grid, not at once.
    headingHeights_.insert(grid, height);
}

void ControlBoundView::onClick(QAbstractButton* button, std::function<void()> handler) {
    connect(button, &QAbstractButton::clicked, this,
            [this, handler = std::move(handler)] { run(handler); });
}

void ControlBoundView::onGridExit(GridView* grid, std::function<void()> handler) {
    connect(grid, &GridView::exited, this, [this, handler = std::move(handler)] {
        // Focus that moves to another window, or leaves the program, does not count as leaving the
        // grid, so the handler is not run then.
        if (focusStaysInWindow())
            run(handler);
    });
}

void ControlBoundView::showEvent(QShowEvent* event) {
    // A window brought back from the task bar is not shown anew: the page stays.
    if (!event->spontaneous()) {
        // The saved placement is empty until the window has been hidden once. On the first showing
        // a centred view is moved: with the main window's centre at (800, 500) and a size of 520
        // by 420, whose centre is (259, 209), the top left corner goes to (541, 291).
        if (!placement_.isEmpty())
            restoreGeometry(placement_);
        else if (QWidget* main = parentWidget(); main && centred_)
            move(main->frameGeometry().center() - rect().center());
        // Done before the window appears, so it opens already showing what the core set up for
        // this showing.
        run([this] { window_.shown(); });
    }
    QDialog::showEvent(event);
}

void ControlBoundView::hideEvent(QHideEvent* event) {
    // Minimising also hides the window, but spontaneously, and leaves the saved placement as it
    // was.
    if (!event->spontaneous())
        placement_ = saveGeometry();
    QDialog::hideEvent(event);
}

void ControlBoundView::missingControl(const char* name) const {
    qFatal("The window %s has no control %s of that kind", window_.name().c_str(), name);
}

void ControlBoundView::endEdits() {
    for (GridView* view : std::as_const(grids_))
        view->endEdit();
}

bool ControlBoundView::focusStaysInWindow() const {
    // There is no focus widget when the whole program has lost the focus, and that counts as
    // outside.
    const QWidget* now = QApplication::focusWidget();
    return now && now->window() == this;
}

void ControlBoundView::reloadGrid(GridView* view) {
    view->reload();
    // A fixed height is the least the heading row gets: captions longer than it foresaw still
    // show whole.
    const int heading = headingHeights_.value(view, -1);
    // The value -1 stands for a grid without a fixed height, whose row is left alone. With a fixed
    // height of 30 and captions needing 46 the row gets 46; if they need 20 it stays at 30 or
    // more.
    if (heading >= 0)
        view->setRowHeight(0, std::max(heading, wrappedHeadingHeight(view)));
}

void ControlBoundView::selectRadio(quorvel::RadioButton& radio) {
    selectRadioIn(window_, radio);
}

} // namespace quorvel::ui
